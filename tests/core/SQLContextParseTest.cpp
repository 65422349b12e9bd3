/*
 * Feeds SQL text to the parse entries of a TvxBaseSQLContext and checks the trees, the error
 * details and the null results that come back. The ContextParse fixture owns the context and an
 * alpha and a beta dialect; alpha is set before each test, and some tests switch to beta, to a
 * parser that adds clauses, or to no dialect. Entries for statements and data sources report bad
 * text by throwing EvxSQLError, while those for expressions, select items and names return null.
 * Parsed nodes are registered with the context, so a test must have let go of its trees by
 * TearDown, which expects a node count of zero.
 */
#include "VxTestSupport.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "core/parse/TvxBaseScanner.h"
#include "fixtures/dialects/FixtureParse.h"
#include "fixtures/dialects/FixtureParser.h"
#include "fixtures/dialects/FixtureProviders.h"
#include "fixtures/dialects/FixtureSQLNodes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vx;
using namespace vx::fixtures;

namespace {

// A dialect whose statements may carry an ORDER BY of the whole chain and a
// WITH clause, which the fixture grammar cannot read, put on by its parser.
class TOrderingSyntaxProvider : public TvxAlphaSyntaxProvider {
public:
  using TvxAlphaSyntaxProvider::TvxAlphaSyntaxProvider;
  bool StatementOrderBy = false;
  bool SelectOrderBy = false;
  bool With = false;

protected:
  // Hands the parser a reference to this provider instead of a copy of its flags, so a test can
  // turn a flag on after the provider is set and the next parse already sees it.
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner, TvxBaseSQLContext* context) const override
  {
    return std::make_unique<Parser>(scanner, context, *this);
  }

private:
  class Parser : public FixtureParser {
  public:
    Parser(TvxBaseScanner* scanner, TvxBaseSQLContext* context, const TOrderingSyntaxProvider& p)
        : FixtureParser(scanner, Dialect::Alpha, context), P(p)
    {
    }
    // Lets the fixture grammar read the text first and then hangs the extra clauses on the
    // finished tree, so the source text never contains them. The tree is held in a unique_ptr
    // meanwhile, so it is freed if making a clause throws; release() then passes ownership to the
    // caller.
    TSQLSubSelectStatement* ParseSubDader() override
    {
      std::unique_ptr<TSQLSubSelectStatement> s(FixtureParser::ParseSubDader());
      TvxBaseSQLContext* c = SQLContext();
      if (P.StatementOrderBy) {
        // The one keyword makes GetCount() of this clause 1, while the clause given to the select
        // below stays empty with a count of 0. That is how a test tells which of the two it got
        // back.
        auto orderBy = NewNode<TSQLOrderByClause>(c);
        orderBy->AddKeyword("statement");
        s->SetOrderBy(std::move(orderBy));
      }
      // Only the first item of the chain is tried. If it is not a TSQLSubDaderSelectExpression,
      // the cast gives null and the flag has no effect.
      if (P.SelectOrderBy)
        if (auto* select = dynamic_cast<TSQLSubDaderSelectExpression*>(s->GetItems(0)))
          select->SetOrderBy(NewNode<TSQLOrderByClause>(c));
      if (P.With)
        s->SetWithClause(NewNode<TSQLWithClause>(c));
      return s.release();
    }
    // Not owned: the provider must outlive each parser it makes.
    const TOrderingSyntaxProvider& P;
  };
};

// The order of the members matters. The providers are children of owner, and the context is
// declared after it, so the context is destroyed first, while the dialects it may still follow are
// alive.
struct ContextParse : ParseTest {
  QObject owner;
  TvxAlphaSyntaxProvider* alpha = new TvxAlphaSyntaxProvider(&owner);
  TvxBetaSyntaxProvider* beta = new TvxBetaSyntaxProvider(&owner);
  TvxBaseSQLContext context;

  void SetUp() override { context.SetSyntaxProvider(alpha); }
  void TearDown() override
  {
    // The context keeps the identifiers parser of its dialect, with its last way.
    context.SetSyntaxProvider(nullptr);
    // Trees kept in locals of the test body are already destroyed here, because the body returns
    // before TearDown runs. A count above zero therefore means that a node leaked or that
    // something longer lived still holds it.
    EXPECT_EQ(context.AstNodeCount(), 0) << "nodes outlived the test";
    ParseTest::TearDown();
  }

