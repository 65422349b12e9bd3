/*
 * Builds a SQLite database from an SQL script and puts it at a given path. The script is split
 * into single statements, which run in order on a temporary file in the target's folder; a rename
 * then gives that file its final name. Errors travel back as texts, an empty one meaning success,
 * and the first failure ends the work. An existing file is accepted without being opened or
 * checked.
 */
#include "apps/demo/TvxSampleDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUuid>

namespace vx {

QString TvxSampleDatabase::DefaultPath()
{
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(QStringLiteral("sample.db"));
}

QString TvxSampleDatabase::Script()
{
  QFile file(QStringLiteral(":/vx/sample/orderentry.sql"));
  // An unreadable resource yields an empty script, which RunScript later reports as an error.
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(file.readAll());
}

QStringList TvxSampleDatabase::SplitScript(const QString& script)
{
  // A semicolon inside a line does not split: "A; B;\nC;" gives "A; B" and "C". Text after the
  // last matching semicolon is not returned.
  static const QRegularExpression end(QStringLiteral(";[ \\t]*\\r?(\\n|$)"));
  QStringList statements;
  qsizetype from = 0;
  for (auto it = end.globalMatch(script); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    // The semicolon stays out: a driver runs one statement per call.
    const QString statement = script.mid(from, match.capturedStart() - from).trimmed();
    if (!statement.isEmpty())
      statements << statement;
    from = match.capturedEnd();
  }
  return statements;
}

namespace {

// Runs the script on a fresh SQLite file; an empty text on success.
QString RunScript(const QString& file, const QString& script)
{
  const QStringList statements = TvxSampleDatabase::SplitScript(script);
  if (statements.isEmpty())
    return QStringLiteral("the sample database script is empty");
  // Adding a connection under a name already in use would replace that one, hence the unique name.
  const QString name = QStringLiteral("vx-sample-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  QString error;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    if (!db.open()) {
      error = db.lastError().text();
    } else {
      QSqlQuery query(db);
      for (const QString& statement : statements)
        if (!query.exec(statement)) {
          error = query.lastError().text() + QStringLiteral(" in: ") + statement.left(80);
          break;
        }
      query.finish();
      db.close();
    }
  }
  // The inner block has destroyed db and query by now; Qt requires that before a connection is
  // removed.
  QSqlDatabase::removeDatabase(name);
  return error;
}

} // namespace

QString TvxSampleDatabase::Ensure(const QString& path, const QString& script)
{
  const QFileInfo target(path);
  if (target.exists())
    return target.isFile() ? QString() : path + QStringLiteral(" is not a file");
  if (!QDir().mkpath(target.absolutePath()))
    return QStringLiteral("cannot create the folder ") + target.absolutePath();

  QTemporaryFile temporary(target.absoluteFilePath() + QStringLiteral(".partial-XXXXXX"));
  if (!temporary.open())
    return QStringLiteral("cannot create a file in ") + target.absolutePath() + QStringLiteral(": ") +
           temporary.errorString();
  // Closing keeps the file and its name, so SQLite can open it by that name.
  temporary.close();
  if (const QString error = RunScript(temporary.fileName(), script); !error.isEmpty())
    return QStringLiteral("cannot create the sample database: ") + error;
  // QFile::rename never replaces a file: another instance that got there first wins, and
  // the temporary file goes when it goes out of scope.
  if (!QFile::rename(temporary.fileName(), target.absoluteFilePath()) && !target.exists())
    return QStringLiteral("cannot move the sample database to ") + path;
  return {};
}

} // namespace vx
