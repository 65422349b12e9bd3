#include "QueryModelFixture.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/base/TvxUiDispatcher.h"
#include "core/base/VxScopeGuard.h"
#include "core/parse/EvxSQLError.h"
#include "metadata/TvxMetadataContainer.h"
#include "model/builders/TvxBaseSQLVavezar.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"

namespace vx::test {
namespace {

// The engine's SQL property: text in, the engine's text out, sleep mode and the events.
class EngineSql : public QueryModelTest {
public:
  EngineSql()
  {
    Engine.SetUiDispatcher(&Dispatcher);
    Engine.OnSleep = [this](QObject*) { Log << "sleep"; };
    Engine.OnWake = [this](QObject*) { Log << "wake"; };
  }
  ~EngineSql() override { Engine.SetUiDispatcher(nullptr); }

  // The model holds nothing but one empty SELECT.
  bool ModelEmpty()
  {
    return Dader->UnionSubQueries().size() == 1 && Engine.SubQueries().size() == 1 &&
           IsSubDaderEmpty(Engine.GetResultDaderAST());
  }

  TvxManualUiDispatcher Dispatcher;
  QStringList Log;
};

TEST_F(EngineSql, TheEnginesOwnTextLoadsNothingAndRaisesNothing)
{
  struct Case {
    const char* Sql;
    const char* Expected;
  };
  const Case cases[] = {
      {"select a, b from t where a > 1 order by b", "Select a, b From t Where a > 1 Order By b"},
      {"select t1.a from t1 left join t2 on t1.k = t2.k",
       "Select t1.a From t1 Left Outer Join t2 On t1.k = t2.k"},
      {"select a from t union all (select b from u) order by 1",
       "Select a From t union All (Select b From u) Order By 1"},
      {"select q.x from (select x from t) q", "Select q.x From (Select x From t) q"},
      // Bound to the metadata: columns come out with their prefix.
      {"select b, m.c from m where b > 0", "Select m.b, m.c From m Where m.b > 0"},
  };
  TvxMetadataTable* m = Engine.MetadataContainer()->AddTable("m");
  m->Fields()->AddField("b");
  m->Fields()->AddField("c");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Sql);
    SQLUpdatedCount = 0;
    Engine.SetSql(c.Sql);
    EXPECT_EQ(SQLUpdatedCount, 1);
    const QString text = Engine.GetSql();
    EXPECT_EQ(text, c.Expected) << text.toStdString();
    TvxUnionSubDader* first = Dader->FirstSelect();
    TvxSubDader* active = Engine.ActiveSubquery();
    Engine.SetSql(text);
    EXPECT_EQ(SQLUpdatedCount, 1);
    // Nothing was reloaded: the same model objects, the same active query.
    EXPECT_EQ(Dader->FirstSelect(), first);
    EXPECT_EQ(Engine.ActiveSubquery(), active);
    EXPECT_EQ(Engine.GetSql(), text);
  }
}

// A one-part column the model first left unbound, beside a source whose fields are not
// known, while its own text names the column of one datasource: the text, the plain-text
// builder (which renders the rebound result tree) and the text read back must agree.
TEST_F(EngineSql, ItsTextReadsTheColumnsAsTheModelHoldsThem)
{
  struct Case {
    const char* Sql;
    const char* Expected;
  };
  const Case cases[] = {
      // The lone nested group is dissolved with its items in their order: e still comes
      // after c, and city stays unbound as the text reads it.
      {"select c.nm from (t cross join customers as c inner join e on e.y = t.x) where city = 1",
       "Select c.nm From t Cross Join customers As c Inner Join e On e.y = t.x Where city = 1"},
      // The derived table is written in its empty form, which has a field.
      {"select city from customers c cross join (select * where 1 = 1) d",
       "Select c.city From customers c Cross Join (Select Null) d"},
      // Written as loaded: e may hold city, and keeps it unbound.
      {"select c.nm from t cross join customers as c inner join e on e.y = t.x where city = 1",
       "Select c.nm From t Cross Join customers As c Inner Join e On e.y = t.x Where city = 1"},
  };
  TvxMetadataTable* customers = Engine.MetadataContainer()->AddTable("customers");
  customers->Fields()->AddField("city");
  customers->Fields()->AddField("nm");
  TvxSQLVavezarPlainText builder;
  builder.SetRightMargin(0);
  builder.SetDaderVavezar(&Engine);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Sql);
    Engine.SetSql(c.Sql);
    const QString text = Engine.GetSql();
    EXPECT_EQ(text, c.Expected);
    EXPECT_EQ(builder.GetSql().simplified().toLower(), text.toLower());
    Engine.SetSql(text);
    EXPECT_EQ(Engine.GetSql(), text);
  }
}

