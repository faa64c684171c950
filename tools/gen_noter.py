#!/usr/bin/env python3
"""Writes table Noter of QorBirth (the naming-lore articles) from its sources.

    refdata/sources/articles/<Cid>.md  -> refdata/QorBirth/Noter.sql, Noter.tsv  (Cid, Tite, content)

Usage: tools/gen_noter.py [--out DIR]   (DIR defaults to refdata/QorBirth)

An article source starts with "# " and the title; then blocks separated by empty lines. In a
block, a line beginning with the full-width indent (two U+3000) starts a paragraph and other
lines continue it (joined without a blank). In the table a paragraph is one line, and blocks are
separated by one empty line.

Two articles carry tables made from the numerology tables of QorFile, so that they always agree
with the analysis: XM016 (the 81 numbers: luck word, customary name and hint of table 81) and
XM017 (the 125 three-talent titles: grade of sancai, the points it earns, and the three luck
words of sancai2009). Their sources hold the title and the introduction; the generator appends
the table in aligned columns (a Chinese character two columns wide).

XM001 ends with the name pool itself, so that its lists never contradict what a naming run
proposes: the block "{name-pool}" of its source becomes the characters that
refdata/sources/chars/review.tsv lets in, in three groups by their lean (男, 女, both), each by
stroke count, with the traditional form and the strokes of table word (refdata/YavCode/word.tsv).
"""
import argparse
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from refdata_tsv import read_tsv, write_text, write_tsv  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
ARTICLES = ROOT / 'refdata' / 'sources' / 'articles'
QORFILE = ROOT / 'refdata' / 'QorFile'
REVIEW = ROOT / 'refdata' / 'sources' / 'chars' / 'review.tsv'
WORD = ROOT / 'refdata' / 'YavCode' / 'word.tsv'
POOL_MARK = '{name-pool}'
POOL_GROUPS = (('男', '男孩用字'), ('女', '女孩用字'), ('both', '男女皆宜'))

# Every key the main window opens, in the order of its menu; then the two tables of the toolbar.
KEYS = ['a1', 'XM010', 'XM002', 'XM003', 'XM007', 'XM006', 'XM008', 'XM004', 'XM009', 'XM012',
        'XM001', 'XM011', 'XM014', 'XM015', 'XM016', 'XM017']
MIN_HAN = 800           # Chinese characters an article holds at least
TABLE_WIDTH = 86        # columns of a table line: the window and an A4 page show it whole

SCHEMA = '''CREATE TABLE Noter (
  Cid TEXT PRIMARY KEY,  -- article key, matched exactly
  Tite TEXT NOT NULL,    -- title, the caption of the text window
  content TEXT NOT NULL  -- the text; one paragraph per line
);
'''

# Points of a three-talent grade, as the name analysis gives them.
GRADE_POINTS = {1: 20, 2: 18, 3: 16, 4: 15, 5: 14, 6: 13, 7: 12}
# Characters that may not begin a line of a wrapped table cell.
NO_LINE_START = '，。、；：？！）》”'
INDENT = '\u3000\u3000'


class SourceError(Exception):
    pass


def width(text):
    """Columns of a text: two for a wide character, one for ASCII (the GBK byte length)."""
    return sum(1 if ord(c) < 0x80 else 2 for c in text)


def pad(text, columns):
    return text + ' ' * max(0, columns - width(text))


def han_count(text):
    return sum(1 for c in text if '\u4e00' <= c <= '\u9fff')


def read_article(key):
    path = ARTICLES / (key + '.md')
    lines = path.read_text(encoding='utf-8').split('\n')
    if not lines or not lines[0].startswith('# '):
        raise SourceError(f'{path.name}: the first line must be "# " and the title')
    title = lines[0][2:].strip()
    # Blocks are separated by empty lines. Inside a block, a line that begins with the
    # full-width indent starts a new paragraph; any other line continues the one before.
    blocks, block = [], []
    for line in lines[1:]:
        if not line.strip():
            if block:
                blocks.append(block)
                block = []
        elif line.startswith(INDENT) or not block:
            block.append(line.rstrip())
        else:
            block[-1] += line.strip()
    if block:
        blocks.append(block)
    for b in blocks:
        for p in b:
            if '\t' in p or '\r' in p:
                raise SourceError(f'{path.name}: tab or carriage return in the text')
    return title, blocks


def wrap_cell(text, columns):
    """The text broken into pieces of at most `columns`, never starting a piece with closing
    punctuation (the character before it moves down with it)."""
    pieces, current = [], ''
    for c in text:
        if width(current + c) > columns:
            if c in NO_LINE_START and current:
                pieces.append(current[:-1])
                current = current[-1]
            else:
                pieces.append(current)
                current = ''
        current += c
    if current:
        pieces.append(current)
    return pieces


