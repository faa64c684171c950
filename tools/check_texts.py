#!/usr/bin/env python3
"""Reads every text the program ships and prints what a careful editor would stop at.

Texts read (from the committed files the build uses):
    dream          the dream book's sources (refdata/sources/dream/)
    birthday       the day-of-month and date sketches, and the 365 sketches as the program joins them
    article        table Noter (refdata/QorBirth/Noter.tsv)
    omen           the omen pages (src/reference/omens.cpp)
    number         the compiled number readings (src/toolbox/numberreading.cpp)
    netname        the net-name traits (src/toolbox/netname.cpp)
    mobile         table shouji (refdata/dream/shouji.tsv)
    shuli81        table 81 (refdata/QorFile/81.tsv)
    sancai         table sancai2009 and the passages it is composed of
    chart          sjrs, qtbj (refdata/Tgcode/) and the 称骨 verses (refdata/dream/chenggu.tsv)
    reference      the reference windows: reftables, their .ui files
    gloss          the glosses of the name pool (refdata/YavCode/hanzi.tsv)
    namesake       the descriptions of the namesake list (refdata/YavCode/tongming.tsv)

Rules (a finding is: kind, entry, rule, detail):
    traditional    a traditional character in simplified text (Unihan kSimplifiedVariant, when
                   GBK holds the simplified form); a
                   traditional form alone in full-width brackets after a character (轩（軒）) or
                   alone in quotes (“劉”) is a citation and passes, and so do the words of
                   SIMPLIFIED_WORDS
    ascii-punct    , . ; : ! ? ( ) next to a Chinese character or Chinese punctuation (a decimal
                   point between digits passes); the stored forms of ASCII_FORMS pass
    doubled-punct  two sentence marks in a row (，， 。。 ，。 .. …)
    stray-blank    a blank before a punctuation mark, inside a number and its unit (1 点), or
                   between two Chinese characters of a sentence (prose kinds only)
    foretelling    death, illness, disaster, divorce or infidelity foretold to the reader
                   (FORETELLINGS), unless the phrase says it goes away (MITIGATED) or is one of
                   the harmless phrases of ALLOWED
    repeated       a phrase of N characters found in more entries of a kind than its threshold
                   (REPEAT: N and the threshold per kind)
    saying         a quotation a dream text introduces as old (古书说, 老辈人讲 …) that is not a line of
                   refdata/sources/dream/sayings.txt (the lines of 周公解梦 and the proverbs the texts
                   may quote) or the beginning of one
    halves-repeat  a phrase of three characters or more in both halves of a joined birthday sketch
    mixed-punct    ASCII and Chinese punctuation in one joined birthday sketch

Usage:
    tools/check_texts.py                  check the shipped texts against the baseline
    tools/check_texts.py --all            print every finding, accepted ones too
    tools/check_texts.py --fixture FILE   check the texts of FILE (kind TAB entry TAB text lines)
    tools/check_texts.py --root DIR       read the shipped texts of another checkout

Exit status: 0 when every finding is in the baseline (tools/check_texts_baseline.tsv), 1 when
there is a new one, 2 on a usage or reading error.
"""
import argparse
import collections
import os
import re
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)
BASELINE = os.path.join(TOOLS, 'check_texts_baseline.tsv')

HAN = r'\u3400-\u9fff'
CN_PUNCT = '，。、；：！？'
ASCII_PUNCT = ',.;:!?()'
SENTENCE_MARKS = CN_PUNCT + ',.;:!?'
CLOSING = '，。、；：！？）》」』”'

# Kinds whose texts are prose sentences; the others are layouts (columns, hour ranges, tables)
# whose blanks between words are part of the design.
PROSE = {'dream', 'birthday', 'mobile', 'shuli81', 'sancai', 'chart', 'number', 'article', 'gloss', 'namesake'}

# Phrase length and the most entries of the kind that may share one phrase. The composed kinds
# (omen halves, number verses) are short and formulaic, so they count shorter phrases.
REPEAT = {
    'dream': (8, 6),
    'birthday': (6, 3),
    'article': (10, 3),
    'omen': (4, 2),
    'number': (4, 4),
    'mobile': (6, 2),
    'shuli81': (8, 3),
    'sancai': (8, 2),
    'chart': (8, 3),
    'gloss': (6, 3),
}

