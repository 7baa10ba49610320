// A scratch application folder holding a copy of the built game's data.
#pragma once

#include "AppFolder.h"
#include "TempFolder.h"

#include <filesystem>

namespace tilvora::testing {

struct game_folder_t {
    TempFolder folder;
    app_state_t app;

    game_folder_t() {
        std::filesystem::copy(TILVORA_GAME_DATA, folder.Path("data"),
                              std::filesystem::copy_options::recursive);
        app.app_dir = folder.Path("");
        app.dictionary_file = "Cars.tvd";
        app.theme_file = "Tilvora.tvt";
    }
};

} // namespace tilvora::testing
