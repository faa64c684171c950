#!/usr/bin/env python3
"""Checks of the committed reading tables hanzi and xingyin: the cases a name card depends on,
and the form of every reading."""
import os
import sys
import unicodedata
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import chardata  # noqa: E402
from refdata_tsv import read_list, read_tsv  # noqa: E402

HANZI = read_tsv(os.path.join(ROOT, "refdata", "YavCode", "hanzi.tsv"))
BY_ZI = {r["zi"]: r for r in HANZI}
XINGYIN = {r["xing"]: r["py"] for r in read_tsv(os.path.join(ROOT, "refdata", "YavCode", "xingyin.tsv"))}

# Mandarin syllables, written without tone, ü as ü: the finals each initial takes (a few rare
# syllables the dictionaries list are included: dia den nou kei shei zhei fiao rua chua).
FINALS = {
    "b": "a o ai ei ao an en ang eng i ie iao ian in ing u",
    "p": "a o ai ei ao ou an en ang eng i ie iao ian in ing u",
    "m": "a o e ai ei ao ou an en ang eng i ie iao iu ian in ing u",
    "f": "a o ei ou an en ang eng u iao",
    "d": "a e ai ei ao ou an en ang eng i ia ie iao iu ian ing ong u uo ui uan un",
    "t": "a e ai ei ao ou an ang eng i ie iao ian ing ong u uo ui uan un",
    "n": "a e ai ei ao ou an en ang eng i ie iao iu ian in iang ing ong u uo uan un ü üe",
    "l": "a o e ai ei ao ou an en ang eng i ia ie iao iu ian in iang ing ong u uo uan un ü üe",
    "g": "a e ai ei ao ou an en ang eng ong u ua uo uai ui uan un uang",
    "k": "a e ai ei ao ou an en ang eng ong u ua uo uai ui uan un uang",
    "h": "a e ai ei ao ou an en ang eng ong u ua uo uai ui uan un uang",
    "j": "i ia ie iao iu ian in iang ing iong u ue uan un",
    "q": "i ia ie iao iu ian in iang ing iong u ue uan un",
    "x": "i ia ie iao iu ian in iang ing iong u ue uan un",
    "zh": "a e ai ei ao ou an en ang eng i ong u ua uo uai ui uan un uang",
    "ch": "a e ai ao ou an en ang eng i ong u ua uo uai ui uan un uang",
    "sh": "a e ai ei ao ou an en ang eng i u ua uo uai ui uan un uang",
    "r": "e ao ou an en ang eng i ong u ua uo ui uan un",
    "z": "a e ai ei ao ou an en ang eng i ong u uo ui uan un",
    "c": "a e ai ao ou an en ang eng i ong u uo ui uan un",
    "s": "a e ai ao ou an en ang eng i ong u uo ui uan un",
}
ZERO = ("a o e ê ai ei ao ou an en ang eng er yi ya yo ye yao you yan yin yang ying yong wu wa wo "
        "wai wei wan wen wang weng yu yue yuan yun m n ng hm hng").split()
SYLLABLES = set(ZERO) | {i + f for i, fs in FINALS.items() for f in fs.split()}
TONE_MARKS = {"\u0304": 1, "\u0301": 2, "\u030c": 3, "\u0300": 4}


def split_tone(syllable):
    """(toneless syllable, tone 0-4, index of the marked letter or None), or None when the
    syllable carries more than one tone mark."""
    letters, tone, marked = [], 0, None
    for c in unicodedata.normalize("NFD", syllable):
        if c in TONE_MARKS:
            if tone:
                return None
            tone, marked = TONE_MARKS[c], len(letters) - 1
        elif unicodedata.combining(c):
            letters[-1] += c            # ü's diaeresis, ê's circumflex
        else:
            letters.append(c)
    return unicodedata.normalize("NFC", "".join(letters)), tone, marked


def mark_place(base):
    """Where the tone mark goes: a or e (ê), else o of ou, else the last vowel; m or n alone."""
    letters = list(base)
    for v in ("a", "e", "ê"):
        if v in letters:
            return letters.index(v)
    if "ou" in base:
        return base.index("ou")
    vowels = [i for i, c in enumerate(letters) if c in "iouü"]
    if vowels:
        return vowels[-1]
    return next(i for i, c in enumerate(letters) if c in "mn")


def syllable_fault(syllable):
    parts = split_tone(syllable)
    if parts is None:
        return "two tone marks"
    base, tone, marked = parts
    if base not in SYLLABLES:
        return "not a Mandarin syllable"
    if tone and marked != mark_place(base):
        return "tone mark on the wrong letter"
    return None


class ReadingForm(unittest.TestCase):
    def test_the_syllable_check_itself(self):
        for good in ("hán", "lǜ", "nüè", "zhuàng", "xiōng", "guǐ", "liù", "de", "ḿ", "ê̄", "ǹg"):
            self.assertIsNone(syllable_fault(good), good)
        for bad in ("hná", "guǐǐ", "gǔi", "lìu", "hǎǒ", "biang", "jü"):
            self.assertIsNotNone(syllable_fault(bad), bad)

    def test_every_reading_is_a_syllable_with_one_tone_mark_or_none(self):
        faults = []
        for zi, py in [(r["zi"], r["py"]) for r in HANZI] + list(XINGYIN.items()):
            if py != py.strip() or "  " in py:
                faults.append("%s: blanks in %r" % (zi, py))
            for syl in py.split():
                if syl != unicodedata.normalize("NFC", syl) or syllable_fault(syl):
                    faults.append("%s: %s %s" % (zi, syl, syllable_fault(syl) or "not NFC"))
        self.assertEqual(faults, [])

    def test_readings_are_distinct_and_two_readings_are_two_syllables(self):
        for r in HANZI:
            py = r["py"].split()
            self.assertEqual(len(py), len(set(py)), r["zi"])
            if r["dy"] == "1":
                self.assertGreater(len(py), 1, r["zi"])