# Words in which a character with a simplified variant is itself the standard simplified form.
SIMPLIFIED_WORDS = ['乾坤', '乾造', '乾宅', '乾卦', '乾隆', '乾为天', '雨濛濛']

# Stored forms fixed by the program's design that must keep ASCII punctuation, by kind and the
# text itself (a prefix ending in … covers every text it begins).
ASCII_FORMS = {
    ('birthday', 'day-of-month'),        # the design stores them with "," and "."
    ('number', '对不起,此号不在分解之类。'),  # the refusal the number tools show
    ('reference', '起名说明:'),            # heading of the service offer
    ('reference', '生男生女表  (只作参考...)'),  # caption of the boy-or-girl table
}

BAD = (r'死|亡故|身亡|丧命|丧偶|丧妻|丧夫|夭折|早逝|短命|折寿|病|疾|灾|祸|厄|劫难|血光|伤残|残疾|'
       r'破产|家破|破败|败家|离婚|离异|婚变|离散|分离|离别|相别|分散|聚少离多|外心|出轨|私通|红杏|'
       r'变故|不测|横死|牢狱|官非')
# A bad outcome after a word that foretells it (主 必 将 易 恐 难免 预示 …), at most four
# characters apart, or a phrase that is a foretelling by itself.
FORETELLINGS = [
    re.compile(r'(?:主|必|将|易|恐|常与|宜防|须防|慎防|当防|谨防|难免|难逃|预示|预兆|注定|遭遇|多遭|多遇|多有|常遭|屡遭|事多|一生多|'
               r'招致|招来|免不了)'
               r'[^，。；！？、“”]{0,4}?(?:' + BAD + ')'),
    re.compile(r'克夫|克妻|克父|克母|克子|刑克|妻离子散|家破人亡|六亲离散|骨肉分离|家运衰落|'
               r'[好美纳添]妾|灾难不绝|此数大凶|不如更名|宜速改名|最好改名|有才无命|破产之象|难逃厄运|'
               r'寿元不永|寿命不长|体弱多病|疾病缠身|灾祸连连|祸不单行|多灾多难|亲人离散|家道中落|'
               r'散财破产|妻外心|有外心|(?<!在)外遇(?!到|见)|出轨|红杏出墙'),
]
# The bad word goes away or is warded off: 灾散, 病除, 百病消, 免灾, 消灾, 逢凶化吉.
MITIGATED = re.compile(r'(?:免|消|避|化|无|除|祛|去|少)(?:' + BAD + r')|(?:' + BAD +
                       r')(?:散|除|消|去|退|愈|解|得福|不生|全消|尽去|化解)')
# Harmless phrases that mention them: a finding inside one of these passes.
ALLOWED = [
    '并不预示',
    '不是不祥',
    '病从口入',
]

# Words that present a quotation as an old saying.
OLD_SAYING = re.compile(r'古书|古人|周公解梦|老书|旧说|前人|解梦书|古来|旧书|古语|老辈人|老话|古有')

FORMAT_BLANK_BEFORE = re.compile(r'[ \u3000]+[' + re.escape(CLOSING) + ']')
BLANK_IN_NUMBER = re.compile(r'\d[ \u3000]+[' + HAN + ']')
BLANK_IN_SENTENCE = re.compile(r'[' + HAN + re.escape(CN_PUNCT) + '][ \u3000]+[' + HAN + ']')
DOUBLED = re.compile(r'[' + re.escape(SENTENCE_MARKS) + r']{2,}')
ASCII_NEAR = re.compile(r'(?<=[' + HAN + re.escape(CN_PUNCT + '“”（）') + r'])[' + re.escape(ASCII_PUNCT) +
                        r']|[' + re.escape(ASCII_PUNCT) + r'](?=[' + HAN + re.escape(CN_PUNCT + '“”（）') + '])')


class Entry:
    __slots__ = ('kind', 'key', 'text', 'group')

    def __init__(self, kind, key, text, group=None):
        self.kind, self.key, self.text, self.group = kind, key, text, group or kind


# ---------------------------------------------------------------------------------------------
# Reading the shipped texts

def read_tsv(path):
    with open(path, encoding='utf-8') as f:
        header = f.readline().rstrip('\n').split('\t')
        rows = []
        for line in f:
            line = line.rstrip('\n')
            if line:
                rows.append(dict(zip(header, line.split('\t'))))
        return rows


