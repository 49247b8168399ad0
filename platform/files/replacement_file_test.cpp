/*
 * Tests WriteWholeFile and ReplacementFile against real folders. A write replaces an earlier file
 * with one of mode 0600 and leaves nothing beside it. A target the user may not change is refused
 * and kept, and links are followed to the file they name. Leftovers of a killed write to the same
 * target are removed, while files that only look alike, and a file still locked by a write in
 * progress, stay. Failures of the system, failures the caller records and a device that stopped
 * short each leave the earlier file and their first reason.
 */
#include "replacement_file.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <iostream>

#include "full_folder.h"

namespace {

int ModeOf(const QString& path) {
  struct stat info {};
  // Permission and set-id bits, or -1 when stat fails; stat follows links, so a link reports the
  // file it names.
  return stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

TEST(WriteWholeFile, ReplacesAnEarlierFileWithOneForItsOwnerOnly) {
  FullFolder folder;  // with room: it is not made full here
  folder.put("report.rtf", "an earlier, longer report");
  // The earlier file is made 0644 so the check below shows its mode is not carried over.
  ASSERT_EQ(chmod(QFile::encodeName(folder.filePath("report.rtf")).constData(), 0644), 0);

  EXPECT_EQ(WriteWholeFile(folder.filePath("report.rtf"), "new"), QString());
  EXPECT_EQ(folder.read("report.rtf"), "new");
  EXPECT_EQ(ModeOf(folder.filePath("report.rtf")), 0600);
  // A target that did not exist gets the same mode.
  EXPECT_EQ(WriteWholeFile(folder.filePath("fresh.dat"), "fresh"), QString());
  EXPECT_EQ(ModeOf(folder.filePath("fresh.dat")), 0600);
  EXPECT_EQ(folder.entries(), QStringList({"fresh.dat", "report.rtf"})) << "no new file is left beside them";
}

// Every name in the folder, broken links included, in byte order.
QStringList Entries(const QString& folder) {
  // QDir::System lists broken links too, which the dangling-link case needs.
  QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
  names.sort();
  return names;
}

void Put(const QString& path, const QByteArray& bytes, int mode) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
  file.close();
  // The mode is set after writing, so a 0444 file still gets its bytes.
  ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
}

// Gives the file to another account; false where this process may not (not root).
bool GiveAway(const QString& path) { return chown(QFile::encodeName(path).constData(), geteuid() + 1000, gid_t(-1)) == 0; }

// 125 two-byte letters and ".rtf": 254 bytes, one short of the longest file name.
const QString kLongName = QString(125, QChar(0xE9)) + QStringLiteral(".rtf");

TEST(WriteWholeFile, ATargetTheUserMayNotChangeIsRefusedAndKept) {
  struct Case {
    const char* what;
    std::function<bool(const QString& folder)> make;  // false: cannot be set up here
    const char* written;                              // the name written to
    QString error;
    QByteArray content;  // of the file written to afterwards
    int mode;            // of the file written to afterwards
    QStringList entries;
  };
  // Compared with SystemReason's text rather than a fixed string, so the test holds in any locale.
  const QString denied = SystemReason(EACCES);
  const Case cases[] = {
      {"a write-protected file", [](const QString& d) { Put(d + "/r.rtf", "kept", 0444); return true; }, "r.rtf",
       denied, "kept", 0444, {"r.rtf"}},
      {"a write-protected file through a link",
       [](const QString& d) {
         Put(d + "/r.rtf", "kept", 0444);
         // The refusal is decided on the file the link names; both names stay.
         return QFile::link(d + "/r.rtf", d + "/link.rtf");
       },
       "link.rtf", denied, "kept", 0444, {"link.rtf", "r.rtf"}},
      {"a file of another account that only it may write",
       [](const QString& d) {
         Put(d + "/r.rtf", "kept", 0644);
         // GiveAway succeeds only where the process may change owners; elsewhere the case is
         // skipped.
         return GiveAway(d + "/r.rtf");
       },
       "r.rtf", denied, "kept", 0644, {"r.rtf"}},
      {"a file of another account that everyone may write",
       [](const QString& d) {
         // Writable by everyone, so not refused: the new file, this account's and 0600, takes its
         // place.
         Put(d + "/r.rtf", "earlier", 0666);
         return GiveAway(d + "/r.rtf");
       },
       "r.rtf", {}, "new", 0600, {"r.rtf"}},
      {"a link that names no file is replaced by the file",
       [](const QString& d) { return QFile::link(d + "/gone/r.rtf", d + "/r.rtf"); }, "r.rtf", {}, "new", 0600,
       {"r.rtf"}},
      {"a name of 254 bytes", [](const QString&) { return true; }, nullptr, {}, "new", 0600, {kLongName}},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    // A case that cannot be set up here is reported and skipped, not failed.
    if (!c.make(dir.path())) {
      std::cout << "not tried here: " << c.what << '\n';
      continue;
    }
    // For the 254-byte name the new file keeps 200 bytes of it (100 letters, cut between
    // characters): 1 + 200 + 1 + 6 = 208 bytes, where the whole name would need 262, over the
    // 255-byte limit.
    const QString target = dir.filePath(c.written ? QString::fromUtf8(c.written) : kLongName);
    EXPECT_EQ(WriteWholeFile(target, "new"), c.error) << c.what;
    QFile written(target);
    // Opened through the given name, so link cases read the file the link names.
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.what;
    EXPECT_EQ(written.readAll(), c.content) << c.what;
    EXPECT_EQ(ModeOf(target), c.mode) << c.what;
    // Also shows that no new file was left and, for the dangling link, that the link itself was
    // replaced by a file.
    EXPECT_EQ(Entries(dir.path()), c.entries) << c.what;
  }
}

// What a write killed before its end leaves beside the target: its new file,
// whole, under its own name.
QString KilledWriteLeftover(const QString& target, const QByteArray& bytes) {
  const QStringList before = Entries(QFileInfo(target).path());
  // The write runs in a child so it can die by SIGKILL: no destructor runs, the new file stays,
  // and the kernel drops its lock when the process ends.
  const pid_t child = fork();
  if (child == 0) {
    ReplacementFile file(target);
    file.write(bytes);
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  QStringList after = Entries(QFileInfo(target).path());
  for (const QString& name : before) after.removeOne(name);
  // Exactly one new name is the leftover; anything else gives an empty name, which the callers'
  // asserts reject.
  return after.size() == 1 ? after.front() : QString();
}

TEST(WriteWholeFile, TheNextWriteRemovesWhatAKilledWriteOfTheSameTargetLeftAndNothingElse) {
  QTemporaryDir dir;
  const QString target = dir.filePath("report.rtf");
  const QString leftover = KilledWriteLeftover(target, "a whole copy of the report");
  ASSERT_TRUE(leftover.startsWith(".report.rtf.")) << leftover.toStdString();
  EXPECT_EQ(ModeOf(dir.filePath(leftover)), 0600);
  const QString longLeftover = KilledWriteLeftover(dir.filePath(kLongName), "another copy");
  ASSERT_FALSE(longLeftover.isEmpty());

  struct Kept {
    const char* name;
    int mode;
  };
  // Each kept name fails one check the cleanup makes: six letters or digits after ".report.rtf.",
  // the leading dot, or mode 0600.
  const Kept kept[] = {
      {".report.rtf.Ab12C", 0600},     // one letter short
      {".report.rtf.Ab-2Cd", 0600},    // not a letter or digit
      {".report.rtf.Ab12Cde", 0600},   // one too many
      {".other.rtf.Ab12Cd", 0600},     // another target's
      {"report.rtf.Ab12Cd", 0600},     // not hidden
      {".report.rtf.Xy34Zw", 0644},    // not made by the writer
  };
  for (const Kept& k : kept) Put(dir.filePath(k.name), "not the writer's", k.mode);
  QStringList expected = {"report.rtf", longLeftover};
  for (const Kept& k : kept) expected << k.name;
  // Owned by another account only where GiveAway worked; otherwise it is this account's, has mode
  // 0600 and is removed like a leftover.
  Put(dir.filePath(".report.rtf.Ot56Hr"), "another account's", 0600);
  if (GiveAway(dir.filePath(".report.rtf.Ot56Hr"))) expected << ".report.rtf.Ot56Hr";
  // The link is kept because it is opened without following links, while the leftover it names is
  // removed, which is why that name is not expected.
  QFile::link(dir.filePath(leftover), dir.filePath(".report.rtf.Li78Nk"));
  expected << ".report.rtf.Li78Nk";
  // A write to the same target going on elsewhere keeps its new file.
  ReplacementFile inProgress(target);
  ASSERT_TRUE(inProgress.write("in progress"));
  expected << QFileInfo(inProgress.path()).fileName();

  EXPECT_EQ(WriteWholeFile(target, "new"), QString());
  expected.sort();
  // Only the leftover is gone; longLeftover has another prefix and stays.
  EXPECT_EQ(Entries(dir.path()), expected);
  // The write in progress still commits after another write replaced the target.
  EXPECT_TRUE(inProgress.commit(-1)) << inProgress.error().toStdString();
  // A write to the long name cuts its prefix the same way, so it finds and removes that leftover.
  EXPECT_EQ(WriteWholeFile(dir.filePath(kLongName), "new"), QString());
  EXPECT_FALSE(Entries(dir.path()).contains(longLeftover));
}

TEST(WriteWholeFile, SavingThroughALinkReplacesTheFileItNames) {
  QTemporaryDir dir;
  // The link is made before the file it names exists.
  QFile::link(dir.filePath("real.rtf"), dir.filePath("link.rtf"));
  QFile real(dir.filePath("real.rtf"));
  ASSERT_TRUE(real.open(QIODevice::WriteOnly));
  real.close();

  EXPECT_EQ(WriteWholeFile(dir.filePath("link.rtf"), "through the link"), QString());
  // The link stays a link; only the file it names was replaced.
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
  // Existing and new targets in the full folder fail with its reason; a path through a plain file
  // or a missing folder fails as the new file is made, with ENOTDIR or ENOENT.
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
  // A failed write unlinks its new file in the destructor.
  EXPECT_EQ(folder.entries(), QStringList({"blocker", "earlier.dat"})) << "no part of a new file is left";
}

TEST(ReplacementFile, AFailureTheCallerFoundKeepsTheTargetAndItsFirstReason) {
  QTemporaryDir dir;
  const QString target = dir.filePath("target.pdf");
  {
    ReplacementFile file(target);
    ASSERT_TRUE(file.write("part of it"));
    // Only the first reason is kept; the later one is dropped.
    file.fail("the printer reported an error");
    file.fail("a later reason");
    // commit() refuses without renaming, and leaving the scope removes the new file.
    EXPECT_FALSE(file.commit(-1));
    EXPECT_EQ(file.error(), "the printer reported an error");
  }
  // The target never came to exist and the folder is empty again.
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(ReplacementFile, ADeviceThatStoppedShortIsAskedItsReasonByWritingOn) {
  FullFolder folder;
  QString error;
  folder.whileFull([&] {
    ReplacementFile file(folder.filePath("out.pdf"));
    // No device wrote here; failAsDeviceStopped writes 64 KiB blocks at the file's end itself, and
    // when that write fails the system's reason replaces the fallback.
    file.failAsDeviceStopped("the file was not written whole");
    error = file.error();
  });
  EXPECT_EQ(error, folder.reason());

  QTemporaryDir dir;
  ReplacementFile spacious(dir.filePath("out.pdf"));
  // With room, up to 16 blocks (1 MiB) are written and synced without error, so the fallback
  // stands.
  spacious.failAsDeviceStopped("the file was not written whole");
  EXPECT_EQ(spacious.error(), "the file was not written whole");
}

}  // namespace
