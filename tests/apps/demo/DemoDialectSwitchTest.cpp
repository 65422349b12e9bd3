// Changing the dialect of the SQL text in the demo: the query survives a dialect that
// cannot read its text, a dialect that cannot express it says so first, and the
// connection's metadata stays whatever dialect the text is written in.
#include "VxTestSupport.h"

#include "DemoWindowFixture.h"

#include "core/providers/TvxBaseSyntaxProvider.h"
#include "designer/links/TvxLinkLayer.h"
#include "designer/pane/TVorlexDatasourceFieldsList.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"

#include <QLabel>
#include <QStatusBar>

namespace vx {
namespace {

const QString SQLite = QStringLiteral("TvxSQLiteSyntaxProvider");
const QString SQL89 = QStringLiteral("TvxSQL89SyntaxProvider");

QString EngineDialect(DaderEngine& engine)
{
  return engine.SyntaxProvider()->ClassName();
}

TEST_F(DemoWindowTest, ADialectThatCannotReadTheTextLeavesTheQueryAsItWas)
{
  TypeAndApply(
      QStringLiteral("SELECT c.ID, o.Amount FROM Customers c LEFT JOIN Orders o ON o.CustomerID = c.ID"));
  ASSERT_TRUE(Window.SqlMessage()->text().isEmpty()) << Window.SqlMessage()->text().toStdString();
  const QString query = Sql();
  ASSERT_TRUE(query.contains(QLatin1String("Left Join"), Qt::CaseInsensitive)) << query.toStdString();
  const QString text = Text();

  // SQL-89 writes no outer join: the user is told before anything changes, and can stay.
  QString question;
  AnswerNextMessageBox(QStringLiteral("Stay with SQLite"), &question);
  ChooseDialect(SQL89);
  EXPECT_TRUE(
      question.contains(QLatin1String("SQL-89 cannot express what the query holds: the outer join of c "
                                      "and o becomes an inner join.")))
      << question.toStdString();
  EXPECT_EQ(Window.DialectBox()->currentData().toString(), SQLite);
  EXPECT_EQ(Window.SyntaxProvider()->ClassName(), SQLite);
  EXPECT_EQ(Sql(), query);
  EXPECT_EQ(Text(), text);

  // Switching anyway: the text does not read in SQL-89, so the diagram keeps the last
  // query, in its dialect, and says so.
  AnswerNextMessageBox(QStringLiteral("Switch to SQL-89"));
  ChooseDialect(SQL89);
  EXPECT_EQ(Window.SyntaxProvider()->ClassName(), SQL89);
  EXPECT_TRUE(Window.DialectPending());
  EXPECT_EQ(EngineDialect(Engine()), SQLite);
  EXPECT_EQ(Sql(), query);
  EXPECT_EQ(Text(), text);
  EXPECT_TRUE(Window.OutOfStepNote()->isVisible());
  EXPECT_FALSE(Window.SqlMessage()->text().isEmpty());
  // Applying the same text again in SQL-89 changes nothing either.
  QTest::mouseClick(Window.ApplyButton(), Qt::LeftButton);
  EXPECT_EQ(Sql(), query);

  // Back to SQLite: the outer join and the text are as they were.
  ChooseDialect(SQLite);
  EXPECT_FALSE(Window.DialectPending());
  EXPECT_EQ(EngineDialect(Engine()), SQLite);
  EXPECT_EQ(Sql(), query);
  EXPECT_EQ(Text(), text);
  EXPECT_FALSE(Window.OutOfStepNote()->isVisible());
  EXPECT_TRUE(Window.SqlMessage()->text().isEmpty());
}

TEST_F(DemoWindowTest, InnerJoinsComeBackAsJoinsAndTextThatReadsInTheNewDialectSwitchesAtOnce)
{
  const QString query = Sql();
  // Inner joins are no loss in SQL-89: no question; the JOIN text does not read there.
  ChooseDialect(SQL89);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(Window.DialectPending());
  EXPECT_EQ(Sql(), query);
  ChooseDialect(SQLite);
  EXPECT_EQ(Sql(), query);
  EXPECT_TRUE(Sql().contains(QLatin1String("Inner Join")));

  // Text written for SQL-89 takes the switch through: the designer then holds SQL-89.
  ChooseDialect(SQL89);
  TypeAndApply(QStringLiteral("SELECT Customers.Name, Orders.Amount FROM Customers, Orders WHERE "
                              "Orders.CustomerID = Customers.ID"));
  EXPECT_TRUE(Window.SqlMessage()->text().isEmpty()) << Window.SqlMessage()->text().toStdString();
  EXPECT_FALSE(Window.DialectPending());
  EXPECT_EQ(EngineDialect(Engine()), SQL89);
  EXPECT_EQ(Windows().size(), 2);

  // A dialect that reads the text takes it as it stands, the formatted text, with the
  // pane's undo history kept.
  ChooseDialect(SQLite);
  const QString formatted = Text();
  ChooseDialect(QStringLiteral("TvxPGSQLSyntaxProvider"));
  EXPECT_FALSE(Window.DialectPending());
  EXPECT_EQ(EngineDialect(Engine()), "TvxPGSQLSyntaxProvider");
  EXPECT_EQ(Text(), formatted);
  EXPECT_TRUE(Window.SqlEdit()->document()->isUndoAvailable());
}

TEST_F(DemoWindowTest, TheDialectBoxShowsReadableNames)
{
  QStringList titles;
  for (int i = 0; i < Window.DialectBox()->count(); ++i)
    titles << Window.DialectBox()->itemText(i);
  for (const char* title : {"InterBase", "PostgreSQL", "SQL Server", "SQL Server Compact", "SQL-89", "SQL-92",
                            "SQL:2003", "SQLite", "MySQL", "Access", "Firebird"})
    EXPECT_TRUE(titles.contains(QLatin1String(title))) << title << " in " << titles.join(u", ").toStdString();
  for (const char* code : {"IB", "PGSQL", "MSSQL", "MSSQLCE", "MSAccess", "MYSQL"})
    EXPECT_FALSE(titles.contains(QLatin1String(code))) << code;
}

// The ten dialects whose catalogue queries the SQLite file does not know.
class DemoDialectMetadata : public DemoWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DemoDialectMetadata, TheConnectionsMetadataStaysWhenOnlyTheDialectChanges)
{
  const QString status = Window.statusBar()->currentMessage();
  const auto relations = Engine().MetadataContainer()->GetRelations().size();
  ASSERT_GT(relations, 0u);
  for (const QString& dialect : {QString::fromLatin1(GetParam()), SQLite}) {
    SCOPED_TRACE(dialect.toStdString());
    ChooseDialect(dialect);
    EXPECT_EQ(Window.SyntaxProvider()->ClassName(), dialect);
    EXPECT_EQ(Window.statusBar()->currentMessage(), status);
    EXPECT_EQ(Engine().MetadataContainer()->GetRelations().size(), relations);
    ASSERT_EQ(Windows().size(), 3);
    for (TVorlexDataSourceControl* window : Windows()) {
      TVorlexDatasourceFieldsList* list = window->FieldsList();
      ASSERT_GT(list->count(), 3) << window->GetCaption().toStdString() << " shows its fields";
      bool key = false;
      for (int i = 0; i < list->count(); ++i)
        if (const TvxMetadataField* field = list->Field(i)) {
          key = key || field->PrimaryKey();
          EXPECT_NE(field->FieldType(), TFieldType::ftUnknown) << list->ItemText(i).toStdString();
        }
      EXPECT_TRUE(key) << window->GetCaption().toStdString() << " shows its key";
    }
    const auto layers = Window.findChildren<TvxLinkLayer*>();
    ASSERT_EQ(layers.size(), 1);
    EXPECT_EQ(layers.front()->Lines().size(), 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(Dialects, DemoDialectMetadata,
                         ::testing::Values("TvxMSSQLSyntaxProvider", "TvxMSSQLCESyntaxProvider",
                                           "TvxPGSQLSyntaxProvider", "TvxOracleSyntaxProvider",
                                           "TvxFirebirdSyntaxProvider", "TvxDB2SyntaxProvider",
                                           "TvxSybaseSyntaxProvider", "TvxTeradataSyntaxProvider",
                                           "TvxAdvantageSyntaxProvider", "TvxMSAccessSyntaxProvider"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           QString name = QLatin1String(info.param);
                           return name.mid(3, name.size() - 3 - 14).toStdString();
                         });

} // namespace
} // namespace vx
