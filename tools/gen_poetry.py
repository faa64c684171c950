#!/usr/bin/env python3
"""Writes refdata/Shici/poem.{sql,tsv} (the classical poems names are drawn from) from the
committed corpus refdata/sources/poetry/<book>.tsv.

The corpus files come from tools/poetry/gen_poetry_sources.js (the npm package chinese-poetry,
converted to simplified characters with OpenCC and the reviewed corrections); this script needs
neither: it reads only the committed files. One row per poem, `id` numbering the poems in the
order of BOOKS and, within a book, in the order of its file.

Usage: python3 tools/gen_poetry.py [--out DIR]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from refdata_tsv import write_text, write_tsv  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = os.path.join(ROOT, "refdata", "sources", "poetry")

# (book, source file), in the order the ids follow.
BOOKS = [
    ("诗经", "shijing.tsv"),
    ("楚辞", "chuci.tsv"),
    ("唐诗三百首", "tangshi300.tsv"),
    ("宋词三百首", "songci300.tsv"),
    ("论语", "lunyu.tsv"),
]
COLUMNS = ["book", "section", "title", "author", "dynasty", "text"]
# Marks a line break of the source inside `text`.
LINE_BREAK = "／"

POEM_SQL = """CREATE TABLE poem (id INTEGER PRIMARY KEY, book TEXT NOT NULL, section TEXT NOT NULL, title TEXT NOT NULL, author TEXT NOT NULL, dynasty TEXT NOT NULL, text TEXT NOT NULL);
"""


def read_book(book, name, sources=SOURCES):
    """The rows of one corpus file as dicts; refuses anything the table could not hold as meant."""
    path = os.path.join(sources, name)
    with open(path, "rb") as f:
        data = f.read().decode("utf-8")
    if not data.endswith("\n") or "\r" in data:
        raise SystemExit(f"{name}: lines must end with one LF")
    lines = data[:-1].split("\n")
    if lines[0].split("\t") != COLUMNS:
        raise SystemExit(f"{name}: the columns must be {', '.join(COLUMNS)}")
    rows = []
    for n, line in enumerate(lines[1:], start=2):
        cells = line.split("\t")
        if len(cells) != len(COLUMNS):
            raise SystemExit(f"{name}:{n}: {len(cells)} fields")
        row = dict(zip(COLUMNS, cells))
        if row["book"] != book:
            raise SystemExit(f"{name}:{n}: book {row['book']}, expected {book}")
        for col in ("section", "title", "dynasty", "text"):
            if not row[col]:
                raise SystemExit(f"{name}:{n}: empty {col}")
        text = row["text"]
        if "\\" in line or text.startswith(LINE_BREAK) or text.endswith(LINE_BREAK) \
                or LINE_BREAK * 2 in text:
            raise SystemExit(f"{name}:{n}: malformed text")
        rows.append(row)
    return rows


def load(sources=SOURCES):
    """All poems in id order."""
    rows = []
    seen = set()
    for book, name in BOOKS:
        for row in read_book(book, name, sources):
            key = (row["book"], row["section"], row["title"], row["author"])
            if key in seen:
                raise SystemExit(f"{name}: two poems {'·'.join(key)}")
            seen.add(key)
            rows.append(row)
    return rows


def generate(out_dir):
    rows = load()
    write_text(os.path.join(out_dir, "poem.sql"), POEM_SQL)
    write_tsv(os.path.join(out_dir, "poem.tsv"), ["id"] + COLUMNS,
              [[i] + [row[c] for c in COLUMNS] for i, row in enumerate(rows, start=1)])
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "refdata", "Shici"),
                        help="folder to write poem.sql and poem.tsv to")
    args = parser.parse_args()
    rows = generate(args.out)
    counts = {}
    for row in rows:
        counts[row["book"]] = counts.get(row["book"], 0) + 1
    print(", ".join(f"{book} {n}" for book, n in counts.items()) + f"; {len(rows)} poems")


if __name__ == "__main__":
    main()
