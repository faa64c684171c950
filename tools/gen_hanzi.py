#!/usr/bin/env python3
"""Write tables hanzi and xingyin (YavCode): how each character is read, its level in the
Table of General Standard Chinese Characters and its gloss; how each family name is read.

    python3 tools/gen_hanzi.py [--out REFDATA_DIR] [--report]

Reads only committed sources: refdata/sources/unihan/Unihan_extract.txt and, in
refdata/sources/chars/, readings_review.tsv, surname_readings.tsv, review.tsv and gloss.tsv
(when it exists).  The rules are described in refdata/README.md (section on hanzi and xingyin).
"""
import argparse
import collections
import os
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chardata  # noqa: E402
from refdata_tsv import read_list, write_text, write_tsv  # noqa: E402

CHARS = os.path.join(chardata.SOURCES, "chars")

HANZI_SQL = """CREATE TABLE hanzi (
  zi TEXT NOT NULL,      -- the character, one row per CJK ideograph that GBK encodes
  py TEXT NOT NULL,      -- readings with tone marks separated by one blank: the reading in
                         -- names first, then the other common readings ('' when none known)
  dy INTEGER NOT NULL,   -- 1 when a reader of a name may hesitate between two readings
  jb INTEGER NOT NULL,   -- level in the General Standard table: 1, 2 or 3; 0 outside it
  yi TEXT NOT NULL       -- a short gloss for parents ('' when none is written)
);
CREATE UNIQUE INDEX hanzi_zi ON hanzi (zi);
"""

XINGYIN_SQL = """CREATE TABLE xingyin (
  xing TEXT NOT NULL,    -- a family name, one or two characters
  py TEXT NOT NULL       -- its reading as a family name, one syllable per character
);
CREATE UNIQUE INDEX xingyin_xing ON xingyin (xing);
"""


def nfc(text):
    return unicodedata.normalize("NFC", text)


def toneless(reading):
    return chardata.plain_pinyin(reading)


def is_neutral(reading):
    return all("a" <= c <= "z" for c in nfc(reading).replace("ü", "v"))


