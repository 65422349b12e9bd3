/*
 * Checks the InterBase provider without a server: statement text is parsed, handed to the provider
 * or examined through its extender nodes, and rendered back to text that is compared with
 * literals. Row limits pass through two opposite calls, GetDaderLimits, which reads a ROWS clause
 * as an offset and a count, and TransformDaderLimits, which writes such a pair into a new
 * statement. The fields query runs on a scripted connection that expects the exact SQL and
 * parameter. The fixture's checker supplies the context that the fields test fills and must empty
 * again.
 */
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/interbase/IBTokens.h"
#include "dialects/interbase/TIBSQLSelectStatementExtender.h"
#include "dialects/interbase/TvxIBSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/db/TScriptedConnection.h"
#include "core/providers/TvxBaseMetadataProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

class InterbaseProvider : public ::testing::Test {
protected:
  std::unique_ptr<TSQLSelectStatement> Parse(const char* text)
  {
    return checker.Parse(QString::fromUtf8(text));
  }
  // Folding runs of whitespace keeps the expected texts independent of the line breaks and indents
  // the renderer puts in. Blanks inside string literals are folded too, so a case cannot test
  // those through this helper.
  QString Render(TastNode* node) { return checker.Render(node).simplified(); }

  // The provider stands before the checker because members are built in this order and destroyed
  // in reverse: the address given to the checker stays valid for the checker's whole life.
  TvxIBSyntaxProvider provider;
  TvxStatementChecker checker{&provider};
};

// When result is false, offset and count are both expected to be empty.
struct ReadCase {
  const char* text;
  bool result;
  const char* offset;
  const char* count;
};

// ROWS a TO b returns rows a through b, counted from 1.
TEST_F(InterbaseProvider, RowsReadAsOffsetAndCount)
{
  // ROWS 6 TO 10 skips 6 - 1 = 5 rows and returns 10 - 6 + 1 = 5. BY is read like TO, so 2 BY 3
  // gives offset 1 and count 2. Parameters cannot be computed and stay as bracketed expressions,
  // except in the form "o + 1 TO o + c", which gives back o and c themselves. A lone ROWS 10 has
  // an empty offset, not "0".
  const ReadCase cases[] = {
      {"SELECT a FROM t ROWS 10", true, "", "10"},
      {"SELECT a FROM t ROWS 1 TO 10", true, "0", "10"},
      {"SELECT a FROM t ROWS 6 TO 10 WITH TIES", true, "5", "5"},
      {"SELECT a FROM t ROWS 2 BY 3", true, "1", "2"},
      {"SELECT a FROM t ROWS 20 + 1 TO 20 + 10", true, "20", "10"},
      {"SELECT a FROM t ROWS :o + 1 TO :o + :c", true, ":o", ":c"},
      {"SELECT a FROM t ROWS :a TO :b", true, "(:a) - 1", "(:b) - (:a) + 1"},
      {"SELECT a FROM t UNION SELECT b FROM u ORDER BY 1 ROWS 3 TO 4", true, "2", "2"},
      {"SELECT a FROM t ROWS 10 PERCENT", false, "", ""},
      {"SELECT a FROM t FOR UPDATE", false, "", ""},
      {"SELECT a FROM t", false, "", ""},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto s = Parse(c.text);
    // Both strings start with a value no case expects, so a call that returns false without
    // emptying them fails the test.
    QString offset = QStringLiteral("x"), count = QStringLiteral("x");
    EXPECT_EQ(provider.GetDaderLimits(s.get(), offset, count), c.result);
    EXPECT_EQ(offset, QString::fromUtf8(c.offset));
    EXPECT_EQ(count, QString::fromUtf8(c.count));
  }
  QString offset, count;
  EXPECT_FALSE(provider.GetDaderLimits(nullptr, offset, count));
}

// An empty offset means no rows are skipped, an empty count means no upper limit, and with both
// empty an existing ROWS clause is removed.
struct TransformCase {
  const char* text;
  const char* offset;
  const char* count;
  const char* expected;
};

