#pragma once

#include <QString>
#include <QStringList>

#include "narrative_context.h"

// The recommendations section, from tblRecommend: when anything is ticked, a
// blank line, the section's opening paragraph "REC000" and each ticked
// recommendation in its own paragraph. True when it wrote the section;
// nothing at all when nothing is ticked. An error shows "Error writing
// recommendations" and the section goes on.
bool WriteRecommendations(NarrativeContext& context);

// The paragraph that tells how to get help in a crisis. It follows the
// recommendations of the Depression and Anxiety lists, once in a report.
inline const QString kCrisisHelpKey = QStringLiteral("RECCRISIS");

// True for the key of a recommendation of the Depression or Anxiety list.
bool CallsForCrisisHelp(const QString& key);

// The keys in the order the section writes them: the ticked ones, with the
// crisis-help paragraph after the last key that calls for it.
QStringList WithCrisisHelp(const QStringList& keys);