def table_81():
    rows = {int(r['num']): r for r in read_tsv(QORFILE / '81.tsv')}
    head = pad('数理', 6) + pad('吉凶', 6) + pad('数理名称', 12) + '暗示'
    lines = [head, '-' * TABLE_WIDTH]
    indent = width(head) - width('暗示')
    for n in range(1, 82):
        r = rows.get(n)
        if r is None:
            raise SourceError(f'table 81 has no row {n}')
        m = re.match(r'（(.+?)）', r['yy'])
        if not m:
            raise SourceError(f'table 81, row {n}: yy does not begin with its name in brackets')
        cells = wrap_cell(r['as'].strip(), TABLE_WIDTH - indent)
        lines.append(pad(f'{n:>3}', 6) + pad(r['jx'].strip(), 6) + pad(m.group(1), 12) + cells[0])
        lines.extend(' ' * indent + c for c in cells[1:])
    return lines


def table_sancai():
    grades = read_tsv(QORFILE / 'sancai.tsv')
    readings = {r['title']: r for r in read_tsv(QORFILE / 'sancai2009.tsv')}
    head = (pad('三才配置', 12) + pad('等级', 8) + pad('得分', 8) + pad('基础运', 10) + pad('成功运', 10)
            + '人际关系')
    lines = [head, '-' * width(head)]
    previous = None
    for g in grades:
        title, grade = g['title'], int(g['djc'])
        r = readings.get(title)
        if r is None:
            raise SourceError(f'sancai2009 has no row {title}')
        if previous is not None and title[0] != previous:
            lines.append('')
        previous = title[0]
        lines.append(pad(title, 12) + pad(str(grade), 8) + pad(f'{GRADE_POINTS[grade]}分', 8)
                     + pad(r['jx1'].strip(), 10) + pad(r['jx2'].strip(), 10) + r['jx3'].strip())
    return lines


def name_pool():
    """{lean: [(character, traditional form, strokes, rank)]} of the characters review.tsv lets in."""
    leans = {}
    with open(REVIEW, encoding='utf-8') as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            fields = line.split('\t')
            if len(fields) < 3:
                raise SourceError(f'review.tsv:{n}: want character, verdict, lean')
            if fields[1] == 'in':
                if fields[2] not in dict(POOL_GROUPS):
                    raise SourceError(f'review.tsv:{n}: lean {fields[2]}')
                leans[fields[0]] = fields[2]
    words = {}
    for r in read_tsv(WORD):
        words.setdefault(r['zi'], r)  # a character for both sexes has two rows, alike but for xb
    pool = {lean: [] for lean, _ in POOL_GROUPS}
    for ch, lean in leans.items():
        r = words.get(ch)
        if r is None:
            raise SourceError(f'{ch} of the name pool has no row in table word')
        pool[lean].append((ch, r['ft'], int(r['bh']), int(r['px'])))
    return pool


def pool_blocks():
    """The name pool as article blocks: a heading per group, then one line per stroke count."""
    pool = name_pool()
    blocks = []
    for lean, heading in POOL_GROUPS:
        chars = pool[lean]
        block = [f'{heading}（{len(chars)}字）：']
        for strokes in sorted({c[2] for c in chars}):
            same = sorted((c for c in chars if c[2] == strokes), key=lambda c: c[3])
            names = '、'.join(ch if ft == ch else f'{ch}（{ft}）' for ch, ft, _, _ in same)
            block.append(f'{INDENT}{strokes}画：{names}。')
        blocks.append(block)
    return blocks


def content_of(key):
    title, blocks = read_article(key)
    expanded = []
    for b in blocks:
        expanded.extend(pool_blocks() if b == [POOL_MARK] else [b])
    lines = []
    for b in expanded:
        if lines:
            lines.append('')
        lines.extend(b)
    han = han_count(''.join(lines))
    if key == 'XM016':
        lines += [''] + table_81()
    elif key == 'XM017':
        lines += [''] + table_sancai()
    elif han < MIN_HAN:
        raise SourceError(f'{key}: {han} Chinese characters, fewer than {MIN_HAN}')
    return title, '\n'.join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--out', default=str(ROOT / 'refdata' / 'QorBirth'))
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    try:
        rows = [(key, *content_of(key)) for key in KEYS]
    except (SourceError, OSError) as e:
        print('gen_noter: ' + str(e), file=sys.stderr)
        return 1
    write_text(str(out / 'Noter.sql'), SCHEMA)
    write_tsv(str(out / 'Noter.tsv'), ['Cid', 'Tite', 'content'], rows)
    return 0


if __name__ == '__main__':
    sys.exit(main())
