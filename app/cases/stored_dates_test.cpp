/*
 * Tests, end to end through the demographics screen and the options dialog, the rewriting of
 * stored dates when a client's date format changes. storeClient saves a new client typed in a
 * given format, and reopen loads it again from the database after resetting the in-memory data.
 * chooseDateFormat scripts the modal options dialog. picture gathers the dates as shown, as the
 * library gives them and as stored, plus the stored format. The tests cover every pair of formats,
 * another client left alone, the format for new clients, a failed update rolled back, and
 * unreadable stored texts kept and named.
 */
#include "cases/stored_dates.h"

#include <QPushButton>
#include <QRadioButton>

#include "date_box.h"
#include "options/options_dialog.h"
#include "screens/demographics/demographics_access.h"
#include "screens/demographics/demographics_screen.h"
#include "settings_store.h"
#include "shell/options_host.h"
#include "text_box.h"
#include "testing/case_screens_fixture.h"

namespace {

// One client's dates as typed in each date format: birth 14 May 1980, tests 4 and 5 March 2024.
struct DatesInFormat {
  const char* birth;
  const char* zant;
  const char* mox;
};
// Indexed by format number: 0 is mm/dd/yyyy, 1 is yyyy/mm/dd and 2 is dd/mm/yyyy.
constexpr DatesInFormat kDates[] = {
    {"05/14/1980", "03/04/2024", "03/05/2024"},  // mm/dd/yyyy
    {"1980/05/14", "2024/03/04", "2024/03/05"},  // yyyy/mm/dd
    {"14/05/1980", "04/03/2024", "05/03/2024"},  // dd/mm/yyyy
};

// The dates are typed without slashes, so "05/14/1980" becomes "05141980".
QString Digits(const char* text) { return QString::fromLatin1(text).remove(QLatin1Char('/')); }

// What a client's dates are, on the screen, in the library and in the case tables.
struct DatesPicture {
  QStringList shown;
  QStringList library;
  QStringList stored;
  // The defaulted equality compares all three lists, so one EXPECT_EQ checks the screen, the
  // library and the tables together.
  bool operator==(const DatesPicture&) const = default;
};

// Lets googletest print a failing picture as its three lists, space-joined and separated by bars.
void PrintTo(const DatesPicture& picture, std::ostream* out) {
  *out << picture.shown.join(' ').toStdString() << " | " << picture.library.join(' ').toStdString() << " | "
       << picture.stored.join(' ').toStdString();
}

class StoredDatesTest : public CaseScreensFixture {
 protected:
  // Stores a client typed in `format`, as the format for new clients, and answers its id.
  std::int16_t storeClient(int format, const char* last) {
    // The user's format is set before the new case starts, so the new client takes it.
    db().execute("UPDATE tblOptionsUser SET DateFormat = ?", {format});
    UnloadForms();
    InitializeNewCase();
    Screens().show(0);
    DemographicsScreen* screen = Demographics();
    enter(screen->txtFirst, "Ann");
    enter(screen->txtLast, QLatin1String(last));
    enter(screen->txtDOB, Digits(kDates[format].birth));
    enter(screen->txtZantDOT, Digits(kDates[format].zant));
    enter(screen->txtMoxDOT, Digits(kDates[format].mox));
    screen->save();
    // gCaseID stays kNewCaseId until the save stores the case, so a changed id shows the client
    // was stored.
    EXPECT_NE(gCaseID, kNewCaseId);
    return gCaseID;
  }

  // Opens the client again from the database, as after a restart.
  void reopen(std::int16_t id) {
    UnloadForms();
    // Clears the in-memory demographics, battery data and options, so the picture after OpenCase
    // comes only from the database.
    K32(ResetDemografData)();
    K32(ResetZantData)();
    K32(ResetMoxData)();
    gOptions = OptionSet{};
    ASSERT_TRUE(OpenCase(id));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the screens closed before are gone
  }

