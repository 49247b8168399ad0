/*
 * Collects the getters whose answers failed, once each and in the order they first failed, and
 * words one message for all of them. NotingPhraseSource wraps the text and truth reads so that a
 * failing read is recorded here and rethrown as UnreadableAnswer.
 */
#include "unreadable_answers.h"

#include "unreadable_answer.h"

namespace {

// Enough names to tell which answers to look at, few enough to read.
constexpr qsizetype kAnswersNamed = 5;

}  // namespace

void UnreadableAnswers::add(const QString& getter) {
  if (!getters_.contains(getter)) getters_ << getter;
}

QString UnreadableAnswers::message() const {
  // At most five are named: seven distinct getters give the first five, then " and 2 more".
  QString named = getters_.mid(0, kAnswersNamed).join(QStringLiteral(", "));
  if (getters_.size() > kAnswersNamed) named += QStringLiteral(" and %1 more").arg(getters_.size() - kAnswersNamed);
  if (getters_.size() == 1) {
    return QStringLiteral("Error: 1 history answer could not be read: %1. "
                          "The report leaves out the sentences that need it; check it on the history screens.")
        .arg(named);
  }
  return QStringLiteral("Error: %1 history answers could not be read: %2. "
                        "The report leaves out the sentences that need them; check them on the history screens.")
      .arg(QString::number(getters_.size()), named);
}

template <typename Read>
auto NotingPhraseSource::noted(std::string_view getter, const Read& read) const {
  try {
    return read();
  } catch (const UnreadableAnswer&) {
    throw;
  } catch (const std::exception& error) {
    // Any other standard exception is recorded under the getter's name, then rethrown as
    // UnreadableAnswer carrying its message.
    unreadable_.add(QString::fromUtf8(getter.data(), qsizetype(getter.size())));
    throw UnreadableAnswer(getter, error.what());
  }
}

QString NotingPhraseSource::getText(std::string_view getter) const {
  return noted(getter, [&] { return answers_.text(getter); });
}

bool NotingPhraseSource::getTruth(std::string_view getter) const {
  return noted(getter, [&] { return answers_.truth(getter); });
}
