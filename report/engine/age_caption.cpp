/*
 * Turns the library's age text into the label, and back into whether an age exists, by comparing
 * with kAgeOutOfRange.
 */
#include "age_caption.h"

QString AgeCaption(const QString& libraryAgeText) {
  return libraryAgeText.isEmpty() ? kAgeOutOfRange : libraryAgeText;
}

bool HasAge(const QString& ageCaption) { return ageCaption != kAgeOutOfRange; }
