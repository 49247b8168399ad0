/*
 * Checks that values outlive the store that saved them, stay apart when names contain separators,
 * and that the default store writes under the user's configuration folder.
 */
#include "settings_store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SettingsStore, KeepsValuesApartByApplicationSectionAndKey) {
  QTemporaryDir dir;
  const QString file = dir.filePath("settings.ini");
  // An application name with slashes in it, as real program paths have.
  const QString program = "/opt/torva/bin/TORVA.INI";
  {
    SettingsStore store(file);
    store.save(program, "General", "DateFormat", "2");
    store.save("/other/place/TORVA.INI", "General", "DateFormat", "1");
    store.save(program, "Other", "DateFormat", "0");
  }
  // The first store is destroyed at the closing brace, so these loads read what was written to the
  // file.
  SettingsStore again(file);  // saved values outlive the store
  EXPECT_EQ(again.load(program, "General", "DateFormat"), "2");
  EXPECT_EQ(again.load("/other/place/TORVA.INI", "General", "DateFormat"), "1");
  EXPECT_EQ(again.load(program, "Other", "DateFormat"), "0");
  // An unsaved key returns the given fallback.
  EXPECT_EQ(again.load(program, "General", "Missing", "none"), "none");
}

TEST(SettingsStore, NamesWithSeparatorsDoNotRunIntoEachOther) {
  QTemporaryDir dir;
  SettingsStore store(dir.filePath("settings.ini"));
  // Each pair of names would give the same unencoded key, a/b/c/d.
  store.save("a/b", "c", "d", "first");
  store.save("a", "b/c", "d", "second");
  store.save("C:\\TORVA\\TORVA.INI", "General", "DateFormat", "third");
  EXPECT_EQ(store.load("a/b", "c", "d"), "first");
  EXPECT_EQ(store.load("a", "b/c", "d"), "second");
  EXPECT_EQ(store.load("C:\\TORVA\\TORVA.INI", "General", "DateFormat"), "third");
}

TEST(SettingsStore, UserStoreLivesInTheUsersConfigurationFolder) {
  QTemporaryDir home;
  // QSettings looks for the user's configuration folder under XDG_CONFIG_HOME, so the variable is
  // set before the store is made.
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  SettingsStore store;
  store.save("/opt/torva/TORVA.INI", "General", "DateFormat", "1");
  EXPECT_TRUE(store.fileName().startsWith(home.path())) << store.fileName().toStdString();
  // A second, fresh store reads the value back from the same file.
  EXPECT_EQ(SettingsStore().load("/opt/torva/TORVA.INI", "General", "DateFormat"), "1");
}

}  // namespace
