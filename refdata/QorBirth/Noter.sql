CREATE TABLE Noter (
  Cid TEXT PRIMARY KEY,  -- article key, matched exactly
  Tite TEXT NOT NULL,    -- title, the caption of the text window
  content TEXT NOT NULL  -- the text; one paragraph per line
);
