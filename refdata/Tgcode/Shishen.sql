CREATE TABLE Shishen (jiazi TEXT, ShiShen TEXT);
CREATE INDEX Shishen_jiazi ON Shishen (jiazi);
