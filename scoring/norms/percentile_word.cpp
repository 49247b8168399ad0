/*
 * Turns a norm table's percentile word into the text kept for it: the number after an optional "<"
 * or ">" decides whether the text is "<1", ">99" or the word cut before its ".".
 */
#include "norms/percentile_word.h"

#include "norms/norm_text.h"

std::string NormalizePercentileWord(std::string_view word, std::size_t maxLength) {
  bool below = false;
  bool above = false;
  if (!word.empty() && word.front() == '<') {
    below = true;
    word.remove_prefix(1);
  }
  if (!word.empty() && word.front() == '>') {
    above = true;
    word.remove_prefix(1);
  }
  const double value = ParseDecimalWord(word);
  std::string_view text;
  // The qualifier has already been stripped from word, so "<5" falls through and keeps only "5",
  // while "<0.1" and "0.5" both read "<1".
  if ((below && value <= 1.0) || value < 1.0) {
    text = "<1";
  } else if ((above && value >= 99.0) || value > 99.0) {
    text = ">99";
  } else {
    text = word.substr(0, word.find('.'));
  }
  return std::string(text.substr(0, maxLength));
}

std::string NormalizeQualifiedPercentileWord(std::string_view word, std::size_t maxLength) {
  const char qualifier = !word.empty() && (word.front() == '<' || word.front() == '>') ? word.front() : '\0';
  const double value = ParseDecimalWord(qualifier != '\0' ? word.substr(1) : word);
  std::string_view text;
  // Here word still holds its qualifier, so "<2.5" reads "<2", and ">0.5" is not forced to "<1"
  // but reads ">0".
  if (value < 1.0 && qualifier != '>') {
    text = "<1";
  } else if (value > 99.0 && qualifier != '<') {
    text = ">99";
  } else {
    text = word.substr(0, word.find('.'));
  }
  return std::string(text.substr(0, maxLength));
}
