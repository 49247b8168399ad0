-- The base-rate database ZantMoxNewTables.mdb (an SQLite file), read only by
-- the program's MOX-III interpretation. The build fills it with
-- tools/baserates; its values are synthetic (see that tool's model).
--
-- Each table holds one row per absolute difference between two index scores,
-- 0 to 40: "DiffKey" is "R" followed by the difference ("R0" to "R40"), and
-- each column the percentage of the sample whose difference in the column's
-- direction is at least that large. tblMOX_SUPP_1 holds the direction in
-- which the first index is the higher, tblMOX_SUPP_2 the direction in which it
-- is the lower. SMALLINT is a 16-bit whole number. Indexes are named
-- <table>_<index>; the program seeks on "PrimaryKey".

PRAGMA application_id = 1414484546;
PRAGMA user_version = 1;

CREATE TABLE tblMOX_SUPP_1 (
  DiffKey VARCHAR(3) NOT NULL COLLATE NOCASE,
  AI_GT_VI SMALLINT,
  AD_GT_VD SMALLINT,
  ARD_GT_VD SMALLINT,
  AD_GT_ARD SMALLINT
);
CREATE UNIQUE INDEX tblMOX_SUPP_1_PrimaryKey ON tblMOX_SUPP_1 (DiffKey);

CREATE TABLE tblMOX_SUPP_2 (
  DiffKey VARCHAR(3) NOT NULL COLLATE NOCASE,
  AI_LT_VI SMALLINT,
  AD_LT_VD SMALLINT,
  ARD_LT_VD SMALLINT,
  AD_LT_ARD SMALLINT
);
CREATE UNIQUE INDEX tblMOX_SUPP_2_PrimaryKey ON tblMOX_SUPP_2 (DiffKey);
