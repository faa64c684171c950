CREATE TABLE mingzi (
  mz TEXT NOT NULL,  -- the given name, one or two characters
  xb TEXT NOT NULL,  -- 男 or 女; a name for both sexes has a row for each
  dj TEXT NOT NULL,  -- A: parents today would happily give it; B: good, less usual
  yi TEXT NOT NULL   -- what it means, one line
);
CREATE INDEX mingzi_mz ON mingzi (mz, xb);
