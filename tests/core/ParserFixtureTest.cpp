/*
 * Exercises a small fixture grammar in two dialects, from text to dumped tree or parse error. The
 * first cases fix exact trees, error positions, entry points and the work done per token. The next
 * ones drive nesting to its limits on the main thread and on threads with a chosen stack size. The
 * last ones mutate a corpus with a seeded generator and hold the hand-written parser to an
 * oracle's outcome, then feed it random characters.
 */
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "core/parse/EvxSQLError.h"
#include "core/parse/VxParseLimits.h"
#include "fixtures/dialects/FixtureParse.h"
#include "fixtures/dialects/FixtureParser.h"

#include <QThread>

#include <gtest/gtest.h>

#include <random>

using namespace vx;
using namespace vx::fixtures;

namespace {

const Dialect A = Dialect::Alpha;
const Dialect B = Dialect::Beta;

// Gives the tree as one line of text. A text that does not parse leaves as the exception
// ParseStatement throws, so cases that expect an error wrap this call in a try block.
QString Tree(Dialect d, const QString& text, const RunOptions& options = {})
{
  return ParseStatement(d, text, options)->Dump();
}

class FixtureParse : public ParseTest {};

TEST_F(FixtureParse, BuildsTrees)
{
  EXPECT_EQ(Tree(A, "SELECT * FROM t"), "(select (star *) (from (table (name (id t)))))");
  // The expected tree fixes precedence: the minus takes only the 1, and NOT takes the whole
  // comparison a = 1 but stops before OR. The closing semicolon is accepted and leaves no node.
  EXPECT_EQ(Tree(A, "select distinct a.b x, -1 + 2 as \"y\" from s.t, u where not a = 1 or b <> 'z';"),
            "(select (mode distinct) (items (item (name (id a) (id b)) (alias (id x))) "
            "(item (expr (neg (lit 1)) (op +) (lit 2)) (as (id \"y\")))) "
            "(from (table (name (id s) (id t))) (table (name (id u)))) "
            "(where (logic (not (cmp (name (id a)) (op =) (lit 1))) (op or) (cmp (name (id b)) (op <>) (lit "
            "'z')))))");
  // Set operators stay flat, in the order written, instead of nesting to one side; the brackets
  // keep a node of their own.
  EXPECT_EQ(Tree(A, "(SELECT 1) UNION ALL SELECT 2 EXCEPT SELECT 3"),
            "(chain (paren (select (items (item (lit 1))))) (op UNION ALL) (select (items (item (lit 2)))) "
            "(op EXCEPT) (select (items (item (lit 3)))))");
  // A bracketed name keeps its source text, with the doubled bracket still doubled.
  EXPECT_EQ(Tree(B, "SELECT [a]]b] FROM t LIMIT 10"),
            "(select (items (item (name (id [a]]b])))) (from (table (name (id t)))) (limit 10))");
}

TEST_F(FixtureParse, KeywordTablesDecideWhatIsAName)
{
  EXPECT_EQ(Tree(A, "SELECT name FROM t"),
            "(select (items (item (name (id name)))) (from (table (name (id t)))))");
  try {
    Tree(B, "SELECT name FROM t");
    FAIL() << "name is reserved in Beta";
  } catch (const EvxSQLError& e) {
    EXPECT_EQ(e.ErrorToken(), "name");
    EXPECT_EQ(e.ErrorPos(), (TvxPos{7, 8, 1}));
  }
}

struct ErrorCase {
  const char* name;
  Dialect dialect;
  QString text;
  QString token;
  // The order is offset, column, line. Offsets count from 0, columns and lines from 1, so the
  // first character of a text is {0, 1, 1}.
  TvxPos pos;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const ErrorCase& c, std::ostream* os)
{
  *os << c.name;
}

class ParseErrors : public ParseTest, public ::testing::WithParamInterface<ErrorCase> {};

// The error blames the token at which the longest attempt stopped, not the one where a shorter
// attempt gave up. In SELECT a AS FROM t the item could end after a, but AS was taken as well, so
// FROM is named.
TEST_P(ParseErrors, NameTheFirstTokenAfterTheFurthestReach)
{
  const ErrorCase& c = GetParam();
  try {
    Tree(c.dialect, c.text);
    FAIL() << "parsed";
  } catch (const EvxSQLError& e) {
    EXPECT_EQ(e.ErrorToken(), c.token);
    EXPECT_EQ(e.ErrorPos(), c.pos);
    EXPECT_EQ(e.ErrorKind(), ekInvalidSelectStatement);
    EXPECT_EQ(e.Message(),
              QStringLiteral("Invalid SELECT statement.\r\n Unexpected token \"%1\" at line %2, pos %3")
                  .arg(c.token)
                  .arg(c.pos.Line)
                  .arg(c.pos.Column));
  }
}

// The end of input is reported as the token EOF at an offset equal to the text's length. In
// AfterBlockComment the last line starts at offset 18, so z at offset 34 has column 34 - 18 + 1 =
// 17. The names become parts of test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fixture, ParseErrors,
    ::testing::Values(
        ErrorCase{"IncompleteWhere", A, "SELECT a FROM x WHERE", "EOF", {21, 22, 1}},
        ErrorCase{"IncompleteWhereBeta", B, "SELECT a FROM x WHERE", "EOF", {21, 22, 1}},
        ErrorCase{"Empty", A, "", "EOF", {0, 1, 1}},
        ErrorCase{"AfterBlockComment", A, "SELECT a\r\n/* one\r\ntwo */ FROM x y z", "z", {34, 17, 3}},
        ErrorCase{"AfterMultiLineString", A, "SELECT 'a\r\nb' c\r\n  d", "d", {19, 3, 3}},
        ErrorCase{"AfterLineComment", B, "SELECT a # note\nFROM", "EOF", {20, 5, 2}},
        // An unterminated literal is a token no grammar accepts.
        ErrorCase{"UnterminatedString", A, "SELECT a FROM t WHERE b = 'x", "'x", {26, 27, 1}},
        ErrorCase{"IncompleteNumber", A, "SELECT 1e+ FROM t", "1e+", {7, 8, 1}},
        ErrorCase{"UnknownCharacter", A, "SELECT a $ FROM t", "$", {9, 10, 1}},
        ErrorCase{"AliasWithoutName", A, "SELECT a AS FROM t", "FROM", {12, 13, 1}},
        ErrorCase{"UnionWithoutTerm", A, "SELECT 1 UNION ALL", "EOF", {18, 19, 1}},
        ErrorCase{"DoubleSemicolon", A, "SELECT 1;;", ";", {9, 10, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FixtureParse, EntriesAndTheirSwitches)
{
  // The left operand is required unless switched off, so the same opening "> 5" fails first and
  // then parses as a comparison with no left side.
  RunOptions criteria;
  criteria.Entry = TvxParseEntry::LogicalExpression;
  EXPECT_FALSE(RunFixture(A, "> 5", criteria).Ok);
  criteria.LeftOperandRequired = false;
  EXPECT_EQ(RunFixture(A, "> 5 and a = b", criteria).Tree,
            "(logic (cmp (op >) (lit 5)) (op and) (cmp (name (id a)) (op =) (name (id b))))");

  RunOptions ident;
  ident.Entry = TvxParseEntry::Identifier;
  EXPECT_EQ(RunFixture(A, "\"x y\"", ident).Tree, "(id \"x y\")");
  // An entry must use up the whole text: a valid identifier followed by more is a failure.
  EXPECT_FALSE(RunFixture(A, "a b", ident).Ok);

  RunOptions from;
  from.Entry = TvxParseEntry::FromSource;
  EXPECT_EQ(RunFixture(B, "s.t AS x", from).Tree, "(table (name (id s) (id t)) (as (id x)))");
  EXPECT_FALSE(RunFixture(B, "s, t", from).Ok);

  RunOptions sub;
  sub.Entry = TvxParseEntry::SubDader;
  // The statement entry takes a closing semicolon; this one does not.
  EXPECT_FALSE(RunFixture(A, "SELECT 1;", sub).Ok);
}

TEST_F(FixtureParse, IdentifierParseWithoutSkippingRejectsBlanksAndComments)
{
  for (const char* text : {" a", "a ", "a/**/", "a"}) {
    auto scanner = MakeScanner(A);
    // With both skips off, a blank or a comment on either side counts against the identifier, so
    // of the four texts only the bare a passes.
    scanner->SetSkipSpaces(false);
    scanner->SetSkipComments(false);
    scanner->Init(text);
    FixtureParser p(scanner.get(), A);
    EXPECT_EQ(p.Decide(TvxParseEntry::Identifier), QByteArray(text) == "a") << text;
  }
}

TEST_F(FixtureParse, ReplayActionThatThrowsLeavesNothingBehind)
{
  // 2147483647 is the largest signed 32-bit integer. One more still fits the grammar but not the
  // number, so the caller gets EConvertError and not EvxSQLError.
  EXPECT_EQ(Tree(B, "SELECT 1 LIMIT 2147483647"), "(select (items (item (lit 1))) (limit 2147483647))");
  EXPECT_THROW(Tree(B, "SELECT 1 FROM t WHERE a = (1) LIMIT 2147483648"), EConvertError);
}

TEST_F(FixtureParse, WorkStaysLinear)
{
  // Per token, the points allocated do not grow with the statement.
  auto work = [](int items) {
    // Each item adds a fixed number of tokens to both the select list and the WHERE chain, so
    // dividing the work by the token count gives a figure that stays level if the parse is linear.
    QString text = QStringLiteral("SELECT a");
    for (int i = 0; i < items; ++i)
      text += QStringLiteral(", t.c%1 + 1 x").arg(i);
    text += QStringLiteral(" FROM t WHERE a = 1");
    for (int i = 0; i < items; ++i)
      text += QStringLiteral(" OR a = %1").arg(i);
    auto scanner = MakeScanner(A);
    scanner->Init(text);
    FixtureParser p(scanner.get(), A);
    EXPECT_TRUE(p.Decide(TvxParseEntry::Select));
    return double(p.Work()) / scanner->GetCount();
  };
  const double small = work(10);
  const double large = work(2000);
  EXPECT_LT(large, 20.0);
  // The large text has 200 times the items of the small one; quadratic work would raise the figure
  // per token far beyond half as much again.
  EXPECT_LT(large, small * 1.5);
}

// ---- Deep nesting ----

// Runs f on a thread with the stack the library gives its threads.
template <class F> void OnWorker(F&& f)
{
  // An exception that leaves a thread's function ends the program, so f must catch what the parse
  // throws and hand it out through captured variables.
  std::unique_ptr<QThread> t(QThread::create(std::forward<F>(f)));
  // The stack size takes effect only when set before the start. Waiting for the end keeps the
  // locals that f captured by reference alive while it runs.
  t->setStackSize(uint(ParserThreadStackSize));
  t->start();
  t->wait();
}

class DeepNesting : public ParseTest {};

// The second query sits in 1000 brackets and its condition under 1000 NOTs, made by replacing each
// four of 4000 blanks, so those two runs nest inside each other.
TEST_F(DeepNesting, ThousandLevelsParseOnTheMainThreadAndOnAWorker)
{
  // Brackets in expressions and around queries.
  const QString text =
      QStringLiteral("SELECT ") + QString(1000, QLatin1Char('(')) + QStringLiteral("1") +
      QString(1000, QLatin1Char(')')) + QStringLiteral(" UNION ") + QString(1000, QLatin1Char('(')) +
      QStringLiteral("SELECT a FROM t WHERE ") +
      QString(1000 * 4, QLatin1Char(' ')).replace(QStringLiteral("    "), QStringLiteral("NOT ")) +
      QStringLiteral("a = 1") + QString(1000, QLatin1Char(')'));
  int mainDepth = ParseStatement(A, text)->Depth();
  EXPECT_GT(mainDepth, 1000);
  int workerDepth = 0;
  QString workerError;
  OnWorker([&] {
    try {
      workerDepth = ParseStatement(A, text)->Depth();
    } catch (const Exception& e) {
      workerError = e.Message();
    }
  });
  EXPECT_EQ(workerError, QString());
  EXPECT_EQ(workerDepth, mainDepth);
}

TEST_F(DeepNesting, DeeperNestingIsACleanParseError)
{
  const QString text = QStringLiteral("SELECT ") + QString(200000, QLatin1Char('(')) + QStringLiteral("1") +
                       QString(200000, QLatin1Char(')'));
  // Leaves failure empty when the error is the expected one. The brackets fill offsets 7 to
  // 200006, and the error must lie past 1000, so that ordinary deep nesting is not refused.
  auto check = [&](QString& failure) {
    try {
      ParseStatement(A, text);
      failure = QStringLiteral("parsed");
    } catch (const EvxSQLError& e) {
      // The error names a bracket where the nesting gave out.
      if (e.ErrorToken() != QStringLiteral("(") || e.ErrorPos().Offset <= 1000 ||
          e.ErrorPos().Offset > 200007)
        failure = e.Message();
    }
  };
  QString mainFailure, workerFailure;
  check(mainFailure);
  EXPECT_EQ(mainFailure, QString());
  OnWorker([&] { check(workerFailure); });
  EXPECT_EQ(workerFailure, QString());

  auto scanner = MakeScanner(A);
  scanner->Init(text);
  FixtureParser p(scanner.get(), A);
  // Without the tree-building call the limit shows as a plain false; LimitHit tells it apart from
  // a syntax error, and the message names the nesting as the cause.
  EXPECT_FALSE(p.Decide(TvxParseEntry::Select));
  EXPECT_EQ(p.LimitHit(), TvxParseLimit::Depth);
  EXPECT_TRUE(p.ParseError("Invalid SELECT statement.").Message().contains("nested too deeply"));
}

// Runs f below about kilobytes KiB of stack frames of its own.
template <class F> void Below(int kilobytes, F&& f)
{
  if (kilobytes == 0) {
    f();
    return;
  }
  // Being volatile, the array cannot be optimized away, so each level really takes a kilobyte of
  // stack.
  volatile char pad[1024];
  pad[0] = 0;
  Below(kilobytes - 1, f);
  // Work after the recursive call keeps it from becoming a tail call, which would reuse one frame
  // for all levels.
  pad[1] = pad[0];
}

// On a stack too small for the depth limit the stack gives out first: the
// text fails at one bracket however deep its callers leave the parse.
TEST_F(DeepNesting, NestingBeyondTheStackFailsAtOneTokenWhereverItsCallersLeaveIt)
{
  const QString text = QStringLiteral("SELECT ") + QString(200000, QLatin1Char('(')) + QStringLiteral("1") +
                       QString(200000, QLatin1Char(')'));
  std::vector<int> offsets;
  std::unique_ptr<QThread> t(QThread::create([&] {
    // The same text is parsed with 0, 3 and 9 KiB of extra frames above it. If those frames
    // counted against the parse, the deeper starts would fail at earlier brackets.
    for (int kilobytes : {0, 3, 9})
      Below(kilobytes, [&] {
        try {
          ParseStatement(A, text);
          // Marks a text that parsed, which the lower bound of 7, the first bracket's offset, then
          // rejects.
          offsets.push_back(-1);
        } catch (const EvxSQLError& e) {
          offsets.push_back(e.ErrorPos().Offset);
        }
      });
  }));
  t->setStackSize(1024 * 1024);
  t->start();
  t->wait();
  // At a bracket (how deep depends on the build's frames), the same one each time.
  ASSERT_EQ(offsets.size(), 3u);
  EXPECT_GE(offsets[0], 7);
  EXPECT_LT(offsets[0], 200007);
  EXPECT_EQ(offsets[1], offsets[0]);
  EXPECT_EQ(offsets[2], offsets[0]);
}

// ---- The hand-written parser against the oracle ----

QStringList Corpus()
{
  // Some entries are whole statements and some break off or lack a part, so mutants start on both
  // sides of the line between valid and invalid.
  return {"SELECT 1",
          "SELECT * FROM t",
          "SELECT a, b c, d AS e FROM s.t x, u AS v WHERE a = 1 AND b <> 2 OR NOT c < d",
          "SELECT ALL a FROM t; ",
          "SELECT DISTINCT -a - -1 + (b + c) FROM t",
          "SELECT a FROM t UNION SELECT b FROM u EXCEPT ALL (SELECT c FROM v)",
          "((SELECT a) UNION (SELECT b))",
          "SELECT \"a b\".c FROM \"t\" WHERE x = 'it''s'",
          "SELECT 1.5e3, 0x1F, .5 || 'x' FROM t WHERE a != b",
          "SELECT a /* c */ FROM -- x\r\n t",
          "SELECT a FROM t WHERE",
          "SELECT FROM t",
          "SELECT a b c FROM t",
          "SELECT a FROM t UNION",
          "SELECT (a FROM t",
          "SELECT a FROM t LIMIT 5",
          "SELECT [a] FROM t # c\nLIMIT 5",
          "SELECT a AS FROM t",
          "SELECT a.b.c FROM t",
          "SELECT ALL DISTINCT a"};
}

// Makes one to three random edits to the tokens of text: delete, double, swap with the next, or
// insert from the vocabulary. An edit that finds no token to work on does nothing, so the result
// can equal the input. Comments and original spacing are lost, since only significant tokens are
// kept and joined with single blanks.
QString Mutate(const QString& text, std::mt19937& rng)
{
  auto scanner = MakeScanner(A);
  scanner->Init(text);
  QStringList toks;
  // The last token is the end of input; its text EOF would otherwise turn up in the mutants as a
  // name.
  for (int i = 0; i < scanner->GetCount() - 1; ++i)
    if (scanner->GetToken(i).IsSignificant())
      toks << scanner->GetToken(i).Text();
  static const QStringList vocabulary = {"SELECT", "FROM", "WHERE", "AS", "UNION", "ALL",  "NOT",
                                         "AND",    "(",    ")",     ",",  ".",     "=",    "a",
                                         "1",      "'s'",  "*",     "-",  ";",     "LIMIT"};
  const int edits = 1 + int(rng() % 3);
  for (int e = 0; e < edits; ++e) {
    // An empty list needs the special case, as a remainder by zero is undefined; an insertion at 0
    // still works on it.
    const int at = toks.isEmpty() ? 0 : int(rng() % toks.size());
    switch (rng() % 4) {
    case 0:
      if (!toks.isEmpty())
        toks.removeAt(at);
      break;
    case 1:
      if (!toks.isEmpty())
        toks.insert(at, toks[at]);
      break;
    case 2:
      if (at + 1 < toks.size())
        toks.swapItemsAt(at, at + 1);
      break;
    default:
      toks.insert(at, vocabulary[int(rng() % vocabulary.size())]);
    }
  }
  return toks.join(QLatin1Char(' '));
}

class Differential : public ParseTest {};

TEST_F(Differential, HandWrittenParserMatchesTheLiteralScheme)
{
  // The standard fixes the sequence of mt19937 for a given seed, and taking remainders avoids the
  // library's own distributions, so a failing text comes back on every run.
  std::mt19937 rng(20260113);
  int parsed = 0, failed = 0;
  for (Dialect d : {A, B}) {
    for (const QString& base : Corpus()) {
      for (int m = 0; m < 60; ++m) {
        // The first round takes the corpus text unchanged, the one round in which its comments and
        // line breaks reach the parsers.
        const QString text = m == 0 ? base : Mutate(base, rng);
        for (bool criteria : {false, true}) {
          RunOptions o;
          if (criteria) {
            o.Entry = TvxParseEntry::LogicalExpression;
            o.LeftOperandRequired = false;
          }
          const Outcome oracle = RunOracle(d, text, o);
          RunOptions strict = o;
          strict.Parser = TvxParserOptions::Strict();
          // The parser runs with strict and with default options, and the oracle once more with
          // its extra switch on. Each must match the plain oracle in Ok, Way and BadToken, not
          // just in whether the text parsed.
          for (const Outcome& other :
               {RunFixture(d, text, strict), RunFixture(d, text, o), RunOracle(d, text, o, true)}) {
            ASSERT_EQ(other.Ok, oracle.Ok) << text.toStdString();
            ASSERT_EQ(other.Way, oracle.Way) << text.toStdString();
            ASSERT_EQ(other.BadToken, oracle.BadToken) << text.toStdString();
          }
          (oracle.Ok ? parsed : failed)++;
        }
      }
    }
  }
  // Both outcomes are well represented.
  EXPECT_GT(parsed, 200);
  // The loops give 2 dialects x 20 texts x 60 rounds x 2 entries = 4800 comparisons. These floors
  // keep the case from passing on agreement about failures alone.
  EXPECT_GT(failed, 200);
}

TEST_F(Differential, AnyTextGivesATreeOrAParseError)
{
  std::mt19937 rng(7);
  // The last two characters, NUL and a lone surrogate, are added as QChars because the UTF-8
  // literal cannot carry them.
  const QString alphabet = QString::fromUtf8("SELECTFROMWHEREaz09 ()'\"[]*,.;=<>!|+-/#\r\n\t$\u00e9\u4e2d") +
                           QChar(0) + QChar(0xD800);
  for (int i = 0; i < 3000; ++i) {
    QString text;
    const int len = int(rng() % 40);
    for (int j = 0; j < len; ++j)
      text += alphabet[int(rng() % alphabet.size())];
    // Every third text gets a SELECT in front, so that some of the noise reaches the rules behind
    // the first keyword.
    if (i % 3 == 0)
      text = QStringLiteral("SELECT ") + text;
    for (Dialect d : {A, B}) {
      try {
        ParseStatement(d, text);
      } catch (const EvxSQLError& e) {
        // An error without a position has offset -1 and would fail here; the text's size itself is
        // allowed, as the end of input is reported there. Any other exception type escapes the
        // handler and fails the test.
        EXPECT_GE(e.ErrorPos().Offset, 0);
        EXPECT_LE(e.ErrorPos().Offset, text.size());
      }
    }
  }
}

} // namespace
