#pragma once

#include <QString>

#include <memory>

class MainWindow;
class SingleInstanceLock;
class SplashWindow;

// One run of the program, from start-up to shut-down.
class Program {
 public:
  // `programFolder` holds the program, its library, norm folders, help topics
  // and the case database.
  explicit Program(const QString& programFolder);
  ~Program();

  // Start-up, in this order: refuse a second copy, splash window, paths,
  // scoring library and both norm sets, case database, main window (hidden),
  // notice, the administrator's first password when none is set, login, then
  // the main window on a new unsaved case. False when the program ends during
  // start-up; the reason has been shown and nothing is left open.
  bool start();

  MainWindow* mainWindow() const { return mainWindow_.get(); }

  // Runs the event loop of a started program until it ends, and answers the
  // exit code. Told to end by the system (SIGTERM, SIGHUP, SIGINT), it shuts
  // down as File > Exit does, every screen saving; when the desktop session
  // ends, the screen in front first stores what it shows.
  int run();

 private:
  bool refuseSecondCopy();
  void setPaths();
  bool bindLibrary();
  bool loadNorms();
  bool openCaseDatabase();
  bool greetAndLogIn();
  void end();

  QString folder_;
  std::unique_ptr<SingleInstanceLock> lock_;
  std::unique_ptr<SplashWindow> splash_;
  std::unique_ptr<MainWindow> mainWindow_;
};

// The folder path with a "/" at its end.
QString WithTrailingSlash(const QString& folder);
