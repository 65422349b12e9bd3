// The Oracle clause nodes as an application reads and builds them: the MODEL
// clause's parts from a parse, a clause built by hand, clones of the extenders,
// Assign of FOR UPDATE, and what a removed datasource leaves of the clauses.

#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TastMeaning.h"
#include "core/ast/TastNodeCast.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/oracle/ToraExtenders.h"
#include "dialects/oracle/TvxOracleSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

class ORACLENodes : public ::testing::Test {
protected:
  TvxOracleSyntaxProvider provider;
  // Built from the address of provider, so it must stay declared after it: members are initialised
  // in the order of their declaration.
  TvxStatementChecker checker{&provider};

  std::unique_ptr<TSQLSelectStatement> Parse(const char* text)
  {
    return checker.Parse(QString::fromUtf8(text));
  }
  // A missing node gives a text of its own, so a comparison fails with a readable difference and
  // an absent node is not mistaken for one that writes nothing.
  std::string Text(TastNode* node)
  {
    return node ? checker.Render(node).toStdString() : std::string("<nil>");
  }

  // The extender of the first query block holds CONNECT BY and MODEL. The cast gives null where
  // the block has no extender or one of another class.
  static ToraSQLSubDaderExtender* BlockExtender(const TSQLSelectStatement& statement)
  {
    return dynamic_cast<ToraSQLSubDaderExtender*>(statement.FirstUnionSubDader()->Extender());
  }
  // For statements whose first block has an extender: the pointer is used without a check. The
  // result is null if that extender holds no MODEL clause.
  static ToraSQLModelClause* Model(const TSQLSelectStatement& statement)
  {
    return BlockExtender(statement)->ModelClause();
  }
  // Needs a parsed MODEL clause, since each step on the way to the rules is dereferenced.
  static ToraSQLModelRulesClause* Rules(const TSQLSelectStatement& statement)
  {
    return Model(statement)->MainModel()->RulesClause();
  }
  // FOR UPDATE and the closing WITH READ ONLY or WITH CHECK OPTION belong to the whole statement,
  // so they are held here and not by the extender of a block.
  static ToraSQLSelectStatementExtender* StatementExtender(const TSQLSelectStatement& statement)
  {
    return dynamic_cast<ToraSQLSelectStatementExtender*>(statement.Extender());
  }
  // Binds every column qualified by u, the query block's second FROM source, to it,
  // as loading the query does (the binding stands for the qualifier); then takes u
  // out of the FROM clause and removes the references to it. The caller keeps u.
  static std::unique_ptr<TSQLFromSource> RemoveSourceU(TSQLSelectStatement& statement)
  {
    TSQLSubDaderSelectExpression* block = statement.FirstUnionSubDader();
    // Index 1 is the second source, so the statement must list u after another one, as in `FROM t,
    // u`.
    TSQLFromSource* u = block->FromClause()->GetItems(1);
    TastNodeList nodes;
    statement.GetMyChildrenRecursive(nodes);
    // The columns are picked first: dropping a qualifier frees a node the list holds.
    std::vector<TSQLObjectColumn*> columns;
    // The parts of a name are stored from the last to the first: u.a has a at index 0 and u at
    // index 1. Names of one part or of three are passed over.
    for (TastNodeBase* node : nodes)
      if (auto* column = dynamic_cast<TSQLObjectColumn*>(node);
          column && column->GetCount() == 2 && column->GetItems(1)->Token() == u"u")
        columns.push_back(column);
    for (TSQLObjectColumn* column : columns) {
      // With index 1 gone the column is just a, and the datasource set next is what still ties it
      // to u.
      column->Delete(1);
      column->SetDatasource(u);
    }
    // Extract hands the source over without freeing it. Columns that stay bound to it still get
    // their written qualifier from it, so it has to live as long as the statement is rendered.
    std::unique_ptr<TSQLFromSource> removed = block->FromClause()->Extract(u);
    EXPECT_TRUE(statement.RemoveReferencesToDatasource(removed.get()));
    return removed;
  }
};

