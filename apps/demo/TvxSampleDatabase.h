#pragma once

#include <QString>
#include <QStringList>

namespace vx {

// The demo's order-entry database: a SQLite file made from the script compiled into the
// application, so the program needs no source tree to show something real.
class TvxSampleDatabase {
public:
  // The file used when none is given: sample.db in the per-user data folder.
  static QString DefaultPath();
  // The script compiled into the application.
  static QString Script();
  // The statements of a script: each ends with a semicolon at the end of a line.
  static QStringList SplitScript(const QString& script);

  // Makes sure path holds a database. An existing file is used as it is; otherwise the
  // script runs into a temporary file beside it, which is renamed into place only once
  // every statement succeeded, so a failed or interrupted run leaves no half-made
  // database. Returns an empty text on success, else what went wrong.
  static QString Ensure(const QString& path, const QString& script = Script());
};

} // namespace vx
