#!/usr/bin/env python3
"""Derives the word list of one language from Debian's hunspell and word-list packages.

Run once by hand when a list should be renewed (the packages named below installed):
    python3 derive_language.py german > german.txt
    python3 derive_language.py --notice german > german.copyright

The counts after each step go to standard error. --notice writes the list's paragraph of
the package's copyright file (see debian_notice.py) from the copyright files of both source
packages.

Source: the stems of the hunspell dictionary (base forms: "Haus", not "Häuser"), each kept
only when the Debian word list of the same language holds it as a word of its own. That
drops stems hunspell uses only inside compounds or only with an ending.

Steps:
1. stems with a flag that forbids the stem alone (compound-only, needs-affix, forbidden
   words) or with a morphological note of an abbreviation, symbol or proper name are dropped;
2. stems missing from the word list are dropped;
3. proper nouns are dropped: capitalised stems, except in German, where every noun is
   capitalised: there a capitalised stem goes when another language's dictionary lists it
   capitalised too (names of places and people such as "Berlin", "Maria") or when it takes
   none of the noun endings a common noun takes (plural, genitive -es, compounds);
   stems written in capitals only (abbreviations) go in every language;
4. the letters are written the way the language's crosswords write them: German Ä, Ö, Ü
   as AE, OE, UE and ß as SS; every other accent is dropped (É as E, Ñ as N, Ç as C), the
   ligatures Œ, Æ and the Dutch Ĳ are spelled out; a stem with any letter left outside
   a-z (hyphen, apostrophe, digit) is dropped;
5. stems shorter than 3 or longer than 10 letters are dropped (the board has 10 cells);
6. duplicates after steps 4 and 5 are dropped; the list is sorted, words of up to 8
   letters (the longest target words) first: the game draws targets only from the first
   32768 words.
"""
import re
import sys
import unicodedata

from debian_notice import FreeFormNotice, copyright_paragraph

HUNSPELL = "/usr/share/hunspell/"
WORD_LISTS = "/usr/share/dict/"


def never(flags, notes):
    return False


def german_verb_form(flags, notes):
    """igerman98 lists irregular verb forms ("sprach", "spricht") with only these flags."""
    return bool(flags) and flags <= {"Z", "X"}


def dutch_inflection(flags, notes):
    """A Dutch base form takes noun (Y, Z), adjective (A) or infinitive (Vi) endings, or
    none at all (adverbs, conjunctions); verb stems and past forms ("liep") take only the
    verb and prefix flags."""
    return bool(flags) and not any(f[0] in "YZA" or f == "Vi" for f in flags)


def portuguese_verb_form(flags, notes):
    """The Portuguese dictionary notes a verb's tense (the base form is the infinitive),
    and of an inflected form its base form between $ signs followed by the person, number
    and tense ("advirei": "[$advir$CAT=v,T=inf,TR=_$P=1,N=s,T=f]")."""
    if notes.startswith("[$"):
        return "CAT=" not in notes.rsplit("$", 1)[1]
    return notes.startswith("[CAT=v") and "T=inf" not in notes


class Language:
    def __init__(self, packages, hunspell, word_list, blocked_flags, is_inflection=never,
                 noun_flags=None):
        self.packages = packages            # the hunspell package, then the word list's
        self.hunspell = hunspell            # dictionary name in /usr/share/hunspell
        self.word_list = word_list          # word list name in /usr/share/dict
        self.blocked_flags = set(blocked_flags)
        self.is_inflection = is_inflection  # (flags, notes) of an entry that is no base form
        self.noun_flags = noun_flags        # German only: flags of common-noun endings


# Blocked flags are read from each .aff file: ONLYINCOMPOUND, NEEDAFFIX, FORBIDDENWORD and
# the compound-part flags (French marks every stem NEEDAFFIX, its singular being an affix of
# its own, so only its forbidden words are blocked). German noun flags: plurals (E, N, P,
# R, p), genitive -es (T), declension (M) and the compound joints (i, j), which igerman98
# gives to common nouns.
LANGUAGES = {
    "german": Language(("hunspell-de-de", "wngerman"), "de_DE", "ngerman", "ohdxyz",
                       german_verb_form, set("ENPRpTMij")),
    "french": Language(("hunspell-fr-classical", "wfrench"), "fr", "french", ["{}"]),
    "spanish": Language(("hunspell-es", "wspanish"), "es_ES", "spanish", []),
    "italian": Language(("hunspell-it", "witalian"), "it_IT", "italian", []),
    "dutch": Language(("hunspell-nl", "wdutch"), "nl", "dutch", ["Cx", "Fw"], dutch_inflection),
    "portuguese": Language(("hunspell-pt-pt", "wportuguese"), "pt_PT", "portuguese", [],
                           portuguese_verb_form),
}

# The copyright files that are not machine-readable, as read by hand: the Dutch packages'
# names the holders in its Copyright section and offers its two licences to choose from; the
# Spanish word list is in the public domain (the rest of that file is about the packaging).
FREE_FORM_NOTICES = {
    "hunspell-nl": FreeFormNotice(["1996 Nederlandstalige Tex Gebruikersgroep",
                                   "2001-2005 Simon Brouwer e.a.",
                                   "2006-2010 OpenTaal",
                                   "2020 OpenTaal (Simon Brouwer, Sander van Geloven)"],
                                  "BSD-3-clause or CC-BY-3.0"),
    "wspanish": FreeFormNotice([], "public-domain"),
}