  // Runs f and returns a copy of the EvxSQLError it throws, so that a test can check kind, token
  // and position one by one. An exception of another type is not caught here and fails the test
  // through the framework. If nothing is thrown, the failure is recorded and a dummy error is
  // returned, so the caller's further checks still have an object to read.
  template <class F> EvxSQLError SQLErrorOf(F&& f)
  {
    try {
      f();
    } catch (const EvxSQLError& e) {
      return e;
    }
    ADD_FAILURE() << "no EvxSQLError";
    return EvxSQLError("none", nullptr);
  }
};

// Whether the SELECT test holds, and at which token it fails.
struct SelectTestCase {
  const char* name;
  QString text;
  bool holds;
  // Empty when the test holds. Otherwise it is the token as written, with its case and quotes
  // kept, or EOF when the text ends before a deciding word.
  QString token;
};

class SelectTest : public ContextParse, public ::testing::WithParamInterface<SelectTestCase> {};

// Asks the same question through the text overload and through the scanner overload, which also
// hands back the offending token. Refused texts then go to ParseSelect, which must report the same
// token. Texts that hold are not parsed here, since passing this test does not mean the grammar
// can read them: a lone "with" passes.
TEST_P(SelectTest, PassesOverBracketsAndRefusesDataChanges)
{
  const SelectTestCase& c = GetParam();
  EXPECT_EQ(context.IsSelectStatement(c.text), c.holds);
  auto scanner = alpha->CreateScanner();
  scanner->Init(c.text);
  // Starts as null, and null is compared as the empty string that the holding cases list.
  const TvxToken* token = nullptr;
  EXPECT_EQ(TvxBaseSQLContext::IsSelectStatement(*scanner, token), c.holds);
  EXPECT_EQ(token ? token->Text() : QString(), c.token);
  if (!c.holds) {
    const EvxSQLError e = SQLErrorOf([&] { context.ParseSelect(c.text); });
    EXPECT_EQ(e.ErrorKind(), ekNotSelectStatement);
    EXPECT_EQ(e.ErrorToken(), c.token);
    EXPECT_TRUE(e.Message().startsWith("Not a SELECT SQL statement.\r\n Unexpected token")) << e.what();
  }
}

