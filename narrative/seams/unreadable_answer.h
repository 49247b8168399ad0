#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

// A history answer that could not be read while a report was built. The build
// has noted it and names it in one message when the report is done, so whoever
// catches it leaves out what depends on the answer and tells nothing more.
class UnreadableAnswer : public std::runtime_error {
 public:
  UnreadableAnswer(std::string_view getter, const std::string& reason)
      : std::runtime_error("The history answer " + std::string(getter) + " could not be read: " + reason),
        getter_(getter) {}

  const std::string& getter() const { return getter_; }

 private:
  std::string getter_;
};

// Whether the error is a history answer the build has already noted: its
// catcher leaves out its statement and shows no message of its own.
inline bool AlreadyNoted(const std::exception& error) { return dynamic_cast<const UnreadableAnswer*>(&error) != nullptr; }

// The value `read` gives, or `otherwise` when it needs a history answer that
// could not be read: for a check over several answers, each counted alone.
template <typename Read, typename Value>
Value IfReadable(const Read& read, Value otherwise) {
  try {
    return read();
  } catch (const UnreadableAnswer&) {
    return otherwise;
  }
}
