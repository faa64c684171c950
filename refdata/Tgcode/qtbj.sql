CREATE TABLE qtbj (tg TEXT, dz TEXT, content TEXT);
CREATE INDEX qtbj_tg_dz ON qtbj (tg, dz);
