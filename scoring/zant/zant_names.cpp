/*
 * Turns option settings and slot and composite indices into display text from fixed tables. Option
 * texts are chosen by whether the stored setting is nonzero, and slots with an empty name or
 * abbreviation fall back to question-mark placeholders, so a valid slot never yields an empty
 * text.
 */
#include "zant/zant_names.h"

#include <array>
#include <string_view>

#include "core/index_checks.h"
#include "core/option_texts.h"
#include "zant/zant_record.h"
#include "zant/zant_slots.h"

namespace {

// By ZantOption; the program's option screens and reports show these as they stand.
constexpr std::array<OptionTexts, kZantOptionCount> kOptionTexts = {{
    {"Always Sub Letter Num Seq", "Don't Sub Letter Num Seq"},
    {"Always Sub Sym Search", "Don't Sub Sym Search"},
    {"Sub For Old People", "Dont Sub For Old People"},
    {"Use Verbal and Performance Mean", "Use Overall Mean"},
    {"90%", "95%"},
    {".15", ".05"},
    {".15", ".05"},
}};

constexpr std::string_view kNoAbbreviation = "??";
constexpr std::string_view kNoName = "??????????";
// What the slots without a name answer when asked for name and abbreviation.
constexpr std::string_view kNoNameWithAbbreviation = "?????????? (]";

}  // namespace

std::string GetZantOptionText(int32_t option) {
  // Options share the composites' range check, 0 to 6, matching the seven rows of kOptionTexts.
  if (!IsZantCompositeValid(option)) return {};
  const OptionTexts& texts = kOptionTexts[option];
  // Any nonzero setting takes the first text; option 3 at 1 reads "Use Verbal and Performance
  // Mean".
  return std::string(GetZantOptionSetting(option) != 0 ? texts.nonzero : texts.zero);
}

std::string GetZantSubtestAbbreviationText(int32_t slot) {
  if (!IsZantSlotValid(slot)) return {};
  const std::string_view abbreviation = kZantSlots[slot].abbreviation;
  return std::string(abbreviation.empty() ? kNoAbbreviation : abbreviation);
}

std::string GetZantSubtestNameText(int32_t slot) {
  if (!IsZantSlotValid(slot)) return {};
  const std::string_view name = kZantSlots[slot].name;
  return std::string(name.empty() ? kNoName : name);
}

std::string GetZantSubtestNameWithAbbreviationText(int32_t slot) {
  if (!IsZantSlotValid(slot)) return {};
  const ZantSlotInfo& info = kZantSlots[slot];
  // A slot with an empty name returns the fixed placeholder whatever its abbreviation.
  if (info.name.empty()) return std::string(kNoNameWithAbbreviation);
  const std::string name(info.name);
  const std::string abbreviation(info.abbreviation);
  // Supplementary-only slots are wrapped whole in parentheses, "(Name ABR)" instead of "Name
  // (ABR)".
  if (info.scaleOnlySupplementary) return "(" + name + " " + abbreviation + ")";
  return name + " (" + abbreviation + ")";
}

std::string GetZantCompositeAbbreviationText(int32_t composite) {
  return IsZantCompositeValid(composite) ? std::string(kZantComposites[composite].abbreviation) : std::string();
}

std::string GetZantCompositeNameText(int32_t composite) {
  return IsZantCompositeValid(composite) ? std::string(kZantComposites[composite].name) : std::string();
}

std::string GetZantCompositeDifferenceNameText(int32_t a, int32_t b) {
  if (!IsZantCompositeValid(a) || !IsZantCompositeValid(b)) return {};
  // Full names, not abbreviations, are joined in argument order.
  return GetZantCompositeNameText(a) + "-" + GetZantCompositeNameText(b);
}