class Sources:
    def __init__(self):
        self.unihan = chardata.load_unihan()
        self.errors = []
        self.review = self._readings_review()
        self.surnames = self._surnames()
        self.pool = self._pool()
        self.gloss = self._gloss()

    def rec(self, ch):
        return self.unihan.get(chardata.unify(ch), {})

    # --- Unihan's readings ------------------------------------------------------------
    def xhc(self, ch):
        return _unique(nfc(v.split(":")[1]) for v in self.rec(ch).get("kXHC1983", "").split())

    def hanyu(self, ch):
        out = []
        for v in self.rec(ch).get("kHanyuPinyin", "").split():
            out.extend(nfc(x) for x in v.split(":")[1].split(","))
        return _unique(out)

    def tghz(self, ch):
        return _unique(nfc(v.split(":")[1]) for v in self.rec(ch).get("kTGHZ2013", "").split())

    def mandarin(self, ch):
        value = self.rec(ch).get("kMandarin")
        return nfc(value.split()[0]) if value else ""

    def corpus(self, ch):
        """The readings kHanyuPinlu found in use: 'lè(283) yuè(54)' -> ['lè', 'yuè']."""
        return _unique(nfc(v.split("(")[0]) for v in self.rec(ch).get("kHanyuPinlu", "").split())

    def listed(self, ch):
        """The common readings: the Xiandai Hanyu Cidian's, else the Hanyu Da Zidian's, else
        the first kMandarin reading."""
        for readings in (self.xhc(ch), self.hanyu(ch)):
            if readings:
                return readings
        m = self.mandarin(ch)
        return [m] if m else []

    def attested(self, ch):
        out = set(self.xhc(ch)) | set(self.hanyu(ch)) | set(self.tghz(ch))
        out.update(nfc(v) for v in self.rec(ch).get("kMandarin", "").split())
        return out

    def default_reading(self, ch):
        """kMandarin's first reading, mended: where the 2013 dictionary of the General Standard
        table no longer has it, its reading of the same syllable (绩 jī -> jì, 罗 luō -> luó) or
        its only reading; a neutral tone gives way to a toned reading, of the same syllable if
        there is one (吧 ba -> bā), else the first (卜 bo -> bǔ), since a syllable of a name
        always carries its tone.  Returns (reading, the superseded reading it replaced or
        None); a neutral reading stays among the others."""
        m = self.mandarin(ch)
        if not m:
            return "", None
        tghz = self.tghz(ch)
        if tghz and m not in tghz:
            same = [r for r in tghz if toneless(r) == toneless(m)]
            if len(same) == 1:
                return same[0], m
            if len(tghz) == 1:
                return tghz[0], m
        if is_neutral(m):
            toned = [r for r in self.listed(ch) if not is_neutral(r)]
            same = [r for r in toned if toneless(r) == toneless(m)]
            if same or toned:
                return (same or toned)[0], None
        return m, None

    def level(self, ch):
        if chardata.unify(ch) != ch:
            return 0            # a compatibility code point is not the table's character
        tgh = self.rec(ch).get("kTGH")
        if not tgh:
            return 0
        pos = int(tgh.split()[0].split(":")[1])
        return 1 if pos <= 3500 else 2 if pos <= 6500 else 3

    # --- reviewed files ---------------------------------------------------------------
    def _rows(self, name, width):
        path = os.path.join(CHARS, name)
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if line.startswith("#") or not line.strip():
                    continue
                fields = line.rstrip("\n").split("\t")
                if len(fields) != width:
                    self.errors.append("%s:%d: want %d fields separated by TAB" % (name, number, width))
                    continue
                yield number, [x.strip() for x in fields]

    def _readings_review(self):
        out = {}
        for number, (ch, reading, dy, reason) in self._rows("readings_review.tsv", 4):
            where = "readings_review.tsv:%d: " % number
            if len(ch) != 1 or ch in out:
                self.errors.append(where + "want one character, reviewed once: %r" % ch)
            if reading not in self.attested(ch):
                self.errors.append(where + "%s: %s is none of its readings in Unihan" % (ch, reading))
            if dy not in ("0", "1") or not reason:
                self.errors.append(where + "%s: want dy 0 or 1 and a reason" % ch)
            out[ch] = (nfc(reading), int(dy == "1"), reason)
        return out

    def _surnames(self):
        out = collections.OrderedDict()
        for number, (xing, reading, note) in self._rows("surname_readings.tsv", 3):
            where = "surname_readings.tsv:%d: " % number
            syllables = nfc(reading).split()
            if not 1 <= len(xing) <= 2 or len(syllables) != len(xing) or xing in out:
                self.errors.append(where + "want a family name of one or two characters, one "
                                   "syllable per character, listed once: %r" % xing)
                continue
            for ch, syl in zip(xing, syllables):
                # A reading Unihan does not record (黑 hè) must say why in its note.
                if syl not in self.attested(ch) and not note:
                    self.errors.append(where + "%s: %s is none of its readings in Unihan and has "
                                       "no note" % (ch, syl))
            out[xing] = (" ".join(syllables), note)
        return out

    def _pool(self):
        pool = set()
        with open(os.path.join(CHARS, "review.tsv"), encoding="utf-8") as f:
            for line in f:
                fields = line.rstrip("\n").split("\t")
                if not line.startswith("#") and len(fields) >= 2 and fields[1] == "in":
                    pool.add(fields[0])
        return pool

    def _gloss(self):
        """gloss.tsv: character TAB gloss; absent until the glosses are written."""
        path = os.path.join(CHARS, "gloss.tsv")
        if not os.path.exists(path):
            return {}
        out = {}
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if line.startswith("#") or not line.strip():
                    continue
                ch, sep, text = line.rstrip("\n").partition("\t")
                if not sep or len(ch) != 1 or ch in out or not text.strip():
                    self.errors.append("gloss.tsv:%d: want one character, TAB, its gloss; each "
                                       "character once" % number)
                    continue
                out[ch] = text.strip()
        return out


def _unique(items):
    out = []
    for x in items:
        if x and x not in out:
            out.append(x)
    return out


def readings(src, ch):
    """(py list, dy) of a character: the reading in names first, then the other listed ones."""
    listed = src.listed(ch)
    if ch in src.review:
        first, dy, _ = src.review[ch]
        replaced = None
    else:
        first, replaced = src.default_reading(ch)
        dy = None
    py = ([first] if first else []) + [r for r in listed if r not in (first, replaced)]
    if dy == 1 and len({toneless(r) for r in py}) < 2:
        # Reviewed as read two ways while the dictionary of 1983 lists one reading (嬛 huán):
        # the other comes from the 2013 dictionary, else from the Hanyu Da Zidian.
        for r in src.tghz(ch) + src.hanyu(ch):
            if toneless(r) not in {toneless(x) for x in py}:
                py.append(r)
    if dy is None:
        # Without a review, a character is read two ways when its common readings are two
        # syllables, not one syllable in two tones.  Where a corpus counted the readings in
        # use (kHanyuPinlu), those are the common ones (丁's zhēng never occurs there); only
        # syllables the row lists count (not 儿's erhua r, nor 肋's superseded lē).
        shown = {toneless(r) for r in py}
        common = ({toneless(r) for r in src.corpus(ch)} & shown) or shown
        dy = int(len(common) > 1)
    return py, dy


