CREATE TABLE chenggu4 (time TEXT, weight REAL);