def unescape(text):
    return re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t', 'r': '\r', '\\': '\\'}.get(m.group(1), m.group(1)),
                  text)


def cpp_literals(path):
    """(line number, text) of every string literal of a C++ source that holds Chinese; adjacent
    literals are joined, as the compiler joins them."""
    src = open(path, encoding='utf-8').read()
    src = re.sub(r'//[^\n]*', lambda m: ' ' * len(m.group(0)), src)
    out = []
    pending, pending_line, last_end = None, 0, -1
    for m in re.finditer(r'"((?:[^"\\\n]|\\.)*)"', src):
        text = m.group(1).replace('\\"', '"').replace('\\\\', '\\').replace('\\n', '\n')
        between = src[last_end:m.start()] if last_end >= 0 else 'x'
        if pending is not None and not between.strip():
            pending += text
        else:
            if pending is not None:
                out.append((pending_line, pending))
            pending, pending_line = text, src.count('\n', 0, m.start()) + 1
        last_end = m.end()
    if pending is not None:
        out.append((pending_line, pending))
    return [(n, t) for n, t in out if re.search('[' + HAN + ']', t)]


def ui_strings(path):
    src = open(path, encoding='utf-8').read()
    out = []
    for m in re.finditer(r'<string>([^<]*)</string>', src):
        text = m.group(1).replace('&lt;', '<').replace('&gt;', '>').replace('&quot;', '"').replace('&amp;', '&')
        if re.search('[' + HAN + ']', text):
            out.append((src.count('\n', 0, m.start()) + 1, text))
    return out


def birthday_join(day_text, date_text):
    """The sketch as the chart report shows it: the day-of-month text, stored with ASCII marks,
    in Chinese punctuation, then the date's text."""
    return day_text.replace(',', '，').replace('.', '。') + date_text


