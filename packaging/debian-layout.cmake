# Run by cpack on its staging tree before it makes the package, for what only a Debian package
# has. Debian keeps games in /usr/games, so the game program moves from the program folder
# (<prefix>/bin) to the folder games beside it; the tools stay. At the same depth below the
# prefix, the game finds its shipped data by the same relative path as before. Lintian's
# overrides, each with its reason, go where lintian reads them.
set(staged_prefix ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
cmake_path(GET CPACK_TILVORA_BINDIR PARENT_PATH bindir_parent)
cmake_path(APPEND staged_prefix ${bindir_parent} games OUTPUT_VARIABLE games_folder)
file(MAKE_DIRECTORY ${games_folder})
file(RENAME ${staged_prefix}/${CPACK_TILVORA_BINDIR}/tilvora ${games_folder}/tilvora)

set(overrides_folder ${staged_prefix}/share/lintian/overrides)
file(MAKE_DIRECTORY ${overrides_folder})
file(COPY_FILE ${CPACK_TILVORA_LINTIAN_OVERRIDES} ${overrides_folder}/tilvora)
