CREATE TABLE tongming (
  xm TEXT NOT NULL,   -- full name as written, simplified characters: family name + given name (2-4)
  xb TEXT NOT NULL,   -- the person's sex: 男 or 女
  lb TEXT NOT NULL,   -- category (奸臣 暴君 汉奸 罪犯 贪官 帝王 古人 近现代人物 英模 政要 演员 歌手
                      -- 主持人 艺术家 运动员 作家 学者 企业家 虚构人物), see refdata/README.md
  jb TEXT NOT NULL,   -- level of the namesake finding: 不宜, 慎用 or 提示
  sm TEXT NOT NULL    -- who the person is, 5-20 characters, facts only
);
CREATE INDEX tongming_xm ON tongming (xm);
