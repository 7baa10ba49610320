"""Writes the paragraph of the package's copyright file (Debian's machine-readable format)
for a word list derived from two of Debian's packages: the holders and licences Debian names
for the files the list comes from, and the licence texts as Debian gives them, which point
to /usr/share/common-licenses where the licence is one of those.
"""
import os
import re
import subprocess
import textwrap

PACKAGE_DOCS = "/usr/share/doc/"
# Where the Debian package installs the game's dictionaries.
INSTALLED_DICTIONARIES = "usr/share/games/tilvora/data/dictionaries/"
COMMON_LICENSES = "/usr/share/common-licenses/"


class FreeFormNotice:
    """What a copyright file that is not machine-readable says, read by hand: its holders
    and its licence's short name. The whole file then stands as the licence text."""

    def __init__(self, holders, licence):
        self.holders = holders
        self.licence = licence


class PackageNotice:
    def __init__(self, package, holders, licence, text):
        self.package = package
        self.holders = holders  # one line each
        self.licence = licence  # the licence expression
        self.text = text        # the licence texts, as lines of a field's continuation


def dpkg_field(package, field):
    return subprocess.run(["dpkg-query", "-W", "-f=${" + field + "}", package],
                          capture_output=True, text=True, check=True).stdout


def fields_of(paragraph):
    """The fields of a paragraph: name -> (first line, continuation lines)."""
    fields = {}
    name = None
    for line in paragraph.split("\n"):
        if line[:1] in (" ", "\t") and name:
            fields[name][1].append(line)
        elif ":" in line:
            name, _, value = line.partition(":")
            fields[name] = (value.strip(), [])
    return fields


def covers_dictionary(files, hunspell):
    """Whether a Files field names the folder of the hunspell dictionary (a file that covers
    many dictionaries, as libreoffice-dictionaries' does, has one folder per language: es
    or pt_PT, never pt_BR for pt_PT) or every file."""
    patterns = files.split()
    folders = {f"dictionaries/{hunspell}/*", f"dictionaries/{hunspell.split('_')[0]}/*"}
    return patterns == ["*"] or bool(folders & set(patterns))


def licence_names(expression):
    return re.split(r",?\s+(?:or|and)\s+", expression)


def machine_readable_notice(package, text, hunspell):
    paragraphs = [fields_of(p) for p in re.split(r"\n\s*\n", text.strip())]
    files = [p for p in paragraphs if "Files" in p and covers_dictionary(p["Files"][0], hunspell)]
    # The most specific paragraph wins, as in the format: a folder's over "Files: *".
    files.sort(key=lambda p: p["Files"][0] == "*")
    if not files:
        raise SystemExit(f"{package}: no paragraph of its copyright file covers {hunspell}")
    own = files[0]
    first, more = own["Copyright"]
    holders = [h.strip() for h in [first] + more if h.strip()]
    licence, inline = own["License"]
    if inline:
        return PackageNotice(package, holders, licence, inline)
    names = licence_names(licence)
    texts = {p["License"][0]: p["License"][1] for p in paragraphs if list(p) == ["License"]}
    missing = [n for n in names if n not in texts]
    if missing:
        raise SystemExit(f"{package}: its copyright file has no text of {', '.join(missing)}")
    if len(names) == 1:
        return PackageNotice(package, holders, licence, texts[licence])
    text = []
    for name in names:
        text += ([" ."] if text else []) + [f" {name}:", " ."] + texts[name]
    return PackageNotice(package, holders, licence, text)


def as_continuation(text):
    return [" " + line.rstrip().expandtabs() if line.strip() else " ."
            for line in text.rstrip().split("\n")]


def package_notice(package, hunspell, free_form):
    with open(PACKAGE_DOCS + package + "/copyright", encoding="utf-8") as source:
        text = source.read()
    if package in free_form:
        notice = free_form[package]
        return PackageNotice(package, notice.holders, notice.licence, as_continuation(text))
    return machine_readable_notice(package, text, hunspell)


def joined(items):
    """"a", "a and b", "a, b and c"."""
    items = list(items)
    return " and ".join(filter(None, [", ".join(items[:-1]), items[-1]]))


def common_licences(expression):
    """The licences of an expression whose full texts Debian keeps in common-licenses."""
    names = licence_names(expression)
    found = [n.rstrip("+") for n in names if os.path.isfile(COMMON_LICENSES + n.rstrip("+"))]
    return list(dict.fromkeys(found))


def counted(count, one, many):
    return one if count == 1 else many


def derivation_comment(list_name, packages, sources, notices):
    """How the list was made, from which source packages, and where the licences are."""
    versions = joined(f"{s}, version {v}" for s, (v, _) in sources.items())
    files = joined(f"/usr/share/doc/{n.package}/copyright" for n in notices)
    comment = (f"{list_name}.txt, and the {list_name.capitalize()} dictionary made from it, "
               f"is derived by derive_language.py from the stems of the hunspell dictionary "
               f"of Debian's {packages[0]} package and the word list of its {packages[1]} "
               f"package ({counted(len(sources), 'source package', 'source packages')} "
               f"{versions}). The licence texts below are Debian's, from {files}.")
    common = common_licences(", and ".join(n.licence for n in notices))
    if common:
        comment += (f" On Debian systems the full {counted(len(common), 'text', 'texts')} of "
                    f"{joined(common)} {counted(len(common), 'is', 'are')} in "
                    f"{COMMON_LICENSES.rstrip('/')}.")
    return comment


def copyright_paragraph(list_name, packages, hunspell, free_form):
    """The paragraph of <list_name>.txt and the dictionary made from it, derived from the
    hunspell dictionary of packages[0] and the word list of packages[1]. Packages built from
    the same source package share its copyright file: it is read once."""
    sources = {}
    for package in packages:
        source = dpkg_field(package, "source:Package")
        sources.setdefault(source, (dpkg_field(package, "source:Version"), package))
    notices = [package_notice(p, hunspell, free_form) for _, p in sources.values()]
    holders = list(dict.fromkeys(h for n in notices for h in n.holders))
    licences = [n.licence for n in notices]
    # Alternatives bind first: "A or B, and C" is (A or B) and C.
    licence = (", and " if any(" or " in l for l in licences) else " and ").join(licences)
    comment = textwrap.fill(derivation_comment(list_name, packages, sources, notices), 79,
                            initial_indent=" " * len("Comment: "), subsequent_indent=" ",
                            break_on_hyphens=False)
    lines = [f"Files: assets/dictionaries/{list_name}.txt",
             f"{' ' * len('Files: ')}{INSTALLED_DICTIONARIES}{list_name.capitalize()}.tvd",
             "Copyright: " + ("\n" + " " * len("Copyright: ")).join(holders),
             "Comment: " + comment.lstrip(),
             f"License: {licence}"]
    for index, notice in enumerate(notices):
        if len(notices) > 1:
            lines += ([" ."] if index else []) + [f" Debian's {notice.package} package:", " ."]
        lines += notice.text
    return "\n".join(lines) + "\n"
