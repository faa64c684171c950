CREATE TABLE jiazi (jiazi TEXT, layin TEXT);
CREATE INDEX jiazi_jiazi ON jiazi (jiazi);
