"""Table Noter of QorBirth: the committed files are what tools/gen_noter.py makes from the
article sources, the two tables agree with the numerology tables of QorFile row by row, and the
lists of XM001 are the name pool of review.tsv with the strokes of table word."""
import filecmp
import os
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, 'tools'))
from refdata_tsv import read_tsv  # noqa: E402

POINTS = {1: 20, 2: 18, 3: 16, 4: 15, 5: 14, 6: 13, 7: 12}


def unescape(text):
    return re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t', 'r': '\r', '\\': '\\'}[m.group(1)], text)


def noter():
    return {r['Cid']: (r['Tite'], unescape(r['content']))
            for r in read_tsv(os.path.join(ROOT, 'refdata', 'QorBirth', 'Noter.tsv'))}


def han(text):
    return sum(1 for c in text if '\u4e00' <= c <= '\u9fff')


class Noter(unittest.TestCase):
    def test_regenerates_byte_for_byte(self):
        with tempfile.TemporaryDirectory() as tmp:
            subprocess.run([sys.executable, 'tools/gen_noter.py', '--out', tmp], check=True, cwd=ROOT)
            for name in ('Noter.sql', 'Noter.tsv'):
                self.assertTrue(filecmp.cmp(os.path.join(tmp, name),
                                            os.path.join(ROOT, 'refdata', 'QorBirth', name), shallow=False),
                                name + ' differs from the generator\'s output')

    def test_every_key_has_a_long_article(self):
        rows = noter()
        keys = {'a1', 'XM001', 'XM002', 'XM003', 'XM004', 'XM006', 'XM007', 'XM008', 'XM009',
                'XM010', 'XM011', 'XM012', 'XM014', 'XM015', 'XM016', 'XM017'}
        self.assertEqual(set(rows), keys)
        for key, (title, content) in rows.items():
            # The program trims blanks and control characters, not the full-width indent.
            self.assertEqual(title, title.strip(' \t\r\n'), key)
            self.assertEqual(content, content.strip(' \t\r\n'), key)
            # The program keeps its texts in GBK: every character must have a GBK code.
            (title + content).encode('gbk')
            if key not in ('XM016', 'XM017'):
                self.assertGreaterEqual(han(content), 800, key)
        self.assertEqual(len({c for _, c in rows.values()}), len(rows), 'two articles alike')

    def test_81_table_agrees_with_table_81(self):
        content = noter()['XM016'][1]
        table = {int(r['num']): r for r in read_tsv(os.path.join(ROOT, 'refdata', 'QorFile', '81.tsv'))}
        lines = [l for l in content.split('\n') if re.match(r'^ {0,2}\d+ ', l)]
        self.assertEqual(len(lines), 81)
        for n, line in enumerate(lines, 1):
            m = re.match(r'^ *(\d+) +(\S+) +(\S+) +(.+)$', line)
            self.assertIsNotNone(m, line)
            self.assertEqual(int(m.group(1)), n)
            self.assertEqual(m.group(2), table[n]['jx'], line)
            self.assertTrue(table[n]['yy'].startswith('（' + m.group(3) + '）'), line)
            self.assertEqual(m.group(4), table[n]['as'].strip(), line)
            # The reading starts in the same column on every line (a wide character is two).
            width = sum(2 if ord(c) >= 0x80 else 1 for c in line[:m.start(4)])
            self.assertEqual(width, 24, line)

    def test_sancai_table_agrees_with_sancai(self):
        content = noter()['XM017'][1]
        grades = {r['title']: int(r['djc']) for r in read_tsv(os.path.join(ROOT, 'refdata', 'QorFile', 'sancai.tsv'))}
        readings = {r['title']: r for r in read_tsv(os.path.join(ROOT, 'refdata', 'QorFile', 'sancai2009.tsv'))}
        rows = [l.split() for l in content.split('\n') if re.match(r'^[木火土金水]{3} ', l)]
        self.assertEqual(len(rows), 125)
        self.assertEqual({r[0] for r in rows}, set(grades))
        for title, grade, points, jx1, jx2, jx3 in rows:
            self.assertEqual(int(grade), grades[title], title)
            self.assertEqual(points, '%d分' % POINTS[grades[title]], title)
            self.assertEqual((jx1, jx2, jx3), (readings[title]['jx1'], readings[title]['jx2'],
                                               readings[title]['jx3']), title)

    def test_xm001_lists_are_the_name_pool(self):
        """XM001's three lists hold exactly the characters review.tsv lets in, by their lean,
        with the traditional form and strokes of table word; the examples of boys' and girls'
        characters in its text lean the same way."""
        leans = {}
        with open(os.path.join(ROOT, 'refdata', 'sources', 'chars', 'review.tsv'), encoding='utf-8') as f:
            for line in f:
                fields = line.rstrip('\n').split('\t')
                if not line.startswith('#') and len(fields) >= 3 and fields[1] == 'in':
                    leans[fields[0]] = fields[2]
        words = {}
        for r in read_tsv(os.path.join(ROOT, 'refdata', 'YavCode', 'word.tsv')):
            words.setdefault(r['zi'], r)
        content = noter()['XM001'][1]
        groups, group = {}, None
        for line in content.split('\n'):
            m = re.match(r'^(男孩用字|女孩用字|男女皆宜)（(\d+)字）：$', line)
            if m:
                group = {'男孩用字': '男', '女孩用字': '女', '男女皆宜': 'both'}[m.group(1)]
                groups[group] = {}
                count = int(m.group(2))
                continue
            m = re.match(r'^\u3000\u3000(\d+)画：(.+)。$', line)
            if group and m:
                for item in m.group(2).split('、'):
                    ch, ft = re.fullmatch(r'(.)(?:（(.)）)?', item).groups()
                    self.assertNotIn(ch, groups[group], ch)
                    groups[group][ch] = (ft or ch, int(m.group(1)))
            elif group and not line:
                self.assertEqual(len(groups[group]), count, group)
                group = None
        self.assertEqual(set(groups), {'男', '女', 'both'})
        for lean, chars in groups.items():
            self.assertEqual(set(chars), {c for c, l in leans.items() if l == lean}, lean)
            for ch, (ft, strokes) in chars.items():
                self.assertEqual(ft, words[ch]['ft'], ch)
                self.assertEqual(strokes, int(words[ch]['bh']), ch)
        boys = re.search(r'男孩名多取[^，]*的字，如([^；]+)；', content).group(1).split('、')
        girls = re.search(r'女孩名多取[^，]*的字，如([^。]+)。', content).group(1).split('、')
        for ch in boys:
            self.assertEqual(leans.get(ch), '男', ch)
        for ch in girls:
            self.assertEqual(leans.get(ch), '女', ch)


if __name__ == '__main__':
    unittest.main()
