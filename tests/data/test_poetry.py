"""The poetry corpus (refdata/sources/poetry) and table poem of Shici.dll: the committed table is
what tools/gen_poetry.py makes of the corpus, every book is whole, the conversion to simplified
characters left no traditional character behind except where the hand corrections keep one, and
the lines parents look for are there as they are quoted.

Run from the source root: python3 tests/data/test_poetry.py [path of yav_loaddb]
"""
import collections
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import gen_poetry  # noqa: E402

ROOT = gen_poetry.ROOT
SHICI = os.path.join(ROOT, "refdata", "Shici")
UNIHAN = os.path.join(ROOT, "refdata", "sources", "unihan", "Unihan_extract.txt")
CORRECTIONS = os.path.join(gen_poetry.SOURCES, "corrections.tsv")

COUNTS = {"诗经": 305, "楚辞": 65, "唐诗三百首": 320, "宋词三百首": 280, "论语": 512}

# (book, section, title, a line the poem must hold as it is quoted), the comment says what the
# line shows besides being there.
LINES = [
    ("诗经", "大雅", "思齐", "思齐大任，文王之母"),
    ("诗经", "国风·郑风", "子衿", "青青子衿，悠悠我心"),
    ("诗经", "国风·邶风", "静女", "静女其姝"),
    ("诗经", "国风·周南", "关雎", "窈窕淑女，君子好逑"),
    ("诗经", "国风·秦风", "蒹葭", "蒹葭苍苍，白露为霜"),
    ("诗经", "国风·齐风", "著", "俟我于著乎而"),  # zhù: the package prints 着, mended by hand
    ("楚辞", "离骚", "离骚", "路漫漫其修远兮，吾将上下而求索"),
    ("楚辞", "九辩", "九辩", "叶菸邑而无色兮"),  # 菸 (withered) kept, OpenCC would print 烟
    ("楚辞", "九怀", "陶壅", "霾土忽兮塺塺"),  # the iteration mark written out
    ("唐诗三百首", "五言绝句", "杂诗", "寒梅着花未"),  # 著 → 着 by hand
    ("唐诗三百首", "七言律诗", "无题·昨夜星辰昨夜风", "分曹射覆蜡灯红"),  # OpenCC: 射复
    ("唐诗三百首", "乐府", "长信怨", "分明复道奉恩时"),  # 覆道 → 复道 by hand
    ("唐诗三百首", "乐府", "丽人行", "杨花雪落覆白蘋"),  # OpenCC: 白苹
    ("唐诗三百首", "五言律诗", "登岳阳楼", "吴楚东南坼，乾坤日夜浮"),
    ("唐诗三百首", "五言古诗", "望岳", "造化钟神秀，阴阳割昏晓"),
    ("唐诗三百首", "七言律诗", "锦瑟", "一弦一柱思华年"),
    ("唐诗三百首", "七言律诗", "客至", "隔篱呼取尽余杯。"),  # the editorial note after it is gone
    ("唐诗三百首", "五言绝句", "山中送别", "春草明年绿，王孙归不归？"),
    ("唐诗三百首", "乐府", "将进酒", "天生我材必有用，千金散尽还复来"),
    ("宋词三百首", "声声慢", "声声慢·寻寻觅觅", "守着窗儿，独自怎生得黑"),  # 著 → 着 by hand
    ("宋词三百首", "水调歌头", "水调歌头·明月几时有", "但愿人长久，千里共婵娟"),
    ("论语", "里仁", "第十七章", "见贤思齐焉"),
    ("论语", "泰伯", "第七章", "士不可以不弘毅"),
]

# Authors the package had cut short (source_fixes.tsv) and one it had in traditional characters.
AUTHORS = [
    ("宋词三百首", "蝶恋花", "蝶恋花·欲减罗衣寒未去", "赵令畤"),
    ("宋词三百首", "高阳台", "高阳台·频听银签", "韩疁"),
    ("宋词三百首", "宴山亭", "宴山亭·幽梦初回", "张镃"),
    ("唐诗三百首", "五言古诗", "长安遇冯著", "韦应物"),
]


