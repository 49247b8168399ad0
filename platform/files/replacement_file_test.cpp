#include "replacement_file.h"

#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

#include "full_folder.h"

namespace {

int ModeOf(const QString& path) {
  struct stat info {};
  return stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

TEST(WriteWholeFile, ReplacesAnEarlierFileWithOneForItsOwnerOnly) {
  FullFolder folder;  // with room: it is not made full here
  folder.put("report.rtf", "an earlier, longer report");
  ASSERT_EQ(chmod(QFile::encodeName(folder.filePath("report.rtf")).constData(), 0644), 0);

  EXPECT_EQ(WriteWholeFile(folder.filePath("report.rtf"), "new"), QString());
  EXPECT_EQ(folder.read("report.rtf"), "new");
  EXPECT_EQ(ModeOf(folder.filePath("report.rtf")), 0600);
  EXPECT_EQ(WriteWholeFile(folder.filePath("fresh.dat"), "fresh"), QString());
  EXPECT_EQ(ModeOf(folder.filePath("fresh.dat")), 0600);
  EXPECT_EQ(folder.entries(), QStringList({"fresh.dat", "report.rtf"})) << "no new file is left beside them";
}

TEST(WriteWholeFile, SavingThroughALinkReplacesTheFileItNames) {
  QTemporaryDir dir;
  QFile::link(dir.filePath("real.rtf"), dir.filePath("link.rtf"));
  QFile real(dir.filePath("real.rtf"));
  ASSERT_TRUE(real.open(QIODevice::WriteOnly));
  real.close();

  EXPECT_EQ(WriteWholeFile(dir.filePath("link.rtf"), "through the link"), QString());
  EXPECT_TRUE(QFileInfo(dir.filePath("link.rtf")).isSymLink());
  ASSERT_TRUE(real.open(QIODevice::ReadOnly));
  EXPECT_EQ(real.readAll(), "through the link");
}

TEST(WriteWholeFile, AFailureNamesItsReasonAndLeavesTheEarlierFileAsItWas) {
  FullFolder folder;
  folder.put("earlier.dat", "earlier bytes");
  folder.put("blocker", "a file, not a folder");
  const QByteArray content(20000, 'x');
  struct Case {
    QString path;
    QString reason;
  };
  const Case cases[] = {
      {folder.filePath("earlier.dat"), folder.reason()},
      {folder.filePath("new.dat"), folder.reason()},
      {folder.filePath("blocker/new.dat"), SystemReason(ENOTDIR)},
      {folder.filePath("missing/new.dat"), SystemReason(ENOENT)},
  };
  for (const Case& c : cases) {
    QString error;
    folder.whileFull([&] { error = WriteWholeFile(c.path, content); });
    EXPECT_EQ(error, c.reason) << c.path.toStdString();
  }
  EXPECT_EQ(folder.read("earlier.dat"), "earlier bytes");
  EXPECT_EQ(folder.entries(), QStringList({"blocker", "earlier.dat"})) << "no part of a new file is left";
}

TEST(ReplacementFile, AFailureTheCallerFoundKeepsTheTargetAndItsFirstReason) {
  QTemporaryDir dir;
  const QString target = dir.filePath("target.pdf");
  {
    ReplacementFile file(target);
    ASSERT_TRUE(file.write("part of it"));
    file.fail("the printer reported an error");
    file.fail("a later reason");
    EXPECT_FALSE(file.commit(-1));
    EXPECT_EQ(file.error(), "the printer reported an error");
  }
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(ReplacementFile, ADeviceThatStoppedShortIsAskedItsReasonByWritingOn) {
  FullFolder folder;
  QString error;
  folder.whileFull([&] {
    ReplacementFile file(folder.filePath("out.pdf"));
    file.failAsDeviceStopped("the file was not written whole");
    error = file.error();
  });
  EXPECT_EQ(error, folder.reason());

  QTemporaryDir dir;
  ReplacementFile spacious(dir.filePath("out.pdf"));
  spacious.failAsDeviceStopped("the file was not written whole");
  EXPECT_EQ(spacious.error(), "the file was not written whole");
}

}  // namespace
