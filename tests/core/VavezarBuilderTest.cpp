/*
 * Tests the SQL text builders by replaying scripts of writer calls and comparing the resulting
 * strings. A script is a list of Op values; Render starts a build, Play turns each Op into the
 * matching call, and the finished text is returned. Make creates the builder kinds over which
 * shared scripts run. The wrapping builder is checked against hand-written results, against the
 * plain builder when the margin is off, and against LiteralPiped, a direct model of the same
 * algorithm. The realistic statement and seeded random scripts feed both of those comparisons.
 */
#include "VxTestSupport.h"

#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarPiped.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <vector>

using namespace vx;

namespace {

// A builder script: the calls a node writer makes, replayed on any builder.
struct Op {
  enum Kind {
    Keyword,
    Builtin,
    Identifier,
    Symbol,
    Number,
    String,
    Space,
    NewLine,
    Add,
    End,
    Good,
    KeywordSpace
  };
  Kind kind;
  QString text;
  // Holds the level of a space, the amount of an indent or the priority of a new-line point,
  // depending on kind; the other kinds ignore it.
  double value = 0;
};
using Script = std::vector<Op>;

Op K(const QString& t)
{
  return {Op::Keyword, t};
}
Op B(const QString& t)
{
  return {Op::Builtin, t};
}
Op I(const QString& t)
{
  return {Op::Identifier, t};
}
Op Sym(const QString& t)
{
  return {Op::Symbol, t};
}
Op Num(const QString& t)
{
  return {Op::Number, t};
}
Op Str(const QString& t)
{
  return {Op::String, t};
}
// A level states how readily a line may break at this space: 0 most readily, higher numbers less
// so, and -1 not at all. Play casts it back to int, which is exact for such small values.
Op Sp(int level)
{
  return {Op::Space, {}, double(level)};
}
Op NL()
{
  return {Op::NewLine, {}};
}
Op Add(double amount)
{
  return {Op::Add, {}, amount};
}
Op End()
{
  return {Op::End, {}};
}
Op Good(int priority)
{
  return {Op::Good, {}, double(priority)};
}
Op KSp(const QString& t, int level)
{
  return {Op::KeywordSpace, t, double(level)};
}
// A token of n characters, to place candidates at exact widths.
Op W(int n, char16_t c = u'a')
{
  return I(QString(n, QChar(c)));
}

// Leaves BeginBuild and EndBuild to the caller, so a test can inspect a build that is still open,
// as ElementsOfTheCurrentLine does.
void Play(TSQLVavezar& b, const Script& script)
{
  for (const Op& op : script) {
    switch (op.kind) {
    case Op::Keyword:
      b.WriteKeyword(op.text);
      break;
    case Op::Builtin:
      b.WriteBuiltin(op.text);
      break;
    case Op::Identifier:
      b.WriteIdentifier(op.text);
      break;
    case Op::Symbol:
      b.WriteSymbol(op.text);
      break;
    case Op::Number:
      b.WriteNumber(op.text);
      break;
    case Op::String:
      b.WriteString(op.text);
      break;
    case Op::Space:
      b.Space(int(op.value));
      break;
    case Op::NewLine:
      b.NewLine();
      break;
    case Op::Add:
      b.AddIndent(op.value);
      break;
    case Op::End:
      b.EndIndent();
      break;
    case Op::Good:
      b.GoodNewLinePos(int(op.value));
      break;
    case Op::KeywordSpace:
      b.WriteKeywordAndSpace(op.text, int(op.value));
      break;
    }
  }
}

// An exception from Play or EndBuild leaves the build unfinished; the next BeginBuild has to clear
// what remains, and PairingIsCountedPerBuild reuses a builder to check that.
QString Render(TSQLVavezar& b, const Script& script)
{
  b.BeginBuild();
  Play(b, script);
  b.EndBuild();
  return b.GetResult();
}

// The Subclass kinds add nothing to their base, but as subclasses they write through
// the virtual writers rather than straight into the result: they must agree with it.
enum class Kind { Plain, PlainSubclass, Fast, FastSubclass, Piped };

struct PlainSubclass : TSQLVavezar {};
struct FastSubclass : TSQLVavezarFast {};

// The new line text is a single line feed by default, which the expected strings rely on. Fast
// builders keep their own, a space, since their output is to stay on one line.
std::unique_ptr<TSQLVavezar> Make(Kind kind, const QString& newLine = QStringLiteral("\n"))
{
  std::unique_ptr<TSQLVavezar> b;
  switch (kind) {
  case Kind::Plain:
    b = std::make_unique<TSQLVavezar>();
    break;
  case Kind::PlainSubclass:
    b = std::make_unique<PlainSubclass>();
    break;
  case Kind::Fast:
    b = std::make_unique<TSQLVavezarFast>();
    break;
  case Kind::FastSubclass:
    b = std::make_unique<FastSubclass>();
    break;
  case Kind::Piped:
    b = std::make_unique<TSQLVavezarPiped>();
    break;
  }
  if (kind != Kind::Fast && kind != Kind::FastSubclass)
    b->SetNewLineText(newLine);
  return b;
}

std::string KindName(Kind kind)
{
  switch (kind) {
  case Kind::Plain:
    return "Plain";
  case Kind::PlainSubclass:
    return "PlainSubclass";
  case Kind::Fast:
    return "Fast";
  case Kind::FastSubclass:
    return "FastSubclass";
  case Kind::Piped:
    return "Piped";
  }
  return "?";
}

// ---------------------------------------------------------------------------------------
// Writing tokens, spaces, new lines and indents: the formatting builders agree on short lines.

struct WriteCase {
  // Becomes part of the GoogleTest name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  Script script;
  QString expected;
};

const std::vector<WriteCase>& WriteCases()
{
  // Spaces stay pending until a token follows, so one before a break or at the end vanishes.
  // Indents add up: two of 2 put 4 spaces before x, and after one EndIndent y gets 2. An amount of
  // 1.5 becomes 2 spaces, because indents are rounded up to whole spaces.
  static const std::vector<WriteCase> cases = {
      {"PendingSpacesGiveOneSpace", {Sym("a"), Sp(3), Sp(1), Sym("x")}, "a x"},
      {"SpaceBeforeNewLineIsDropped", {Sym("a"), Sp(3), NL(), Sym("x")}, "a\nx"},
      {"TwoNewLinesGiveOneBreak", {Sym("a"), NL(), NL(), Sym("x")}, "a\nx"},
      {"NewLineAfterBeginBuildWritesNothing", {NL(), Sym("x")}, "x"},
      {"NothingWritten", {}, ""},
      {"OnlyNewLinesAndSpaces", {NL(), Sp(1), NL()}, ""},
      {"SpaceAtLineStartIsDropped", {Sp(3), Sym("x"), NL(), Sp(2), Sym("y")}, "x\ny"},
      {"TrailingSpaceIsNotWritten", {Sym("x"), Sp(3)}, "x"},
      {"NoSpaceUnlessRequested", {I("a"), Sym("."), I("b")}, "a.b"},
      {"NeverBreakSpaceIsASpace", {Sym("a"), Sp(-1), Sym("b")}, "a b"},
      {"IndentsAddUp", {Add(2), Add(2), NL(), Sym("x"), End(), NL(), Sym("y"), End()}, "    x\n  y"},
      {"IndentStartsOnTheNextLine",
       {Sym("a"), Add(2), Sym("b"), NL(), Sym("c"), End(), NL(), Sym("d")},
       "ab\n  c\nd"},
      {"FractionalIndentRoundsUp", {Add(1.5), Sym("x"), End()}, "  x"},
      {"ZeroAndNegativeIndentsWriteNothing",
       {Add(0), Sym("x"), NL(), Add(-3), Sym("y"), End(), End()},
       "x\ny"},
      {"KeywordAndSpace", {KSp("Select", 3), I("a")}, "Select a"},
      {"TokenKindsVerbatim",
       {K("Select"), Sp(3), B("Count"), Sym("("), Sym("*"), Sym(")"), Sp(3), Num("1.5e3"), Sp(2),
        Str("'a  B'")},
       "Select Count(*) 1.5e3 'a  B'"},
      {"SelectStatement",
       {K("Select"), Add(2),    Sp(3),  I("a"), Sym(","), NL(),  I("b"),   End(),
        NL(),        K("From"), Add(2), Sp(1),  I("t"),   End(), NL(),     K("Where"),
        Add(2),      Sp(1),     I("a"), Sp(3),  Sym("="), Sp(2), Num("1"), Sp(1),
        K("Or"),     NL(),      I("b"), Sp(3),  Sym("="), Sp(2), Num("2"), End()},
       "Select a,\n  b\nFrom t\nWhere a = 1 Or\n  b = 2"},
  };
  return cases;
}

struct WriteTest : ::testing::TestWithParam<std::tuple<Kind, size_t>> {};

TEST_P(WriteTest, WritesAsExpected)
{
  const auto [kind, index] = GetParam();
  const WriteCase& c = WriteCases()[index];
  auto b = Make(kind);
  EXPECT_EQ(Render(*b, c.script), c.expected);
}

// Combines every case with three kinds. The fast builder is absent because it writes a space where
// these results expect a break; it has its own table.
INSTANTIATE_TEST_SUITE_P(Vavezar, WriteTest,
                         ::testing::Combine(::testing::Values(Kind::Plain, Kind::PlainSubclass, Kind::Piped),
                                            ::testing::Range(size_t(0), WriteCases().size())),
                         [](const auto& info) {
                           return KindName(std::get<0>(info.param)) + "_" +
                                  WriteCases()[std::get<1>(info.param)].name;
                         });

TEST(Vavezar, NewLineTextIsCrLfByDefaultAndSettable)
{
  TSQLVavezar b;
  EXPECT_EQ(b.NewLineText(), "\r\n");
  EXPECT_EQ(Render(b, {Sym("a"), NL(), Sym("b")}), "a\r\nb");
  b.SetNewLineText("\n");
  EXPECT_EQ(Render(b, {Sym("a"), NL(), Sym("b")}), "a\nb");
  TSQLVavezarPiped piped;
  EXPECT_EQ(piped.NewLineText(), "\r\n");
  EXPECT_EQ(Render(piped, {Sym("a"), NL(), Sym("b")}), "a\r\nb");
}

TEST(Vavezar, IndentIsCeilOfAmountOverTheWidthOfASpace)
{
  // A builder measuring in half characters: a space weighs 2.
  struct HalfUnits : TSQLVavezar {
    double CalcWeight(QStringView text) const override { return 2.0 * double(text.size()); }
  };
  HalfUnits b;
  b.SetNewLineText("\n");
  // Division comes before rounding: 3 over 2 is 1.5, so x gets 2 spaces; the open indents then
  // total 5, and 2.5 gives y 3 spaces.
  EXPECT_EQ(Render(b, {Add(3), Sym("x"), NL(), Add(2), Sym("y"), End(), End()}), "  x\n   y");
}

// Tokens are copied in pieces chosen by their length, with the pending space written
// in the same step; every length up to past the largest piece comes out whole.
TEST(Vavezar, TokensOfEveryLengthAreWrittenWhole)
{
  for (const Kind kind : {Kind::Plain, Kind::PlainSubclass}) {
    auto b = Make(kind);
    Script script;
    QStringList tokens;
    // Each length gets its own letter until the alphabet repeats at 26, so a lost or doubled piece
    // shows up, and n modulo 3 rotates three of the writers.
    for (int n = 0; n <= 40; ++n) {
      tokens << QString(n, QChar(u'a' + n % 26));
      script.push_back(n % 3 == 0 ? I(tokens.back()) : n % 3 == 1 ? Sym(tokens.back()) : K(tokens.back()));
      script.push_back(Sp(3));
    }
    // The first token, empty, still ends the line start: the space after it is written.
    EXPECT_EQ(Render(*b, script), tokens.join(u' ')) << KindName(kind);
  }
}

TEST(Vavezar, CurrentIndentIsCumulative)
{
  TSQLVavezar b;
  b.BeginBuild();
  EXPECT_EQ(b.CurrentIndent(), 0);
  for (int i = 1; i <= 25; ++i) {
    b.AddIndent(1.5);
    EXPECT_EQ(b.CurrentIndent(), 1.5 * i);
  }
  // Starts at 24 because the first EndIndent leaves 24 of the 25 indents open, for a total of 36.
  for (int i = 24; i >= 0; --i) {
    b.EndIndent();
    EXPECT_EQ(b.CurrentIndent(), 1.5 * i);
  }
}

TEST(Vavezar, BuilderIsReusable)
{
  TSQLVavezar b;
  b.SetNewLineText("\n");
  // A build that leaves an indent open and a space pending does not affect the next one.
  EXPECT_EQ(Render(b, {Sym("a"), Add(4), NL(), Sym("b"), Sp(3)}), "a\n    b");
  EXPECT_EQ(Render(b, {Sym("x"), NL(), Sym("y")}), "x\ny");
  EXPECT_EQ(Render(b, {Sym("x"), NL(), Sym("y")}), "x\ny");
}

// ---------------------------------------------------------------------------------------
// Keyword case.

struct KeywordCase {
  TvxKeywordFormat format;
  QString keyword;
  QString expected;
};

struct KeywordCaseTest : ::testing::TestWithParam<std::tuple<Kind, KeywordCase>> {};

TEST_P(KeywordCaseTest, OnlyKeywordsAreConverted)
{
  const auto& [kind, c] = GetParam();
  auto b = Make(kind);
  b->SetKeywordFormat(c.format);
  // MixedÉß would change under either case conversion, so it proves that identifiers stay as
  // written; the tokens after it prove the same for their writers.
  const Script script = {K(c.keyword), Sp(3), I("MixedÉß"), Sp(3), B("Count"), Sp(3),
                         Str("'Ab'"),  Sp(3), Sym("Ab"),    Sp(3), Num("1E5")};
  EXPECT_EQ(Render(*b, script), c.expected + " MixedÉß Count 'Ab' Ab 1E5");
}

// Conversion may change the length: Straße has 6 letters and STRASSE 7. akfFirstUpper leaves the
// keyword as given, even sELect. The titlecase letter ǅ is one character and must become the
// single capital Ǆ.
INSTANTIATE_TEST_SUITE_P(
    Vavezar, KeywordCaseTest,
    ::testing::Combine(::testing::Values(Kind::Plain, Kind::PlainSubclass, Kind::Fast, Kind::FastSubclass,
                                         Kind::Piped),
                       ::testing::Values(KeywordCase{TvxKeywordFormat::akfFirstUpper, "Select", "Select"},
                                         KeywordCase{TvxKeywordFormat::akfUpperCase, "Select", "SELECT"},
                                         KeywordCase{TvxKeywordFormat::akfLowerCase, "Select", "select"},
                                         KeywordCase{TvxKeywordFormat::akfFirstUpper, "sELect", "sELect"},
                                         KeywordCase{TvxKeywordFormat::akfUpperCase, "Straße", "STRASSE"},
                                         KeywordCase{TvxKeywordFormat::akfLowerCase, "ÉTÉ", "été"},
                                         KeywordCase{TvxKeywordFormat::akfUpperCase, "ǅemal", "ǄEMAL"})));

// ---------------------------------------------------------------------------------------
// The one-line builder.

struct FastCase {
  const char* name;
  Script script;
  QString expected;
};

struct FastTest : ::testing::TestWithParam<FastCase> {};

TEST_P(FastTest, WritesOneLine)
{
  TSQLVavezarFast b;
  EXPECT_EQ(Render(b, GetParam().script), GetParam().expected);
}

// A new line counts as a pending space, so it vanishes at the start and merges with a space
// already requested, leaving one space between a and b.
INSTANTIATE_TEST_SUITE_P(
    Vavezar, FastTest,
    ::testing::Values(
        FastCase{"NewLineBecomesSpace", {K("Select"), NL(), I("a")}, "Select a"},
        FastCase{"NewLineAtStartWritesNothing", {NL(), I("a")}, "a"},
        FastCase{"NewLineKeepsLowerSpace", {I("a"), Sp(1), NL(), I("b")}, "a b"},
        FastCase{"IndentsHaveNoEffect", {Add(2), Sym("a"), NL(), Add(4), Sym("b"), End(), End()}, "a b"},
        FastCase{"Statement",
                 {K("Select"), Add(2), Sp(3), I("a"), Sym(","), NL(), I("b"), End(), NL(), K("From"), Add(2),
                  Sp(1), I("t"), End()},
                 "Select a, b From t"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VavezarFast, NewLineTextIsASpace)
{
  TSQLVavezarFast b;
  EXPECT_EQ(b.NewLineText(), " ");
  b.BeginBuild();
  b.AddIndent(8);
  // The amount is dropped: CurrentIndent stays 0 even with an open indent, while the pairing is
  // still checked by UnbalancedTest.
  EXPECT_EQ(b.CurrentIndent(), 0);
}

// ---------------------------------------------------------------------------------------
// Unbalanced indentation.

struct UnbalancedTest : ::testing::TestWithParam<Kind> {};

// The three scripts fail at different moments: before any text, after text, and after one
// correctly closed indent, which shows the stack being empty again.
TEST_P(UnbalancedTest, EndIndentOnAnEmptyStackRaises)
{
  const std::vector<Script> scripts = {
      {End()},
      {Sym("a"), End()},
      {Add(2), Sym("a"), End(), NL(), Sym("b"), End()},
  };
  for (const Script& s : scripts) {
    auto b = Make(GetParam());
    try {
      Render(*b, s);
      ADD_FAILURE() << "no error for a script of " << s.size() << " calls";
    } catch (const EListError& e) {
      EXPECT_TRUE(e.Message().contains("EndIndent")) << e.what();
    }
  }
}

TEST_P(UnbalancedTest, PairingIsCountedPerBuild)
{
  auto b = Make(GetParam());
  // An indent left open at the end raises nothing. The next line then shows that the two leftovers
  // are gone: if they survived, the single EndIndent would find one and not raise.
  EXPECT_NO_THROW(Render(*b, {Add(2), Add(2), Sym("a")}));
  EXPECT_THROW(Render(*b, {Sym("a"), End()}), EListError);
  // A failed build leaves the builder usable.
  EXPECT_EQ(Render(*b, {Sym("a"), Add(2), NL(), Sym("b"), End()}),
            GetParam() == Kind::Fast ? QString("a b") : QString("a\n  b"));
}

INSTANTIATE_TEST_SUITE_P(Vavezar, UnbalancedTest, ::testing::Values(Kind::Plain, Kind::Fast, Kind::Piped),
                         [](const auto& info) { return KindName(info.param); });

TEST(VavezarPiped, UnbalancedEndIndentRaisesWhenItsElementIsWritten)
{
  TSQLVavezarPiped b;
  b.BeginBuild();
  b.WriteSymbol("a");
  // EndIndent only joins the queue of the current line; the pairing is checked when NewLine or
  // EndBuild writes the queue out, and there the error appears.
  EXPECT_NO_THROW(b.EndIndent());
  EXPECT_THROW(b.NewLine(), EListError);
  b.BeginBuild();
  b.WriteSymbol("a");
  b.EndIndent();
  EXPECT_THROW(b.EndBuild(), EListError);
  // What preceded the failing element was written.
  EXPECT_EQ(b.GetResult(), "a");
}

// ---------------------------------------------------------------------------------------
// Events, metadata container and the result buffer.

TEST(Vavezar, NodeEventsPassSenderAndNode)
{
  TSQLVavezar b;
  // A made-up address that serves only for comparison; nothing in the test reads through it, so no
  // real node is needed.
  auto* node = reinterpret_cast<TastNodeBase*>(std::uintptr_t(0x1000));
  QStringList calls;
  b.DoBeginBuildSQLForNode(node); // no handler: nothing happens
  b.OnBeginBuildSQLForNode = [&](TSQLVavezar* sender, TastNodeBase* n) {
    calls << QString("begin %1 %2").arg(sender == &b).arg(n == node);
  };
  b.OnEndBuildSQLForNode = [&](TSQLVavezar* sender, TastNodeBase* n) {
    calls << QString("end %1 %2").arg(sender == &b).arg(n == node);
  };
  b.DoBeginBuildSQLForNode(node);
  b.DoEndBuildSQLForNode(node);
  EXPECT_EQ(calls, (QStringList{"begin 1 1", "end 1 1"}));
}

TEST(Vavezar, MetadataContainerIsNotOwnedAndNotifiesOnChange)
{
  TSQLVavezar b;
  int updates = 0;
  TvxNotifyFunction counter([&](TObject*) { ++updates; });
  b.OnUpdated().AddHandler<&TvxNotifyFunction::Invoke>(&counter);
  EXPECT_EQ(b.MetadataContainer(), nullptr);
  auto* container = reinterpret_cast<TvxMetadataContainer*>(std::uintptr_t(0x2000));
  b.SetMetadataContainer(container);
  EXPECT_EQ(b.MetadataContainer(), container);
  EXPECT_EQ(updates, 1);
  // Setting the same pointer again is no change and must not notify; going back to null is one,
  // hence the final 2.
  b.SetMetadataContainer(container);
  EXPECT_EQ(updates, 1);
  b.SetMetadataContainer(nullptr);
  EXPECT_EQ(updates, 2);
}

TEST(VavezarResultBuffer, JoinsPiecesAndKeepsWorkingAfterClear)
{
  TvxSimpleStringVavezar buffer;
  EXPECT_EQ(buffer.ToWideString(), "");
  buffer.Append(u"a");
  EXPECT_EQ(buffer.ToWideString(), "a");
  buffer.Append(u"bc");
  EXPECT_EQ(buffer.ToWideString(), "abc");
  QString expected = "abc";
  for (int i = 0; i < 5000; ++i) {
    // Piece lengths run from 1 to 44 characters, since every seventh piece gets 40 more, so the
    // joins fall at many different offsets.
    const QString piece = QString::number(i) + (i % 7 == 0 ? QString(40, u'x') : QString());
    buffer.Append(piece);
    expected += piece;
  }
  EXPECT_EQ(buffer.ToWideString(), expected);
  buffer.Clear();
  EXPECT_EQ(buffer.ToWideString(), "");
  buffer.Append(u"z");
  EXPECT_EQ(buffer.ToWideString(), "z");
}

// ---------------------------------------------------------------------------------------
// The wrapping builder.

TEST(VavezarPiped, ElementsOfTheCurrentLine)
{
  TSQLVavezarPiped b;
  b.BeginBuild();
  // Gives 7 elements: a line indent comes first by itself, the spaces of level 3 and 1 merge into
  // one of level 1, and the space of level 4 waits for a token. AddIndent, the new-line point and
  // EndIndent are queued at once, in call order.
  Play(b, {Sym("ab"), Sp(3), Sp(1), Sym("x"), Add(2.5), Good(7), Sp(4), End()});
  ASSERT_EQ(b.ElementCount(), 7u);
  using T = TSQLVavezarElementType;
  // Priority carries the level of a space or new-line point, Weight the measured width, and
  // IndentValue the amount passed to AddIndent; fields a type does not use stay 0.
  const struct {
    T type;
    int priority;
    double weight;
    double indent;
    QString text;
  } expected[] = {
      {T::vxetIndent, 0, 0, 0, ""},    {T::vxetString, 0, 2, 0, "ab"},    {T::vxetSpace, 1, 1, 0, " "},
      {T::vxetString, 0, 1, 0, "x"},   {T::vxetAddIndent, 0, 0, 2.5, ""}, {T::vxetNewLinePoint, 7, 0, 0, ""},
      {T::vxetEndIndent, 0, 0, 0, ""},
  };
  for (size_t i = 0; i < b.ElementCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b.Element(i).ElementType, expected[i].type);
    EXPECT_EQ(b.Element(i).Priority, expected[i].priority);
    EXPECT_EQ(b.Element(i).Weight, expected[i].weight);
    EXPECT_EQ(b.Element(i).IndentValue, expected[i].indent);
    EXPECT_EQ(b.ElementText(i).toString(), expected[i].text);
  }
  // The pending space of level 4 was never written; a hard break flushes the line.
  b.NewLine();
  EXPECT_EQ(b.ElementCount(), 0u);
  b.EndBuild();
  EXPECT_EQ(b.GetResult(), "ab x\r\n");
}

struct WrapCase {
  const char* name;
  Script script;
  QString expected;
  int rightMargin = 80;
  bool dynamicIndents = false;
  bool dynamicRightMargin = false;
};

QString Line(std::initializer_list<QString> parts)
{
  QString s;
  for (const QString& p : parts)
    s += p;
  return s;
}

// These widths place candidates in the table below: with a space between them, A60 and B14 end at
// 60 and 75, and C10 then reaches 86, past the margin of 80.
const QString A60(60, u'a');
const QString B14(14, u'b');
const QString C10(10, u'c');

struct WrapTest : ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksAsScored)
{
  const WrapCase& c = GetParam();
  TSQLVavezarPiped b;
  b.SetNewLineText("\n");
  b.SetRightMargin(c.rightMargin);
  b.SetDynamicIndents(c.dynamicIndents);
  // IndentCountsAgainstTheMargin fills the line exactly: 10 of indent and 70 of text make 80, so
  // the space after them overflows and becomes the break. With this option the indent is left out,
  // 70 + 1 + 5 is 76, and the line stays whole.
  b.SetDynamicRightMargin(c.dynamicRightMargin);
  EXPECT_EQ(Render(b, c.script), c.expected);
}

// Rows without numbers of their own follow the scoring in LiteralPiped. In
// StaticIndentsOnWrappedLists the margin is 30 and the level 2 spaces follow the commas at widths
// 13, 19 and 26. They score 66, 78 and 79.2, so the line breaks after gamma. In
// SeveralBreaksOnOneLine the spaces at 30 and 61 score 0 and 62, and the rest of the line goes
// through the same choice again.
INSTANTIATE_TEST_SUITE_P(
    VavezarPiped, WrapTest,
    ::testing::Values(
        WrapCase{"ShortLineIsNotBroken",
                 {K("Select"), Sp(3), I("a"), Sp(0), K("From"), Sp(1), I("t")},
                 "Select a From t"},
        WrapCase{"LineOfExactlyTheMarginIsNotBroken",
                 {W(40), Sp(2), W(39)},
                 Line({QString(40, u'a'), " ", QString(39, u'a')})},
        // Level 2 at width 60 scores 60; level 3 at width 75 scores 100 - 3 * (5 / 10 + 10) = 68.5.
        WrapCase{"LevelThreeNearTheMarginBeatsLevelTwo",
                 {I(A60), Sp(2), I(B14), Sp(3), I(C10)},
                 Line({A60, " ", B14, "\n", C10})},
        WrapCase{"LevelZeroBeforeTheOverflowWinsOverBoth",
                 {W(5, u'x'), Sp(0), W(54), Sp(2), I(B14), Sp(3), I(C10)},
                 Line({"xxxxx\n", QString(54, u'a'), " ", B14, " ", C10})},
        WrapCase{"LevelZeroLateOnTheLineStillWins",
                 {W(30), Sp(2), W(40, u'b'), Sp(0), W(5, u'c'), Sp(3), I(C10)},
                 Line({QString(30, u'a'), " ", QString(40, u'b'), "\nccccc ", C10})},
        // Space(3) then Space(1) gives one space of level 1: at width 60 it scores 80 and
        // beats the level-2 space at 75 (79); as a level-3 space it would score 40 and lose.
        WrapCase{"MergedSpaceKeepsTheLowerLevel",
                 {I(A60), Sp(3), Sp(1), I(B14), Sp(2), I(C10)},
                 Line({A60, "\n", B14, " ", C10})},
        WrapCase{"UnmergedLevelThreeLoses",
                 {I(A60), Sp(3), I(B14), Sp(2), I(C10)},
                 Line({A60, " ", B14, "\n", C10})},
        // Of equal scores the later candidate wins: the space, not the new-line point before it.
        WrapCase{"TieGoesToTheLaterCandidate",
                 {I(A60), Good(2), Sp(2), W(30, u'b')},
                 Line({A60, "\n", QString(30, u'b')})},
        WrapCase{"NewLinePointIsACandidate",
                 {W(70), Good(1), Sym(QString(20, u'b'))},
                 Line({QString(70, u'a'), "\n", QString(20, u'b')})},
        WrapCase{"NoCandidateBeforeTheOverflowWritesTheLineWhole",
                 {W(90), Sym(","), Sp(2), W(5, u'b'), Sp(2), W(90, u'c')},
                 Line({QString(90, u'a'), ", bbbbb ", QString(90, u'c')})},
        WrapCase{"NeverBreakSpaceIsNoCandidate",
                 {W(70), Sp(-1), W(20, u'b')},
                 Line({QString(70, u'a'), " ", QString(20, u'b')})},
        WrapCase{"RightMarginZeroNeverBreaks",
                 {W(70), Sp(2), W(70, u'b'), Sp(0), W(70, u'c')},
                 Line({QString(70, u'a'), " ", QString(70, u'b'), " ", QString(70, u'c')}),
                 0},
        WrapCase{"NegativeRightMarginNeverBreaks",
                 {W(70), Sp(2), W(70, u'b')},
                 Line({QString(70, u'a'), " ", QString(70, u'b')}),
                 -1},
        WrapCase{"ContinuationLinesAreIndented",
                 {K("Select"), Add(2), NL(), I(A60), Sp(2), W(30, u'b'), End()},
                 Line({"Select\n  ", A60, "\n  ", QString(30, u'b')})},
        // The indentation in effect is the one written so far, here from the line before.
        WrapCase{"IndentCountsAgainstTheMargin",
                 {Sym("x"), Add(10), NL(), W(70), Sp(2), W(5, u'b'), End()},
                 Line({"x\n", QString(10, u' '), QString(70, u'a'), "\n", QString(10, u' '), "bbbbb"})},
        WrapCase{"DynamicRightMarginIgnoresTheIndent",
                 {Sym("x"), Add(10), NL(), W(70), Sp(2), W(5, u'b'), End()},
                 Line({"x\n", QString(10, u' '), QString(70, u'a'), " bbbbb"}),
                 80,
                 false,
                 true},
        WrapCase{"IndentOpenedOnTheSameLineIsNotYetCounted",
                 {Add(10), W(70), Sp(2), W(5, u'b'), End()},
                 Line({QString(10, u' '), QString(70, u'a'), " bbbbb"})},
        WrapCase{"SeveralBreaksOnOneLine",
                 {W(30), Sp(2), W(30, u'b'), Sp(2), W(30, u'c'), Sp(2), W(30, u'd'), Sp(2), W(30, u'e')},
                 Line({QString(30, u'a'), " ", QString(30, u'b'), "\n", QString(30, u'c'), " ",
                       QString(30, u'd'), "\n", QString(30, u'e')})},
        WrapCase{"StaticIndentsOnWrappedLists",
                 {K("Select"), Sp(3), Add(2), I("alpha"), Sym(","), Sp(2), I("beta"), Sym(","), Sp(2),
                  I("gamma"), Sym(","), Sp(2), I("delta"), Sym(","), Sp(2), I("epsilon"), End()},
                 "Select alpha, beta, gamma,\n  delta, epsilon",
                 30},
        // With dynamic indents the continuation lines up after the space that follows the
        // opening: "Select" is 6 wide, so at column 7.
        WrapCase{"DynamicIndentsLineUpAfterTheSpace",
                 {K("Select"), Sp(3), Add(2), I("alpha"), Sym(","), Sp(2), I("beta"), Sym(","), Sp(2),
                  I("gamma"), Sym(","), Sp(2), I("delta"), Sym(","), Sp(2), I("epsilon"), End()},
                 "Select alpha, beta, gamma,\n       delta, epsilon",
                 30,
                 true},
        WrapCase{"DynamicIndentsWithoutASpaceLineUpAtTheColumn",
                 {B("Coalesce"), Sym("("), Add(2), I("first_value"), Sym(","), Sp(2), I("second"), Sym(")"),
                  End()},
                 "Coalesce(first_value,\n         second)",
                 24,
                 true},
        WrapCase{"StaticIndentsWithoutASpace",
                 {B("Coalesce"), Sym("("), Add(2), I("first_value"), Sym(","), Sp(2), I("second"), Sym(")"),
                  End()},
                 "Coalesce(first_value,\n  second)",
                 24}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// The wrapping builder against the plain one and against a literal model of its algorithm.

// A realistic statement as the nodes write it with default options.
Script RealisticStatement()
{
  // Covers space levels 0 to 4, the unbreakable -1, new-line points and nested indents. Each
  // AddIndent has its EndIndent, so no builder raises. In the run Good(0), Sp(0), End() the space
  // is still pending when the indent closes, and is written only with the next token.
  return {K("Select"),    Add(2),         Sp(3),         K("Distinct"), Sp(3),
          I("c"),         Sym("."),       I("name"),     Sym(","),      NL(),
          B("Coalesce"),  Sym("("),       I("o"),        Sym("."),      I("amount"),
          Sym(","),       Sp(2),          Num("0"),      Sym(")"),      Sp(3),
          K("As"),        Sp(3),          I("amount"),   Sym(","),      NL(),
          K("Case"),      Sp(3),          Add(2),        Sp(0),         K("When"),
          Sp(3),          I("o"),         Sym("."),      I("status"),   Sp(3),
          Sym("="),       Sp(2),          Str("'open'"), Sp(3),         K("Then"),
          Sp(3),          Num("1"),       Good(0),       Sp(0),         K("Else"),
          Sp(3),          Num("0"),       Good(0),       Sp(0),         End(),
          K("End"),       Sym(","),       NL(),          Sym("("),      K("Select"),
          Add(2),         Sp(3),          B("Count"),    Sym("("),      Sym("*"),
          Sym(")"),       End(),          Sp(0),         K("From"),     Add(2),
          Sp(1),          I("lines"),     Sp(3),         I("l"),        End(),
          Sp(0),          K("Where"),     Add(2),        Sp(1),         I("l"),
          Sym("."),       I("order_id"),  Sp(3),         Sym("="),      Sp(2),
          I("o"),         Sym("."),       I("id"),       End(),         Sym(")"),
          End(),          NL(),           K("From"),     Add(2),        Sp(1),
          I("customers"), Sp(3),          I("c"),        NL(),          K("Left"),
          Sp(3),          K("Outer"),     Sp(3),         K("Join"),     Sp(1),
          I("orders"),    Sp(3),          I("o"),        Add(2),        Sp(1),
          K("On"),        Sp(3),          I("o"),        Sym("."),      I("customer_id"),
          Sp(3),          Sym("="),       Sp(2),         I("c"),        Sym("."),
          I("id"),        Sp(1),          K("And"),      Sp(1),         I("o"),
          Sym("."),       I("deleted"),   Sp(3),         Sym("="),      Sp(2),
          Num("0"),       End(),          End(),         NL(),          K("Where"),
          Add(2),         Sp(1),          Sym("("),      Add(2),        I("c"),
          Sym("."),       I("region"),    Sp(3),         K("In"),       Sp(3),
          Sym("("),       Str("'north'"), Sym(","),      Sp(2),         Str("'south'"),
          Sym(")"),       Sp(1),          K("And"),      Sp(1),         K("Not"),
          Sp(4),          I("c"),         Sym("."),      I("blocked"),  End(),
          Sym(")"),       Sp(1),          K("Or"),       NL(),          I("o"),
          Sym("."),       I("amount"),    Sp(3),         Sym(">"),      Sp(-1),
          Num("1000"),    End(),          NL(),          K("Order"),    Sp(3),
          K("By"),        Add(2),         Sp(1),         I("amount"),   Sp(3),
          K("Desc"),      End()};
}

// Scripts with every kind of call, balanced indents and lines of all lengths.
Script RandomScript(std::mt19937& rng)
{
  // The remainder is taken by hand because mt19937 yields the same numbers everywhere, while
  // standard distributions may differ between libraries; a failing script can then be found again
  // by its index. n must be above 0.
  auto below = [&](int n) { return int(rng() % unsigned(n)); };
  Script s;
  int depth = 0;
  const int calls = 20 + below(400);
  for (int i = 0; i < calls; ++i) {
    const int pick = below(100);
    // The limits are cumulative shares of 100: 40 percent tokens, 30 spaces, 6 new lines, 8
    // indents, 8 attempts to close one and 8 new-line points.
    if (pick < 40) {
      static const Op::Kind kinds[] = {Op::Keyword, Op::Builtin, Op::Identifier,
                                       Op::Symbol,  Op::Number,  Op::String};
      // One token in ten has 20 to 79 characters, the others 1 to 9, so lines can overflow inside
      // a long token as well as near a space.
      const int length = below(10) == 0 ? 20 + below(60) : 1 + below(9);
      s.push_back({kinds[below(6)], QString(length, QChar(u'a' + below(26)))});
    } else if (pick < 70) {
      s.push_back(Sp(below(6) - 1));
    } else if (pick < 76) {
      s.push_back(NL());
    } else if (pick < 84) {
      static const double amounts[] = {0, 1, 2, 2, 4, 1.5};
      s.push_back(Add(amounts[below(6)]));
      ++depth;
    } else if (pick < 92) {
      // Closing with no open indent would raise, so at depth 0 this pick adds nothing and the
      // script is one call shorter.
      if (depth > 0) {
        s.push_back(End());
        --depth;
      }
    } else {
      s.push_back(Good(below(5)));
    }
  }
  while (depth-- > 0)
    s.push_back(End());
  return s;
}

TEST(VavezarPiped, UnlimitedMarginWritesWhatThePlainBuilderWrites)
{
  TSQLVavezar plain;
  TSQLVavezarPiped piped;
  piped.SetRightMargin(0);
  EXPECT_EQ(Render(piped, RealisticStatement()), Render(plain, RealisticStatement()));
  plain.SetNewLineText("\n");
  piped.SetNewLineText("\n");
  EXPECT_EQ(Render(plain, RealisticStatement()),
            "Select Distinct c.name,\n"
            "  Coalesce(o.amount, 0) As amount,\n"
            "  Case When o.status = 'open' Then 1 Else 0 End,\n"
            "  (Select Count(*) From lines l Where l.order_id = o.id)\n"
            "From customers c\n"
            "  Left Outer Join orders o On o.customer_id = c.id And o.deleted = 0\n"
            "Where (c.region In ('north', 'south') And Not c.blocked) Or\n"
            "  o.amount > 1000\n"
            "Order By amount Desc");
  EXPECT_EQ(Render(piped, RealisticStatement()), Render(plain, RealisticStatement()));

  std::mt19937 rng(1234);
  for (int i = 0; i < 300; ++i) {
    const Script s = RandomScript(rng);
    // Even and odd scripts switch this option, which must have no effect when there is no margin.
    piped.SetDynamicRightMargin(i % 2 == 1);
    ASSERT_EQ(Render(piped, s), Render(plain, s)) << "script " << i;
  }
}

// The wrapping algorithm written as literally as it is described: an element list that
// loses its first element as each is written, rescanned from its start after every
// break. The builder's own buffer is optimised; both must write the same text.
class LiteralPiped : public TSQLVavezar {
public:
  bool dynamicIndents = false;
  bool dynamicRightMargin = false;
  // Replaces the text measure when set; WeighedPiped has the same hook, so both builders can be
  // given one function.
  std::function<double(const QString&)> weight;

  double CalcWeight(QStringView text) const override
  {
    return weight ? weight(text.toString()) : TSQLVavezar::CalcWeight(text);
  }

  // Indents are queued like text rather than applied, so CurrentIndent reports what has been
  // written so far, not what has been requested.
  void AddIndent(double amount) override { Push({T::vxetAddIndent, 0, amount, 0, {}}); }
  void EndIndent() override { Push({T::vxetEndIndent, 0, 0, 0, {}}); }

protected:
  using T = TSQLVavezarElementType;
  // Values are filled in by position, with indentValue before weight; both are doubles, so
  // swapping them would still compile.
  struct Element {
    T type;
    int priority;
    double indentValue;
    double weight;
    QString text;
  };

  void BeginBuildInternal() override
  {
    TSQLVavezar::BeginBuildInternal();
    // A build that threw may have left elements behind, which would otherwise appear in the next
    // result.
    FList.clear();
  }
  void EndBuildInternal() override { WriteBuffer(); }
  void SpaceInternal(int level) override { Push({T::vxetSpace, level, 0, CalcWeight(u" "), " "}); }
  void NewLineInternal() override
  {
    WriteBuffer();
    WriteStringToResult(NewLineText());
  }
  void WriteIndentInternal() override { Push({T::vxetIndent, 0, 0, 0, {}}); }
  void GoodNewLinePosInternal(int priority) override { Push({T::vxetNewLinePoint, priority, 0, 0, {}}); }
  void WriteKeywordInternal(QStringView t) override { PushString(t.toString()); }
  void WriteBuiltinInternal(QStringView t) override { PushString(t.toString()); }
  void WriteIdentifierInternal(QStringView t) override { PushString(t.toString()); }
  void WriteSymbolInternal(QStringView t) override { PushString(t.toString()); }
  void WriteNumberInternal(QStringView t) override { PushString(t.toString()); }
  void WriteStringInternal(QStringView t) override { PushString(t.toString()); }

private:
  void Push(Element e) { FList.push_back(std::move(e)); }
  void PushString(const QString& t) { Push({T::vxetString, 0, 0, CalcWeight(t), t}); }

  // Each pass of the outer loop writes one output line: it scans the queue for the best break
  // within the margin, writes the elements before it, and replaces it by a new line. What remains
  // is scanned again from width 0, until the queue is empty.
  void WriteBuffer()
  {
    // Lives outside the loop because a break ends one pass, while the indent it calls for is
    // written in a later one.
    bool breakPending = false;
    while (!FList.empty()) {
      double w = 0;
      int best = -1;
      double bestScore = 0;
      bool passedAll = true;
      for (size_t i = 0; i < FList.size(); ++i) {
        const Element& e = FList[i];
        // Indents in the queue have no influence yet: the value depends on what has already been
        // written, and so stays the same during the scan.
        const double indent = dynamicRightMargin ? 0 : CurrentIndent();
        // The score uses the width before this element, as a space chosen for the break is not
        // written. The test for overflow comes afterwards, so a space that itself crosses the
        // margin can still be chosen.
        if (e.type == T::vxetNewLinePoint || (e.type == T::vxetSpace && e.priority != -1)) {
          double r = MarginWidth() - (w + indent);
          // Close to the margin the distance is flattened: with 5 left, r becomes 10.5, and with 0
          // left it becomes 10. Without this a level 4 space at the very margin would score 100,
          // as much as level 0.
          if (r < 10)
            r = r / 10 + 10;
          // Level 0 scores 100 at every width. At margin 80 a level 2 space at width 60 has r = 20
          // and scores 60; a level 3 space at width 6 has r = 74 and scores -122.
          const double score = 100 - e.priority * r;
          // The test for best below 0 lets the first candidate in whatever its score, even a
          // negative one, and >= hands a tie to the later candidate.
          if (best < 0 || score >= bestScore) {
            best = int(i);
            bestScore = score;
          }
        }
        // Strictly greater, so a line that fills the margin exactly stays whole, as with 40 + 1 +
        // 39 = 80.
        if (w + e.weight + indent > MarginWidth()) {
          passedAll = false;
          break;
        }
        w += e.weight;
      }
      // When all that is left fits, the candidates found on the way are dropped and the rest is
      // written without a break.
      if (passedAll)
        best = -1;
      // Tracks the position on the output line for dynamic indents; it starts at the indent
      // because the spaces from DoIndent are not added to it below.
      double column = CurrentIndent();
      // best counts down as elements leave, and reaches 0 when the candidate stands at the front.
      // Starting from -1 it only moves away from 0, so the whole queue is written, even past the
      // margin.
      while (!FList.empty() && best != 0) {
        const Element e = FList.front();
        switch (e.type) {
        case T::vxetString:
          // The indent waits for the first string after a break, so that indent changes queued
          // between the two still count.
          if (breakPending)
            DoIndent();
          breakPending = false;
          WriteStringToResult(e.text);
          column += e.weight;
          break;
        case T::vxetSpace:
          WriteStringToResult(e.text);
          column += e.weight;
          break;
        case T::vxetNewLinePoint:
          break;
        case T::vxetAddIndent:
          // Only positive amounts line up with the column; 0 and negative ones keep their own
          // value in both modes.
          if (dynamicIndents && e.indentValue > 0) {
            // The new total becomes the current column: after Coalesce( that is 9, whatever indent
            // was open before.
            double amount = column - CurrentIndent();
            if (FList.size() > 1) {
              // Starts at the AddIndent itself, which is still at the front, and skips new-line
              // points and indent changes to see whether a space comes next.
              size_t k = 0;
              while (k < FList.size() &&
                     (FList[k].type == T::vxetNewLinePoint || FList[k].type == T::vxetAddIndent ||
                      FList[k].type == T::vxetEndIndent))
                ++k;
              // The space has not been written yet, so column does not include it. The addition is
              // 1 whatever the space weighs, and the wrapping builder must do the same to agree.
              if (k < FList.size() && FList[k].type == T::vxetSpace)
                amount += 1;
            }
            DoAddIndent(amount);
          } else {
            DoAddIndent(e.indentValue);
          }
          break;
        case T::vxetEndIndent:
          DoEndIndent();
          break;
        case T::vxetIndent:
          // Uses the indents in force at this point of the queue, so an AddIndent ahead of it
          // already counts.
          DoIndent();
          break;
        }
        FList.pop_front();
        --best;
      }
      // The candidate is removed unwritten: its space gives way to the new line text. If it was
      // first in the queue, this is all the pass does, but the queue still gets shorter, so the
      // loop comes to an end.
      if (best == 0) {
        FList.pop_front();
        WriteStringToResult(NewLineText());
        breakPending = true;
      }
    }
  }

  std::deque<Element> FList;
};

// The wrapping builder measuring texts its own way.
class WeighedPiped : public TSQLVavezarPiped {
public:
  std::function<double(const QString&)> weight;

  double CalcWeight(QStringView text) const override
  {
    return weight ? weight(text.toString()) : TSQLVavezarPiped::CalcWeight(text);
  }
};

TEST(VavezarPiped, WritesWhatTheLiteralAlgorithmWrites)
{
  std::mt19937 rng(42);
  std::vector<Script> scripts = {RealisticStatement()};
  for (int i = 0; i < 200; ++i)
    scripts.push_back(RandomScript(rng));
  // Widths by length, in fractions, and with short texts weighing less than nothing.
  const std::vector<std::function<double(const QString&)>> weights = {
      nullptr,
      [](const QString& t) { return 0.75 * double(t.size()); },
      [](const QString& t) { return 1.5 * double(t.size()) - 3; },
  };
  for (int margin : {80, 40, 25, 12, 5, 0}) {
    // Bit 0 is dynamic indents, bit 1 the dynamic right margin, and the quotient by 4 picks the
    // measure: 7 means both options with the 0.75 measure.
    for (int flags = 0; flags < 4 * int(weights.size()); ++flags) {
      WeighedPiped piped;
      LiteralPiped literal;
      piped.weight = literal.weight = weights[size_t(flags / 4)];
      for (TSQLVavezar* b : {static_cast<TSQLVavezar*>(&piped), static_cast<TSQLVavezar*>(&literal)}) {
        b->SetRightMargin(margin);
        b->SetNewLineText("\n");
      }
      piped.SetDynamicIndents(flags & 1);
      literal.dynamicIndents = flags & 1;
      piped.SetDynamicRightMargin(flags & 2);
      literal.dynamicRightMargin = flags & 2;
      // Both builders are reused for all scripts, so anything left over from one build would show
      // in the next. The first difference ends the test and names its settings.
      for (size_t i = 0; i < scripts.size(); ++i)
        ASSERT_EQ(Render(piped, scripts[i]), Render(literal, scripts[i]))
            << "margin " << margin << ", flags " << flags << ", script " << i;
    }
  }
}

TEST(VavezarPiped, WrappedRealisticStatementKeepsItsTokens)
{
  TSQLVavezarPiped piped;
  piped.SetNewLineText("\n");
  piped.SetRightMargin(40);
  const QString wrapped = Render(piped, RealisticStatement());
  TSQLVavezar plain;
  plain.SetNewLineText("\n");
  const QString flat = Render(plain, RealisticStatement());
  // The Case line shows the choice: up to the 1 it is 36 wide, and Else would bring it to 41, over
  // 40. The space before Else has level 0, scores 100 and wins ties as the last candidate, so the
  // break falls there; the indent opened after Case makes the next line start at 4.
  EXPECT_EQ(wrapped, "Select Distinct c.name,\n"
                     "  Coalesce(o.amount, 0) As amount,\n"
                     "  Case When o.status = 'open' Then 1\n"
                     "    Else 0 End,\n"
                     "  (Select Count(*) From lines l\n"
                     "  Where l.order_id = o.id)\n"
                     "From customers c\n"
                     "  Left Outer Join orders o\n"
                     "    On o.customer_id = c.id And\n"
                     "    o.deleted = 0\n"
                     "Where (c.region In ('north', 'south')\n"
                     "    And Not c.blocked) Or\n"
                     "  o.amount > 1000\n"
                     "Order By amount Desc");
  for (const QString& line : wrapped.split('\n'))
    EXPECT_LE(line.size(), 40) << line.toStdString();
  // Soft breaks replace a space (or add a break at a new-line point) and indent: the
  // words are the same.
  EXPECT_EQ(wrapped.simplified(), flat.simplified());
}

} // namespace
