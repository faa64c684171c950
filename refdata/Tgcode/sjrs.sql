CREATE TABLE sjrs (wh TEXT, sj TEXT, sjrs TEXT);
