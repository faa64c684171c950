#!/usr/bin/env python3
"""Writes the birth-chart tables and the compiled birthday texts from their reviewed sources.

    refdata/sources/chart/elements.tsv        -> Tgcode/hzwh       (one row of characters per element)
    (the ten-god rule below)                  -> Tgcode/Shishen    (all 100 pairs of stems)
    refdata/sources/chart/nayin.tsv           -> Tgcode/jiazi      (the 60 pillars and their 纳音)
    refdata/sources/chart/sjrs.tsv            -> Tgcode/sjrs       (element x season)
    refdata/sources/chart/qtbj.tsv            -> Tgcode/qtbj       (day stem x month branch)
    refdata/sources/chart/chenggu_weights.tsv -> dream/chenggu1..4 (weights of year, month, day, hour)
    refdata/sources/chart/chenggu.tsv         -> dream/chenggu     (verse and explanation per total)
    refdata/sources/birthday/*.tsv            -> src/chart/birthday_data.inc

Usage: tools/gen_chart.py [--out DIR] [--inc FILE]
    DIR defaults to refdata (the tables go to DIR/Tgcode and DIR/dream);
    FILE defaults to src/chart/birthday_data.inc.

Text sources may still be incomplete: every row present is written, and the data test checks
that all of them are there. A malformed row stops the generator.
"""
import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from refdata_tsv import write_tsv, write_text  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
CHART = ROOT / 'refdata' / 'sources' / 'chart'
BIRTHDAY = ROOT / 'refdata' / 'sources' / 'birthday'

STEMS = '甲乙丙丁戊己庚辛壬癸'
BRANCHES = '子丑寅卯辰巳午未申酉戌亥'
ELEMENTS = '金木水火土'
STEM_ELEMENT = '木木火火土土金金水水'
GENERATES = {'木': '火', '火': '土', '土': '金', '金': '水', '水': '木'}
OVERCOMES = {'木': '土', '土': '水', '水': '火', '火': '金', '金': '木'}
SEASONS = '春夏秋冬'
MONTH_DAYS = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]   # a leap year's months


class SourceError(Exception):
    pass


def read_rows(path, columns, required=True):
    """Rows of a TAB-separated source with a header line naming at least `columns`; [] when the
    file does not exist yet and is not required."""
    if not path.exists():
        if required:
            raise SourceError(f'{path}: missing')
        return []
    rows = []
    with open(path, encoding='utf-8') as f:
        header = f.readline().rstrip('\n').rstrip('\r').split('\t')
        for c in columns:
            if c not in header:
                raise SourceError(f'{path}: no column {c}')
        for n, line in enumerate(f, start=2):
            line = line.rstrip('\n').rstrip('\r')
            if not line.strip():
                continue
            fields = line.split('\t')
            if len(fields) != len(header):
                raise SourceError(f'{path}:{n}: {len(fields)} fields, the header has {len(header)}')
            row = dict(zip(header, fields))
            for c in columns:
                if not row[c].strip():
                    raise SourceError(f'{path}:{n}: empty {c}')
            rows.append((n, row))
    return rows


def unique(path, seen, key, n):
    if key in seen:
        raise SourceError(f'{path}:{n}: {key} given twice')
    seen.add(key)


def ten_god(day, other):
    """The ten god of stem `other` seen from the day stem: five relations, each split by polarity
    (same polarity first)."""
    d, o = STEM_ELEMENT[STEMS.index(day)], STEM_ELEMENT[STEMS.index(other)]
    same = STEMS.index(day) % 2 == STEMS.index(other) % 2
    if d == o:
        pair = ('比肩', '劫财')
    elif GENERATES[d] == o:
        pair = ('食神', '伤官')
    elif OVERCOMES[d] == o:
        pair = ('偏财', '正财')
    elif OVERCOMES[o] == d:
        pair = ('七杀', '正官')
    else:  # GENERATES[o] == d
        pair = ('偏印', '正印')
    return pair[0] if same else pair[1]


def hzwh():
    path = CHART / 'elements.tsv'
    rows, seen = [], set()
    for n, r in read_rows(path, ('wh', 'hz')):
        if r['wh'] not in ELEMENTS:
            raise SourceError(f'{path}:{n}: not an element: {r["wh"]}')
        for ch in r['hz']:
            unique(path, seen, ch, n)
        rows.append((r['hz'], r['wh']))
    for ch in STEMS + BRANCHES:
        if ch not in seen:
            raise SourceError(f'{path}: {ch} has no element')
    return ('hz', 'wh'), rows


def shishen():
    return ('jiazi', 'ShiShen'), [(d + o, ten_god(d, o)) for d in STEMS for o in STEMS]


