#pragma once

#include <QStringList>

// Every key of tblZANT that the ZANT-III rules can append, gathered from the
// rule tables themselves (each file adds the keys of its own tables), so that
// the content checks ask for exactly what the rules can reach.
QStringList ZantRuleKeys();

// The keys of each file's tables.
void AddOverallKeys(QStringList& keys);
void AddSequenceKeys(QStringList& keys);
void AddSectionKeys(QStringList& keys);
void AddIndexSectionKeys(QStringList& keys);
void AddProfileKeys(QStringList& keys);
void AddScoreNoteKeys(QStringList& keys);