  // Chooses a date format in the options dialog, then presses a button of it.
  bool chooseDateFormat(int format, const char* button = "cmdOK") {
    // The script runs when the options dialog opens modally. The radio button's object name
    // carries the format index.
    OnNextModal([format, button](QWidget* dialog) {
      dialog->findChild<QRadioButton*>(QStringLiteral("optEnterDates(%1)").arg(format))->click();
      dialog->findChild<QPushButton*>(QLatin1String(button))->click();
    });
    const bool ok = ShowOptionsDialog(host, settings, nullptr);
    QApplication::setActiveWindow(area.get());  // as the main window takes the activation back
    return ok;
  }

  QString storedText(SqlText sql, std::int16_t id) {
    Recordset rows = db().query(sql, {int{id}});
    // "<no row>" and "<null>" tell a missing row and a Null apart from an empty text.
    return rows.eof() ? QStringLiteral("<no row>") : QString::fromStdString(rows.value("v").text().value_or("<null>"));
  }

  DatesPicture picture(std::int16_t id) {
    DemographicsScreen* screen = Demographics();
    // The last stored entry is the case's format number read as text, so a picture also checks
    // which format was stored.
    return {{screen->txtDOB->dateText(), screen->txtZantDOT->dateText(), screen->txtMoxDOT->dateText()},
            {K32_TEXT(GetCaseDateOfBirth), K32_TEXT(GetZantAge), K32_TEXT(GetMoxAge)},
            {storedText("SELECT BirthDate AS v FROM tblCaseData WHERE CaseID = ?", id),
             storedText("SELECT TestDate AS v FROM tblZantRawScores WHERE CaseID = ?", id),
             storedText("SELECT TestDate AS v FROM tblMoxRawScores WHERE CaseID = ?", id),
             storedText("SELECT CAST(DateFormat AS TEXT) AS v FROM tblOptions WHERE CaseID = ?", id)}};
  }

  static QStringList Texts(const DatesInFormat& dates) {
    return {QLatin1String(dates.birth), QLatin1String(dates.zant), QLatin1String(dates.mox)};
  }

