#!/usr/bin/env python3
"""Review aid for the dream texts: repeated openings, phrases that recur too often, length spread.

Usage: python3 tools/check_dream_texts.py [--grams N] [--min COUNT]
Prints findings; exits 1 when two texts share an opening of 8 characters or more.
"""
import argparse
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_dream  # noqa: E402

OPENING = 8


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--grams", type=int, default=6, help="phrase length to count")
    parser.add_argument("--min", type=int, default=5, help="report phrases seen this often")
    args = parser.parse_args()
    book = gen_dream.load()
    texts = [(title, text) for _, _, dreams in book for title, text in dreams]
    status = 0
    openings = collections.defaultdict(list)
    for title, text in texts:
        openings[text[:OPENING]].append(title)
    for opening, titles in openings.items():
        if len(titles) > 1:
            status = 1
            print(f"shared opening {opening}: {' '.join(titles)}")
    grams = collections.Counter()
    for _, text in texts:
        seen = {text[i:i + args.grams] for i in range(len(text) - args.grams + 1)}
        grams.update(g for g in seen if not any(p in g for p in "，。；：、"))
    for gram, count in grams.most_common(40):
        if count >= args.min:
            print(f"phrase {gram} x{count}")
    starts = collections.Counter(text[:2] for _, text in texts)
    print("commonest first two characters:", starts.most_common(8))
    lengths = sorted(len(text) for _, text in texts)
    if lengths:
        print(f"{len(texts)} texts; length min {lengths[0]}, median {lengths[len(lengths) // 2]}, max {lengths[-1]}")
        buckets = collections.Counter(min(n // 40 * 40, 280) for n in lengths)
        print("length spread:", ", ".join(f"{b}+: {buckets[b]}" for b in sorted(buckets)))
    for zmid, name, dreams in book:
        print(f"  {zmid} {name}: {len(dreams)}")
    return status


if __name__ == "__main__":
    sys.exit(main())
