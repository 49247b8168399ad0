#pragma once

#include <QString>

#include <functional>

#include "narrative_context.h"

// Runs one statement of a frame section. An error shows the section's plain
// message box ("Error writing summary") and the section goes on with its next
// statement.
void RunGuarded(NarrativeContext& context, const QString& message, const std::function<void()>& statement);