def jiazi():
    path = CHART / 'nayin.tsv'
    pairs = read_rows(path, ('pillars', 'nayin'))
    if len(pairs) != 30:
        raise SourceError(f'{path}: {len(pairs)} pairs, want 30')
    rows = []
    for i, (n, r) in enumerate(pairs):
        want = [STEMS[k % 10] + BRANCHES[k % 12] for k in (2 * i, 2 * i + 1)]
        if r['pillars'] != ''.join(want):
            raise SourceError(f'{path}:{n}: {r["pillars"]} out of the cycle\'s order, want {"".join(want)}')
        if len(r['nayin']) != 3 or r['nayin'][2] not in ELEMENTS:
            raise SourceError(f'{path}:{n}: {r["nayin"]} is no sound element')
        rows += [(p, r['nayin']) for p in want]
    return ('jiazi', 'layin'), rows


def sjrs():
    path = CHART / 'sjrs.tsv'
    rows, seen = [], set()
    for n, r in read_rows(path, ('wh', 'sj', 'sjrs'), required=False):
        if r['wh'] not in ELEMENTS or r['sj'] not in SEASONS:
            raise SourceError(f'{path}:{n}: element {r["wh"]} / season {r["sj"]}')
        unique(path, seen, r['wh'] + r['sj'], n)
        # The report closes the advice with its own full stop.
        rows.append((r['wh'], r['sj'], r['sjrs'].strip().rstrip('。')))
    rows.sort(key=lambda x: (ELEMENTS.index(x[0]), SEASONS.index(x[1])))
    return ('wh', 'sj', 'sjrs'), rows


def qtbj():
    path = CHART / 'qtbj.tsv'
    rows, seen = [], set()
    for n, r in read_rows(path, ('tg', 'dz', 'content'), required=False):
        if r['tg'] not in STEMS or len(r['tg']) != 1 or r['dz'] not in BRANCHES or len(r['dz']) != 1:
            raise SourceError(f'{path}:{n}: stem {r["tg"]} / branch {r["dz"]}')
        unique(path, seen, r['tg'] + r['dz'], n)
        rows.append((r['tg'], r['dz'], r['content'].strip()))
    # Day stems in order, months from 寅 (the first month of the year).
    rows.sort(key=lambda x: (STEMS.index(x[0]), (BRANCHES.index(x[1]) - 2) % 12))
    return ('tg', 'dz', 'content'), rows


def weight_text(text, path, n):
    try:
        tenths = round(float(text) * 10)
    except ValueError:
        raise SourceError(f'{path}:{n}: weight {text}') from None
    if not 1 <= tenths <= 99 or abs(float(text) * 10 - tenths) > 1e-9:
        raise SourceError(f'{path}:{n}: weight {text} is not 两 and 钱')
    return f'{tenths // 10}.{tenths % 10}'


