#!/usr/bin/env python3
"""Check the reviewed given names, and how well they cover the naming runs.

    python3 tools/check_given_names.py                   # form, pool and duplicates
    python3 tools/check_given_names.py --coverage CLI    # also: reviewed names in the default run
                                                          # of each common family name and sex
    python3 tools/check_given_names.py --coverage CLI --gaps   # and the stroke pairs still thin

Reads refdata/sources/names/given/*.tsv (reviewed names: name, sex 男/女/通, grade A/B, meaning),
refdata/sources/names/given/rejected.tsv (names read and refused: name, sex, grade C/D, reason),
refdata/sources/chars/review.tsv (the pool) and, for --coverage, runs `CLI names FAMILY --sex S`
for each family of refdata/sources/names/top_surnames.txt (cached under --cache).
Exit status 1 when a row is malformed, uses a character the pool does not open to its sex, or
repeats another row.
"""
import argparse
import collections
import glob
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GIVEN = os.path.join(ROOT, "refdata", "sources", "names", "given")
MIN_PER_RUN = 60


def rows(path):
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            yield n, line.split("\t")


def pool():
    leans = {}
    for _, r in rows(os.path.join(ROOT, "refdata", "sources", "chars", "review.tsv")):
        if len(r) >= 3 and r[1] == "in":
            leans[r[0]] = {"男": {"男"}, "女": {"女"}, "both": {"男", "女"}}[r[2]]
    return leans


def strokes():
    out = {}
    for _, r in rows(os.path.join(ROOT, "refdata", "YavCode", "word.tsv")):
        if r[0] == "id":
            head = r
            continue
        d = dict(zip(head, r))
        out.setdefault(d["zi"], int(d["bh"]))
    return out


def families():
    out = []
    for _, r in rows(os.path.join(ROOT, "refdata", "sources", "names", "top_surnames.txt")):
        out.extend(r[0].split())
    return out


def load_reviewed(errors):
    leans = pool()
    seen = {}
    reviewed = []
    for path in sorted(glob.glob(os.path.join(GIVEN, "*.tsv"))):
        name_of_file = os.path.basename(path)
        if name_of_file == "rejected.tsv":
            continue
        for n, r in rows(path):
            where = "%s:%d" % (name_of_file, n)
            if len(r) != 4:
                errors.append("%s: %d fields, want 4" % (where, len(r)))
                continue
            name, sex, grade, meaning = r
            if not 1 <= len(name) <= 2:
                errors.append("%s: %s is not one or two characters" % (where, name))
            if sex not in ("男", "女", "通"):
                errors.append("%s: sex %s" % (where, sex))
                continue
            if grade not in ("A", "B"):
                errors.append("%s: grade %s" % (where, grade))
            if not 4 <= len(meaning) <= 40:
                errors.append("%s: meaning of %d characters" % (where, len(meaning)))
            want = {"男", "女"} if sex == "通" else {sex}
            for ch in name:
                if not want <= leans.get(ch, set()):
                    errors.append("%s: %s — %s is not a pool character open to %s" % (where, name, ch, sex))
            for s in want:
                if (name, s) in seen:
                    errors.append("%s: %s (%s) repeats %s" % (where, name, s, seen[(name, s)]))
                seen[(name, s)] = where
            reviewed.append((name, sex, grade, meaning))
    rejected = collections.Counter()
    path = os.path.join(GIVEN, "rejected.tsv")
    if os.path.exists(path):
        for n, r in rows(path):
            where = "rejected.tsv:%d" % n
            if len(r) != 4 or r[2] not in ("C", "D") or not r[3]:
                errors.append("%s: want name, sex, C or D, reason" % where)
                continue
            if (r[0], r[1]) in seen or (r[0], "男") in seen and r[1] == "通":
                errors.append("%s: %s is both reviewed and refused" % (where, r[0]))
            rejected[r[2]] += 1
    return reviewed, rejected


def run_names(cli, family, sex, cache):
    path = os.path.join(cache, "%s_%s.txt" % (family, sex))
    if not os.path.exists(path):
        out = subprocess.run([cli, "names", family, "--sex", sex], capture_output=True, text=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(out.stdout)
    names = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if "(" in line:
                names.add(line[len(family):line.index("(")])
    return names


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--coverage", metavar="CLI", help="path of yavname-cli")
    ap.add_argument("--cache", default="/tmp/yav-given-runs")
    ap.add_argument("--gaps", action="store_true")
    args = ap.parse_args()
    errors = []
    reviewed, rejected = load_reviewed(errors)
    for e in errors:
        print(e)
    by = collections.Counter((len(n), s, g) for n, s, g, _ in reviewed)
    print("reviewed: %d (two characters: %d, one: %d); refused: %s" % (
        len(reviewed), sum(v for k, v in by.items() if k[0] == 2), sum(v for k, v in by.items() if k[0] == 1),
        dict(rejected)))
    for k in sorted(by):
        print("  %d字 %s %s: %d" % (k[0], k[1], k[2], by[k]))
    if args.coverage:
        os.makedirs(args.cache, exist_ok=True)
        st = strokes()
        thin = []
        want_pairs = collections.Counter()
        for sex in ("男", "女"):
            mine = {n for n, s, _, _ in reviewed if len(n) == 2 and s in (sex, "通")}
            for family in families():
                run = run_names(args.coverage, family, sex, args.cache)
                covered = len(run & mine)
                if covered < MIN_PER_RUN:
                    thin.append((covered, family, sex))
                    for g in run:
                        want_pairs[(sex, st.get(g[0], 0), st.get(g[1], 0))] += 1
        thin.sort()
        print("runs under %d reviewed names: %d of %d" % (MIN_PER_RUN, len(thin), 2 * len(families())))
        for covered, family, sex in thin:
            print("  %s %s: %d" % (family, sex, covered))
        if args.gaps:
            print("stroke pairs in the thin runs (sex, strokes of the two characters, thin-run names):")
            for (sex, a, b), n in want_pairs.most_common(60):
                print("  %s %d+%d: %d" % (sex, a, b, n))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