def load_shipped(root):
    entries = []
    src = os.path.join(root, 'refdata', 'sources')

    sys.path.insert(0, os.path.join(root, 'tools'))
    import gen_dream  # noqa: E402
    for _, name, dreams in gen_dream.load(os.path.join(src, 'dream')):
        for title, text in dreams:
            entries.append(Entry('dream', f'{name}/{title}', text))

    days = {int(r['day']): r['text'] for r in read_tsv(os.path.join(src, 'birthday', 'day_of_month.tsv'))}
    dates = {int(r['key']): r['text'] for r in read_tsv(os.path.join(src, 'birthday', 'date.tsv'))}
    for d, t in sorted(days.items()):
        entries.append(Entry('birthday', f'day-of-month/{d}', t, 'birthday-day'))
    for k, t in sorted(dates.items()):
        entries.append(Entry('birthday', f'date/{k}', t))
    for k, t in sorted(dates.items()):
        if k % 100 in days:
            entries.append(Entry('birthday', f'joined/{k}', (days[k % 100], t), 'birthday-joined'))

    for r in read_tsv(os.path.join(root, 'refdata', 'QorBirth', 'Noter.tsv')):
        entries.append(Entry('article', f'{r["Cid"]}/title', r['Tite']))
        for n, para in enumerate(unescape(r['content']).split('\n'), 1):
            if para.strip():
                # Paragraphs start with the full-width indent; other lines are headings or table rows.
                prose = para.startswith('\u3000')
                entries.append(Entry('article', f'{r["Cid"]}/{n}', para, 'article' if prose else 'article-layout'))

    for n, t in cpp_literals(os.path.join(root, 'src', 'reference', 'omens.cpp')):
        entries.append(Entry('omen', f'omens.cpp:{n}', t))
    for n, t in cpp_literals(os.path.join(root, 'src', 'toolbox', 'numberreading.cpp')):
        if len(t) > 3:
            entries.append(Entry('number', f'numberreading.cpp:{n}', t))
    for n, t in cpp_literals(os.path.join(root, 'src', 'toolbox', 'numberreading.h')):
        entries.append(Entry('number', f'numberreading.h:{n}', t))
    for n, t in cpp_literals(os.path.join(root, 'src', 'toolbox', 'netname.cpp')):
        entries.append(Entry('netname', f'netname.cpp:{n}', t))

    for r in read_tsv(os.path.join(root, 'refdata', 'dream', 'shouji.tsv')):
        entries.append(Entry('mobile', f'{r["num"]}/title', r['title'], 'mobile-title'))
        entries.append(Entry('mobile', f'{r["num"]}', r['content']))

    for r in read_tsv(os.path.join(root, 'refdata', 'QorFile', '81.tsv')):
        for col in ('yy', 'as', 'content'):
            if r[col].strip():
                entries.append(Entry('shuli81', f'{r["num"]}/{col}', r[col],
                                     'shuli81' if int(r['num']) <= 81 else 'shuli81-above'))
    for r in read_tsv(os.path.join(root, 'refdata', 'QorFile', 'sancai2009.tsv')):
        for col in ('yy', 'jcy', 'cgy', 'rjgx', 'xg'):
            entries.append(Entry('sancai', f'{r["title"]}/{col}', r[col], 'sancai-composed'))
    for name, text in sancai_passages(os.path.join(src, 'sancai_texts.txt')):
        entries.append(Entry('sancai', f'passage {name}', text))

    for r in read_tsv(os.path.join(root, 'refdata', 'Tgcode', 'sjrs.tsv')):
        entries.append(Entry('chart', f'sjrs/{r["wh"]}{r["sj"]}', r['sjrs']))
    for r in read_tsv(os.path.join(root, 'refdata', 'Tgcode', 'qtbj.tsv')):
        entries.append(Entry('chart', f'qtbj/{r["tg"]}{r["dz"]}', r['content']))
    for r in read_tsv(os.path.join(root, 'refdata', 'dream', 'chenggu.tsv')):
        entries.append(Entry('chart', f'chenggu/{r["weight"]}/verse', r['content'], 'chart-verse'))
        entries.append(Entry('chart', f'chenggu/{r["weight"]}', r['content2']))

    for name, kind, column, key in (('hanzi', 'gloss', 'yi', 'zi'), ('tongming', 'namesake', 'sm', 'xm')):
        path = os.path.join(root, 'refdata', 'YavCode', name + '.tsv')
        if os.path.exists(path):
            for r in read_tsv(path):
                if r.get(column, '').strip():
                    entries.append(Entry(kind, r[key], r[column]))

    for path in (os.path.join(root, 'src', 'reference', 'reftables.cpp'),
                 os.path.join(root, 'src', 'reference', 'reftables.h')):
        for n, t in cpp_literals(path):
            entries.append(Entry('reference', f'{os.path.basename(path)}:{n}', t))
    ui_dir = os.path.join(root, 'src', 'windows', 'reference')
    for name in sorted(os.listdir(ui_dir)):
        path = os.path.join(ui_dir, name)
        if name.endswith('.ui'):
            for n, t in ui_strings(path):
                entries.append(Entry('reference', f'{name}:{n}', t))
        elif name.endswith('.cpp'):
            for n, t in cpp_literals(path):
                entries.append(Entry('reference', f'{name}:{n}', t))
    return entries


def sancai_passages(path):
    """(section name, passage) of the three-talent sources: each [section] and its lines."""
    out, name, lines = [], None, []
    for line in open(path, encoding='utf-8'):
        line = line.rstrip('\n')
        if line.startswith('#'):
            continue
        if line.startswith('['):
            if name and lines:
                out.append((name, ''.join(lines)))
            name, lines = line.strip('[]'), []
        elif line.strip() and name:
            lines.append(line.strip())
    if name and lines:
        out.append((name, ''.join(lines)))
    # The openings are sentence patterns with slots, not readings.
    return [(n, t) for n, t in out if not n.startswith('开篇')]


def load_fixture(path):
    """Lines: kind TAB entry TAB text; '#' lines are comments. A text is the birthday kind's
    joined sketch when the entry starts with 'joined/': day text and date text split by ' | '."""
    entries = []
    for line in open(path, encoding='utf-8'):
        line = line.rstrip('\n')
        if not line or line.startswith('#'):
            continue
        kind, key, text = line.split('\t', 2)
        text = unescape(text)
        if kind == 'birthday' and key.startswith('joined/'):
            day, date = text.split(' | ', 1)
            entries.append(Entry(kind, key, (day, date), 'birthday-joined'))
        elif kind == 'birthday' and key.startswith('day-of-month/'):
            entries.append(Entry(kind, key, text, 'birthday-day'))
        elif kind == 'article' and not text.startswith('\u3000'):
            entries.append(Entry(kind, key, text, 'article-layout'))
        else:
            entries.append(Entry(kind, key, text))
    return entries