# Morphological notes (French po:, Portuguese CAT=) that mark what a player would not call
# a word of the language.
EXCLUDED_NOTES = re.compile(r"po:(abr|sigle|symb|npr|patr|prn)|CAT=(abr|sigla|np|sml)")
SPELLED_OUT = {"ß": "ss", "ẞ": "ss", "œ": "oe", "Œ": "oe", "æ": "ae", "Æ": "ae",
               "ĳ": "ij", "Ĳ": "ij"}
GERMAN_UMLAUTS = {"ä": "ae", "ö": "oe", "ü": "ue", "Ä": "ae", "Ö": "oe", "Ü": "ue"}
LETTERS = re.compile(r"[a-z]{3,10}")


def flag_mode(aff_path):
    with open(aff_path, encoding="utf-8") as aff:
        for line in aff:
            if line.startswith("FLAG "):
                return line.split()[1]
    return "char"


def split_flags(flags, mode):
    if mode == "long":
        return {flags[i:i + 2] for i in range(0, len(flags), 2)}
    return set(flags)  # one character per flag, also for "UTF-8"


def read_stems(name):
    """Yields (stem, flags, notes) of each entry of a hunspell dictionary."""
    mode = flag_mode(HUNSPELL + name + ".aff")
    with open(HUNSPELL + name + ".dic", encoding="utf-8") as dic:
        next(dic)  # the entry count
        for line in dic:
            fields = line.split()
            if not fields:
                continue
            stem, _, flags = fields[0].partition("/")
            yield stem, split_flags(flags, mode), " ".join(fields[1:])


def capitalised_elsewhere(language):
    """Capitalised stems of the other languages' dictionaries: names, not nouns."""
    names = set()
    for other in LANGUAGES.values():
        if other is not language and other.noun_flags is None:
            names.update(s for s, _, _ in read_stems(other.hunspell) if s[:1].isupper())
    return names


def is_common_word(stem, flags, language, foreign_names):
    if stem.isupper() and len(stem) > 1:
        return False  # an abbreviation such as "ABC"
    if not stem[:1].isupper():
        return True
    if language.noun_flags is None:
        return False
    return stem not in foreign_names and bool(flags & language.noun_flags)


def crossword_spelling(stem, language):
    if language.noun_flags is not None:
        stem = "".join(GERMAN_UMLAUTS.get(c, c) for c in stem)
    stem = "".join(SPELLED_OUT.get(c, c) for c in stem)
    decomposed = unicodedata.normalize("NFD", stem)
    return "".join(c for c in decomposed if not unicodedata.combining(c)).lower()


def base_forms(entries, language):
    """The stems with at least one entry that is a base form, with their flags."""
    stems = {}
    for stem, flags, notes in entries:
        if not language.is_inflection(flags, notes):
            stems.setdefault(stem, set()).update(flags)
    return stems


def drawable_first(word):
    """Target words have at most 8 letters and are drawn from the first 32768 words: the
    words of 9 and 10 letters go last, so that no target word is ever out of reach."""
    return (len(word) > 8, word)


def derive(language):
    counts = []
    entries = list(read_stems(language.hunspell))
    counts.append(("hunspell entries", len(entries)))
    entries = [(s, f, n) for s, f, n in entries
               if not f & language.blocked_flags and not EXCLUDED_NOTES.search(n)]
    counts.append(("may stand alone", len(entries)))
    stems = base_forms(entries, language)
    counts.append(("distinct base forms", len(stems)))
    with open(WORD_LISTS + language.word_list, encoding="utf-8") as word_list:
        listed = {line.strip() for line in word_list}
    stems = {s: f for s, f in stems.items() if s in listed}
    counts.append(("in the word list", len(stems)))
    foreign_names = capitalised_elsewhere(language) if language.noun_flags else set()
    stems = [s for s, f in stems.items() if is_common_word(s, f, language, foreign_names)]
    counts.append(("no proper noun or abbreviation", len(stems)))
    words = [crossword_spelling(s, language) for s in stems]
    words = [w for w in words if re.fullmatch(r"[a-z]+", w)]
    counts.append(("letters a-z", len(words)))
    words = [w for w in words if LETTERS.fullmatch(w)]
    counts.append(("3 to 10 letters", len(words)))
    words = sorted(set(words), key=drawable_first)
    counts.append(("without duplicates", len(words)))
    counts.append(("of them 3 to 8 letters", sum(len(w) <= 8 for w in words)))
    return words, counts


def main():
    notice_only = sys.argv[1:2] == ["--notice"]
    names = sys.argv[2:] if notice_only else sys.argv[1:]
    if len(names) != 1 or names[0] not in LANGUAGES:
        sys.exit("usage: derive_language.py [--notice] " + "|".join(LANGUAGES))
    language = LANGUAGES[names[0]]
    if notice_only:
        sys.stdout.write(copyright_paragraph(names[0], language.packages, language.hunspell,
                                             FREE_FORM_NOTICES))
        return
    words, counts = derive(language)
    for step, count in counts:
        print(f"{step}: {count}", file=sys.stderr)
    sys.stdout.write("".join(w + "\n" for w in words))


if __name__ == "__main__":
    main()
