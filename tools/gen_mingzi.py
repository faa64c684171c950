#!/usr/bin/env python3
"""Write table mingzi (YavCode): the reviewed given names, one row per name and sex.

    python3 tools/gen_mingzi.py [--out REFDATA_DIR]

Reads the reviewers' files refdata/sources/names/given/*.tsv (all but rejected.tsv; rules in
tools/check_given_names.py and refdata/README.md) and refuses to write when the checker finds a
fault (a character the pool does not open to the name's sex, a repeat, a malformed row). A name
for both sexes (通) gets a row for each, the 男 row first.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_given_names  # noqa: E402
from refdata_tsv import write_text, write_tsv  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

MINGZI_SQL = """CREATE TABLE mingzi (
  mz TEXT NOT NULL,  -- the given name, one or two characters
  xb TEXT NOT NULL,  -- 男 or 女; a name for both sexes has a row for each
  dj TEXT NOT NULL,  -- A: parents today would happily give it; B: good, less usual
  yi TEXT NOT NULL   -- what it means, one line
);
CREATE INDEX mingzi_mz ON mingzi (mz, xb);
"""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "refdata"))
    args = ap.parse_args()
    errors = []
    reviewed, _ = check_given_names.load_reviewed(errors)
    if errors:
        for e in errors:
            print(e, file=sys.stderr)
        return 1
    rows = []
    for name, sex, grade, meaning in reviewed:
        for s in (("男", "女") if sex == "通" else (sex,)):
            rows.append((name, s, grade, meaning))
    write_text(os.path.join(args.out, "YavCode", "mingzi.sql"), MINGZI_SQL)
    write_tsv(os.path.join(args.out, "YavCode", "mingzi.tsv"), ("mz", "xb", "dj", "yi"), rows)
    return 0


if __name__ == "__main__":
    sys.exit(main())
