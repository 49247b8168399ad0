#pragma once

#include <QString>

#include <memory>

class QSettings;

// The per-user settings store: values saved by application name, section and
// key. Names may hold any characters (the application name is a file path).
class SettingsStore {
 public:
  // The store of the user who runs the program.
  SettingsStore();
  // A store kept in one INI file, for tests and tools.
  explicit SettingsStore(const QString& file);
  ~SettingsStore();

  void save(const QString& application, const QString& section, const QString& key, const QString& value);
  QString load(const QString& application, const QString& section, const QString& key,
               const QString& fallback = {}) const;

  // Where the values are kept.
  QString fileName() const;

 private:
  std::unique_ptr<QSettings> settings_;
};
