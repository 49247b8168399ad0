#include "frame_guard.h"

#include <exception>

void RunGuarded(NarrativeContext& context, const QString& message, const std::function<void()>& statement) {
  try {
    statement();
  } catch (const std::exception&) {
    context.prompter.tell(message);
  }
}