def traditional_characters():
    """Characters for which Unihan gives a simplified form other than themselves that GBK encodes.

    A simplified form outside GBK does not count: the corpus keeps the form GBK encodes there
    (駉, not 𬳶), as the program's character tables and every font do."""
    def gbk(c):
        try:
            c.encode("gbk")
            return True
        except UnicodeEncodeError:
            return False

    out = set()
    with open(UNIHAN, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if line.startswith("#") or len(fields) != 3 or fields[1] != "kSimplifiedVariant":
                continue
            c = chr(int(fields[0][2:], 16))
            if any(v != c and gbk(v) for v in (chr(int(u[2:], 16)) for u in fields[2].split())):
                out.add(c)
    return out


def read_corrections():
    with open(CORRECTIONS, encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]
    header = lines[0].split("\t")
    return header, [dict(zip(header, line.split("\t"))) for line in lines[1:]]


class Poetry(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rows = gen_poetry.load()
        cls.poems = {(r["book"], r["section"], r["title"], r["author"]): r for r in cls.rows}
        cls.header, cls.corrections = read_corrections()

    def find(self, book, section, title):
        found = [r for r in self.rows if (r["book"], r["section"], r["title"]) == (book, section, title)]
        self.assertEqual(len(found), 1, f"{book}·{section}·{title}")
        return found[0]

    def test_regenerates_byte_for_byte(self):
        with tempfile.TemporaryDirectory() as out:
            gen_poetry.generate(out)
            for name in ("poem.sql", "poem.tsv"):
                with open(os.path.join(out, name), "rb") as a, open(os.path.join(SHICI, name), "rb") as b:
                    self.assertEqual(a.read(), b.read(), name)

    def test_every_book_is_whole(self):
        self.assertEqual(collections.Counter(r["book"] for r in self.rows), COUNTS)
        shijing = collections.Counter(r["section"].split("·")[0] for r in self.rows if r["book"] == "诗经")
        self.assertEqual(shijing, {"国风": 160, "小雅": 74, "大雅": 31, "周颂": 31, "鲁颂": 4, "商颂": 5})
        self.assertEqual(len({r["section"] for r in self.rows if r["book"] == "论语"}), 20)
        self.assertEqual({r["dynasty"] for r in self.rows if r["book"] == "楚辞"}, {"先秦", "汉"})

    def test_lines_are_quoted_as_tradition_has_them(self):
        for book, section, title, line in LINES:
            with self.subTest(title=title):
                self.assertIn(line, self.find(book, section, title)["text"])

    def test_authors(self):
        for book, section, title, author in AUTHORS:
            with self.subTest(title=title):
                self.assertEqual(self.find(book, section, title)["author"], author)

    def test_no_traditional_character_is_left(self):
        """Every traditional character still in a title, name or text stands where a hand
        correction prints it on purpose (乾坤, 射覆, 蘋 …)."""
        traditional = traditional_characters()
        self.assertIn("乾", traditional)  # the rule sees the characters the corrections keep
        left = []
        for r in self.rows:
            rules = [c["simplified"] for c in self.corrections if c["where"] in ("*", r["book"])]
            for field in ("section", "title", "author", "text"):
                text = r[field]
                kept = set()
                for s in rules:
                    at = text.find(s)
                    while at >= 0:
                        kept.update(range(at, at + len(s)))
                        at = text.find(s, at + 1)
                left += [f"{r['book']}·{r['title']}: {text[max(0, i - 6):i + 6]}"
                         for i, c in enumerate(text) if c in traditional and i not in kept]
        self.assertEqual(left, [])

    def test_no_later_form_in_the_oldest_books(self):
        """着 is a later form of 著 for zhuó/zháo/zhe; the pre-Qin books never write it, so where a
        simplified edition prints it there, 著 (zhù, to show; the space by the gate) was turned."""
        for r in self.rows:
            if r["book"] in ("诗经", "楚辞", "论语"):
                for field in ("title", "text"):
                    self.assertNotIn("着", r[field], f"{r['book']}·{r['title']}")

    def test_corrections_list(self):
        self.assertEqual(self.header, ["form", "simplified", "where", "why"])
        for c in self.corrections:
            with self.subTest(form=c["form"]):
                self.assertEqual(len(c["form"]), len(c["simplified"]))
                self.assertIn(c["where"], set(COUNTS) | {"*"})
                self.assertTrue(c["why"].strip())

    def test_texts_are_clean(self):
        """Full-width punctuation only, every character one GBK encodes, no editorial notes."""
        for r in self.rows:
            for field in ("section", "title", "author", "text"):
                with self.subTest(poem=r["title"], field=field):
                    r[field].encode("gbk")
                    self.assertNotRegex(r[field], r"[ -~\s々」]")
            self.assertNotIn("一作", r["text"], r["title"])

    def test_corpus_regenerates_from_the_package(self):
        """Where the generator's tools are installed, the corpus is what they make of the package."""
        folder = os.path.join(ROOT, "tools", "poetry")
        node = shutil.which("node")
        if not node or not shutil.which("opencc") or not os.path.isdir(os.path.join(folder, "node_modules")):
            self.skipTest("node, opencc or tools/poetry/node_modules missing")
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([node, "gen_poetry_sources.js", "--out", out], cwd=folder, check=True,
                           stdout=subprocess.DEVNULL)
            for _, name in gen_poetry.BOOKS:
                with open(os.path.join(out, name), "rb") as a, \
                        open(os.path.join(gen_poetry.SOURCES, name), "rb") as b:
                    self.assertEqual(a.read(), b.read(), name)

    def test_loads(self):
        """The loader builds the table, and a user's text finds its poem as a bound parameter."""
        loader = sys.argv[1] if len(sys.argv) > 1 and sys.argv[1].endswith("yav_loaddb") else None
        if loader is None:
            self.skipTest("no loader given")
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "Shici.dll")
            subprocess.run([loader, SHICI, out], check=True)
            db = sqlite3.connect(out)
            self.assertEqual(dict(db.execute("select book, count(*) from poem group by book")), COUNTS)
            self.assertEqual(db.execute("select min(id), max(id), count(*) from poem").fetchone(),
                             (1, len(self.rows), len(self.rows)))
            row = db.execute("select book, section, author, text from poem where title = ?", ("子衿",)).fetchone()
            self.assertEqual(row[:3], ("诗经", "国风·郑风", ""))
            self.assertTrue(row[3].startswith("青青子衿，悠悠我心。"))
            db.close()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