  ProgramOptionsHost host;
  SettingsStore settings{QString::fromStdString((folder / "settings.ini").string())};
};

TEST_F(StoredDatesTest, EveryChangeOfFormatKeepsTheDatesAndStoresThemInTheNewOrder) {
  // Covers all six ordered pairs of distinct formats, each on a freshly stored client.
  for (int from = 0; from < 3; ++from) {
    for (int to = 0; to < 3; ++to) {
      if (from == to) continue;
      SCOPED_TRACE(testing::Message() << "from " << from << " to " << to);
      const std::int16_t id = storeClient(from, "Lee");
      reopen(id);
      const DatesPicture before = picture(id);
      ASSERT_EQ(before.shown, Texts(kDates[from]));
      // Both library values must be non-empty, so comparing them later with before.library is a
      // real check.
      ASSERT_FALSE(before.library[1].isEmpty());
      ASSERT_FALSE(before.library[2].isEmpty());

      // From another screen than the one that shows the dates.
      Screens().show(1);
      ASSERT_TRUE(chooseDateFormat(to));
      // The shown dates change to the new order at once, without reopening.
      EXPECT_EQ(picture(id).shown, Texts(kDates[to])) << "at once";

      reopen(id);
      // Expected stored values: the three texts in the new order, then the new format number as
      // text.
      const QStringList stored = Texts(kDates[to]) << QString::number(to);
      EXPECT_EQ(picture(id), (DatesPicture{Texts(kDates[to]), before.library, stored}));
      // With every date readable, no message may be shown.
      EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(" | ").toStdString();
      prompter.clear();
    }
  }
}

TEST_F(StoredDatesTest, AnotherClientKeepsItsFormatAndDates) {
  const std::int16_t other = storeClient(0, "Other");
  const std::int16_t id = storeClient(0, "Lee");
  // The other client is reopened first so its picture comes from the database, as it will after
  // the change to the second client.
  reopen(other);
  const DatesPicture otherBefore = picture(other);
  reopen(id);
  ASSERT_TRUE(chooseDateFormat(2));
  reopen(other);
  EXPECT_EQ(picture(other), otherBefore);
}

TEST_F(StoredDatesTest, TheFormatForNewClientsChangesNoStoredCase) {
  const std::int16_t id = storeClient(0, "Lee");
  reopen(id);
  const DatesPicture before = picture(id);
  // The format is then stored only as the user's format for new clients, in the 'admin' row of
  // tblOptionsUser, and not for the case in hand.
  gOptionsForNewClients = true;
  ASSERT_TRUE(chooseDateFormat(1));
  EXPECT_EQ(picture(id), before);
  EXPECT_EQ(db().query("SELECT DateFormat FROM tblOptionsUser WHERE UserName = 'admin'").value("DateFormat").integer(), 1);
  reopen(id);
  EXPECT_EQ(picture(id), before);
}

TEST_F(StoredDatesTest, AFailureMidwayLeavesTheOldFormatAndTheOldTexts) {
  const std::int16_t id = storeClient(0, "Lee");
  reopen(id);
  const DatesPicture before = picture(id);
  // The trigger aborts any update of the third table, after the first two dates were already
  // rewritten. Since the picture later equals the earlier one, those rewrites were undone too.
  db().execute(
      "CREATE TRIGGER fail_mox BEFORE UPDATE ON tblMoxRawScores BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");

  chooseDateFormat(1);
  // Exactly one message, carrying the database's own error text.
  ASSERT_EQ(prompter.asked().size(), 1u);
  EXPECT_TRUE(prompter.asked()[0].text.contains("disk I/O error")) << prompter.asked()[0].text.toStdString();
  // The screen goes on with the format and the dates that are stored.
  EXPECT_EQ(gOptions.dateFormat, 0);
  EXPECT_EQ(picture(id), before);
  // Saving the screen after the failure stores nothing in the new format, as the reopened picture
  // shows.
  Demographics()->save();
  db().execute("DROP TRIGGER fail_mox");
  reopen(id);
  EXPECT_EQ(picture(id), before);
}

TEST_F(StoredDatesTest, AStoredDateThatCannotBeReadIsLeftAsItStandsAndNamed) {
  const std::int16_t id = storeClient(2, "Lee");
  // Stored in the other order by an earlier version, and a date the calendar lacks.
  db().execute("UPDATE tblCaseData SET BirthDate = '05/14/1980' WHERE CaseID = ?", {int{id}});
  db().execute("UPDATE tblMoxRawScores SET TestDate = '30/02/2024' WHERE CaseID = ?", {int{id}});
  reopen(id);
  prompter.clear();

  ASSERT_TRUE(chooseDateFormat(1));
  // Two entries, so the plural wording. The format named is that of fromFormat, 2.
  EXPECT_EQ(prompter.texts(),
            QStringList{QStringLiteral("The client's dates are now stored in the new date format, except the birth date "
                                       "\"05/14/1980\" and the MOX-III test date \"30/02/2024\", which could not be "
                                       "read as dd/mm/yyyy. They were left as they stood; please check them on the "
                                       "Demographics screen.")});
  EXPECT_EQ(storedText("SELECT BirthDate AS v FROM tblCaseData WHERE CaseID = ?", id), QStringLiteral("05/14/1980"));
  // The readable test date was moved from 04/03/2024 into format 1's order.
  EXPECT_EQ(storedText("SELECT TestDate AS v FROM tblZantRawScores WHERE CaseID = ?", id), QStringLiteral("2024/03/04"));
  EXPECT_EQ(storedText("SELECT TestDate AS v FROM tblMoxRawScores WHERE CaseID = ?", id), QStringLiteral("30/02/2024"));
}

}  // namespace