TEST_F(InterbaseProvider, TransformWritesRowsAfterOrderByAndBeforeForUpdate)
{
  // Offset 20 and count 10 become ROWS 20 + 1 TO 20 + 10, that is rows 21 to 30; the sums are
  // written out, not computed, so the same form works for parameters. A count without an offset
  // needs only ROWS 3. An offset without a count still needs an upper bound after TO, and gets the
  // largest signed 64-bit integer. An existing ROWS clause is replaced, not combined with the new
  // limits.
  const TransformCase cases[] = {
      {"SELECT a FROM t ORDER BY a", "20", "10", "Select a From t Order By a Rows 20 + 1 To 20 + 10"},
      {"SELECT a FROM t ROWS 5 FOR UPDATE", "0", "3", "Select a From t Rows 0 + 1 To 0 + 3 FOR UPDATE"},
      {"SELECT a FROM t ROWS 5", "", "3", "Select a From t Rows 3"},
      {"SELECT a FROM t", "7", "", "Select a From t Rows 7 + 1 To 9223372036854775807"},
      {"SELECT a FROM t ROWS 5 TO 6", "", "", "Select a From t"},
      // A union keeps its members: ROWS stands after the whole statement.
      {"SELECT a FROM t UNION SELECT b FROM u ORDER BY 1", "2", "2",
       "Select a From t UNION Select b From u Order By 1 Rows 2 + 1 To 2 + 2"},
  };
  for (const TransformCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto s = Parse(c.text);
    // Rendered before the call, because a transform that edited the given tree in place would
    // otherwise go unnoticed.
    const QString before = Render(s.get());
    auto result =
        provider.TransformDaderLimits(s.get(), QString::fromUtf8(c.offset), QString::fromUtf8(c.count));
    ASSERT_TRUE(result);
    EXPECT_EQ(Render(result.get()), QString::fromUtf8(c.expected));
    EXPECT_EQ(Render(s.get()), before) << "the given statement is not changed";
    // What is written reads back as the limits it was given.
    QString offset, count;
    const bool limited = provider.GetDaderLimits(result.get(), offset, count);
    // Only pairs with both parts are read back: with one part empty, the written clause need not
    // return the same two strings, as the upper bound that stands for a missing count shows.
    if (*c.count && *c.offset) {
      EXPECT_TRUE(limited);
      EXPECT_EQ(offset, QString::fromUtf8(c.offset));
      EXPECT_EQ(count, QString::fromUtf8(c.count));
    }
  }
  // A null statement gives an empty result instead of a new statement.
  EXPECT_FALSE(provider.TransformDaderLimits(nullptr, QStringLiteral("1"), QStringLiteral("1")));
}

TEST_F(InterbaseProvider, ClausesLiveInTheExtendersOfTheirNodes)
{
  // The inner and the outer select each have a PLAN, so a plan attached to the wrong node would
  // show. ROWS and FOR UPDATE belong to the whole statement, while the transaction name and the
  // plan belong to a single select of the union.
  auto s = Parse("SELECT TRANSACTION tr a FROM t WHERE b IN (SELECT c FROM u PLAN (U NATURAL)) "
                 "PLAN (T NATURAL) ROWS 2 FOR UPDATE OF a");
  auto* x = dynamic_cast<TIBSQLSelectStatementExtender*>(s->Extender());
  ASSERT_TRUE(x);
  EXPECT_TRUE(x->RowsClause());
  ASSERT_TRUE(x->ForUpdate());
  EXPECT_EQ(x->ForUpdate()->GetCount(), 1);
  auto* q = dynamic_cast<TIBSQLSubDaderSelectExpressionExtender*>(s->FirstUnionSubDader()->Extender());
  ASSERT_TRUE(q);
  ASSERT_TRUE(q->TransactionName());
  EXPECT_EQ(q->TransactionName()->Token(), QStringLiteral("tr"));
  ASSERT_TRUE(q->Plan());
  // PLAN (T NATURAL) has no word such as SORT MERGE before its bracket, hence ptNone.
  EXPECT_EQ(q->Plan()->PlanType(), TIBPlanType::ptNone);
  // A copy keeps every clause.
  auto copy = CloneNode(s.get(), s->Context());
  EXPECT_EQ(Render(copy.get()), Render(s.get()));
}

