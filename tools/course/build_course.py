#!/usr/bin/env python3
"""Builds trainer/data/FINGRAFO.DAT from course.txt.

course.txt is UTF-8 and easy to edit: a line "=== n" opens lesson n, followed by its six lines
(four description lines, the two practice lines). The lesson file is Windows-1252 with CR LF
line ends, seven lines per lesson, and ends with the trailer line and one empty line.
Run check_course.py afterwards.
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
SOURCE = HERE / "course.txt"
TARGET = HERE.parents[1] / "trainer" / "data" / "FINGRAFO.DAT"
TRAILER = "!!! Datei nicht selbst verändern !!!  "


def read_lessons(path):
    lessons = {}
    current = None
    for raw in path.read_text(encoding="utf-8").split("\n"):
        if raw.startswith("=== "):
            current = int(raw[4:])
            lessons[current] = []
        elif current is not None and (raw or len(lessons[current]) < 6):
            lessons[current].append(raw)
    return lessons


def main():
    lessons = read_lessons(SOURCE)
    if sorted(lessons) != list(range(1, len(lessons) + 1)):
        sys.exit("lessons must be numbered 1, 2, 3, ... without gaps")
    lines = []
    for n in sorted(lessons):
        body = lessons[n][:6]
        if len(body) != 6:
            sys.exit(f"lesson {n}: needs six lines, has {len(body)}")
        lines.append(f"#LEKTION {n}")
        lines.extend(body)
    lines.append(TRAILER)
    lines.append("")
    TARGET.parent.mkdir(parents=True, exist_ok=True)
    TARGET.write_bytes("\r\n".join(lines).encode("cp1252") + b"\r\n")
    print(f"{TARGET}: {len(lessons)} lessons")


if __name__ == "__main__":
    main()
