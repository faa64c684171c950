CREATE TABLE chenggu3 (day2 TEXT, weight REAL);
