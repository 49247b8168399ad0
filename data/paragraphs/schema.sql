-- The paragraph database ReptData.mdb (an SQLite file), read only by the
-- program. The build makes it afresh from the text files beside this one.
--
-- Every table holds one paragraph per row: "Doc Nbr" is its key, "Doc Text"
-- the paragraph as RTF. Keys match without regard to letter case, so a seek
-- for "sum130" finds SUM130, and no table holds two keys that differ only in
-- case. Indexes are named <table>_<index>; the program seeks on "PrimaryKey".

PRAGMA application_id = 1414484560;
PRAGMA user_version = 1;

CREATE TABLE tblZANT ("Doc Nbr" VARCHAR(20) NOT NULL COLLATE NOCASE, "Doc Text" TEXT NOT NULL);
CREATE UNIQUE INDEX tblZANT_PrimaryKey ON tblZANT ("Doc Nbr");

CREATE TABLE tblMOX ("Doc Nbr" VARCHAR(20) NOT NULL COLLATE NOCASE, "Doc Text" TEXT NOT NULL);
CREATE UNIQUE INDEX tblMOX_PrimaryKey ON tblMOX ("Doc Nbr");

CREATE TABLE tblSummary ("Doc Nbr" VARCHAR(20) NOT NULL COLLATE NOCASE, "Doc Text" TEXT NOT NULL);
CREATE UNIQUE INDEX tblSummary_PrimaryKey ON tblSummary ("Doc Nbr");

CREATE TABLE tblIntroduction ("Doc Nbr" VARCHAR(20) NOT NULL COLLATE NOCASE, "Doc Text" TEXT NOT NULL);
CREATE UNIQUE INDEX tblIntroduction_PrimaryKey ON tblIntroduction ("Doc Nbr");

CREATE TABLE tblRecommend ("Doc Nbr" VARCHAR(20) NOT NULL COLLATE NOCASE, "Doc Text" TEXT NOT NULL);
CREATE UNIQUE INDEX tblRecommend_PrimaryKey ON tblRecommend ("Doc Nbr");

CREATE TABLE tblClinicalReview ("Doc Nbr" VARCHAR(20) NOT NULL COLLATE NOCASE, "Doc Text" TEXT NOT NULL);
CREATE UNIQUE INDEX tblClinicalReview_PrimaryKey ON tblClinicalReview ("Doc Nbr");

CREATE TABLE tblClient ("Doc Nbr" VARCHAR(20) NOT NULL COLLATE NOCASE, "Doc Text" TEXT NOT NULL);
CREATE UNIQUE INDEX tblClient_PrimaryKey ON tblClient ("Doc Nbr");
