#!/usr/bin/env python3
"""The birth-chart tables of Tgcode.dll and dream.dll and the compiled birthday texts: the
generator still writes them byte for byte, they hold what tradition fixes (elements of the stems
and branches, the ten-god rule, the 60 纳音, the bone weights), and every text is there."""
import filecmp
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
REFDATA = ROOT / 'refdata'
sys.path.insert(0, str(ROOT / 'tools'))
from refdata_tsv import read_tsv  # noqa: E402

STEMS = '甲乙丙丁戊己庚辛壬癸'
BRANCHES = '子丑寅卯辰巳午未申酉戌亥'
TABLES = ['Tgcode/hzwh', 'Tgcode/Shishen', 'Tgcode/jiazi', 'Tgcode/sjrs', 'Tgcode/qtbj',
          'dream/chenggu', 'dream/chenggu1', 'dream/chenggu2', 'dream/chenggu3', 'dream/chenggu4']
HAN = re.compile(r'[\u4e00-\u9fff]')


def table(name):
    return read_tsv(str(REFDATA / (name + '.tsv')))


def source(path):
    return read_tsv(str(REFDATA / 'sources' / path))


class Regenerate(unittest.TestCase):
    def test_generator_output_is_committed(self):
        with tempfile.TemporaryDirectory() as tmp:
            inc = pathlib.Path(tmp) / 'birthday_data.inc'
            subprocess.run([sys.executable, str(ROOT / 'tools' / 'gen_chart.py'), '--out', tmp, '--inc', str(inc)],
                           check=True)
            pairs = [(pathlib.Path(tmp) / (t + ext), REFDATA / (t + ext)) for t in TABLES for ext in ('.sql', '.tsv')]
            pairs.append((inc, ROOT / 'src' / 'chart' / 'birthday_data.inc'))
            for made, committed in pairs:
                self.assertTrue(filecmp.cmp(made, committed, shallow=False), f'{committed} differs from the generator')


class Tables(unittest.TestCase):
    def test_elements_of_stems_and_branches(self):
        rows = table('Tgcode/hzwh')
        owner = {}
        for r in rows:
            for ch in r['hz']:
                self.assertNotIn(ch, owner, f'{ch} in two rows')
                owner[ch] = r['wh']
        classical = {'木': '甲乙寅卯', '火': '丙丁巳午', '土': '戊己辰戌丑未', '金': '庚辛申酉', '水': '壬癸亥子'}
        for element, chars in classical.items():
            for ch in chars:
                self.assertEqual(owner.get(ch), element, ch)

    def test_ten_gods(self):
        rows = table('Tgcode/Shishen')
        gods = {r['jiazi']: r['ShiShen'] for r in rows}
        self.assertEqual(len(rows), 100)
        self.assertEqual(sorted(gods), sorted(d + o for d in STEMS for o in STEMS))
        # Seen from 甲 (yang wood) the ten stems give the ten gods in their customary order.
        self.assertEqual([gods['甲' + o] for o in STEMS],
                         ['比肩', '劫财', '食神', '伤官', '偏财', '正财', '七杀', '正官', '偏印', '正印'])
        # From 癸 (yin water): 丙 is fire it overcomes, other polarity; 己 earth overcomes it, other polarity.
        self.assertEqual(gods['癸丙'], '正财')
        self.assertEqual(gods['癸己'], '七杀')  # 己 earth overcomes 癸 water, both yin
        self.assertEqual(gods['癸辛'], '偏印')
        for d in STEMS:  # every day stem meets each ten god once
            self.assertEqual(len({gods[d + o] for o in STEMS}), 10, d)

    def test_sound_elements(self):
        rows = table('Tgcode/jiazi')
        self.assertEqual([r['jiazi'] for r in rows], [STEMS[k % 10] + BRANCHES[k % 12] for k in range(60)])
        nayin = {r['jiazi']: r['layin'] for r in rows}
        self.assertEqual(nayin['甲子'], '海中金')
        self.assertEqual(nayin['丙寅'], '炉中火')
        self.assertEqual(nayin['甲午'], '沙中金')
        self.assertEqual(nayin['壬戌'], '大海水')
        self.assertEqual(nayin['癸亥'], '大海水')
        self.assertEqual(len(set(nayin.values())), 30)
        for k in range(0, 60, 2):
            self.assertEqual(rows[k]['layin'], rows[k + 1]['layin'])

    def test_bone_weights(self):
        years = {int(r['year']): float(r['weight']) for r in table('dream/chenggu1')}
        months = {int(r['month2']): float(r['weight']) for r in table('dream/chenggu2')}
        days = {int(r['day2']): float(r['weight']) for r in table('dream/chenggu3')}
        hours = {int(r['time']): float(r['weight']) for r in table('dream/chenggu4')}
        self.assertEqual(sorted(years), list(range(1900, 2101)))
        self.assertEqual(sorted(months), list(range(1, 13)))
        self.assertEqual(sorted(days), list(range(1, 31)))
        self.assertEqual(sorted(hours), list(range(24)))
        self.assertEqual(years[1984], 1.2)   # 甲子
        self.assertEqual(years[2043], 0.6)   # 癸亥, the choice the README explains
        self.assertEqual(years[2010], 0.9)   # 庚寅
        self.assertEqual(days[20], 1.5)      # the other choice
        for y in range(1900, 2041):
            self.assertEqual(years[y], years[y + 60])
        self.assertEqual(hours[23], hours[0])
        self.assertEqual(hours[0], 1.6)
        for h in range(1, 23, 2):
            self.assertEqual(hours[h], hours[h + 1])
        # The totals reachable from the four tables are exactly 2.1 .. 7.1, and each has its verse.
        reachable = {round((y + m + d + h) * 10) for y in set(years.values()) for m in months.values()
                     for d in days.values() for h in set(hours.values())}
        self.assertEqual(reachable, set(range(21, 72)))
        keys = [r['weight'] for r in table('dream/chenggu')]
        self.assertEqual(keys, [str(k) for k in range(21, 72)])