TEST_F(EngineSql, AnEmptyQueryReadsAsEmptyText)
{
  for (const char* text : {"", "   \n", "select *"}) {
    SCOPED_TRACE(text);
    Engine.SetSql("select a from t");
    Engine.SetSql(text);
    EXPECT_EQ(Engine.GetSql(), "");
    EXPECT_TRUE(ModelEmpty());
  }
  // An empty engine given empty text loads nothing.
  SQLUpdatedCount = 0;
  Engine.SetSql("");
  EXPECT_EQ(SQLUpdatedCount, 0);
}

TEST_F(EngineSql, OrderByOfASingleSelectMovesIntoIt)
{
  Engine.SetSql("select a from t order by a");
  TSQLSelectStatement* tree = Engine.GetResultDaderAST();
  ASSERT_EQ(tree->GetCount(), 1);
  EXPECT_FALSE(tree->OrderBy());
  EXPECT_TRUE(tree->FirstUnionSubDader()->OrderBy());
  Engine.SetSql("select a from t union select b from u order by 1");
  tree = Engine.GetResultDaderAST();
  EXPECT_TRUE(tree->OrderBy());
  EXPECT_FALSE(tree->FirstUnionSubDader()->OrderBy());
  EXPECT_EQ(Engine.GetSql(), "Select a From t union Select b From u Order By 1");
}

TEST_F(EngineSql, OtherStatementsPutTheEngineToSleepKeepingTheirText)
{
  Engine.SetSql("select a from t");
  SQLUpdatedCount = 0;
  const QString update = "update t set a = 1 where b = 2";
  Engine.SetSql(update);
  EXPECT_TRUE(Engine.SleepMode());
  EXPECT_EQ(Engine.GetSql(), update);
  EXPECT_EQ(Engine.GetActivePartSQL(vxqpDader), update);
  EXPECT_TRUE(ModelEmpty());
  EXPECT_EQ(SQLUpdatedCount, 1);
  EXPECT_EQ(Log.join(","), "sleep");

  // The same text again changes nothing.
  Engine.SetSql(update);
  EXPECT_EQ(SQLUpdatedCount, 1);
  EXPECT_EQ(Log.join(","), "sleep");

  // Another statement is kept in its place; a SELECT wakes the engine.
  Engine.SetSql("delete from t");
  EXPECT_EQ(Engine.GetSql(), "delete from t");
  EXPECT_EQ(SQLUpdatedCount, 2);
  Engine.SetSql("select b from u");
  EXPECT_FALSE(Engine.SleepMode());
  EXPECT_EQ(Engine.GetSql(), "Select b From u");
  EXPECT_EQ(Log.join(","), "sleep,wake");
  EXPECT_EQ(Engine.SleepModeText(), "");

  // Empty text wakes it too.
  Engine.SetSql(update);
  Engine.SetSql("");
  EXPECT_FALSE(Engine.SleepMode());
  EXPECT_EQ(Engine.GetSql(), "");
}

TEST_F(EngineSql, WithoutSleepModeOtherStatementsAreParseErrors)
{
  Engine.SetAllowSleepMode(false);
  Engine.SetSql("select a from t");
  EXPECT_THROW(Engine.SetSql("update t set a = 1"), EvxSQLError);
  EXPECT_FALSE(Engine.SleepMode());
  EXPECT_EQ(Engine.GetSql(), "Select a From t");
}

TEST_F(EngineSql, AUserChangeWhileSleepingWakesOnlyWhenTheApplicationAllows)
{
  const QString update = "update t set a = 1";
  Engine.SetSql(update);
  int asked = 0;
  bool answer = false;
  Engine.OnWakeDader = [&](QObject*, bool& allow) {
    ++asked;
    allow = answer;
  };

  // Refused: the change is undone after the current call, silently.
  Dader->FirstSelect()->SetSql("select a from t");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Engine.GetSql(), update);
  EXPECT_EQ(Dispatcher.Drain(), 1);
  EXPECT_TRUE(ModelEmpty());
  EXPECT_TRUE(Engine.SleepMode());
  EXPECT_EQ(Engine.GetSql(), update);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Log.join(","), "sleep");

  // Allowed: the engine wakes and its SQL is the designed query.
  answer = true;
  Dader->FirstSelect()->SetSql("select a from t");
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(Engine.SleepMode());
  EXPECT_EQ(Engine.GetSql(), "Select a From t");
  EXPECT_EQ(Log.join(","), "sleep,wake");
  EXPECT_EQ(Dispatcher.Drain(), 0);
}

TEST_F(EngineSql, ParseErrorsRaiseOrReachOnSQLErrorAndLeaveTheModel)
{
  Engine.SetSql("select a from t");
  SQLUpdatedCount = 0;
  EXPECT_THROW(Engine.SetSql("select from where"), EvxSQLError);
  QStringList errors;
  Engine.OnSQLError = [&](QObject*, const QString& sql, const QString&, const QString& token,
                          const TvxPos& pos) {
    errors << sql + "|" + token + "|" + QString::number(pos.Column);
  };
  Engine.SetSql("select a b c from t");
  EXPECT_EQ(errors, QStringList{"select a b c from t|c|12"}) << errors.join(";").toStdString();
  EXPECT_EQ(Engine.GetSql(), "Select a From t");
  EXPECT_EQ(SQLUpdatedCount, 0);
}

