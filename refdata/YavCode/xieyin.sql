-- Words a name must not sound like: the name card compares every run of two or three adjacent
-- syllables of a full name with them. Written by hand; see refdata/README.md.
CREATE TABLE xieyin (
  word TEXT NOT NULL, -- the word, two or three characters
  py TEXT NOT NULL,   -- its reading with tone marks, one blank between syllables; a syllable without mark is neutral
  lb TEXT NOT NULL,   -- category: 秽物 死丧 疾病 动物 粗俗 贬义 不吉 性 犯罪 愚笨 贫穷 食物 亲属 身体 失意 网语 器物
  jb TEXT NOT NULL,   -- level of a match with the same tones: 不宜, 慎用 or 提示
  zs TEXT NOT NULL    -- a short note when the word is not self-explanatory, else empty
);
