"""Checks table xieyin of YavCode.dll (the words a name must not sound like).

Run from the source root: python3 -m unittest -v tests/data/test_xieyin.py
An argument that names the build's yav_loaddb also loads the table with it.
"""
import pathlib
import re
import sqlite3
import subprocess
import sys
import tempfile
import unicodedata
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
YAVCODE = ROOT / 'refdata' / 'YavCode'
# The program's own list of Mandarin syllables (u-umlaut written v).
SYLLABLES_INC = ROOT / 'src' / 'toolbox' / 'pinyin_data.inc'

CATEGORIES = {'秽物', '死丧', '疾病', '动物', '粗俗', '贬义', '不吉', '性', '犯罪', '愚笨', '贫穷', '食物',
              '亲属', '身体', '失意', '网语', '器物'}
LEVELS = {'不宜', '慎用', '提示'}
TONES = {'\u0304': 1, '\u0301': 2, '\u030c': 3, '\u0300': 4}

# Words that the naming run really offered names for; the list must keep every one of them.
REQUIRED = ['无知', '无语', '心碎', '私心', '沉没', '停灵', '冤家', '流民', '酒家', '装粪', '治粪', '猪肉', '姨奶',
            '肚子疼', '饭桶', '狗屎', '龙阳', '死心', '失恋']

# Ordinary names parents give today: none may sound like a 不宜 word with the same tones. When one
# does, that word's level is wrong or the word does not belong in the list.
GOOD_NAMES = {
    '王子涵': 'wáng zǐ hán', '李欣怡': 'lǐ xīn yí', '张浩然': 'zhāng hào rán', '刘梓萱': 'liú zǐ xuān',
    '陈思远': 'chén sī yuǎn', '杨雨桐': 'yáng yǔ tóng', '赵一诺': 'zhào yī nuò', '黄子轩': 'huáng zǐ xuān',
    '周梦琪': 'zhōu mèng qí', '吴俊杰': 'wú jùn jié', '徐佳怡': 'xú jiā yí', '孙浩宇': 'sūn hào yǔ',
    '马思彤': 'mǎ sī tóng', '朱梓涵': 'zhū zǐ hán', '胡宇航': 'hú yǔ háng', '郭子墨': 'guō zǐ mò',
    '何雨欣': 'hé yǔ xīn', '林子豪': 'lín zǐ háo', '高欣妍': 'gāo xīn yán', '罗一鸣': 'luó yī míng',
    '郑嘉怡': 'zhèng jiā yí', '梁思琪': 'liáng sī qí', '谢雨涵': 'xiè yǔ hán', '宋佳琪': 'sòng jiā qí',
    '唐梓萱': 'táng zǐ xuān', '许诺': 'xǔ nuò', '韩雨泽': 'hán yǔ zé', '冯浩宇': 'féng hào yǔ',
    '邓思涵': 'dèng sī hán', '曹雨萱': 'cáo yǔ xuān', '彭宇轩': 'péng yǔ xuān', '曾嘉欣': 'zēng jiā xīn',
    '肖雨桐': 'xiāo yǔ tóng', '田欣然': 'tián xīn rán', '董子涵': 'dǒng zǐ hán', '袁梦瑶': 'yuán mèng yáo',
    '潘俊熙': 'pān jùn xī', '于欣悦': 'yú xīn yuè', '蒋一凡': 'jiǎng yī fán', '蔡佳怡': 'cài jiā yí',
    '余子轩': 'yú zǐ xuān', '杜宇航': 'dù yǔ háng', '叶晨曦': 'yè chén xī', '程浩然': 'chéng hào rán',
    '苏沐晨': 'sū mù chén', '魏嘉豪': 'wèi jiā háo', '吕思彤': 'lǚ sī tóng', '丁一诺': 'dīng yī nuò',
    '沈佳宁': 'shěn jiā níng', '姚若曦': 'yáo ruò xī', '史文博': 'shǐ wén bó', '范思远': 'fàn sī yuǎn',
    '朱奕辰': 'zhū yì chén', '毛欣怡': 'máo xīn yí', '贾梓萌': 'jiǎ zǐ méng', '殷梓轩': 'yīn zǐ xuān',
    '王诗琪': 'wáng shī qí', '李思雨': 'lǐ sī yǔ', '陈嘉怡': 'chén jiā yí', '杨博文': 'yáng bó wén',
    '赵梓豪': 'zhào zǐ háo', '黄欣悦': 'huáng xīn yuè', '周子墨': 'zhōu zǐ mò', '林欣怡': 'lín xīn yí',
    '欧阳子涵': 'ōu yáng zǐ hán', '司马宇轩': 'sī mǎ yǔ xuān', '张一': 'zhāng yī', '刘畅': 'liú chàng',
}