TEST_F(EngineSql, UnknownObjectsAreErrorsWhenAskedFor)
{
  // A dialect with common table expressions.
  TvxPGSQLSyntaxProvider pg;
  Engine.SetSyntaxProvider(&pg);
  ScopeExit restore([&] { Engine.SetSyntaxProvider(&Provider); });
  Engine.MetadataContainer()->AddTable("known")->Fields()->AddField("a");
  Engine.SetParsingErrorOnUnknownObjects(true);
  struct Case {
    const char* Sql;
    const char* Token; // empty when the statement loads
  };
  const Case cases[] = {
      {"select a from t", "t"},
      {"select a from known, s.other o", "s.other"},
      {"select a from known where a in (select b from hidden)", "hidden"},
      {"with c as (select a from known) select a from c", ""},
      {"select x from (select a as x from known) q", ""},
      {"select a from known", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Sql);
    if (*c.Token) {
      try {
        Engine.SetSql(c.Sql);
        ADD_FAILURE() << "loaded";
      } catch (const EvxSQLError& e) {
        EXPECT_EQ(e.ErrorToken(), c.Token);
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Unknown object name: \"%1\"").arg(c.Token)))
            << e.Message().toStdString();
      }
    } else
      EXPECT_NO_THROW(Engine.SetSql(c.Sql));
  }
  // Through OnSQLError the load is dropped the same way.
  Engine.SetSql("select a from known");
  QString token;
  Engine.OnSQLError = [&](QObject*, const QString&, const QString&, const QString& t, const TvxPos&) {
    token = t;
  };
  Engine.SetSql("select a from t");
  EXPECT_EQ(token, "t");
  EXPECT_EQ(Engine.GetSql(), "Select known.a From known");
  // Off, unknown objects load.
  Engine.SetParsingErrorOnUnknownObjects(false);
  Engine.SetSql("select a from t");
  EXPECT_EQ(Engine.GetSql(), "Select a From t");
}

TEST_F(EngineSql, ANewDialectIsAChangeOfTheQuery)
{
  Engine.SetSql("select a from t");
  Engine.GetDaderStatistics();
  SQLUpdatedCount = 0;
  TvxPGSQLSyntaxProvider pg;
  Engine.SetSyntaxProvider(&pg);
  ScopeExit restore([&] { Engine.SetSyntaxProvider(&Provider); });
  EXPECT_EQ(SQLUpdatedCount, 1);
  EXPECT_FALSE(Engine.IsResultDaderASTGenerated());
}

TEST_F(EngineSql, ABatchDeliversOneUpdateAtItsEnd)
{
  Engine.SetSql("select a from t union select b from u");
  SQLUpdatedCount = 0;
  Engine.BeginUpdate();
  Dader->FirstSelect()->SetSql("select c from t");
  Dader->UnionSubQueries().back()->SetSql("select d from u");
  EXPECT_EQ(SQLUpdatedCount, 0);
  EXPECT_TRUE(Engine.IsUpdating());
  Engine.EndUpdate();
  EXPECT_EQ(SQLUpdatedCount, 1);
  EXPECT_EQ(Engine.GetSql(), "Select c From t union Select d From u");
}

TEST_F(EngineSql, TheActiveQueryFallsBackToTheMainQuery)
{
  QStringList events;
  Engine.OnActiveSubDaderChanging = [&](QObject*, TvxSubDader* s, bool& allow) {
    events << "changing " + s->GetCaption();
    allow = false;
  };
  Engine.OnActiveSubDaderChanged = [&](QObject*, TvxSubDader* previous) {
    events << "changed from " + previous->GetCaption();
  };
  Engine.SetSql("select q.x from (select x from t) q");
  ASSERT_EQ(Engine.SubQueries().size(), 2u);
  TvxSubDader* derived = Engine.SubQueries()[1];
  events.clear();

  // A refusal keeps the main query.
  Engine.SetActiveSubquery(derived);
  EXPECT_EQ(Engine.ActiveSubquery(), Dader);
  EXPECT_EQ(events.join(", "), "changing q");

  Engine.OnActiveSubDaderChanging = nullptr;
  Engine.SetActiveSubquery(derived);
  EXPECT_EQ(Engine.ActiveSubquery(), derived);
  EXPECT_EQ(Engine.GetActivePartSQL(vxqpSubDader), "Select x From t");
  EXPECT_EQ(Engine.GetParentSubQueries(derived), (std::vector<TvxSubDader*>{Dader, derived}));

  // Reloading frees the derived table: the main query is active again.
  events.clear();
  Engine.SetSql("select a from t");
  EXPECT_EQ(Engine.ActiveSubquery(), Dader);
  EXPECT_EQ(events.join(", "), "changed from q");
}

} // namespace
} // namespace vx::test
