// The six history screens against their tables: a stored row comes back as
// stored, but for the answers its own choices leave out, which come back cleared.
#include <QLineEdit>

#include "history/dependent_answers.h"
#include "history/history_items.h"
#include "screens/history/background_data.h"
#include "testing/history_screens_fixture.h"

namespace {

class HistoryRoundTripTest : public HistoryScreensFixture {
 protected:
  // A fresh screen of the table, loaded as the screen manager loads it, then read.
  HistoryScreen* freshScreenRead(const HistoryTable& table) {
    const int number = static_cast<int>(table.id) + 4;
    if (DataScreen* loaded = Screens().screen(number)) Screens().unload(loaded);
    auto* screen = qobject_cast<HistoryScreen*>(Screens().load(number));
    EXPECT_NE(screen, nullptr);
    EXPECT_TRUE(screen->readStoredRow());
    return screen;
  }
};

// A value for every field, each different from the design value and from its neighbours'.
HistoryRow DistinctRow(const HistoryTable& table) {
  HistoryRow row(table);
  int n = 0;
  for (const HistoryField& field : table.fields) {
    ++n;
    const int count = field.items != nullptr ? field.items->count() : 0;
    switch (field.kind) {
      case HistoryControlKind::OptionList: row.setValue(field.name, n % count); break;
      case HistoryControlKind::CheckList:
        // Two items, never item 0 (the diagnosis list's "no major medical problems" would clear the others).
        row.setValue(field.name, (1 << (1 + n % (count - 1))) | (1 << (count - 1)));
        break;
      case HistoryControlKind::Text:
        row.setValue(field.name, field.length == 2 ? std::to_string(n) : "answer " + std::to_string(n));
        break;
      case HistoryControlKind::Number: row.setValue(field.name, n + 0.5); break;
      case HistoryControlKind::ButtonRow: row.setValue(field.name, n % count); break;
      case HistoryControlKind::Medication: row.setValue(field.name, "1,12,19"); break;
    }
  }
  return row;
}

TEST_F(HistoryRoundTripTest, EveryTablesRowIsReadAndSavedAgainUnchanged) {
  for (const HistoryTable* table : HistoryTables()) {
    HistoryRow row = DistinctRow(*table);
    if (table->id == HistoryTableId::Education) row.setValue("GradeRetain", "3rd");  // retention times need it
    if (table->id == HistoryTableId::Personal) {
      row.setValue("QtyChildren", 12.0);  // the counts' boxes take two characters
      row.setValue("LivingArrMonths", 1.5);
    }
    store(row);
    HistoryScreen* screen = freshScreenRead(*table);
    const HistoryRow expected = WithDisallowedCleared(row);
    EXPECT_EQ(screen->shownRow(), expected) << table->name;
    SaveBackGroundData(*screen, QLatin1String(table->name));
    EXPECT_EQ(stored(table->id), expected) << table->name;
  }
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(" | ").toStdString();
}

TEST_F(HistoryRoundTripTest, AnswersStoredAgainstTheirChoicesAreShownGreyedAndReadAsCleared) {
  HistoryRow referral(HistoryTableOf(HistoryTableId::Referral));
  referral.setValue("ReferralReason", 0b000010);  // language ticked, school not
  referral.setValue("SchProb", 0b10000001);       // yet school problems stored
  referral.setValue("OtherSchProb", "stored anyway");
  store(referral);

  HistoryRow behavior(HistoryTableOf(HistoryTableId::Behavior));
  behavior.setValue("BehaviorProb", 0);  // no difficulty ticked
  behavior.setValue("ELWord", 1);
  behavior.setValue("SpeechRhythm", 0);
  behavior.setValue("HearingAids", 1);
  behavior.setValue("DominantLang", 3);
  behavior.setValue("DominantLangOther", "Basque");
  store(behavior);

  HistoryRow work(HistoryTableOf(HistoryTableId::Work));
  work.setValue("Employment", 4);  // "unknown"
  work.setValue("CurJobDesc", "welder");
  work.setValue("LenCurJob", 2);
  work.setValue("PastAttend", 0);
  work.setValue("CurrentWorkEmployerOther", "kept");
  store(work);

  for (const HistoryRow* row : {&referral, &behavior, &work}) {
    HistoryScreen* screen = freshScreenRead(row->table());
    const HistoryRow shown = screen->shownRow();
    const HistoryRow expected = WithDisallowedCleared(*row);
    for (const HistoryField& field : row->table().fields) {
      if (!expected.value(field.name).isNull()) {
        EXPECT_EQ(shown.value(field.name), expected.value(field.name)) << field.name;
      }
    }
  }
  // The controls show what was stored, greyed.
  struct Kept {
    int screen;
    const char* box;
    const char* text;
  };
  for (const Kept& kept : {Kept{4, "txtSchoolOther", "stored anyway"}, Kept{9, "txtDominantLanguageOther", "Basque"},
                           Kept{8, "txtCurrentJobDesc", "welder"}}) {
    auto* box = Screens().screen(kept.screen)->findChild<QLineEdit*>(QLatin1String(kept.box));
    ASSERT_NE(box, nullptr) << kept.box;
    EXPECT_EQ(box->text(), QLatin1String(kept.text)) << kept.box;
    EXPECT_FALSE(box->isEnabled()) << kept.box;
  }
  EXPECT_EQ(WithDisallowedCleared(work).text("CurJobDesc"), "") << "unknown employment has no current job";
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(" | ").toStdString();
}

TEST_F(HistoryRoundTripTest, ARowOfNullsShowsNoDesignValuesButUnknownEducation) {
  for (const HistoryTable* table : HistoryTables()) store(HistoryRow(*table));
  HistoryScreen* education = freshScreenRead(HistoryTableOf(HistoryTableId::Education));
  const HistoryRow shown = education->shownRow();
  for (const char* row : {"ClientEducation", "FatherEducation", "MotherEducation"}) {
    EXPECT_EQ(shown.chosenCaption(row), "unknown") << row;
  }
}

}  // namespace
