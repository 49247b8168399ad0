#include "recommendations/recommendations_data.h"

#include <optional>

#include "database.h"
#include "db_error.h"
#include "program/globals.h"
#include "program/std_error.h"

namespace {

const QString kRecommendationsModule = QStringLiteral("modRecommendations");

// The module's table: tblRecommendations while a routine works on it.
std::optional<TableRecordset> recommendations;

void ShowError(const char* procedure, const DbError& error) {
  StdError(QLatin1String(procedure), kRecommendationsModule, QString::fromStdString(error.what()), error.code());
}

// Opens tblRecommendations as the module's table; DbError when it cannot.
void OpenRecommendations() { recommendations.emplace(CaseDatabase().openTable("tblRecommendations")); }

// Positions the module's table on the case's row; false when the case has none.
bool SeekCaseRow() {
  recommendations->setIndex("PrimaryKey");
  return recommendations->seek(int{gCaseID});
}

// The masks of the current row. A field without a value counts as no tick;
// its name goes to `empty`.
RecommendationMasks ReadMasks(QStringList& empty) {
  RecommendationMasks masks{};
  for (int i = 0; i < kRecommendationListCount; ++i) {
    const char* field = RecommendationLists()[i].name;
    const std::optional<std::int64_t> mask = recommendations->value(field).integer();
    if (!mask) empty << QLatin1String(field);
    masks[i] = static_cast<std::uint32_t>(mask.value_or(0));
  }
  return masks;
}

DbError NoValueError(const QStringList& empty) {
  return DbError(("tblRecommendations holds no value in " + empty.join(QStringLiteral(", ")) + ".").toStdString());
}

// Closes the module's table when the routine that opened it ends, however it ends.
struct ClosesRecordSets {
  ~ClosesRecordSets() { CloseRecordSets(); }
};

}  // namespace

bool InitRecordSets(int table) {
  try {
    if (table == 1) OpenRecommendations();
    return true;
  } catch (const DbError& error) {
    ShowError("InitRecordSets", error);
    return false;
  }
}

void CloseRecordSets() { recommendations.reset(); }

bool RecommendationsData_Load(RecommendationMasks& masks) {
  if (!InitRecordSets(1)) return false;
  ClosesRecordSets closes;
  try {
    if (!SeekCaseRow()) return true;
    // A field without a value is told, and the other fields are still taken,
    // so that saving them again loses no tick.
    QStringList empty;
    masks = ReadMasks(empty);
    if (!empty.isEmpty()) throw NoValueError(empty);
    return true;
  } catch (const DbError& error) {
    ShowError("RecommendationsData_Load", error);
    return false;
  }
}

void RecommendationsData_Save(const RecommendationMasks& masks) {
  ClosesRecordSets closes;
  OpenRecommendations();
  if (SeekCaseRow()) {
    recommendations->edit();
  } else {
    recommendations->addNew();
  }
  recommendations->setValue("CaseID", int{gCaseID});
  for (int i = 0; i < kRecommendationListCount; ++i) {
    recommendations->setValue(RecommendationLists()[i].name, static_cast<std::int64_t>(masks[i]));
  }
  recommendations->update();
}

QString GetDocumentName(const QString& listName) {
  try {
    TableRecordset docs = CaseDatabase().openTable("tblRecommendationsDocs");
    docs.setIndex("PrimaryKey");
    if (!docs.seek(listName.toStdString())) return {};
    return QString::fromStdString(docs.value("DocName").text().value_or(std::string()));
  } catch (const DbError& error) {
    ShowError("GetDocumentName", error);
    return {};
  }
}

bool FillSelectedDocArray() {
  if (!InitRecordSets(1)) return false;
  ClosesRecordSets closes;
  try {
    if (!SeekCaseRow()) {
      gSelectedDocs.clear();
      return false;
    }
    QStringList empty;
    const RecommendationMasks masks = ReadMasks(empty);
    if (!empty.isEmpty()) throw NoValueError(empty);
    Recordset docs = CaseDatabase().query("SELECT * FROM tblRecommendationsDocs ORDER BY SortKey;");
    QStringList keys;
    for (; !docs.eof(); docs.moveNext()) {
      const QString name = QString::fromStdString(docs.value("ChkLstName").text().value_or(std::string()));
      const std::optional<int> list = RecommendationListIndex(name);
      if (!list) continue;  // a row of no list adds nothing
      const QString stem = QString::fromStdString(docs.value("DocName").text().value_or(std::string()));
      const int offset = RecommendationLists()[*list].offset;
      for (int bit = 0; bit < 32; ++bit) {
        if ((masks[*list] >> bit) & 1u) keys << RecommendationKey(stem, RecommendationItemNumber(offset, bit));
      }
    }
    if (keys.isEmpty()) return false;
    gSelectedDocs = keys;
    return true;
  } catch (const DbError& error) {
    ShowError("FillSelectedDocArray", error);
    return false;
  }
}