// In the WithInsert case the bracketed select after "as" does not decide anything; the test goes
// on to "insert" and stops there, before the later select. Two open brackets are passed over until
// the text ends, so the token is EOF. A quoted "select" is a name and not the keyword, so it is
// refused with its quotes in the token.
INSTANTIATE_TEST_SUITE_P(
    Context, SelectTest,
    ::testing::Values(
        SelectTestCase{"Bracketed", "(select 1)", true, ""},
        SelectTestCase{"CommentsAndBrackets", "/* c */ (\r\n ( SeLeCt 1))", true, ""},
        SelectTestCase{"WithInsert", "with q as (select 1) insert into t select * from q", false, "insert"},
        SelectTestCase{"WithUpdate", "WITH q AS (SELECT 1) UPDATE t SET a = 1", false, "UPDATE"},
        SelectTestCase{"WithQuery", "with q as (select 1) select * from q", true, ""},
        SelectTestCase{"WithAlone", "with", true, ""}, SelectTestCase{"Empty", "", false, "EOF"},
        SelectTestCase{"OnlyBrackets", "((", false, "EOF"},
        SelectTestCase{"Update", "update t set a = 1", false, "update"},
        SelectTestCase{"QuotedSelect", "\"select\" 1", false, "\"select\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Items of a chain lie side by side from left to right, and a bracketed part becomes a single item
// with a chain of its own. The text has four selects, so the outer chain counts 3 and the nested
// one 2. The closing semicolon is accepted.
TEST_F(ContextParse, SelectBuildsTheUnionChain)
{
  auto statement =
      context.ParseSelect("select a from t union all (select b except select c) except select d;");
  ASSERT_TRUE(statement);
  EXPECT_EQ(statement->ClassName(), "TSQLSelectStatement");
  ASSERT_EQ(statement->GetCount(), 3);
  auto* first = dynamic_cast<TFixtureSelectExpression*>(statement->GetItems(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Tree(), "(select (items (item (name (id a)))) (from (table (name (id t)))))");
  auto* nested = dynamic_cast<TSQLSubDaderExpressions*>(statement->GetItems(1));
  ASSERT_TRUE(nested);
  // An operator is kept on the item to its right: "union all" belongs to the nested chain, the
  // inner "except" to select c and the outer one to select d.
  EXPECT_EQ(nested->UnionOperator(), "Union");
  EXPECT_TRUE(nested->UnionAll());
  ASSERT_EQ(nested->GetCount(), 2);
  EXPECT_EQ(nested->GetItems(1)->UnionOperator(), "Except");
  EXPECT_EQ(statement->GetItems(2)->UnionOperator(), "Except");
  EXPECT_FALSE(statement->GetItems(2)->UnionAll());
  EXPECT_EQ(statement->FirstUnionSubDader(), first);
  EXPECT_GT(context.AstNodeCount(), 0);

  // A leading bracket does not end the query: the bracketed select is the first item, and the
  // select after "union" is the second.
  auto sub = context.ParseSubDader("(select a) union select b");
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->ClassName(), "TSQLSubSelectStatement");
  EXPECT_EQ(sub->GetCount(), 2);
}

TEST_F(ContextParse, StatementErrorsNameTheErrorToken)
{
  const EvxSQLError e = SQLErrorOf([&] { context.ParseSelect("SELECT a FROM x WHERE"); });
  EXPECT_EQ(e.ErrorKind(), ekInvalidSelectStatement);
  EXPECT_EQ(e.ErrorToken(), "EOF");
  EXPECT_EQ(e.ErrorPos(), (TvxPos{21, 22, 1}));
  EXPECT_EQ(e.Message(), "Invalid SELECT statement.\r\n Unexpected token \"EOF\" at line 1, pos 22");

  // Passes the SELECT test and is left to the grammar, which knows no WITH.
  const EvxSQLError w = SQLErrorOf([&] { context.ParseSelect("with q as (select 1) select * from q"); });
  EXPECT_EQ(w.ErrorKind(), ekInvalidSelectStatement);
  EXPECT_EQ(w.ErrorToken(), "with");

  const EvxSQLError s = SQLErrorOf([&] { context.ParseSubDader("select a from"); });
  EXPECT_EQ(s.ErrorKind(), ekInvalidSelectStatement);
  EXPECT_EQ(s.ErrorToken(), "EOF");

  // The grammar takes "t u" and stops at the leftover "v". The kind is the same one that a failed
  // SELECT test gives, so it is the message that shows a FROM object was being read.
  const EvxSQLError d = SQLErrorOf([&] { context.ParseDatasource("t u v"); });
  EXPECT_EQ(d.ErrorKind(), ekNotSelectStatement);
  EXPECT_EQ(d.ErrorToken(), "v");
  EXPECT_TRUE(d.Message().startsWith("Invalid FROM object expression\r\n")) << d.what();
  auto source = context.ParseDatasource("s.t as x");
  ASSERT_TRUE(dynamic_cast<TFixtureFromSource*>(source.get()));
}

// Text that does not parse is reported as an invalid statement. Only text that does parse is then
// judged by its shape: it must be one plain select.
TEST_F(ContextParse, UnionSubQueryMustBeOneSelect)
{
  const EvxSQLError e =
      SQLErrorOf([&] { context.ParseUnionSubDader("select a from t union select a from u"); });
  EXPECT_EQ(e.ErrorKind(), ekNotASingleSelectStatement);
  EXPECT_EQ(e.Message(), "SQL query must be single SELECT statement");
  // The whole query is at fault and not a token in it, so the error carries no real position.
  EXPECT_EQ(e.ErrorPos(), (TvxPos{-1, -1, 0}));
  // A bracketed select is a nested chain, not a plain select.
  EXPECT_EQ(SQLErrorOf([&] { context.ParseUnionSubDader("(select a)"); }).ErrorKind(),
            ekNotASingleSelectStatement);
  EXPECT_EQ(SQLErrorOf([&] { context.ParseUnionSubDader("select"); }).ErrorKind(), ekInvalidSelectStatement);

  auto select = context.ParseUnionSubDader("select a from t");
  ASSERT_TRUE(dynamic_cast<TFixtureSelectExpression*>(select.get()));
  EXPECT_FALSE(select->OrderBy());
}

// An ORDER BY found on the statement is handed to its single select, because only that select is
// returned. The flags add up through the test: once set, each stays on for the later parses.
TEST_F(ContextParse, UnionSubQueryTakesTheStatementsOrderBy)
{
  auto* ordering = new TOrderingSyntaxProvider(&owner);
  context.SetSyntaxProvider(ordering);
  ordering->StatementOrderBy = true;
  auto select = context.ParseUnionSubDader("select a from t");
  ASSERT_TRUE(select && select->OrderBy());
  EXPECT_EQ(select->OrderBy()->GetCount(), 1) << "the statement's ORDER BY, moved";

  // A select with an ORDER BY of its own keeps it.
  ordering->SelectOrderBy = true;
  select = context.ParseUnionSubDader("select a from t");
  ASSERT_TRUE(select && select->OrderBy());
  // Both clauses are present in this parse. A count of 0 shows that the select's own empty clause
  // was kept; the statement's clause would count 1.
  EXPECT_EQ(select->OrderBy()->GetCount(), 0);

  // A WITH clause on the statement is enough for a refusal, although the chain still holds one
  // plain select.
  ordering->With = true;
  EXPECT_EQ(SQLErrorOf([&] { context.ParseUnionSubDader("select a from t"); }).ErrorKind(),
            ekNotASingleSelectStatement);
}

// Failure is a null result, and the error list is optional. When a list is given, the message is
// appended and what it already holds stays.
TEST_F(ContextParse, ExpressionErrorsAddOneLine)
{
  QStringList errors{"earlier"};
  EXPECT_FALSE(context.ParseExpression("a +", &errors));
  // "a +" has three characters, so the missing operand is noticed at position 4.
  EXPECT_EQ(errors, (QStringList{"earlier", " Unexpected token \"EOF\" at line 1, pos 4"}));
  EXPECT_FALSE(context.ParseExpression("a +"));
  EXPECT_FALSE(context.ParseLogicalExpression("a = 1 and", true, false, &errors));
  // One earlier line plus one for each of the two failures that were given the list; the call
  // without a list adds nothing.
  EXPECT_EQ(errors.size(), 3);

  auto e = context.ParseExpression("a + (b - 1)", &errors);
  ASSERT_TRUE(dynamic_cast<TFixtureExpression*>(e.get()));
  EXPECT_EQ(errors.size(), 3);
  // A condition fragment whose left operand is implied needs the switch.
  EXPECT_FALSE(context.ParseLogicalExpression("= 1"));
  auto fragment = context.ParseLogicalExpression("= 1", false, false);
  ASSERT_TRUE(fragment);
  EXPECT_EQ(static_cast<TFixtureExpression*>(fragment.get())->Tree(), "(cmp (op =) (lit 1))");

  // "a b" already makes an item with an alias, so "c" is left over and the result is null.
  EXPECT_FALSE(context.ParseSelectItem("a b c"));
  EXPECT_TRUE(dynamic_cast<TFixtureSelectItem*>(context.ParseSelectItem("a as b").get()));
}

// Parts of a name are stored from the right: item 0 is the object and item 1 its schema. Quotes
// are stripped from the token and remembered as case sensitivity, and GetQualifiedName puts both
// the written order and the quotes back.
TEST_F(ContextParse, Names)
{
  auto object = context.ParseObjectName("s.\"T x\"");
  ASSERT_TRUE(object);
  ASSERT_EQ(object->GetCount(), 2);
  auto* name = dynamic_cast<TastTokenIdentifier*>(object->GetItems(0));
  auto* schema = dynamic_cast<TastTokenIdentifier*>(object->GetItems(1));
  ASSERT_TRUE(name && schema);
  EXPECT_EQ(name->Token(), "T x");
  EXPECT_TRUE(name->CaseSensitive());
  EXPECT_EQ(schema->Token(), "s");
  EXPECT_FALSE(schema->CaseSensitive());
  EXPECT_EQ(object->GetQualifiedName(), "s.\"T x\"");

  auto qualified = context.ParseQualifiedName("s.t");
  ASSERT_TRUE(qualified);
  EXPECT_EQ(qualified->ClassName(), "TSQLQualifiedName");
  EXPECT_EQ(qualified->GetCount(), 2);
  EXPECT_FALSE(context.ParseQualifiedName(""));
  EXPECT_FALSE(context.ParseObjectName("s..t"));

  // Exactly one token: nothing before or after it.
  for (const char* text : {"", " a", "a ", "a b", "a/**/", "a.b", "select"})
    EXPECT_FALSE(context.ParseIdentifier(text)) << text;
  // A doubled quote inside a quoted name is read as one, so the token is a, quote, b.
  auto id = context.ParseIdentifier("\"a\"\"b\"");
  ASSERT_TRUE(id);
  EXPECT_EQ(id->Token(), "a\"b");
  EXPECT_TRUE(id->CaseSensitive());

  // Quoting belongs to the dialect: beta reads square brackets, with a doubled closing bracket as
  // one, and refuses the double quotes that alpha accepts.
  context.SetSyntaxProvider(beta);
  id = context.ParseIdentifier("[a]]b]");
  ASSERT_TRUE(id);
  EXPECT_EQ(id->Token(), "a]b");
  EXPECT_FALSE(context.ParseIdentifier("\"a\""));
}

// Text that already reads as a name is taken as it is, so "x" in quotes loses them and gives x.
// Other text is turned into a quoted name as a whole, so a"b keeps its quote in the token and
// becomes case sensitive.
TEST_F(ContextParse, QuoteIfNeedMakesAnyTextAName)
{
  struct {
    const char* text;
    const char* token;
    bool caseSensitive;
  } const cases[] = {{"abc", "abc", false},
                     {"a b", "a b", true},
                     {"select", "select", true},
                     {"a\"b", "a\"b", true},
                     {"\"x\"", "x", true}};
  for (const auto& c : cases) {
    auto id = context.ParseIdentifierQuoteIfNeed(c.text);
    ASSERT_TRUE(id) << c.text;
    EXPECT_EQ(id->Token(), c.token) << c.text;
    EXPECT_EQ(id->CaseSensitive(), c.caseSensitive) << c.text;
  }
  auto object = context.ParseObjectNameQuoteIfNeed("my table");
  ASSERT_TRUE(object);
  ASSERT_EQ(object->GetCount(), 1);
  EXPECT_EQ(object->GetItems(0)->Token(), "my table");
  // Empty text is the exception: no name is made of it, and the result is null.
  EXPECT_FALSE(context.ParseObjectNameQuoteIfNeed(""));
  EXPECT_FALSE(context.ParseQualifiedNameQuoteIfNeed(""));
  // "a.b" can be read as it is, so it gives two parts and not one quoted name with a dot in it.
  EXPECT_EQ(context.ParseQualifiedNameQuoteIfNeed("a.b")->GetCount(), 2);

  // Identifiers made from any text read it the same way.
  TastTokenIdentifier made(&context, QStringLiteral("a b"));
  EXPECT_EQ(made.Token(), "a b");
  EXPECT_TRUE(made.CaseSensitive());
}

// Entries that need a grammar throw a plain Exception when no dialect is set, so the caller can
// tell a setup mistake from bad SQL. Name entries still work, but take the text whole.
TEST_F(ContextParse, WithoutASyntaxProvider)
{
  context.SetSyntaxProvider(nullptr);
  const std::function<void()> needy[] = {[&] { context.ParseSelect("select 1"); },
                                         [&] { context.ParseSubDader("select 1"); },
                                         [&] { context.ParseUnionSubDader("select 1"); },
                                         [&] { context.ParseExpression("1"); },
                                         [&] { context.ParseLogicalExpression("1 = 1"); },
                                         [&] { context.ParseSelectItem("a"); },
                                         [&] { context.ParseDatasource("t"); },
                                         [&] { context.IsSelectStatement("select 1"); }};
  for (const auto& f : needy) {
    // Handlers are tried in order, so the two types that must not appear come before Exception,
    // where they would otherwise be accepted.
    try {
      f();
      ADD_FAILURE() << "no exception";
    } catch (const EvxSQLError&) {
      ADD_FAILURE() << "not a parse error";
    } catch (const EVorlexError&) {
      ADD_FAILURE() << "a general exception, not EVorlexError";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Syntax provider is not specified");
    }
  }
  auto id = context.ParseIdentifier("Name");
  ASSERT_TRUE(id);
  EXPECT_EQ(id->Token(), "Name");
  EXPECT_FALSE(id->CaseSensitive());
  auto name = context.ParseQualifiedName("a.b");
  ASSERT_TRUE(name);
  // With no dialect the dot separates nothing, so "a.b" is a single part.
  ASSERT_EQ(name->GetCount(), 1);
  EXPECT_EQ(name->GetItems(0)->Token(), "a.b");
  EXPECT_EQ(context.ParseObjectName("a.b")->GetCount(), 1);
  EXPECT_FALSE(context.IsValidIdent("a"));
  EXPECT_TRUE(context.GetComparisonOperators().isEmpty());
  try {
    // The fixture sets no metadata provider, so this throws whatever the dialect is.
    context.RequireMetadataProvider();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Metadata provider is not specified");
  }
}

// Any text at any entry: a tree, null or EvxSQLError; never anything else, and
// nothing left behind.
TEST_F(ContextParse, EveryEntryTakesAnyText)
{
  // Besides empty, cut off and unclosed text, the list has 3000 nested brackets to strain a
  // recursive parser, 20000 dashes in a row, and a string with a null character, half of a
  // surrogate pair and a character outside the basic plane.
  QStringList texts{"",
                    " ",
                    "(",
                    ")",
                    "select",
                    "select * from",
                    "'open",
                    "\"open",
                    "[open",
                    "select 1;;",
                    "select a from t where a = = 1",
                    QString(3000, u'(') + "select 1" + QString(3000, u')'),
                    QString(20000, u'-'),
                    QStringLiteral("select ") + QChar(0) + QChar(0xD800) +
                        QStringLiteral(" \U0001F600 from t"),
                    "select a from t union",
                    "/* unterminated",
                    "a.b.c.d",
                    "name limit"};
  // The returned trees are dropped at the end of each call, so a node that stays registered shows
  // up in the count made by TearDown.
  const std::function<void(const QString&)> entries[] = {
      [&](const QString& t) { context.ParseSelect(t); },
      [&](const QString& t) { context.ParseSubDader(t); },
      [&](const QString& t) { context.ParseUnionSubDader(t); },
      [&](const QString& t) {
        // The list is fresh for each text: a null result must come with exactly one line.
        QStringList errors;
        if (!context.ParseExpression(t, &errors)) {
          EXPECT_EQ(errors.size(), 1);
        }
      },
      [&](const QString& t) { context.ParseLogicalExpression(t, false, true); },
      [&](const QString& t) { context.ParseSelectItem(t); },
      [&](const QString& t) { context.ParseDatasource(t); },
      [&](const QString& t) { context.ParseObjectName(t); },
      [&](const QString& t) { context.ParseQualifiedName(t); },
      [&](const QString& t) { context.ParseIdentifier(t); },
      [&](const QString& t) { context.ParseIdentifierQuoteIfNeed(t); },
      [&](const QString& t) { context.ParseObjectNameQuoteIfNeed(t); },
      [&](const QString& t) { context.IsValidIdent(t); },
      [&](const QString& t) { context.IsSelectStatement(t); }};
  // Both pointers are cast to the base class because the braced list needs elements of one type.
  for (TvxBaseSyntaxProvider* provider :
       {static_cast<TvxBaseSyntaxProvider*>(alpha), static_cast<TvxBaseSyntaxProvider*>(beta)}) {
    context.SetSyntaxProvider(provider);
    for (const QString& text : texts)
      for (const auto& entry : entries) {
        try {
          entry(text);
        } catch (const EvxSQLError&) {
        } catch (const std::exception& e) {
          // The failure is recorded and the loops go on, so one run shows each bad pair. The text
          // is cut to 40 characters to keep the huge inputs out of the log.
          ADD_FAILURE() << "unexpected exception for " << text.left(40).toStdString() << ": " << e.what();
        }
      }
  }
}

} // namespace
