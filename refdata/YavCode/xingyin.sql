CREATE TABLE xingyin (
  xing TEXT NOT NULL,    -- a family name, one or two characters
  py TEXT NOT NULL       -- its reading as a family name, one syllable per character
);
CREATE UNIQUE INDEX xingyin_xing ON xingyin (xing);
