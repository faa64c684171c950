CREATE TABLE hanzi (
  zi TEXT NOT NULL,      -- the character, one row per CJK ideograph that GBK encodes
  py TEXT NOT NULL,      -- readings with tone marks separated by one blank: the reading in
                         -- names first, then the other common readings ('' when none known)
  dy INTEGER NOT NULL,   -- 1 when a reader of a name may hesitate between two readings
  jb INTEGER NOT NULL,   -- level in the General Standard table: 1, 2 or 3; 0 outside it
  yi TEXT NOT NULL       -- a short gloss for parents ('' when none is written)
);
CREATE UNIQUE INDEX hanzi_zi ON hanzi (zi);
