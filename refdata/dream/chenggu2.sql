CREATE TABLE chenggu2 (month2 TEXT, weight REAL);