class HanziTable(unittest.TestCase):
    def test_one_row_per_gbk_ideograph_in_code_order(self):
        gbk = [ch for _, _, ch in chardata.gbk_codes() if chardata.is_ideograph(ch)]
        self.assertEqual([r["zi"] for r in HANZI], gbk)

    def test_levels(self):
        # GBK holds every character of levels 1 and 2; 1 ends at position 3500.
        counts = {}
        for r in HANZI:
            counts[r["jb"]] = counts.get(r["jb"], 0) + 1
        self.assertEqual(counts["1"], 3500)
        self.assertEqual(counts["2"], 3000 - 11)    # 11 level-2 characters are not in GBK
        cases = {"涵": "1", "王": "1", "婧": "2", "鹄": "2", "婼": "3", "玟": "3",
                 "丂": "0", "暻": "0", "\uf92c": "0", "郎": "1"}    # U+F92C: 郎's compatibility form
        for zi, jb in cases.items():
            self.assertEqual(BY_ZI[zi]["jb"], jb, zi)

    def test_name_readings_and_hesitation(self):
        # character: (reading in names, dy, other readings that must be listed)
        cases = {
            "涵": ("hán", "0", ""), "茜": ("qiàn", "0", "xī"), "婧": ("jìng", "0", ""),
            "鹄": ("hú", "1", "gǔ"), "婼": ("ruò", "1", "chuò"), "乐": ("lè", "1", "yuè"),
            "朝": ("zhāo", "1", "cháo"), "长": ("cháng", "1", "zhǎng"),
            "冠": ("guàn", "1", "guān"),     # one syllable, two tones, and readers hesitate
            "和": ("hé", "0", "hè huò"), "一": ("yī", "0", "yí yì"), "华": ("huá", "0", "huà"),
            "单": ("dān", "0", "shàn"),      # as a given name; the surname is read in xingyin
            "子": ("zǐ", "0", ""), "裳": ("cháng", "0", "shang"),
            "罗": ("luó", "0", ""), "绩": ("jì", "0", ""), "卓": ("zhuó", "0", ""),  # 2013 tones
            "卜": ("bǔ", "0", "bo"), "儿": ("ér", "0", ""), "兙": ("", "0", ""),
        }
        for zi, (first, dy, others) in cases.items():
            py = BY_ZI[zi]["py"].split()
            self.assertEqual(py[0] if py else "", first, zi)
            self.assertEqual(BY_ZI[zi]["dy"], dy, zi)
            for o in others.split():
                self.assertIn(o, py[1:], zi)
        self.assertNotIn("luō", BY_ZI["罗"]["py"].split())    # superseded, not a second reading

    def test_pool_characters_read_two_ways_are_few(self):
        with open(os.path.join(ROOT, "refdata", "sources", "chars", "review.tsv"),
                  encoding="utf-8") as f:
            pool = {line.split("\t")[0] for line in f if "\tin\t" in line}
        hesitant = {zi for zi in pool if BY_ZI[zi]["dy"] == "1"}
        self.assertIn("乐", hesitant)
        # characters whose name reading is uncertain are taken out of the pool
        self.assertFalse({"鹄", "婼"} & pool)
        self.assertLess(len(hesitant), len(pool) // 20)


class Surnames(unittest.TestCase):
    def test_surname_readings(self):
        cases = {
            "单": "shàn", "曾": "zēng", "仇": "qiú", "查": "zhā", "解": "xiè", "朴": "piáo",
            "区": "ōu", "盖": "gě", "缪": "miào", "覃": "qín", "翟": "zhái", "召": "shào",
            "乐": "yuè", "华": "huà", "任": "rén", "种": "chóng", "燕": "yān", "秘": "bì",
            "员": "yùn", "繁": "pó", "句": "gōu", "能": "nài", "朝": "cháo", "隗": "wěi",
            "冼": "xiǎn", "柏": "bǎi", "薄": "bó", "宿": "sù", "葛": "gě", "宁": "nìng",
            "王": "wáng", "罗": "luó", "尉": "wèi",
            "尉迟": "yù chí", "万俟": "mò qí", "令狐": "líng hú", "长孙": "zhǎng sūn",
            "单于": "chán yú", "澹台": "tán tái", "诸葛": "zhū gě", "欧阳": "ōu yáng",
        }
        for xing, py in cases.items():
            self.assertEqual(XINGYIN.get(xing), py, xing)

    def test_coverage(self):
        compounds = read_list(os.path.join(ROOT, "refdata", "sources", "compound_surnames.txt"))
        self.assertEqual([c for c in compounds if c not in XINGYIN], [])
        single = [x for x in XINGYIN if len(x) == 1]
        self.assertGreaterEqual(len(single), 400)
        for xing, py in XINGYIN.items():
            self.assertEqual(len(py.split()), len(xing), xing)
            self.assertTrue(all(c in BY_ZI for c in xing), xing)


if __name__ == "__main__":
    unittest.main()
