/*
 * Holds the fixed table of the behaviour screen's rated rows and looks rows up in it. Each row is
 * built at compile time from its field. The rated answer of that field supplies the stored field
 * pointer, the getter name and the scale words. The row adds its list name and its per-button
 * detail words. BehaviorRows hands out the whole table in screen order. BehaviorRowOf finds one
 * row by field text with a linear search and throws std::logic_error when none matches.
 */
#include "history/phrases/behavior_rows.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// A row named by its field, with the getter and words of its rated answer.
constexpr BehaviorRow RowOfField(const char* field, const char* name, ButtonWords details = {}) {
  // The row keeps rated.field rather than the argument, so its field pointer is the rated answer's
  // own string.
  const RatedAnswer& rated = RatedAnswerOfField(field);
  // An omitted `details` is value-initialised to all nullptr, so the orientation rows and eye
  // contact name no difficulty for any button.
  return {.field = rated.field, .getter = rated.getter, .name = name, .ratings = WordsOf(rated.scale), .details = details};
}

// Orientation is told from its four answers together, and eye contact not at
// all: their rows name no difficulty on their own.
constexpr BehaviorRow kRows[] = {
    RowOfField("OrientationPerson", "person"),
    RowOfField("OrientationPlace", "place"),
    RowOfField("OrientationTime", "time"),
    RowOfField("OrientationSituation", "situation"),
    RowOfField("SpeechRate", "rate",
        {nullptr, "very fast", "very slow"}),
    RowOfField("SpeechVolume", "volume",
        {nullptr, "very loud", "very quiet"}),
    RowOfField("SpeechRhythm", "rhythm",
        {nullptr, "unusual in rhythm", nullptr}),
    RowOfField("SpeechAmount", "amount",
        {nullptr, "excessive in amount", "sparse"}),
    RowOfField("SpeechAccent", "accent",
        {nullptr, "difficult to understand because of an accent", nullptr}),
    RowOfField("ELWord", "word finding",
        {nullptr, "occasional difficulty finding words", "frequent difficulty finding words"}),
    RowOfField("ELGrammar", "grammar",
        {nullptr, "occasional difficulty with grammar", "frequent difficulty with grammar"}),
    RowOfField("ELSyntax", "syntax",
        {nullptr, "occasional difficulty with syntax", "frequent difficulty with syntax"}),
    RowOfField("ELPronunciation", "pronunciation",
        {nullptr, "occasional difficulty with pronunciation", "frequent difficulty with pronunciation"}),
    RowOfField("ELFluency", "fluency",
        {nullptr, "occasional difficulty with fluency", "frequent difficulty with fluency"}),
    RowOfField("ELUsage", "usage",
        {nullptr, "occasional difficulty with word usage", "frequent difficulty with word usage"}),
    RowOfField("ELLogic", "logic or coherence",
        {nullptr, "occasional difficulty with the logic and coherence of speech",
                 "frequent difficulty with the logic and coherence of speech"}),
    RowOfField("RLRepeat", "repetition of instructions",
        {nullptr, "occasional repetition of instructions", "frequent repetition of instructions"}),
    RowOfField("RLClarify", "clarification or simplification of instructions",
        {nullptr, "occasional clarification or simplification of instructions",
                 "frequent clarification or simplification of instructions"}),
    RowOfField("RLRemind", "reminders while completing test items",
        {nullptr, "occasional reminders while completing test items",
                 "frequent reminders while completing test items"}),
    RowOfField("AMFrust", "frustration tolerance",
        {nullptr, "mild difficulty with frustration tolerance",
                 "marked difficulty with frustration tolerance"}),
    RowOfField("AMEffort", "effort or motivation",
        {nullptr, "mild difficulty with effort and motivation",
                 "marked difficulty with effort and motivation"}),
    RowOfField("AMAnx", "agitation",
        {nullptr, "mild agitation", "marked agitation"}),
    RowOfField("AMImp", "impulsiveness",
        {nullptr, "mild impulsiveness", "marked impulsiveness"}),
    RowOfField("AMTired", "tiredness or fatigue",
        {nullptr, "mild tiredness or fatigue", "marked tiredness or fatigue"}),
    RowOfField("AMEye", "eye contact"),
    // The motor rows' names are the phrases' own, not the screen's labels
    // (whose tactile label has two blanks before "tasks").
    RowOfField("MotorHands", "difficulty using hands as planned (e.g., ataxia)",
        {nullptr, "mild difficulty using the hands as planned",
                 "marked difficulty using the hands as planned"}),
    RowOfField("MotorTactile", "difficulty with tactile functioning when completing tasks",
        {nullptr, "mild difficulty with tactile functioning", "marked difficulty with tactile functioning"}),
    RowOfField("MotorArthritis", "arthritis",
        {nullptr, "mild difficulty related to arthritis", "marked difficulty related to arthritis"}),
    RowOfField("MotorCNS", "central nervous system problem (e.g., cerebral palsy)",
        {nullptr, "mild difficulty related to a central nervous system problem",
                 "marked difficulty related to a central nervous system problem"}),
};

}  // namespace

// The span views the static array, so rows and references taken from it live for the whole
// program.
std::span<const BehaviorRow> BehaviorRows() { return kRows; }

const BehaviorRow& BehaviorRowOf(const char* field) {
  for (const BehaviorRow& row : kRows) {
    // The search compares text through string_view, so a field passed as a different pointer with
    // the same characters is still found.
    if (std::string_view(row.field) == field) return row;
  }
  throw std::logic_error("No rated row shows the field " + std::string(field) + ".");
}
