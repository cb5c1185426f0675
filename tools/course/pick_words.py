#!/usr/bin/env python3
"""Lists words of the German word list that a learner can type in a given lesson.

Usage: pick_words.py LESSON [--new] [--max N]
  --new   only words that use at least one key introduced in that lesson
Before the capitals lesson only words written in small letters are offered, so nouns do not
appear in lower case. Shortest words first: they are the common ones in an unranked list.
"""
import argparse
import sys

from progression import NEW_KEYS, allowed

WORD_LIST = "/usr/share/dict/ngerman"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("lesson", type=int)
    parser.add_argument("--new", action="store_true")
    parser.add_argument("--max", type=int, default=400)
    parser.add_argument("--min-length", type=int, default=2)
    args = parser.parse_args()

    keys = allowed(args.lesson) - {" "}
    new = set(NEW_KEYS[args.lesson])
    with open(WORD_LIST, encoding="utf-8") as source:
        words = [line.strip() for line in source]
    picked = []
    for word in words:
        if len(word) < args.min_length or not set(word) <= keys:
            continue
        if args.new and not (set(word) & new or set(word.lower()) & new):
            continue
        picked.append(word)
    picked.sort(key=lambda w: (len(w), w))
    print(" ".join(picked[: args.max]))
    print(f"\n{len(picked)} words", file=sys.stderr)


if __name__ == "__main__":
    main()
