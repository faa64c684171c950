"""The dream book: the committed tables are what tools/gen_dream.py makes from the committed texts,
the scramble is the inverse of the program's reading, and the texts keep the book's rules."""
import collections
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import gen_dream  # noqa: E402

ROOT = gen_dream.ROOT


class DreamTexts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.book = gen_dream.load()
        cls.texts = [(title, text) for _, _, dreams in cls.book for title, text in dreams]

    def test_regenerates_byte_for_byte(self):
        with tempfile.TemporaryDirectory() as out:
            gen_dream.generate(out)
            for name in ("Tclass.sql", "Tclass.tsv", "JMTable.sql", "JMTable.tsv"):
                with open(os.path.join(out, name), "rb") as a, \
                        open(os.path.join(ROOT, "refdata", "dream", name), "rb") as b:
                    self.assertEqual(a.read(), b.read(), name)

    def test_scramble_inverts_the_reading(self):
        for data in (b"", b"\x00", bytes(range(256)), "梦见掉牙".encode("gbk")):
            self.assertEqual(gen_dream.unscramble(gen_dream.scramble(data)), data)
        # The program's reading of one round, worked by hand: 01 02 with key 0x1020 gives 34 13.
        self.assertEqual(gen_dream.unscramble(b"\x01\x02", 0x1020, 1), b"\x34\x13")

    def test_size_and_rules(self):
        self.assertGreaterEqual(len(self.book), 12)
        self.assertTrue(all(dreams for _, _, dreams in self.book))
        self.assertGreaterEqual(len(self.texts), 1000)
        titles = [t for t, _ in self.texts]
        self.assertEqual(len(titles), len(set(titles)))
        for title, text in self.texts:
            self.assertTrue(60 <= len(text) <= 300, title)
            self.assertNotIn("\t", text)

    def test_no_two_texts_alike(self):
        openings = collections.Counter(text[:8] for _, text in self.texts)
        self.assertEqual([o for o, n in openings.items() if n > 1], [])
        self.assertEqual(len({text for _, text in self.texts}), len(self.texts))

    def test_everyday_dreams_are_there(self):
        titles = {t for t, _ in self.texts}
        for title in ("梦见蛇", "梦见蛇咬人", "梦见掉牙", "梦见鱼", "梦见狗", "梦见猫", "梦见老虎", "梦见下雨"):
            self.assertIn(title, titles)


if __name__ == "__main__":
    unittest.main()
