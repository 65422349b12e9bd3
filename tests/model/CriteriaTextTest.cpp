/*
 * Checks how text typed as a criterion of an output column is turned into a condition. The fixture
 * fills a small catalogue with typed fields and gives the engine a dialect that quotes dates with
 * #. The tests load a query into Dader, pick a select list row through Row, write with
 * SetConditionString, then read the condition back from the row or from the whole statement.
 */
#include "QueryModelFixture.h"

#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxSelectList.h"

using namespace vx;
using namespace vx::test;

namespace {

// Date literals told apart from string literals.
class THashDatesProvider : public TvxUniversalSyntaxProvider {
public:
  QString QuoteDateLiteral(const QString& text) const override { return '#' + text + '#'; }
};

// T(n integer, s string, d date); P has a field named Smith.
class CriteriaText : public QueryModelTest {
public:
  CriteriaText()
  {
    Engine.SetSyntaxProvider(&Dates);
    TvxMetadataContainer* container = Engine.MetadataContainer();
    TvxMetadataTable* t = container->AddTable(QStringLiteral("T"));
    t->Fields()->AddField(QStringLiteral("n"))->SetFieldType(TFieldType::ftInteger);
    t->Fields()->AddField(QStringLiteral("s"))->SetFieldType(TFieldType::ftString);
    t->Fields()->AddField(QStringLiteral("d"))->SetFieldType(TFieldType::ftDate);
    TvxMetadataTable* p = container->AddTable(QStringLiteral("P"));
    p->Fields()->AddField(QStringLiteral("Smith"))->SetFieldType(TFieldType::ftString);
  }
  // Dates is destroyed right after this body, while the engine lives on in the base fixture, so
  // the engine must be pointed back to Provider here.
  ~CriteriaText() override
  {
    Engine.Clear();
    Engine.SetSyntaxProvider(&Provider);
  }
  TvxSelectItem* Row(int index) { return Dader->FirstSelect()->SelectList()->GetItems(index); }

  THashDatesProvider Dates;
};

TEST_F(CriteriaText, TypedTextBecomesACriterionByTheColumnsType)
{
  // Row indexes in the order of the select list loaded below; expr is the computed column n + 0.
  enum { n, s, d, expr };
  const struct {
    int column;
    const char* typed;
    const char* shown;
    // Adds P to the FROM clause. Smith then names the field P.Smith; without P it can only be a
    // string.
    bool withP = false;
  } cases[] = {
      {n, "12", "= 12"},
      {n, "12.5", "= 12.5"},
      // Only "." separates decimals, whatever the system says.
      {n, "12,5", "= '12,5'"},
      {s, "12", "= '12'"},
      {s, "A%", "Like 'A%'"},
      // A complete literal parses, so it is compared as it stands.
      {s, "'A%'", "= 'A%'"},
      {expr, "31.12.99", "= #31.12.99#"},
      {expr, "12/31/99", "= #12/31/99#"},
      {expr, "2024-02-29", "= #2024-02-29#"},
      {d, "31-12-2023", "= #31-12-2023#"},
      {s, "31.12.99", "= '31.12.99'"},
      {expr, "> 1.1.2020", "> #1.1.2020#"},
      {s, "> O'Brien", "> 'O''Brien'"},
      {n, "null", "Is Null"},
      {n, "= Null", "Is Null"},
      {n, "<> Null", "Is Not Null"},
      {s, "In (Smith, Jones)", "In ('Smith', 'Jones')"},
      {s, "In (Smith, Jones)", "In (P.Smith, 'Jones')", true},
      {s, "In (1, 2)", "In ('1', '2')"},
      {n, "not in (1, 2)", "Not In (1, 2)"},
      {n, "in (x', 'y)", "In ('x''', '''y')"},
      {s, "> Smith", "> 'Smith'"},
      {s, "> Smith", "> P.Smith", true},
      {n, "Smith", "= 'Smith'"},
      {n, "Smith", "= P.Smith", true},
      {s, "'it''s'", "= 'it''s'"},
      {s, "it's", "= 'it''s'"},
      // Text that is no expression stays one literal, whatever quotes it holds.
      {s, "it's' OR '1'='1", "= 'it''s'' OR ''1''=''1'"},
      {n, "in (1) or (1=1)", "In ('1) or (1=1')"},
      {expr, "> 1' or 1=1 --", "> '1'' or 1=1 --'"},
      {expr, "> 1# or 1=1 or #2", "> '1# or 1=1 or #2'"},
      {s, "like x' or 'a'='a", "Like 'x'' or ''a''=''a'"},
  };
  for (const auto& c : cases) {
    // Loading the query again for each case starts from rows without the previous case's
    // criterion.
    Dader->SetSql(c.withP ? "select n, s, d, n + 0 from T, P" : "select n, s, d, n + 0 from T");
    Row(c.column)->SetConditionString(0, c.typed);
    EXPECT_EQ(Row(c.column)->GetConditionString(0).toStdString(), c.shown) << c.typed;
    // Typed text that holds OR or a closing bracket must not split into several criteria.
    EXPECT_EQ(Row(c.column)->GetConditionsCount(), 1) << c.typed;
  }
}

TEST_F(CriteriaText, AnInjectionLookingTextIsOneLiteralInTheStatement)
{
  Engine.SetSyntaxProvider(&Provider);
  Dader->SetSql("select s from T");
  Row(0)->SetConditionString(0, "it's' OR '1'='1");
  const QString sql = Sql();
  // The typed text holds five quotes. Each is doubled and one pair is put around the whole, so no
  // typed quote can end the literal.
  EXPECT_EQ(sql.toStdString(), "Select T.s From T Where T.s = 'it''s'' OR ''1''=''1'");
  // Read back, the condition is a single comparison with one string.
  Dader->SetSql(sql);
  EXPECT_EQ(Row(0)->GetConditionsCount(), 1);
  EXPECT_EQ(Row(0)->GetConditionString(0), "= 'it''s'' OR ''1''=''1'");
}

TEST_F(CriteriaText, EmptyTextRemovesTheCriterionAndTrailingColumns)
{
  Dader->SetSql("select n from T");
  Row(0)->SetConditionString(0, "1");
  // Column 1 was not set, so the count of 3 includes an empty gap between the two criteria.
  Row(0)->SetConditionString(2, "3");
  ASSERT_EQ(Row(0)->GetConditionsCount(), 3);
  // Blanks count as empty text. Removing column 2 leaves the gap at column 1 trailing, and it goes
  // too: the count falls from 3 to 1, not to 2.
  Row(0)->SetConditionString(2, "  ");
  EXPECT_EQ(Row(0)->GetConditionsCount(), 1);
  Row(0)->SetConditionString(0, "");
  EXPECT_EQ(Row(0)->GetConditionsCount(), 0);
  // With the last criterion gone the statement has no Where at all.
  EXPECT_EQ(Sql().toStdString(), "Select T.n From T");
}

} // namespace
