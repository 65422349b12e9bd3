#pragma once

// What the MariaDB server makes of a statement, prepared through its own PREPARE:
// shared by the tests that compare a statement with its rendering.

#include "VxTestSupport.h"

#include "metadata/db/TField.h"
#include "tests/connectivity/DbServers.h"

#include <QRegularExpression>

namespace vx::testdb {

inline void MYSQLExecute(TSQLConnection& connection, const QString& sql)
{
  connection.CreateDataSet()->PSExecuteStatement(sql, TParams());
}

// What the server made of a statement: its error (with the quoted excerpt of the
// text dropped, which differs between the two spellings), or its rows, each as
// its values joined by tabs.
struct Outcome {
  QString Error;
  QStringList Rows;
};

inline QString ErrorOf(const std::exception& e)
{
  static const QRegularExpression excerpt(QStringLiteral("near '.*|'[^']*' in '|at line \\d+"));
  QString text = QString::fromUtf8(e.what());
  return text.replace(excerpt, QString()).trimmed();
}

// Prepared through the server's PREPARE (the text passed as a string); run only
// when run is set (INTO OUTFILE would write on the server).
inline Outcome Prepared(TSQLConnection& connection, const QString& sql, bool run)
{
  Outcome o;
  QString text = sql.trimmed();
  if (text.endsWith(QLatin1Char(';')))
    text.chop(1);
  text.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("'"), QLatin1String("\\'"));
  try {
    MYSQLExecute(connection, QStringLiteral("prepare vx_s from '%1'").arg(text));
    if (run)
      for (auto dataSet = OpenQuery(connection, QStringLiteral("execute vx_s")); !dataSet->Eof();
           dataSet->Next()) {
        QStringList values;
        for (int i = 0; i < dataSet->FieldCount(); ++i) {
          const TField& f = dataSet->Fields(i);
          values << (f.IsNull() ? QStringLiteral("<null>") : f.AsString());
        }
        o.Rows << values.join(QLatin1Char('\t'));
      }
  } catch (const std::exception& e) {
    o.Error = ErrorOf(e);
    if (o.Error.isEmpty())
      o.Error = QStringLiteral("error");
  }
  return o;
}

} // namespace vx::testdb
