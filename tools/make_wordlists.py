#!/usr/bin/env python3
"""Makes the word lists in src/wordlists/data/ from Debian's scowl package.

SCOWL grades its words by "size": 10 is everyday English and 95 barely English at all. Short words
are kept up to size 80, since a player reaches for anything that might be a word. Six-letter words
stop at size 70, except for the regular forms of the shorter words: who can spell a word expects
its plural to count.

Two lists kept by hand beside this script correct the result. words_to_add.txt has what SCOWL files
as an abbreviation though people say it as a word, what it grades as too rare, and what it lacks.
words_to_drop.txt has the abbreviations and unit symbols that it files as words. An entry that is
malformed, repeated or without effect stops the script before it writes anything.

With the same lists, the same version of the package always gives the same bytes.
"""

import re
import shutil
import sys
import unicodedata
from collections import Counter
from pathlib import Path

SCOWL = Path("/usr/share/dict/scowl")
NOTICE = Path("/usr/share/doc/scowl/copyright")
TOOLS = Path(__file__).resolve().parent
DATA = TOOLS.parent / "src" / "wordlists" / "data"

SLICES = ["AC", "DG", "HM", "NR", "ST", "UZ"]
LENGTHS = range(3, 7)
LARGEST_SIZE = 80
LARGEST_SIZE_OF_SIX_LETTERS = 70


def fold_accents(word):
    return "".join(c for c in unicodedata.normalize("NFD", word) if not unicodedata.combining(c))


def is_plain(word):
    return len(word) in LENGTHS and re.fullmatch("[a-z]+", word)


def read_words(largest_size):
    """The plain words of three to six letters, in every spelling and variant."""
    words = set()
    for path in SCOWL.glob("*-words.*"):
        if int(path.suffix[1:]) <= largest_size:
            words.update(map(fold_accents, path.read_text(encoding="utf-8").splitlines()))
    return set(filter(is_plain, words))


def regular_forms(word):
    """The plural or third person, the past and the present participle, as regular rules allow."""
    if re.search("[^aeiou]y$", word):
        return {word + "s", word[:-1] + "ies", word[:-1] + "ied", word + "ing"}
    if word.endswith("e"):
        return {word + "s", word + "d", word + "ing", re.sub("ie$", "y", word).removesuffix("e") + "ing"}

    forms = {word + "s", word + "ed", word + "ing"}
    if re.search("([sxzo]|[cs]h)$", word):
        forms.add(word + "es")
    if re.search("[aeiou][^aeiouwxy]$", word):
        forms |= {word + word[-1] + "ed", word + word[-1] + "ing"}
    if re.search("[aeiou][sz]$", word):
        forms.add(word + word[-1] + "es")
    return forms


def choose_words():
    candidates = read_words(LARGEST_SIZE)
    short = {word for word in candidates if len(word) < 6}
    forms = set().union(*map(regular_forms, short))
    return short | read_words(LARGEST_SIZE_OF_SIX_LETTERS) | (candidates & forms)


def read_hand_list(name, has_effect):
    """The words of a list kept by hand, in which # starts a comment."""
    words = set()
    for word in re.sub("#.*", "", (TOOLS / name).read_text(encoding="utf-8")).split():
        if not is_plain(word):
            sys.exit(f"{name}: '{word}' is not three to six letters a to z.")
        if word in words or not has_effect(word):
            sys.exit(f"{name}: '{word}' changes nothing.")
        words.add(word)
    return words


def correct_by_hand(words):
    added = read_hand_list("words_to_add.txt", lambda word: word not in words)
    dropped = read_hand_list("words_to_drop.txt", lambda word: word in words)
    return (words | added) - dropped


def main():
    if not SCOWL.is_dir():
        sys.exit("The scowl package is not installed.")

    words = sorted(word.upper() for word in correct_by_hand(choose_words()))
    for name in SLICES:
        part = [word for word in words if name[0] <= word[0] <= name[1]]
        (DATA / f"{name}.txt").write_bytes("".join(word + "\n" for word in part).encode("ascii"))
        lengths = Counter(map(len, part))
        print(name, len(part), "words, by length:", *(lengths[length] for length in LENGTHS))
    shutil.copyfile(NOTICE, DATA / "COPYRIGHT")

    reversible = set(words) & {word[::-1] for word in words}
    print(len(words), "in all;", len(reversible), "are words backward too")


if __name__ == "__main__":
    main()
