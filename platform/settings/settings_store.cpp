/*
 * Keeps string values in an INI file through QSettings. Each value sits under a three-level key
 * built by Key, and every save is written to disk at once.
 */
#include "settings_store.h"

#include <QSettings>
#include <QUrl>

namespace {

// QSettings reads "/" and "\" in a key as group separators, so each name is
// percent-encoded into one group level of its own.
QString Key(const QString& application, const QString& section, const QString& key) {
  // toPercentEncoding escapes both slash and backslash, so ("a/b", "c", "d") becomes a%2Fb/c/d
  // while ("a", "b/c", "d") becomes a/b%2Fc/d.
  auto encode = [](const QString& name) { return QString::fromLatin1(QUrl::toPercentEncoding(name)); };
  return encode(application) + '/' + encode(section) + '/' + encode(key);
}

}  // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "TORVA", "TORVA")) {}

SettingsStore::SettingsStore(const QString& file) : settings_(std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

void SettingsStore::save(const QString& application, const QString& section, const QString& key,
                         const QString& value) {
  settings_->setValue(Key(application, section, key), value);
  // sync after each save puts the value in the file at once, so another store on the same file
  // reads it.
  settings_->sync();
}

QString SettingsStore::load(const QString& application, const QString& section, const QString& key,
                            const QString& fallback) const {
  return settings_->value(Key(application, section, key), fallback).toString();
}

QString SettingsStore::fileName() const { return settings_->fileName(); }