// The least MODEL clause: options nodes at their none values where the clause
// allows options, no RETURN, no reference model, one rule without update words.
TEST_F(ORACLENodes, ModelClauseLeavesUnwrittenOptionsAtTheirNoneValues)
{
  const auto s = Parse("SELECT a FROM t MODEL DIMENSION BY (a) MEASURES (b) RULES (b[1] = 0)");
  ToraSQLModelClause* model = Model(*s);
  ASSERT_TRUE(model);
  // Options can stand after MODEL and after the columns of the main model. Both nodes exist even
  // when nothing was written, whereas an absent RETURN gives a null node.
  for (ToraSQLModelCellReferenceOptions* options :
       {model->CellReferenceOptions(), model->MainModel()->CellReferenceOptions()}) {
    ASSERT_TRUE(options);
    EXPECT_EQ(options->Nav(), ToraNavType::ntNone);
    EXPECT_EQ(options->Unique(), ToraUniqueType::uqtNone);
  }
  EXPECT_FALSE(model->ReturnRows());
  // The items of the clause are its REFERENCE models; the main model is held apart and not
  // counted.
  EXPECT_EQ(model->GetCount(), 0);
  ToraSQLModelMain* main = model->MainModel();
  EXPECT_FALSE(main->Name());
  EXPECT_FALSE(main->ColumnClauses()->PartitionBy());
  EXPECT_EQ(Text(main->ColumnClauses()->Dimensions()), "a");
  EXPECT_EQ(Text(main->ColumnClauses()->Measures()), "b");
  ToraSQLModelRulesClause* rules = main->RulesClause();
  EXPECT_EQ(rules->UpdateType(), ToraSQLModelUpdateType::utNone);
  EXPECT_EQ(rules->OrderType(), ToraSQLModelOrderType::otNone);
  EXPECT_FALSE(rules->IterateCount());
  EXPECT_FALSE(rules->UntilCondition());
  ASSERT_EQ(rules->GetCount(), 1);
  auto* rule = NodeAs<ToraSQLModelRuleItem>(rules->GetItems(0));
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule->UpdateType(), ToraSQLModelUpdateType::utNone);
  EXPECT_EQ(Text(rule->CellAssignment()->Measure()), "b");
  // The items of a cell are its dimension values, and the measure is kept beside them: b[1] has
  // the measure b and one item.
  EXPECT_EQ(rule->CellAssignment()->GetCount(), 1);
  EXPECT_FALSE(rule->OrderBy());
  EXPECT_EQ(Text(rule->Expression()), "0");
}

