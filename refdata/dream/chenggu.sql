CREATE TABLE chenggu (weight TEXT, content TEXT, content2 TEXT);
