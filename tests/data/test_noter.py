"""Table Noter of QorBirth: the committed files are what tools/gen_noter.py makes from the
article sources, the two tables agree with the numerology tables of QorFile row by row, and the
stroke counts quoted in the articles are those of table word."""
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

    def test_quoted_strokes_are_those_of_table_word(self):
        strokes = {r['zi']: int(r['bh']) for r in read_tsv(os.path.join(ROOT, 'refdata', 'YavCode', 'word.tsv'))}
        content = noter()['XM001'][1]
        quoted = re.findall(r'([\u4e00-\u9fff])(?:（[\u4e00-\u9fff]）)?(\d+)[、。]', content)
        self.assertGreaterEqual(len(quoted), 60)
        for ch, n in quoted:
            self.assertEqual(strokes.get(ch), int(n), ch)


if __name__ == '__main__':
    unittest.main()