# Names the naming run offered, each with the word a classmate would tease it with.
BAD_NAMES = {
    '吴知宸': ('wú zhī chén', '无知'), '周庄奋': ('zhōu zhuāng fèn', '装粪'), '陈致奋': ('chén zhì fèn', '治粪'),
    '王亭灵': ('wáng tíng líng', '停灵'), '陈思心': ('chén sī xīn', '私心'), '李欣穗': ('lǐ xīn suì', '心碎'),
    '吴雨默': ('wú yǔ mò', '无语'), '王怡乃': ('wáng yí nǎi', '姨奶'), '刘珉硕': ('liú mín shuò', '流民'),
    '陈沫羽': ('chén mò yǔ', '沉没'),
}


def syllable_set():
    text = SYLLABLES_INC.read_text(encoding='utf-8')
    block = text[text.index('kPinyinSyllables'):]
    block = block[block.index('{') + 1:block.index('};')]
    return set(s for s in re.findall(r'"([a-z]*)"', block) if s)


def split_syllable(s):
    """'zhī' -> ('zhi', 1); 'lǚ' -> ('lv', 3); 'zi' -> ('zi', 0) (neutral). None when ill-formed."""
    decomposed = unicodedata.normalize('NFD', s)
    marks = [c for c in decomposed if c in TONES]
    if len(marks) > 1:
        return None
    base = ''.join(c for c in decomposed if c not in TONES)
    base = unicodedata.normalize('NFC', base).replace('ü', 'v')
    if not re.fullmatch(r'[a-z]+', base):
        return None
    return base, TONES[marks[0]] if marks else 0


def mark_position_ok(s):
    """The tone mark sits where the spelling rules put it: on a or e, on the o of ou, else on the
    last vowel (so iu takes it on u and ui on i)."""
    decomposed = unicodedata.normalize('NFD', s)
    if not any(c in TONES for c in decomposed):
        return True
    letters = []  # (letter, carries the mark)
    for c in decomposed:
        if c in TONES:
            letters[-1] = (letters[-1][0], True)
        elif c == '\u0308':  # the dots of ü
            letters[-1] = ('v', letters[-1][1])
        else:
            letters.append((c, False))
    word = ''.join(c for c, _ in letters)
    marked = next(i for i, (_, m) in enumerate(letters) if m)
    if 'a' in word:
        want = word.index('a')
    elif 'e' in word:
        want = word.index('e')
    elif 'ou' in word:
        want = word.index('ou')
    else:
        want = max(i for i, c in enumerate(word) if c in 'iouv')
    return marked == want


def reading(py):
    return [split_syllable(s) for s in py.split(' ')]


def same_tones(run, word):
    """A run of a name's syllables sounds like the word with the same tones. A name has no neutral
    syllable, so the word's neutral syllable counts as any tone."""
    return all(a[0] == b[0] and (b[1] == 0 or a[1] == b[1]) for a, b in zip(run, word))


def runs(py):
    sy = reading(py)
    for n in (2, 3):
        for i in range(len(sy) - n + 1):
            yield sy[i:i + n]


def read_tsv(path):
    lines = path.read_bytes().decode('utf-8').split('\n')
    assert lines[-1] == '', f'{path.name} must end with one LF'
    header = lines[0].split('\t')
    return header, [line.split('\t') for line in lines[1:-1]]