def chenggu_weights():
    path = CHART / 'chenggu_weights.tsv'
    kinds = {'year': {}, 'month': {}, 'day': {}, 'hour': {}}
    for n, r in read_rows(path, ('kind', 'key', 'weight')):
        if r['kind'] not in kinds:
            raise SourceError(f'{path}:{n}: kind {r["kind"]}')
        if r['key'] in kinds[r['kind']]:
            raise SourceError(f'{path}:{n}: {r["kind"]} {r["key"]} given twice')
        kinds[r['kind']][r['key']] = weight_text(r['weight'], path, n)
    pillars = [STEMS[k % 10] + BRANCHES[k % 12] for k in range(60)]
    want = {'year': pillars, 'month': [str(m) for m in range(1, 13)],
            'day': [str(d) for d in range(1, 31)], 'hour': list(BRANCHES)}
    for kind, keys in want.items():
        if sorted(kinds[kind]) != sorted(keys):
            raise SourceError(f'{path}: the {kind} weights do not cover exactly {len(keys)} keys')
    # Lunar years 1900..2100 by their place in the cycle (1864 and 1924 are 甲子).
    years = [(str(y), kinds['year'][pillars[(y - 1864) % 60]]) for y in range(1900, 2101)]
    months = [(m, kinds['month'][m]) for m in want['month']]
    days = [(d, kinds['day'][d]) for d in want['day']]
    # Clock hours by double hour: 23 and 0 are 子, 1 and 2 丑, … 21 and 22 亥.
    hours = [(str(h), kinds['hour'][BRANCHES[((h + 1) // 2) % 12]]) for h in range(24)]
    return {
        'chenggu1': (('year', 'weight'), years),
        'chenggu2': (('month2', 'weight'), months),
        'chenggu3': (('day2', 'weight'), days),
        'chenggu4': (('time', 'weight'), hours),
    }


def chenggu():
    path = CHART / 'chenggu.tsv'
    rows, seen = [], set()
    for n, r in read_rows(path, ('weight', 'content', 'content2'), required=False):
        key = r['weight'].strip()
        if not (len(key) == 2 and key.isdigit() and 21 <= int(key) <= 71):
            raise SourceError(f'{path}:{n}: weight key {key}, want 21..71')
        unique(path, seen, key, n)
        rows.append((key, r['content'].strip(), r['content2'].strip()))
    rows.sort()
    return ('weight', 'content', 'content2'), rows


SCHEMAS = {
    'Tgcode/hzwh': 'CREATE TABLE hzwh (hz TEXT, wh TEXT);\n',
    'Tgcode/Shishen': 'CREATE TABLE Shishen (jiazi TEXT, ShiShen TEXT);\n'
                      'CREATE INDEX Shishen_jiazi ON Shishen (jiazi);\n',
    'Tgcode/jiazi': 'CREATE TABLE jiazi (jiazi TEXT, layin TEXT);\n'
                    'CREATE INDEX jiazi_jiazi ON jiazi (jiazi);\n',
    'Tgcode/sjrs': 'CREATE TABLE sjrs (wh TEXT, sj TEXT, sjrs TEXT);\n',
    'Tgcode/qtbj': 'CREATE TABLE qtbj (tg TEXT, dz TEXT, content TEXT);\n'
                   'CREATE INDEX qtbj_tg_dz ON qtbj (tg, dz);\n',
    'dream/chenggu': 'CREATE TABLE chenggu (weight TEXT, content TEXT, content2 TEXT);\n',
    'dream/chenggu1': 'CREATE TABLE chenggu1 (year TEXT, weight REAL);\n',
    'dream/chenggu2': 'CREATE TABLE chenggu2 (month2 TEXT, weight REAL);\n',
    'dream/chenggu3': 'CREATE TABLE chenggu3 (day2 TEXT, weight REAL);\n',
    'dream/chenggu4': 'CREATE TABLE chenggu4 (time TEXT, weight REAL);\n',
}


def c_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def birthday_inc():
    day_path, date_path = BIRTHDAY / 'day_of_month.tsv', BIRTHDAY / 'date.tsv'
    days, dates = {}, {}
    for n, r in read_rows(day_path, ('day', 'text'), required=False):
        d = r['day'].strip()
        if not d.isdigit() or not 1 <= int(d) <= 31:
            raise SourceError(f'{day_path}:{n}: day {d}')
        if int(d) in days:
            raise SourceError(f'{day_path}:{n}: day {d} given twice')
        days[int(d)] = r['text']
    for n, r in read_rows(date_path, ('key', 'text'), required=False):
        k = r['key'].strip()
        ok = k.isdigit() and 1 <= int(k) // 100 <= 12 and 1 <= int(k) % 100 <= MONTH_DAYS[int(k) // 100 - 1]
        if not ok or int(k) == 131:
            raise SourceError(f'{date_path}:{n}: key {k} is no date (01-31 has no text)')
        if int(k) in dates:
            raise SourceError(f'{date_path}:{n}: key {k} given twice')
        dates[int(k)] = r['text']
    out = ['// Generated by tools/gen_chart.py from refdata/sources/birthday/; do not edit.',
           '// Texts by day of the month (index 1..31), then by month and day ([1..12][1..31]).',
           'inline constexpr std::string_view DayOfMonthTexts[32] = {']
    out += [f'    {c_string(days.get(d, ""))},' for d in range(32)]
    out.append('};')
    out.append('inline constexpr std::string_view DateTexts[13][32] = {')
    for m in range(13):
        out.append('    {')
        out += [f'        {c_string(dates.get(m * 100 + d, ""))},' for d in range(32)]
        out.append('    },')
    out.append('};')
    return '\n'.join(out) + '\n'


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--out', default=str(ROOT / 'refdata'))
    ap.add_argument('--inc', default=str(ROOT / 'src' / 'chart' / 'birthday_data.inc'))
    args = ap.parse_args()
    try:
        tables = {
            'Tgcode/hzwh': hzwh(), 'Tgcode/Shishen': shishen(), 'Tgcode/jiazi': jiazi(),
            'Tgcode/sjrs': sjrs(), 'Tgcode/qtbj': qtbj(), 'dream/chenggu': chenggu(),
        }
        tables.update({'dream/' + k: v for k, v in chenggu_weights().items()})
        inc = birthday_inc()
    except SourceError as e:
        print(f'gen_chart: {e}', file=sys.stderr)
        return 1
    out = pathlib.Path(args.out)
    for name, (columns, rows) in tables.items():
        write_text(str(out / (name + '.sql')), SCHEMAS[name])
        write_tsv(str(out / (name + '.tsv')), columns, rows)
    write_text(args.inc, inc)
    return 0


if __name__ == '__main__':
    sys.exit(main())
