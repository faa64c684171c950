-- Characters that parents double on purpose in a given name (菲菲, 婷婷): such a name is a
-- deliberate doubled name, and the name check does not call its repeated sound an accident.
CREATE TABLE diezi (
  zi TEXT NOT NULL  -- the character
);