// The words before the bracket belong to the clause and those inside it to single rules, and the
// two are stored separately.
TEST_F(ORACLENodes, ModelRulesKeepTheirWordsAndTheCountAsWritten)
{
  const auto s =
      Parse("SELECT a FROM t MODEL DIMENSION BY (a) MEASURES (b) "
            "RULES UPSERT ALL SEQUENTAL ORDER ITERATE (05) UNTIL (x > 10) "
            "(b[1] = 0, UPDATE b[2, a > 1] ORDER BY a DESC = 1, UPSERT ALL b[3] = 2, UPSERT b[4] = 3)");
  ToraSQLModelRulesClause* rules = Rules(*s);
  EXPECT_EQ(rules->UpdateType(), ToraSQLModelUpdateType::utUpsertAll);
  EXPECT_EQ(rules->OrderType(), ToraSQLModelOrderType::otSequental);
  ASSERT_TRUE(rules->IterateCount());
  // The count is kept as its token, not as a number, so the leading zero survives.
  EXPECT_EQ(rules->IterateCount()->Token().toStdString(), "05");
  EXPECT_EQ(Text(rules->UntilCondition()), "x > 10");
  // The first rule has no words of its own and stays at utNone: the UPSERT ALL of the clause is
  // not copied down to it.
  const ToraSQLModelUpdateType updates[] = {ToraSQLModelUpdateType::utNone, ToraSQLModelUpdateType::utUpdate,
                                            ToraSQLModelUpdateType::utUpsertAll,
                                            ToraSQLModelUpdateType::utUpsert};
  ASSERT_EQ(rules->GetCount(), 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(NodeAs<ToraSQLModelRuleItem>(rules->GetItems(i))->UpdateType(), updates[i]) << i;
  auto* second = NodeAs<ToraSQLModelRuleItem>(rules->GetItems(1));
  // A dimension value may be a condition or an expression.
  ASSERT_EQ(second->CellAssignment()->GetCount(), 2);
  EXPECT_EQ(Text(second->CellAssignment()->GetItems(1)), "a > 1");
  ASSERT_TRUE(second->OrderBy());
  // The list holds only the sort items; the words Order By are added when the rule is written, as
  // the full text below shows.
  EXPECT_EQ(Text(second->OrderBy()), "a Desc");
  EXPECT_EQ(Text(rules),
            "Rules Upsert All Sequental Order Iterate(05) Until(x > 10) (b[1] = 0, Update b[2, a > 1] "
            "Order By a Desc = 1, Upsert All b[3] = 2, Upsert b[4] = 3)");
}

// Each options group must land on the part it follows: IGNORE NAV and UNIQUE SINGLE REFERENCE on
// the clause, KEEP NAV on r, and UNIQUE DIMENSION on the main model.
TEST_F(ORACLENodes, ModelOptionsReferencesAndColumns)
{
  const auto s =
      Parse("SELECT a FROM t MODEL IGNORE NAV UNIQUE SINGLE REFERENCE RETURN UPDATED ROWS "
            "REFERENCE r ON (SELECT x, y FROM u) DIMENSION BY (x) MEASURES (y) KEEP NAV "
            "REFERENCE q ON (SELECT z FROM v) DIMENSION BY (z) MEASURES (z) "
            "MAIN m PARTITION BY (a, b) p DIMENSION BY (c) MEASURES (d x, e AS y) UNIQUE DIMENSION "
            "RULES (d[1] = 0)");
  ToraSQLModelClause* model = Model(*s);
  EXPECT_EQ(model->CellReferenceOptions()->Nav(), ToraNavType::ntIgnore);
  EXPECT_EQ(model->CellReferenceOptions()->Unique(), ToraUniqueType::uqtSingleReference);
  ASSERT_TRUE(model->ReturnRows());
  EXPECT_EQ(model->ReturnRows()->ReturnRows(), ToraReturnRowsType::rrUpdated);

  // Two REFERENCE models, in written order; MAIN m is reached through MainModel().
  ASSERT_EQ(model->GetCount(), 2);
  auto* r = NodeAs<ToraSQLModelReference>(model->GetItems(0));
  ASSERT_TRUE(r);
  EXPECT_EQ(Text(r->Name()), "r");
  ASSERT_TRUE(r->SubDader());
  EXPECT_EQ(r->SubDader()->FirstUnionSubDader()->SelectItems()->GetCount(), 2);
  EXPECT_EQ(Text(r->ColumnClauses()->Dimensions()), "x");
  EXPECT_EQ(r->CellReferenceOptions()->Nav(), ToraNavType::ntKeep);
  auto* q = NodeAs<ToraSQLModelReference>(model->GetItems(1));
  ASSERT_TRUE(q && q->CellReferenceOptions());
  // The KEEP NAV just before REFERENCE q closes r, so q must not pick it up.
  EXPECT_EQ(q->CellReferenceOptions()->Nav(), ToraNavType::ntNone);
  EXPECT_EQ(Text(q), "Reference q On (Select z From v) Dimension By (z) Measures (z)");

  ToraSQLModelMain* main = model->MainModel();
  EXPECT_EQ(Text(main->Name()), "m");
  EXPECT_EQ(main->CellReferenceOptions()->Unique(), ToraUniqueType::uqtDimension);
  ToraSQLModelColumnClauses* columns = main->ColumnClauses();
  // This list writes its own words and brackets, unlike the dimensions and measures, which give
  // their columns alone. The p after the bracket is a separate alias node.
  EXPECT_EQ(Text(columns->PartitionBy()), "Partition By (a, b)");
  EXPECT_EQ(Text(columns->PartitionAlias()), "p");
  ASSERT_EQ(columns->Measures()->GetCount(), 2);
  // The alias keeps whether AS was written.
  const bool asKeyword[] = {false, true};
  const char* aliases[] = {"x", "y"};
  for (int i = 0; i < 2; ++i) {
    auto* column = NodeAs<ToraSQLModelColumn>(columns->Measures()->GetItems(i));
    ASSERT_TRUE(column && column->Alias()) << i;
    EXPECT_EQ(column->Alias()->AsKeyword(), asKeyword[i]) << i;
    EXPECT_EQ(Text(column->Alias()->AliasToken()), aliases[i]) << i;
  }
  // Without an alias the node is null, not an empty alias.
  EXPECT_FALSE(NodeAs<ToraSQLModelColumn>(columns->Dimensions()->GetItems(0))->Alias());
}

// PARTITION BY with and without brackets: the same words but the brackets.
TEST_F(ORACLENodes, PartitionByListsDifferOnlyByTheirBrackets)
{
  // The nodes of each list as texts, one entry per text parsed below.
  QStringList parts[2];
  const char* texts[] = {
      "SELECT a FROM t MODEL PARTITION BY (a, b) DIMENSION BY (c) MEASURES (d) RULES (d[1] = 0)",
      "SELECT a FROM t MODEL PARTITION BY a, b DIMENSION BY (c) MEASURES (d) RULES (d[1] = 0)"};
  for (int i = 0; i < 2; ++i) {
    const auto s = Parse(texts[i]);
    TastNodeWithList* list = Model(*s)->MainModel()->ColumnClauses()->PartitionBy();
    ASSERT_TRUE(list);
    // Words, brackets, commas and spaces are all items of this list. The space nodes are skipped
    // so that spacing around the brackets does not count as a difference.
    for (int j = 0; j < list->GetCount(); ++j)
      if (!NodeAs<TastNodeSpace>(list->GetItems(j)))
        parts[i] << QString::fromStdString(Text(list->GetItems(j)));
  }
  parts[0].removeAll(QStringLiteral("("));
  parts[0].removeAll(QStringLiteral(")"));
  EXPECT_EQ(parts[0], parts[1]);
  // Comparing the two lists alone would also pass if both were empty, so one is checked against
  // its five expected parts.
  EXPECT_EQ(parts[1], QStringList({"Partition", "By", "a", ",", "b"}));
}

// A clause an application builds: each part writes its words, and options at
// their none values write nothing.
TEST_F(ORACLENodes, ModelClauseBuiltByHandWritesItsParts)
{
  // All nodes are created in the context of the checker, which also parses the expressions and
  // renders the result.
  TvxBaseSQLContext* context = &checker.Context();
  // Returns the owning pointer, which Add then takes over.
  auto column = [&](const char* name) {
    auto c = NewNode<ToraSQLModelColumn>(context);
    c->SetExpression(context->ParseExpression(QString::fromLatin1(name)));
    return c;
  };
  auto clauses = NewNode<ToraSQLModelColumnClauses>(context);
  clauses->SetDimensions(NewNode<ToraSQLModelColumnsList>(context));
  // The list has been moved into clauses, so it is filled through the getter.
  clauses->Dimensions()->Add(column("a"));
  clauses->Dimensions()->Add(column("b"));
  clauses->SetMeasures(NewNode<ToraSQLModelColumnsList>(context));
  clauses->Measures()->Add(column("m"));
  auto cell = NewNode<ToraSQLModelCellAssignment>(context);
  auto measure = NewNode<TSQLObjectColumn>(context);
  measure->AddName(QStringLiteral("m"), false);
  cell->SetMeasure(std::move(measure));
  // Each Add is one dimension value, so the cell is written m[1, 2].
  cell->Add(context->ParseExpression(QStringLiteral("1")));
  cell->Add(context->ParseExpression(QStringLiteral("2")));
  auto rule = NewNode<ToraSQLModelRuleItem>(context);
  // Only the rule gets update words; the clause keeps its default, so Upsert All is written inside
  // the bracket and not after Rules.
  rule->SetUpdateType(ToraSQLModelUpdateType::utUpsertAll);
  rule->SetCellAssignment(std::move(cell));
  rule->SetExpression(context->ParseExpression(QStringLiteral("m + 1")));
  auto rules = NewNode<ToraSQLModelRulesClause>(context);
  rules->SetOrderType(ToraSQLModelOrderType::otAutomatic);
  rules->Add(std::move(rule));
  auto main = NewNode<ToraSQLModelMain>(context);
  main->SetColumnClauses(std::move(clauses));
  // The main model gets an options node at its none values, while the MODEL clause itself is given
  // neither options nor RETURN. The expected text shows that neither case leaves a word behind.
  main->SetCellReferenceOptions(NewNode<ToraSQLModelCellReferenceOptions>(context));
  main->SetRulesClause(std::move(rules));
  auto model = NewNode<ToraSQLModelClause>(context);
  model->SetMainModel(std::move(main));
  EXPECT_EQ(Text(model.get()),
            "Model Dimension By (a, b) Measures (m) Rules Automatic Order (Upsert All m[1, 2] = m + 1)");

  // The combinations show that each option is written without the other, that Nav comes before
  // Unique, and that a node with neither gives an empty text, not the "<nil>" of a missing node.
  const struct {
    ToraNavType Nav;
    ToraUniqueType Unique;
    const char* Written;
  } options[] = {
      {ToraNavType::ntNone, ToraUniqueType::uqtNone, ""},
      {ToraNavType::ntIgnore, ToraUniqueType::uqtNone, "Ignore Nav"},
      {ToraNavType::ntNone, ToraUniqueType::uqtDimension, "Unique Dimension"},
      {ToraNavType::ntKeep, ToraUniqueType::uqtSingleReference, "Keep Nav Unique Single Reference"},
  };
  for (const auto& o : options) {
    auto node = NewNode<ToraSQLModelCellReferenceOptions>(context);
    node->SetNav(o.Nav);
    node->SetUnique(o.Unique);
    EXPECT_EQ(Text(node.get()), o.Written);
  }
}

// A clone of a statement has clones of every extender with the clauses they hold,
// their plain fields included; the original's clauses are not shared.
TEST_F(ORACLENodes, ClonesCarryTheExtendersAndTheirClauses)
{
  // One statement with a clause in each kind of extender read below: of the WITH item, the table
  // source, the derived table, the query block and the statement.
  const char* text = "WITH w (c) AS (SELECT 1 FROM dual) SEARCH DEPTH FIRST BY c SET o "
                     "SELECT a FROM t PARTITION (p1) SAMPLE BLOCK (10) SEED (5) x PARTITION BY (a), "
                     "(SELECT b FROM u WITH CHECK OPTION) d "
                     "START WITH a = 1 CONNECT BY NOCYCLE PRIOR id = parent "
                     "MODEL KEEP NAV RETURN UPDATED ROWS DIMENSION BY (a) MEASURES (b) RULES UPSERT ITERATE "
                     "(3) (UPSERT ALL b[1] = 0) "
                     "ORDER BY a FOR UPDATE OF a WAIT 7 WITH READ ONLY";
  const auto original = Parse(text);
  const auto clone = CloneNode(original.get(), &checker.Context());
  // Equal text alone could hide a field that is not written, so the meanings are compared as well.
  EXPECT_EQ(checker.Render(clone.get()), checker.Render(original.get()));
  EXPECT_TRUE(FirstMeaningDifference(original.get(), clone.get()).isEmpty());

  ToraSQLSelectStatementExtender* x = StatementExtender(*clone);
  ASSERT_TRUE(x && x->ForUpdateClause() && x->RestrictionClause());
  // Different addresses prove real copies: a shared clause would pass every comparison of values
  // below.
  EXPECT_NE(x, StatementExtender(*original));
  EXPECT_NE(x->ForUpdateClause(), StatementExtender(*original)->ForUpdateClause());
  EXPECT_EQ(x->ForUpdateClause()->WaitMode(), ToraSQLForUpdateWaitMode::owmWait);
  EXPECT_EQ(x->ForUpdateClause()->WaitValue(), 7);
  ToraSQLSubDaderExtender* block = BlockExtender(*clone);
  ASSERT_TRUE(block && block->HierarchicalClause() && block->ModelClause());
  EXPECT_NE(block->ModelClause(), Model(*original));
  EXPECT_TRUE(block->HierarchicalClause()->NoCycle());
  // The clause has UPSERT and its rule UPSERT ALL, so a clone that mixed up the two levels would
  // fail here or at the check of the rule.
  EXPECT_EQ(Rules(*clone)->UpdateType(), ToraSQLModelUpdateType::utUpsert);
  EXPECT_EQ(block->ModelClause()->CellReferenceOptions()->Nav(), ToraNavType::ntKeep);
  EXPECT_EQ(block->ModelClause()->ReturnRows()->ReturnRows(), ToraReturnRowsType::rrUpdated);
  EXPECT_EQ(NodeAs<ToraSQLModelRuleItem>(Rules(*clone)->GetItems(0))->UpdateType(),
            ToraSQLModelUpdateType::utUpsertAll);
  TSQLFromGroup* from = clone->FirstUnionSubDader()->FromClause();
  // The class of the extender depends on the source: item 0 is a table and item 1 a derived table.
  // PARTITION (p1) and PARTITION BY (a) are two clauses of the same table source.
  auto* table = dynamic_cast<ToraSQLFromSourceExtender*>(from->GetItems(0)->Extender());
  ASSERT_TRUE(table && table->PartitionClause() && table->SampleClause() && table->DaderPartitionClause());
  EXPECT_TRUE(table->SampleClause()->Block());
  EXPECT_EQ(table->SampleClause()->Seed().toStdString(), "5");
  auto* derived = dynamic_cast<ToraSQLFromDaderExtender*>(from->GetItems(1)->Extender());
  ASSERT_TRUE(derived && derived->RestrictionClause());
  EXPECT_EQ(derived->RestrictionClause()->RestrictionType(),
            ToraSQLSubDaderRestrictionType::osrWithCheckOption);
  auto* with = dynamic_cast<ToraWithClauseItemExtender*>(clone->WithClause()->GetItems(0)->Extender());
  ASSERT_TRUE(with && with->SearchClause());

  // The clone stands alone: changing the original leaves it as it was.
  const QString cloned = checker.Render(clone.get());
  // One change in the statement's extender and one deep in the block's, so that sharing at either
  // place would show in the clone's text.
  StatementExtender(*original)->ForUpdateClause()->SetWaitMode(ToraSQLForUpdateWaitMode::owmNoWait);
  Rules(*original)->SetUpdateType(ToraSQLModelUpdateType::utNone);
  EXPECT_EQ(checker.Render(clone.get()), cloned);
}

// Assign copies the wait mode and value along with the columns; from a node of
// another class only the columns.
TEST_F(ORACLENodes, ForUpdateAssignCopiesTheWait)
{
  const auto s = Parse("SELECT a FROM t FOR UPDATE OF a, b WAIT 5");
  ToraSQLForUpdateClause* source = StatementExtender(*s)->ForUpdateClause();
  auto target = NewNode<ToraSQLForUpdateClause>(&checker.Context());
  // Starts from another mode than the source, so that owmWait afterwards can only come from
  // Assign.
  target->SetWaitMode(ToraSQLForUpdateWaitMode::owmNoWait);
  target->Assign(source);
  EXPECT_EQ(target->WaitMode(), ToraSQLForUpdateWaitMode::owmWait);
  EXPECT_EQ(target->WaitValue(), 5);
  EXPECT_EQ(Text(target.get()), "For Update Of a, b Wait 5");

  // A plain list has columns but no wait. Its c replaces a and b instead of joining them, and Wait
  // 5 stays from the first Assign.
  auto columns = NewNode<TastNodeWithList>(&checker.Context());
  columns->Add(checker.Context().ParseExpression(QStringLiteral("c")));
  target->Assign(columns.get());
  EXPECT_EQ(target->WaitMode(), ToraSQLForUpdateWaitMode::owmWait);
  EXPECT_EQ(Text(target.get()), "For Update Of c Wait 5");
}

// Removing a datasource drops the WHERE condition that names it, but not the START
// WITH and CONNECT BY conditions: the hierarchy would change its meaning.
TEST_F(ORACLENodes, HierarchicalConditionsOutliveARemovedDatasource)
{
  // The two clauses may come in either order, and both orders must give the same hierarchy.
  for (const char* text :
       {"SELECT t.a FROM t, u WHERE u.b = 2 START WITH u.a = 1 CONNECT BY PRIOR t.id = u.parent",
        "SELECT t.a FROM t, u WHERE u.b = 2 CONNECT BY PRIOR t.id = u.parent START WITH u.a = 1"}) {
    const auto s = Parse(text);
    // Held to the end of the pass, because the conditions below are still bound to this source
    // when they are written.
    const std::unique_ptr<TSQLFromSource> removed = RemoveSourceU(*s);
    // `u.b = 2` was the whole condition, so the WHERE clause goes with it and does not stay behind
    // empty.
    EXPECT_FALSE(s->FirstUnionSubDader()->WhereClause()) << text;
    ASSERT_TRUE(BlockExtender(*s)) << text;
    ToraSQLHierarchicalDaderClause* hierarchy = BlockExtender(*s)->HierarchicalClause();
    ASSERT_TRUE(hierarchy) << text;
    // The qualifier node was deleted by RemoveSourceU; the u. in this text comes from the binding
    // to the removed source.
    EXPECT_EQ(Text(hierarchy->StartWith()), "u.a = 1") << text;
    EXPECT_EQ(Text(hierarchy->ConnectBy()), "Prior t.id = u.parent") << text;
  }
}

// An extender is not freed for one of its clauses that names a removed
// datasource: that clause goes (the condition of CONSTRAINT, the PARTITION BY of a
// MODEL clause), the others stay.
TEST_F(ORACLENodes, RemovingADatasourceKeepsTheExtendersOtherClauses)
{
  // In each case one clause names u and its neighbours do not. FOR UPDATE OF u.a loses its only
  // column and goes whole; CONSTRAINT goes with its condition while WITH CHECK OPTION stays;
  // PARTITION BY (u.p) goes while the rest of MODEL and the CONNECT BY beside it stay.
  const struct {
    const char* text;
    const char* rest;
  } cases[] = {
      {"SELECT t.a FROM t, u FOR UPDATE OF u.a WITH READ ONLY", "Select t.a From t With Read Only"},
      {"SELECT t.a FROM t, u FOR UPDATE OF t.a WITH CHECK OPTION CONSTRAINT u.b > 0",
       "Select t.a From t For Update Of t.a With Check Option"},
      {"SELECT t.a FROM t, u CONNECT BY PRIOR t.id = t.parent MODEL PARTITION BY (u.p) DIMENSION BY (t.a) "
       "MEASURES (t.b) RULES (b[1] = 0)",
       "Select t.a From t Connect By Prior t.id = t.parent Model Dimension By (t.a) Measures (t.b) "
       "Rules (b[1] = 0)"},
  };
  for (const auto& c : cases) {
    const auto s = Parse(c.text);
    // The addresses are noted before the removal, so that the comparison afterwards shows the same
    // extenders still in place and not new ones.
    const ToraSQLSelectStatementExtender* statement = StatementExtender(*s);
    const ToraSQLSubDaderExtender* block = BlockExtender(*s);
    const std::unique_ptr<TSQLFromSource> removed = RemoveSourceU(*s);
    EXPECT_EQ(StatementExtender(*s), statement) << c.text;
    EXPECT_EQ(BlockExtender(*s), block) << c.text;
    // simplified() folds line breaks and runs of blanks into single spaces and trims the ends, so
    // only the words count, not the layout around a dropped clause.
    EXPECT_EQ(QString::fromStdString(Text(s.get())).simplified(), QString::fromUtf8(c.rest)) << c.text;
  }
}

} // namespace
