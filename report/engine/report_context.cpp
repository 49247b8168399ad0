/*
 * The warning and getter helpers of ReportContext: each getter runs inside step, so a failure
 * becomes a warning and a default result.
 */
#include "report_context.h"

#include "case_date_text.h"
#include "prompter.h"

void ReportContext::warn(const QString& description, const QString& where) const {
  // Without a prompter, warnings are dropped.
  if (inputs.prompter != nullptr) inputs.prompter->tell(description + where, MessageIcon::Warning);
}

QString ReportContext::text(const QString& where, std::string_view getter, std::vector<int> args) {
  QString result;
  // If the getter throws, `result` keeps its empty value.
  step(where, [&] { result = scores().text(getter, args); });
  return result;
}

double ReportContext::number(const QString& where, std::string_view getter, std::vector<int> args) {
  // kMissingNumber stays when the getter throws.
  double result = kMissingNumber;
  step(where, [&] { result = scores().number(getter, args); });
  return result;
}

QString ReportContext::date(const QString& where, std::string_view getter) {
  // A failing text getter gives "", which is then passed through CaseDateText as it stands.
  return CaseDateText(text(where, getter), options().dateFormat);
}