// The builder's keyword case reaches the dialect's own clauses; quoting every name
// reaches plan streams, index names, the transaction name and FOR UPDATE columns, each
// in the upper case the server folds unquoted names to.
TEST_F(InterbaseProvider, RerenderedUnderChangedBuilderOptions)
{
  // The text combines the dialect's own operators, a nested plan with all three access forms
  // (NATURAL, ORDER, INDEX), row limits and FOR UPDATE, so that one tree covers them.
  auto s = Parse("SELECT TRANSACTION tr a FROM t WHERE a CONTAINING 'x' AND b NOT STARTING WITH 'y' "
                 "PLAN SORT MERGE (SORT (T NATURAL), U ORDER I1, V INDEX (I2)) ROWS 1 TO 2 FOR UPDATE OF a");
  struct Case {
    TvxKeywordFormat format;
    TvxIdentQuotation quotes;
    const char* expected;
  };
  const Case cases[] = {
      {TvxKeywordFormat::akfUpperCase, TvxIdentQuotation::icIfNeed,
       "SELECT TRANSACTION tr a FROM t WHERE a CONTAINING 'x' AND b NOT STARTING WITH 'y' PLAN SORT MERGE "
       "(SORT "
       "(T NATURAL), U ORDER I1, V INDEX (I2)) ROWS 1 TO 2 FOR UPDATE OF a"},
      {TvxKeywordFormat::akfLowerCase, TvxIdentQuotation::icAll,
       "select transaction \"TR\" \"A\" from \"T\" where \"A\" containing 'x' and \"B\" not starting with "
       "'y' "
       "plan sort merge (sort (\"T\" natural), \"U\" order \"I1\", \"V\" index (\"I2\")) rows 1 to 2 for "
       "update of "
       "\"A\""},
  };
  // Each case gets a new builder, so no option carries over, while the tree is shared: rendering
  // must not change it, or the second case would start from altered names.
  for (const Case& c : cases) {
    TSQLVavezar vavezar;
    vavezar.SetKeywordFormat(c.format);
    vavezar.SetQuoteIdentifiers(c.quotes);
    EXPECT_EQ(s->SimpleSQL(&vavezar).simplified().toStdString(), c.expected);
  }
}

TEST_F(InterbaseProvider, Answers)
{
  EXPECT_EQ(provider.GetStringTokenIds(), std::vector<int>{ib::_ASCIIStringLiteral});
  // The numbers are pinned because token kinds are plain integers: a grammar change that shifts
  // them fails here first.
  EXPECT_EQ(ib::_ASCIIStringLiteral, 8);
  EXPECT_EQ(ib::noSym, 327);
  QStringList ops;
  provider.GetComparisonOperators(ops);
  EXPECT_EQ(ops.join(u' '), QStringLiteral("= < > <= >= !< !> <> !="));
  // Character types take a length and so are not of fixed size. The names come in mixed case and
  // in several words, so the lookup must handle both; a name it does not know, even an empty one,
  // counts as fixed.
  for (const char* sized : {"VARCHAR", "char", "Character Varying", "national char"})
    EXPECT_FALSE(provider.IsFixedSizeType(QString::fromLatin1(sized))) << sized;
  for (const char* fixed : {"integer", "blob", ""})
    EXPECT_TRUE(provider.IsFixedSizeType(QString::fromLatin1(fixed))) << fixed;
  EXPECT_EQ(provider.ServerName(), QStringLiteral("Interbase"));
  EXPECT_FALSE(provider.IsSupportDerivedTables());
  EXPECT_FALSE(provider.IsSupportSchemas());
}

