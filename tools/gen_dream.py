#!/usr/bin/env python3
"""Writes refdata/dream/Tclass.{sql,tsv} and JMTable.{sql,tsv} from refdata/sources/dream/.

categories.tsv lists the categories (ZMID, name, source file); each source file holds one dream a
line, title TAB interpretation, in plain text. The interpretation is stored in CONENT scrambled
the way the program's UnscrambleText reads it back: GBK bytes, 7 rounds with the 16-bit key
DreamTextKey, written as upper-case hexadecimal digit pairs.

Usage: python3 tools/gen_dream.py [--out DIR]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from refdata_tsv import write_text, write_tsv  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = os.path.join(ROOT, "refdata", "sources", "dream")

# Must agree with DreamTextKey and DreamTextRounds in src/dreams/dreams.h.
DREAM_TEXT_KEY = 0xB35E
DREAM_TEXT_ROUNDS = 7

MIN_CHARS = 60
MAX_CHARS = 300

TCLASS_SQL = """CREATE TABLE Tclass (ZMID INTEGER PRIMARY KEY, ZMCLASS TEXT NOT NULL);
"""
JMTABLE_SQL = """CREATE TABLE JMTable (ID INTEGER PRIMARY KEY, TITLE TEXT NOT NULL, CONENT TEXT NOT NULL, CLASEID INTEGER NOT NULL);
CREATE UNIQUE INDEX JMTable_TITLE ON JMTable (TITLE);
CREATE INDEX JMTable_CLASEID ON JMTable (CLASEID);
"""


def unscramble(data, key=DREAM_TEXT_KEY, rounds=DREAM_TEXT_ROUNDS):
    """The program's reading, byte for byte (used to prove the scramble)."""
    kh, kl = key >> 8, key & 0xFF
    s = bytearray(data)
    n = len(s)
    for _ in range(rounds):
        for i in range(1, n):
            s[i] = ((s[i - 1] + s[i]) & 0xFF) ^ kh
        for i in range(n - 2, -1, -1):
            s[i] = ((s[i + 1] + s[i]) & 0xFF) ^ kl
    return bytes(s)


def scramble(data, key=DREAM_TEXT_KEY, rounds=DREAM_TEXT_ROUNDS):
    """Inverse of unscramble: each round undoes the backward pass, then the forward pass."""
    kh, kl = key >> 8, key & 0xFF
    s = bytearray(data)
    n = len(s)
    for _ in range(rounds):
        for i in range(0, n - 1):
            s[i] = ((s[i] ^ kl) - s[i + 1]) & 0xFF
        for i in range(n - 1, 0, -1):
            s[i] = ((s[i] ^ kh) - s[i - 1]) & 0xFF
    return bytes(s)


def to_conent(text):
    return scramble(text.encode("gbk")).hex().upper()


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            yield number, line


def load(sources=SOURCES):
    """[(zmid, name, [(title, text), ...]), ...] with every rule checked; raises ValueError."""
    problems = []
    categories = []
    for number, line in read_lines(os.path.join(sources, "categories.tsv")):
        zmid, name, file_name = line.split("\t")
        categories.append((int(zmid), name, file_name))
    seen = {}
    book = []
    for zmid, name, file_name in categories:
        path = os.path.join(sources, file_name)
        dreams = []
        if os.path.exists(path):
            for number, line in read_lines(path):
                where = f"{file_name}:{number}"
                fields = line.split("\t")
                if len(fields) != 2:
                    problems.append(f"{where}: want title TAB text")
                    continue
                title, text = fields[0].strip(), fields[1].strip()
                if title in seen:
                    problems.append(f"{where}: title {title} also at {seen[title]}")
                seen[title] = where
                if not MIN_CHARS <= len(text) <= MAX_CHARS:
                    problems.append(f"{where}: {title} has {len(text)} characters")
                if "\\" in text or "\r" in text:
                    problems.append(f"{where}: control character in the text")
                try:
                    (title + text).encode("gbk")
                except UnicodeEncodeError as e:
                    problems.append(f"{where}: not GBK: {e}")
                dreams.append((title, text))
        book.append((zmid, name, dreams))
    if problems:
        raise ValueError("\n".join(problems))
    return book


def generate(out_dir, sources=SOURCES):
    book = load(sources)
    write_text(os.path.join(out_dir, "Tclass.sql"), TCLASS_SQL)
    write_tsv(os.path.join(out_dir, "Tclass.tsv"), ["ZMID", "ZMCLASS"],
              [(zmid, name) for zmid, name, _ in book])
    rows = []
    for zmid, _, dreams in book:
        for title, text in dreams:
            rows.append((len(rows) + 1, title, to_conent(text), zmid))
    write_text(os.path.join(out_dir, "JMTable.sql"), JMTABLE_SQL)
    write_tsv(os.path.join(out_dir, "JMTable.tsv"), ["ID", "TITLE", "CONENT", "CLASEID"], rows)
    return book


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "refdata", "dream"))
    args = parser.parse_args()
    try:
        book = generate(args.out)
    except ValueError as e:
        print(e, file=sys.stderr)
        return 1
    print(f"{len(book)} categories, {sum(len(d) for _, _, d in book)} dreams")
    return 0


if __name__ == "__main__":
    sys.exit(main())
