"""Checks table tongming of YavCode.dll (full names of well-known people, for the namesake check).

Run from the source root: python3 -m unittest -v tests/data/test_tongming.py [path/to/yav_loaddb]
"""
import collections
import pathlib
import re
import sqlite3
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
YAVCODE = ROOT / 'refdata' / 'YavCode'

CATEGORIES = {'奸臣', '暴君', '汉奸', '罪犯', '贪官', '帝王', '古人', '近现代人物', '英模', '政要', '演员', '歌手',
              '主持人', '艺术家', '运动员', '作家', '学者', '企业家', '虚构人物'}
LEVELS = {'不宜', '慎用', '提示'}
# A name held by two famous people of different sex has a row for each (refdata/README.md).
SHARED = {'孙悦': {'男', '女'}, '毛宁': {'男', '女'}}
# 不宜 is kept for bywords of history and fiction; a living person is never more than 慎用.
BYWORD_CATEGORIES = {'奸臣', '暴君', '汉奸', '虚构人物'}
# A convicted person's row says what the record says: the sentence or the sanction.
OUTCOME = re.compile('获刑|判|伏法|开除|处罚|被拘')
HEARSAY = re.compile('传闻|据说|疑似|涉嫌|绯闻|网传|或许|可能')

CASES = [
    # name, sex, level
    ('赵高', '男', '不宜'),
    ('秦桧', '男', '不宜'),
    ('汪精卫', '男', '不宜'),
    ('潘金莲', '女', '不宜'),
    ('西门庆', '男', '不宜'),
    ('吴亦凡', '男', '慎用'),
    ('周永康', '男', '慎用'),
    ('杨超越', '女', '提示'),
    ('王菲', '女', '提示'),
    ('赵薇', '女', '提示'),
    ('李白', '男', '提示'),
    ('李娜', '女', '提示'),
    ('刘洋', '女', '提示'),
    ('易烊千玺', '男', '提示'),
    ('林黛玉', '女', '提示'),
]
# Good, ordinary names a naming run gives: none may be taken for a famous person.
ORDINARY = ['王子涵', '李欣怡', '张浩然', '刘梓萱', '陈思远', '王梦萱', '赵若涵', '黄诗宁', '王彦翔', '赵浩辰',
            '李知宸', '王誉凯', '周敬乾', '王荟蓁', '张雨桐', '刘宇轩', '陈一诺', '杨子墨', '欧阳若曦', '司马浩宇']


def read_tsv(path):
    lines = path.read_bytes().decode('utf-8').split('\n')
    assert lines[-1] == '', f'{path.name} must end with one LF'
    header = lines[0].split('\t')
    return header, [dict(zip(header, line.split('\t'))) for line in lines[1:-1]]


class TongmingTable(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.header, cls.rows = read_tsv(YAVCODE / 'tongming.tsv')
        _, words = read_tsv(YAVCODE / 'word.tsv')
        cls.chars = {w['zi'] for w in words}
        cls.by_name = collections.defaultdict(list)
        for r in cls.rows:
            cls.by_name[r['xm']].append(r)

    def test_form_of_every_row(self):
        self.assertEqual(self.header, ['xm', 'xb', 'lb', 'jb', 'sm'])
        self.assertGreaterEqual(len(self.rows), 800)
        for r in self.rows:
            with self.subTest(xm=r['xm']):
                self.assertEqual(len(r), 5)
                self.assertRegex(r['xm'], r'^[\u4e00-\u9fff]{2,4}$')
                # The name card reads every character through table word.
                self.assertTrue(set(r['xm']) <= self.chars, r['xm'])
                self.assertIn(r['xb'], {'男', '女'})
                self.assertIn(r['lb'], CATEGORIES)
                self.assertIn(r['jb'], LEVELS)
                self.assertTrue(5 <= len(r['sm']) <= 20, r['sm'])
                self.assertEqual(r['sm'], r['sm'].strip())
                self.assertNotRegex(r['sm'], r'[\t\\]')
                self.assertNotRegex(r['sm'], HEARSAY)

    def test_no_duplicates_but_the_documented_ones(self):
        pairs = [(r['xm'], r['sm']) for r in self.rows]
        self.assertEqual(len(set(pairs)), len(pairs))
        repeated = {name: {r['xb'] for r in rows} for name, rows in self.by_name.items() if len(rows) > 1}
        self.assertEqual(repeated, SHARED)

    def test_levels_follow_the_line(self):
        for r in self.rows:
            with self.subTest(xm=r['xm']):
                if r['jb'] == '不宜':
                    self.assertIn(r['lb'], BYWORD_CATEGORIES)
                if r['lb'] in ('罪犯', '贪官'):
                    self.assertEqual(r['jb'], '慎用')
                    self.assertRegex(r['sm'], OUTCOME)
        levels = collections.Counter(r['jb'] for r in self.rows)
        self.assertGreater(levels['不宜'], 20)
        self.assertGreater(levels['慎用'], 100)

    def test_cases(self):
        for name, sex, level in CASES:
            with self.subTest(name=name):
                rows = self.by_name.get(name)
                self.assertTrue(rows, f'{name} missing')
                self.assertIn((sex, level), {(r['xb'], r['jb']) for r in rows})

    def test_ordinary_names_are_not_listed(self):
        for name in ORDINARY:
            with self.subTest(name=name):
                self.assertNotIn(name, self.by_name)

    def test_loads(self):
        """The loader accepts the table and a bound lookup by full name finds every row of a name."""
        loader = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 and sys.argv[1].endswith('yav_loaddb') else None
        if loader is None:
            self.skipTest('no loader given')
        with tempfile.TemporaryDirectory() as tmp:
            src = pathlib.Path(tmp) / 'YavCode'
            src.mkdir()
            for name in ('tongming.sql', 'tongming.tsv'):
                (src / name).write_bytes((YAVCODE / name).read_bytes())
            out = pathlib.Path(tmp) / 'YavCode.dll'
            subprocess.run([str(loader), str(src), str(out)], check=True)
            db = sqlite3.connect(out)
            self.assertEqual(db.execute('select count(*) from tongming').fetchone()[0], len(self.rows))
            found = db.execute('select xb, jb, sm from tongming where xm = ? order by xb', ('孙悦',)).fetchall()
            self.assertEqual([row[0] for row in found], ['女', '男'])
            plan = ' '.join(str(row) for row in
                            db.execute('explain query plan select * from tongming where xm = ?', ('赵高',)))
            self.assertIn('tongming_xm', plan)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
