-- Every distinct 宜 text of huangdao with the number of days that have it.
CREATE TABLE huangdao_yi (yi TEXT PRIMARY KEY, days INTEGER NOT NULL);
