CREATE TABLE hzwh (hz TEXT, wh TEXT);
