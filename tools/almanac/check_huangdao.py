#!/usr/bin/env python3
"""Checks the committed almanac days against the almanac engine.

1. Regenerates hd_text.tsv, huangdao_yi.tsv and hd_day.tsv.gz into a temporary folder with gen_huangdao.js and
   compares them with refdata/QorBirth (the day table after decompression), byte for byte.
2. With --db QorBirth.dll (a built database file), reads a spread of days through the view
   huangdao and compares every column with what the engine gives for that day.

Needs node and tools/almanac/node_modules (npm ci in tools/almanac); without them it says so and
exits with 77, which the test runner counts as skipped.
"""
import argparse
import gzip
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from datetime import date, timedelta

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
REFDATA = os.path.join(ROOT, 'refdata', 'QorBirth')
SKIP = 77
COLUMNS = ['gn', 'nn', 'suici', 'tszf', 'wuhang', 'cong', 'pzbj', 'jsyq', 'yi', 'xsyq', 'ji']


def spot_days():
    days = [date(1901, 1, 1), date(1901, 2, 19), date(2000, 2, 4), date(2023, 3, 22), date(2024, 2, 10),
            date(2033, 12, 22), date(2100, 12, 31)]
    # Every 997th day: a prime step walks through the weekdays, the months and the cycle of 60.
    d = date(1901, 1, 1)
    while d <= date(2100, 12, 31):
        days.append(d)
        d += timedelta(days=997)
    return sorted(set(days))


def engine_rows(days):
    script = ("const {dayColumns} = require(%s);\n"
              "const out = JSON.parse(process.argv[1]).map(([y, m, d]) => dayColumns(y, m, d));\n"
              "process.stdout.write(JSON.stringify(out));\n") % json.dumps(os.path.join(HERE, 'gen_huangdao.js'))
    arg = json.dumps([[d.year, d.month, d.day] for d in days])
    out = subprocess.run(['node', '-e', script, arg], check=True, capture_output=True, cwd=HERE).stdout
    return json.loads(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--db', help='a built QorBirth.dll to spot-check through the view huangdao')
    args = parser.parse_args()

    if shutil.which('node') is None or not os.path.isdir(os.path.join(HERE, 'node_modules', 'lunar-javascript')):
        print('skipped: needs node and tools/almanac/node_modules (run npm ci in tools/almanac)')
        return SKIP

    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(['node', os.path.join(HERE, 'gen_huangdao.js'), '--out', tmp], check=True, cwd=HERE)
        for name in ('hd_text.tsv', 'huangdao_yi.tsv'):
            with open(os.path.join(tmp, name), 'rb') as f, open(os.path.join(REFDATA, name), 'rb') as g:
                if f.read() != g.read():
                    print('%s differs from what the generator writes' % name)
                    failures += 1
        with gzip.open(os.path.join(tmp, 'hd_day.tsv.gz')) as f, gzip.open(os.path.join(REFDATA, 'hd_day.tsv.gz')) as g:
            if f.read() != g.read():
                print('hd_day.tsv.gz differs from what the generator writes')
                failures += 1

    if args.db:
        days = spot_days()
        con = sqlite3.connect('file:%s?mode=ro' % args.db, uri=True)
        for d, want in zip(days, engine_rows(days)):
            row = con.execute('select %s from huangdao where gn = ?' % ', '.join(COLUMNS), (d.isoformat(),)).fetchone()
            got = dict(zip(COLUMNS, row)) if row else None
            if got != want:
                print('%s: table %r, engine %r' % (d, got, want))
                failures += 1
        con.close()
        print('spot-checked %d days' % len(days))

    print('ok' if failures == 0 else '%d differences' % failures)
    return 0 if failures == 0 else 1


if __name__ == '__main__':
    sys.exit(main())