def build(src):
    chars = [ch for _, _, ch in chardata.gbk_codes() if chardata.is_ideograph(ch)]
    in_gbk = set(chars)
    for name, group in (("readings_review.tsv", src.review), ("gloss.tsv", src.gloss)):
        for c in sorted(set(group) - in_gbk):
            src.errors.append("%s: %s is not a GBK ideograph" % (name, c))
    for xing in src.surnames:
        for c in xing:
            if c not in in_gbk:
                src.errors.append("surname_readings.tsv: %s of %s is not a GBK ideograph" % (c, xing))

    hanzi = []
    by_zi = {}
    for ch in chars:
        py, dy = readings(src, ch)
        if dy and len(py) < 2:
            src.errors.append("readings_review.tsv: %s is read two ways but has one reading" % ch)
        row = (ch, " ".join(py), dy, src.level(ch), src.gloss.get(ch, ""))
        hanzi.append(row)
        by_zi[ch] = row

    # Every pool character read more than one way has been reviewed.
    for ch in sorted(src.pool):
        if len(src.xhc(ch)) > 1 or len(src.hanyu(ch)) > 1:
            if ch not in src.review:
                src.errors.append("readings_review.tsv lacks the pool character %s (%s)"
                                  % (ch, " ".join(src.listed(ch) or src.hanyu(ch))))

    compounds = read_list(os.path.join(chardata.SOURCES, "compound_surnames.txt"))
    for xing in compounds:
        if xing not in src.surnames:
            src.errors.append("surname_readings.tsv lacks the compound surname %s" % xing)
    xingyin = []
    for xing, (reading, note) in src.surnames.items():
        everyday = " ".join(by_zi[c][1].split(" ")[0] for c in xing if c in by_zi)
        if reading != everyday and not note:
            src.errors.append("surname_readings.tsv: %s reads %s, not %s as elsewhere: say so in "
                              "a note" % (xing, reading, everyday))
        xingyin.append((xing, reading))
    return hanzi, xingyin


def report(src, hanzi, xingyin):
    pool = [r for r in hanzi if r[0] in src.pool]
    print("hanzi: %d rows; with readings %d; dy=1 %d (pool %d of %d: %s)" % (
        len(hanzi), sum(1 for r in hanzi if r[1]), sum(r[2] for r in hanzi),
        sum(r[2] for r in pool), len(pool), "".join(r[0] for r in pool if r[2])))
    levels = collections.Counter(r[3] for r in hanzi)
    print("levels: " + " ".join("%d:%d" % kv for kv in sorted(levels.items())))
    print("glosses: %d" % sum(1 for r in hanzi if r[4]))
    single = sum(1 for x, _ in xingyin if len(x) == 1)
    noted = sum(1 for x in src.surnames if src.surnames[x][1])
    print("xingyin: %d surnames (%d single, %d compound), %d with a note"
          % (len(xingyin), single, len(xingyin) - single, noted))
    print("reviewed readings: %d rows, dy=1 %d" % (len(src.review),
                                                   sum(v[1] for v in src.review.values())))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(chardata.ROOT, "refdata"))
    ap.add_argument("--report", action="store_true")
    args = ap.parse_args()
    src = Sources()
    hanzi, xingyin = build(src)
    if src.errors:
        sys.stderr.write("\n".join(src.errors) + "\n")
        sys.exit(1)
    write_text(os.path.join(args.out, "YavCode", "hanzi.sql"), HANZI_SQL)
    write_tsv(os.path.join(args.out, "YavCode", "hanzi.tsv"), ("zi", "py", "dy", "jb", "yi"), hanzi)
    write_text(os.path.join(args.out, "YavCode", "xingyin.sql"), XINGYIN_SQL)
    write_tsv(os.path.join(args.out, "YavCode", "xingyin.tsv"), ("xing", "py"), xingyin)
    if args.report:
        report(src, hanzi, xingyin)


if __name__ == "__main__":
    main()