class XieyinTable(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.header, cls.raw = read_tsv(YAVCODE / 'xieyin.tsv')
        cls.rows = [dict(zip(cls.header, r)) for r in cls.raw]
        cls.buyi = [(r['word'], reading(r['py'])) for r in cls.rows if r['jb'] == '不宜']

    def test_columns_match_the_create_table(self):
        db = sqlite3.connect(':memory:')
        db.executescript((YAVCODE / 'xieyin.sql').read_text(encoding='utf-8'))
        columns = [row[1] for row in db.execute('PRAGMA table_info(xieyin)')]
        self.assertEqual(self.header, columns)
        self.assertEqual(columns, ['word', 'py', 'lb', 'jb', 'zs'])

    def test_rows_are_well_formed(self):
        valid = syllable_set()
        self.assertGreater(len(valid), 400)
        for n, fields in enumerate(self.raw, start=2):
            r = dict(zip(self.header, fields))
            with self.subTest(line=n, word=r.get('word')):
                self.assertEqual(len(fields), 5)
                self.assertRegex(r['word'], r'^[\u4e00-\u9fff]{2,3}$')
                syllables = r['py'].split(' ')
                self.assertEqual(len(syllables), len(r['word']), r['py'])
                for s in syllables:
                    parsed = split_syllable(s)
                    self.assertIsNotNone(parsed, s)
                    self.assertIn(parsed[0], valid, s)
                    self.assertTrue(mark_position_ok(s), f'tone mark misplaced in {s}')
                self.assertEqual(unicodedata.normalize('NFC', r['py']), r['py'])
                self.assertIn(r['lb'], CATEGORIES)
                self.assertIn(r['jb'], LEVELS)
                self.assertEqual(r['zs'], r['zs'].strip())
                self.assertLessEqual(len(r['zs']), 40)
                self.assertNotRegex(r['zs'], r'[\\\t]')

    def test_every_category_is_used(self):
        self.assertEqual({r['lb'] for r in self.rows}, CATEGORIES)

    def test_no_word_twice_and_enough_words(self):
        words = [r['word'] for r in self.rows]
        self.assertEqual(len(set(words)), len(words), [w for w in set(words) if words.count(w) > 1])
        self.assertGreaterEqual(len(words), 1500)

    def test_keeps_the_words_real_names_ran_into(self):
        words = {r['word'] for r in self.rows}
        self.assertEqual([w for w in REQUIRED if w not in words], [])

    def test_ordinary_names_sound_like_no_unfit_word(self):
        for name, py in GOOD_NAMES.items():
            self.assertEqual(len(py.split(' ')), len(name), name)
            hits = [w for run in runs(py) for w, wr in self.buyi if len(wr) == len(run) and same_tones(run, wr)]
            self.assertEqual(hits, [], name)

    def test_teased_names_are_caught(self):
        for name, (py, word) in BAD_NAMES.items():
            hits = [w for run in runs(py) for w, wr in self.buyi if len(wr) == len(run) and same_tones(run, wr)]
            self.assertIn(word, hits, name)

    def test_matching(self):
        """The helpers above read the table as the name card does: neutral counts as any tone."""
        self.assertTrue(same_tones(reading('dù zǐ téng'), reading('dù zi téng')))
        self.assertFalse(same_tones(reading('wú zhì'), reading('wú zhī')))
        self.assertEqual(split_syllable('lǚ'), ('lv', 3))
        self.assertIsNone(split_syllable('zh1'))
        for good in ('huí', 'liú', 'lóu', 'xué', 'nǚ', 'zi'):
            self.assertTrue(mark_position_ok(good), good)
        for bad in ('húi', 'líu', 'loú', 'xúe'):
            self.assertFalse(mark_position_ok(bad), bad)

    def test_loads(self):
        loader = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 and 'yav_loaddb' in sys.argv[1] else None
        if loader is None:
            self.skipTest('no loader given')
        with tempfile.TemporaryDirectory() as tmp:
            src = pathlib.Path(tmp) / 'YavCode'
            src.mkdir()
            for name in ('xieyin.sql', 'xieyin.tsv'):
                (src / name).write_bytes((YAVCODE / name).read_bytes())
            out = pathlib.Path(tmp) / 'YavCode.dll'
            subprocess.run([str(loader), str(src), str(out)], check=True)
            db = sqlite3.connect(out)
            self.assertEqual(db.execute('select count(*) from xieyin').fetchone()[0], len(self.rows))
            row = db.execute("select py, jb from xieyin where word = '无知'").fetchone()
            self.assertEqual(row, ('wú zhī', '不宜'))


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
