#!/usr/bin/env python3
"""Checks the shipped lesson file against the rules of the course.

Usage: check_course.py [FINGRAFO.DAT] [--words]
  --words  also list words that the German word list does not know (typos, rare words)
Exit status 1 when a rule is broken.
"""
import pathlib
import sys

from progression import NEW_KEYS, allowed

HERE = pathlib.Path(__file__).resolve().parent
DEFAULT = HERE.parents[1] / "trainer" / "data" / "FINGRAFO.DAT"
TRAILER = "!!! Datei nicht selbst verändern !!!  "
INTRO = "Einführung der Taste"
FIRST_LESSON_HINT = ("\r\rTippen Sie nun immer den 1. Buchstaben des von rechts kommenden Lauftextes.\r"
                     "Genauere Infos zum Programm erfahren Sie im Menü\rHilfe / Einführung.")
TYPEABLE = set(chr(c) for c in range(32, 64)) | set("ABCDEFGHIJKLMNOPQRSTUVWXYZ^_`abcdefghijklmnopqrstuvwxyz§°ÄÖÜßäöü")
CAPITALS_LESSON = 10


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    path = pathlib.Path(args[0]) if args else DEFAULT
    data = path.read_bytes()
    errors = []
    if not data.endswith(b"\r\n"):
        errors.append("file does not end with CR LF")
    text = data.decode("cp1252")
    lines = text.split("\r\n")[:-1]
    if any("\r" in l or "\n" in l for l in lines):
        errors.append("stray CR or LF inside a line")
    if lines[-2:] != [TRAILER, ""]:
        errors.append("file must end with the trailer line and one empty line")
    body = lines[:-2]
    if len(body) % 7:
        errors.append(f"{len(body)} lines before the trailer: not whole records")
    count = len(body) // 7
    if count != len(NEW_KEYS):
        errors.append(f"{count} lessons, expected {len(NEW_KEYS)}")
    unknown = {}
    dictionary = None
    if "--words" in sys.argv:
        dictionary = set(w.strip() for w in open("/usr/share/dict/ngerman", encoding="utf-8"))
    for n in range(1, count + 1):
        rec = body[7 * (n - 1): 7 * n]
        where = f"lesson {n}"
        if rec[0] != f"#LEKTION {n}":
            errors.append(f"{where}: header {rec[0]!r}")
        d = rec[1:5]
        if len(d[0]) < 10 and not (d[0].startswith(" ") or d[0].startswith("n ")):
            errors.append(f"{where}: key list {d[0]!r} does not read after the prefix")
        if any(not x.strip() for x in d):
            errors.append(f"{where}: empty description line")
        intro = (INTRO if len(d[0]) < 10 else "") + d[0] + "\r" + "\r".join(d[1:])
        if len(intro) > 300:
            errors.append(f"{where}: description text has {len(intro)} characters (300 at most)")
        announcement = f"Jetzt kommt der erste Teil der {n}. Lektion!\r\r" + intro
        if n == 1:
            announcement += FIRST_LESSON_HINT
        if len(announcement) > 512:
            errors.append(f"{where}: announcement has {len(announcement)} characters (512 at most)")
        keys = allowed(n)
        for k, practice in enumerate(rec[5:7], start=6):
            at = f"{where} line {k}"
            if not 150 <= len(practice) <= 450:
                errors.append(f"{at}: {len(practice)} characters (150 to 450)")
            if "  " in practice or practice != practice.strip(" "):
                errors.append(f"{at}: double, leading or trailing blank")
            bad = sorted(set(practice) - keys)
            if bad:
                errors.append(f"{at}: keys not introduced yet: {''.join(bad)!r}")
            untypeable = sorted(set(practice) - TYPEABLE)
            if untypeable:
                errors.append(f"{at}: untypeable: {''.join(untypeable)!r}")
            if dictionary is not None:
                for word in practice.split():
                    w = word.strip(".,;:!?\"'()")
                    if w and w.isalpha() and w not in dictionary and w.capitalize() not in dictionary:
                        unknown.setdefault(n, set()).add(w)
        for k in range(1, 5):
            if len(rec[k]) > 2000:
                errors.append(f"{where} line {k + 1}: longer than 2000 characters")
    for n, words in sorted(unknown.items()):
        print(f"lesson {n}: unknown words: {' '.join(sorted(words))}")
    for e in errors:
        print(e)
    print(f"{count} lessons checked, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
