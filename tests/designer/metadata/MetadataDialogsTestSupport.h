#pragma once

#include "connectivity/dbexpress/TSQLConnection.h"
#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/db/TDataSet.h"

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// The GUI test main prints strings readably.
void PrintTo(const QString& s, std::ostream* os);

namespace vx::test {

// SQLite as the dialect, with switches a real server cannot be asked for: no
// databases, a relation query that fails, and tables named sys_* flagged as system.
class TTestSQLiteProvider : public TvxSQLiteSyntaxProvider {
public:
  bool Databases = true;
  bool FailRelations = false;

  bool IsSupportDatabases() const override { return Databases; }
  void LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                           const TSQLQualifiedName* database) override
  {
    TvxSQLiteSyntaxProvider::LoadMetadataObjects(context, connection, container, filter, database);
    for (int i = 0; i < container->Count(); ++i)
      if (container->Items(i)->NameStrNotQuoted().startsWith(QLatin1String("sys_")))
        container->Items(i)->SetSystem(true);
  }
  void LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                             const TSQLQualifiedName* database) override
  {
    if (FailRelations)
      throw EVorlexError(QStringLiteral("no such table: pragma_foreign_key_list"));
    TvxSQLiteSyntaxProvider::LoadMetadataRelations(context, connection, container, filter, database);
  }
};

// A small SQLite database file: two related tables, a view and a "system" table.
class SQLiteFixture {
public:
  SQLiteFixture()
  {
    Connection.SetDriverName(QStringLiteral("QSQLITE"));
    Connection.SetParam(QStringLiteral("Database"), Path());
    Connection.Open();
    for (const char* sql : {"create table customers (id integer primary key, name text)",
                            "create table orders (id integer primary key, customer_id integer references "
                            "customers (id), amount real)",
                            "create view big_orders as select id, amount from orders where amount > 100",
                            "create table sys_config (k text, v text)"})
      Connection.CreateDataSet()->PSExecuteStatement(QString::fromLatin1(sql), TParams());
  }
  QString Path() const { return Dir.filePath(QStringLiteral("fixture.db")); }

  QTemporaryDir Dir;
  TSQLConnection Connection;
};

inline void Click(QAbstractButton* button)
{
  // Layouts of a page just shown settle before the click lands.
  QCoreApplication::processEvents();
  ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
  // Near the left edge: check boxes and radio buttons react on their box and text only.
  QTest::mouseClick(button, Qt::LeftButton, {},
                    QPoint(std::min(10, button->width() / 2), button->height() / 2));
}

// Saves what a test shows when VX_TEST_SCREENSHOTS names a folder.
inline void Screenshot(QWidget& widget, const QString& name)
{
  const QString folder = qEnvironmentVariable("VX_TEST_SCREENSHOTS");
  if (!folder.isEmpty())
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace vx::test
