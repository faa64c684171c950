"""Checks table shouji of dream.dll (the mobile-number readings).

Run from the source root: python3 -m unittest -v tests/data/test_shouji.py
"""
import pathlib
import re
import sqlite3
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
DREAM = ROOT / 'refdata' / 'dream'

# The score classes of the 81 numbers, copied on purpose: key k reads like number k.
FIRST = {1, 3, 5, 7, 8, 11, 13, 15, 16, 18, 21, 23, 24, 25, 31, 32, 33, 35, 37, 39, 41, 45, 47, 48, 52, 57, 61,
         63, 65, 67, 68}
SECOND = {6, 17, 26, 27, 29, 30, 38, 49, 51, 55, 58, 71, 73, 75}
# Words a light-hearted reading of a phone number has no business with.
FORBIDDEN = '死亡病癌灾祸丧夭'


def read_tsv(path):
    lines = path.read_bytes().decode('utf-8').split('\n')
    assert lines[-1] == '', f'{path.name} must end with one LF'
    header = lines[0].split('\t')
    return header, [dict(zip(header, line.split('\t'))) for line in lines[1:-1]]


class ShoujiTable(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.header, cls.rows = read_tsv(DREAM / 'shouji.tsv')

    def test_one_row_per_key(self):
        self.assertEqual(self.header, ['num', 'title', 'jx', 'content'])
        self.assertEqual([r['num'] for r in self.rows], [str(k) for k in range(80)])

    def test_fields(self):
        for r in self.rows:
            with self.subTest(num=r['num']):
                self.assertRegex(r['title'], r'^[\u4e00-\u9fff]{4}$')
                self.assertIn(r['jx'], {'大吉', '吉', '半吉', '凶'})
                self.assertTrue(40 <= len(r['content']) <= 150, len(r['content']))
                self.assertEqual(r['content'], r['content'].strip())
                self.assertTrue(r['content'].endswith('。'))
                self.assertNotRegex(r['content'], f'[{FORBIDDEN}]')
                self.assertNotIn('\\', r['content'])

    def test_luck_follows_the_number_classes(self):
        for r in self.rows[1:]:
            k = int(r['num'])
            want = {'大吉', '吉'} if k in FIRST else {'半吉'} if k in SECOND else {'凶'}
            with self.subTest(num=k):
                self.assertIn(r['jx'], want)

    def test_no_two_alike(self):
        for field in ('title', 'content'):
            values = [r[field] for r in self.rows]
            self.assertEqual(len(set(values)), len(values), field)
        # Openings vary: no first sentence is shared.
        firsts = [re.split('[，。：；]', r['content'])[0] for r in self.rows]
        self.assertEqual(len(set(firsts)), len(firsts))

    def test_loads(self):
        """The loader accepts the table and the program's statement finds a key as quoted text."""
        loader = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 and sys.argv[1].endswith('yav_loaddb') else None
        if loader is None:
            self.skipTest('no loader given')
        with tempfile.TemporaryDirectory() as tmp:
            src = pathlib.Path(tmp) / 'dream'
            src.mkdir()
            for name in ('shouji.sql', 'shouji.tsv'):
                (src / name).write_bytes((DREAM / name).read_bytes())
            out = pathlib.Path(tmp) / 'dream.dll'
            subprocess.run([str(loader), str(src), str(out)], check=True)
            db = sqlite3.connect(out)
            row = db.execute("select title,jx,content from shouji where num = '78'").fetchone()
            self.assertEqual(row[0], self.rows[78]['title'])
            self.assertEqual(db.execute('select count(*) from shouji').fetchone()[0], 80)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