# ---------------------------------------------------------------------------------------------
# The rules

def gbk_ok(ch):
    try:
        ch.encode('gbk')
        return True
    except UnicodeEncodeError:
        return False


def traditional_chars(root):
    """Characters that are traditional only: their simplified variants do not include them."""
    path = os.path.join(root, 'refdata', 'sources', 'unihan', 'Unihan_extract.txt')
    trad = {}
    for line in open(path, encoding='utf-8'):
        if '\tkSimplifiedVariant\t' not in line:
            continue
        code, _, values = line.rstrip('\n').split('\t')
        ch = chr(int(code[2:], 16))
        simple = [chr(int(v[2:], 16)) for v in values.split()]
        # A character whose simplified forms GBK cannot hold (李勣, 赵孟頫) is the one the
        # program can show.
        if ch not in simple and any(gbk_ok(c) for c in simple):
            trad[ch] = simple
    return trad


def clip(text, start, end, margin=6):
    return text[max(0, start - margin):end + margin].replace('\n', ' ')


def check_traditional(e, trad, out):
    text = e.text
    for i, ch in enumerate(text):
        if ch not in trad:
            continue
        if i >= 2 and text[i - 1] == '（' and text[i + 1:i + 2] == '）' and re.match('[' + HAN + ']', text[i - 2]):
            continue  # a cited traditional form: 轩（軒）
        if text[i - 1:i] == '“' and text[i + 1:i + 2] == '”':
            continue  # a character quoted as a form: 刘的繁体是“劉”
        if any(w in text[max(0, i - 3):i + 4] and text.find(w, max(0, i - 3)) <= i < text.find(w, max(0, i - 3)) + len(w)
               for w in SIMPLIFIED_WORDS):
            continue
        out.append((e, 'traditional', f'{ch}→{"".join(trad[ch])} in …{clip(text, i, i + 1)}…'))


def ascii_allowed(e):
    for kind, form in ASCII_FORMS:
        if kind != e.kind:
            continue
        if form == 'day-of-month' and e.group == 'birthday-day':
            return True
        if e.text == form:
            return True
    return False


def check_punctuation(e, out):
    text = e.text
    if not ascii_allowed(e):
        for m in ASCII_NEAR.finditer(text):
            if m.group(0) == '.' and 0 < m.start() < len(text) - 1 and text[m.start() - 1].isdigit() \
                    and text[m.start() + 1].isdigit():
                continue
            out.append((e, 'ascii-punct', f'"{m.group(0)}" in …{clip(text, m.start(), m.end())}…'))
    for m in DOUBLED.finditer(text):
        if ascii_allowed(e) and set(m.group(0)) <= set(ASCII_PUNCT):
            continue
        out.append((e, 'doubled-punct', f'"{m.group(0)}" in …{clip(text, m.start(), m.end())}…'))
    blanks = [FORMAT_BLANK_BEFORE]
    if e.group != 'article-layout':
        blanks.append(BLANK_IN_NUMBER)
        if e.kind in PROSE:
            blanks.append(BLANK_IN_SENTENCE)
    for rx in blanks:
        for m in rx.finditer(text):
            out.append((e, 'stray-blank', f'…{clip(text, m.start(), m.end())}…'))


def check_foretelling(e, out):
    text = e.text
    for rx in FORETELLINGS:
        for m in rx.finditer(text):
            s, t = m.start(), m.end()
            if rx is FORETELLINGS[0]:
                bad = list(re.finditer(BAD, m.group(0)))[-1]
                around = text[s + bad.start() - 1:t + 4] if s + bad.start() > 0 else text[:t + 4]
                if MITIGATED.match(around) or MITIGATED.match(around[1:]):
                    continue
            if any(a in text[max(0, s - len(a)):t + len(a)] for a in ALLOWED):
                continue
            out.append((e, 'foretelling', f'{m.group(0)} in …{clip(text, s, t)}…'))


def phrases(text, n):
    grams = set()
    for seg in re.split('[^' + HAN + ']+', text):
        for i in range(len(seg) - n + 1):
            grams.add(seg[i:i + n])
    return grams