// The fields query goes out word for word, the relation's name bound as a parameter;
// the not-null flag is 1 or null, the key position counts from 0.
TEST_F(InterbaseProvider, FieldsQueryAndItsColumns)
{
  // The script compares this text with what the provider sends, so a change to the query in the
  // provider has to be repeated here.
  const QString sql = QStringLiteral(
      "Select r.RDB$FIELD_NAME As field_name, tn.RDB$TYPE_NAME As field_type, f.RDB$FIELD_LENGTH As "
      "field_length, f.RDB$FIELD_PRECISION As field_precision, f.RDB$FIELD_SCALE As field_scale, "
      "r.RDB$NULL_FLAG As field_not_null_constraint, r.RDB$DEFAULT_VALUE As field_default_value, "
      "iseg.RDB$FIELD_POSITION As field_pk, r.RDB$DESCRIPTION As field_description From RDB$RELATION_FIELDS "
      "r "
      "Left Join RDB$FIELDS f On r.RDB$FIELD_SOURCE = f.RDB$FIELD_NAME Left Join RDB$RELATION_CONSTRAINTS c "
      "On "
      "r.RDB$RELATION_NAME = c.RDB$RELATION_NAME And c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' Left Join "
      "RDB$INDICES i On i.RDB$INDEX_NAME = c.RDB$INDEX_NAME Left Join RDB$INDEX_SEGMENTS iseg On "
      "iseg.RDB$INDEX_NAME = i.RDB$INDEX_NAME And r.RDB$FIELD_NAME = iseg.RDB$FIELD_NAME Inner Join "
      "RDB$TYPES "
      "tn On tn.RDB$TYPE = f.RDB$FIELD_TYPE And tn.RDB$FIELD_NAME = 'RDB$FIELD_TYPE' Where "
      "r.RDB$RELATION_NAME = :RELATION_NAME Order By r.RDB$FIELD_POSITION");
  // Passed as owner to the connection and the metadata provider made with new below, which this
  // test does not delete itself.
  QObject owner;
  auto script = std::make_shared<TSqlScript>();
  TParams params;
  params.CreateParam(TFieldType::ftString, QStringLiteral("RELATION_NAME"), TParamType::ptInput)
      .SetAsString(QStringLiteral("O'BRIEN"));
  // The first key column has position 0, so the loader must tell 0 from NULL: ID with 0 and CODE
  // with 1 are both key fields, LABEL with NULL is not. A NULL in the not-null column makes the
  // field nullable.
  script->Expect(sql).WithParams(params).Returns(
      u"FIELD_NAME | FIELD_TYPE | FIELD_LENGTH:Integer | FIELD_PRECISION:Integer | FIELD_SCALE:Integer | "
      u"FIELD_NOT_NULL_CONSTRAINT:Integer | FIELD_DEFAULT_VALUE | FIELD_PK:Integer | FIELD_DESCRIPTION\n"
      u"ID     | LONG    | 4  | 0    | 0    | 1    | NULL | 0    | NULL\n"
      u"CODE   | SHORT   | 2  | 0    | 0    | 1    | NULL | 1    | NULL\n"
      u"LABEL  | VARYING | 30 | NULL | NULL | NULL | NULL | NULL | a label");
  auto* connection = new TScriptedConnection(script, &owner);
  auto* metadata = new TvxBaseMetadataProvider(&owner);
  metadata->SetConnection(connection);
  TvxBaseSQLContext& context = checker.Context();
  context.SetMetadataProvider(metadata);
  TvxMetadataContainer container(&context);
  context.SetMetadataContainer(&container);
  // The object's name carries its double quotes, yet the parameter above expects O'BRIEN without
  // them and with a single apostrophe: the loader must unquote the name and must not escape it.
  TvxMetadataObject* table = container.AddObject<TvxMetadataTable>(QStringLiteral("\"O'BRIEN\""), false);
  ASSERT_TRUE(table);
  provider.LoadFieldsForObjectFromServer(&context, connection, table);
  // An empty text means the connection received what the script expected; checked before the
  // fields, since a mismatch there would explain wrong fields.
  EXPECT_EQ(script->Failure(), QString());
  QStringList got;
  for (int i = 0; i < table->Fields()->Count(); ++i) {
    const TvxMetadataField* f = table->Fields()->Items(i);
    got << QStringLiteral("%1 %2 key=%3 null=%4")
               .arg(f->NameStrNotQuoted(), f->FieldTypeName())
               .arg(f->PrimaryKey())
               .arg(f->Nullable());
  }
  EXPECT_EQ(got,
            QStringList({"ID LONG key=1 null=0", "CODE SHORT key=1 null=0", "LABEL VARYING key=0 null=1"}));
  // The context belongs to the fixture and outlives this body, whereas the container and the owner
  // are locals. Without these two calls it would be left with pointers to destroyed objects.
  context.SetMetadataContainer(nullptr);
  context.SetMetadataProvider(nullptr);
}

} // namespace
