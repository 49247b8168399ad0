#include "frame_guard.h"

#include <exception>

#include "unreadable_answer.h"

void RunGuarded(NarrativeContext& context, const QString& message, const std::function<void()>& statement) {
  try {
    statement();
  } catch (const std::exception& error) {
    // A history answer the build noted is told after the report.
    if (!AlreadyNoted(error)) context.prompter.tell(message);
  }
}