class Texts(unittest.TestCase):
    def assertAllDifferent(self, texts, what):
        self.assertEqual(len(set(texts)), len(texts), f'two {what} texts are alike')

    def test_season_texts(self):
        rows = table('Tgcode/sjrs')
        self.assertEqual(sorted((r['wh'], r['sj']) for r in rows), sorted((e, s) for e in '金木水火土' for s in '春夏秋冬'))
        for r in rows:
            self.assertFalse(r['sjrs'].endswith('。'), 'the report adds the full stop')
            self.assertGreater(len(HAN.findall(r['sjrs'])), 20)
        self.assertAllDifferent([r['sjrs'] for r in rows], 'sjrs')

    def test_qiongtong_texts(self):
        rows = table('Tgcode/qtbj')
        self.assertEqual(sorted((r['tg'], r['dz']) for r in rows), sorted((s, b) for s in STEMS for b in BRANCHES))
        for r in rows:
            # Each names at least one stem the classic prescribes.
            self.assertTrue(any(s in r['content'] for s in STEMS), r['tg'] + r['dz'])
        self.assertAllDifferent([r['content'] for r in rows], 'qtbj')

    def test_bone_weight_verses(self):
        rows = table('dream/chenggu')
        self.assertEqual(len(rows), 51)
        for r in rows:
            verse = r['content']
            self.assertEqual(len(HAN.findall(verse)), 28, r['weight'])  # four lines of seven
            self.assertTrue(r['content2'])

    def test_birthday_texts(self):
        days = source('birthday/day_of_month.tsv')
        self.assertEqual(sorted(int(r['day']) for r in days), list(range(1, 32)))
        for r in days:
            t = r['text']
            self.assertTrue(40 <= len(t) <= 75, r['day'])  # characters, punctuation included
            self.assertNotRegex(t, '[，。；：！？、]', r['day'])
        self.assertAllDifferent([r['text'] for r in days], 'day-of-month')
        dates = source('birthday/date.tsv')
        leap = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
        want = [m * 100 + d for m in range(1, 13) for d in range(1, leap[m - 1] + 1) if m * 100 + d != 131]
        self.assertEqual(sorted(int(r['key']) for r in dates), want)
        for r in dates:
            t = r['text']
            self.assertTrue(30 <= len(t.strip()) <= 120, r['key'])
            self.assertNotRegex(t, '[,.;:!?]', r['key'])
        self.assertAllDifferent([r['text'] for r in dates], 'date')


if __name__ == '__main__':
    unittest.main()