def check_repeats(entries, out):
    by_kind = collections.defaultdict(list)
    for e in entries:
        if e.kind in REPEAT and e.group == e.kind:
            by_kind[e.kind].append(e)
    for kind, group in by_kind.items():
        n, most = REPEAT[kind]
        holders = collections.defaultdict(list)
        for e in group:
            for g in phrases(e.text, n):
                holders[g].append(e)
        # One finding per set of entries, however many overlapping phrases they share.
        reported = set()
        for g in sorted(holders, key=lambda g: (-len(holders[g]), g)):
            es = holders[g]
            if len(es) <= most:
                continue
            ids = frozenset(x.key for x in es)
            if ids in reported:
                continue
            reported.add(ids)
            out.append((Entry(kind, f'phrase {g}', ''), 'repeated',
                        f'{len(es)} entries (at most {most}): ' + ' '.join(sorted(x.key for x in es)[:8])
                        + (' …' if len(es) > 8 else '')))


def check_birthday_join(e, out):
    day, date = e.text
    shown = birthday_join(day, date)
    marks = set(c for c in shown if c in ',.;:!?')
    if marks and set(c for c in shown if c in CN_PUNCT):
        out.append((e, 'mixed-punct', ''.join(sorted(marks))))
    shared = sorted(phrases(day, 3) & phrases(date, 3))
    if shared:
        out.append((e, 'halves-repeat', ' '.join(shared)))


def read_sayings(root):
    path = os.path.join(root, 'refdata', 'sources', 'dream', 'sayings.txt')
    with open(path, encoding='utf-8') as f:
        return [line.strip() for line in f if line.strip() and not line.startswith('#')]


def check_sayings(e, sayings, out):
    for m in re.finditer(r'“([^”]*)”', e.text):
        if not OLD_SAYING.search(e.text[max(0, m.start() - 14):m.start()]):
            continue
        q = m.group(1)
        if not any(s == q or (len(q) >= 4 and s.startswith(q)) for s in sayings):
            out.append((e, 'saying', f'“{q}” is presented as old but is no line of sayings.txt'))


def check(entries, trad, sayings):
    out = []
    for e in entries:
        if e.kind == 'dream':
            check_sayings(e, sayings, out)
        if e.group == 'birthday-joined':
            check_birthday_join(e, out)
            continue
        check_traditional(e, trad, out)
        check_punctuation(e, out)
        if e.group not in ('article-layout', 'mobile-title', 'chart-verse', 'shuli81-above'):
            check_foretelling(e, out)
    check_repeats(entries, out)
    return [(e.kind, e.key, rule, detail) for e, rule, detail in out]


# ---------------------------------------------------------------------------------------------

def read_baseline(path):
    """Accepted findings: kind TAB entry TAB rule, then TAB # and the reason."""
    accepted = set()
    if not os.path.exists(path):
        return accepted
    for line in open(path, encoding='utf-8'):
        line = line.rstrip('\n')
        if not line or line.startswith('#'):
            continue
        fields = line.split('\t')
        if len(fields) < 4 or not fields[3].startswith('#'):
            raise ValueError(f'{path}: want kind TAB entry TAB rule TAB # reason: {line}')
        accepted.add(tuple(fields[:3]))
    return accepted


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--root', default=ROOT)
    ap.add_argument('--fixture')
    ap.add_argument('--baseline', default=BASELINE)
    ap.add_argument('--all', action='store_true', help='print accepted findings too')
    args = ap.parse_args()
    try:
        trad = traditional_chars(args.root)
        sayings = read_sayings(args.root)
        entries = load_fixture(args.fixture) if args.fixture else load_shipped(args.root)
        accepted = set() if args.fixture else read_baseline(args.baseline)
    except (OSError, ValueError) as err:
        print(f'check_texts: {err}', file=sys.stderr)
        return 2
    findings = check(entries, trad, sayings)
    new = 0
    seen = set()
    for kind, key, rule, detail in findings:
        known = (kind, key, rule) in accepted
        seen.add((kind, key, rule))
        if known and not args.all:
            continue
        new += not known
        print(f'{"accepted " if known else ""}{kind}\t{key}\t{rule}\t{detail}')
    for kind, key, rule in sorted(accepted - seen):
        print(f'baseline entry no longer found (remove it): {kind}\t{key}\t{rule}')
    counts = collections.Counter(e.kind for e in entries)
    print(f'{len(entries)} texts ({", ".join(f"{k} {v}" for k, v in sorted(counts.items()))}); '
          f'{len(findings)} findings, {new} new')
    return 1 if new else 0


if __name__ == '__main__':
    sys.exit(main())
