CREATE TABLE chenggu1 (year TEXT, weight REAL);
