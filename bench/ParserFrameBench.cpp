// Throughput of the scanner kit and of the decision phase of the parser frame,
// driven through the grammar interpreter (the kernel that generated parsers
// use, and the literal scheme for comparison).

#include "tests/support/oracle/TvxGrammarInterpreter.h"
#include "core/parse/TvxScannerKit.h"

#include <benchmark/benchmark.h>

using namespace vx;

namespace {

// Defines a small select language and measures scanning and deciding it. The token kinds here tie
// the two halves together: BenchScanner produces them and Grammar uses them as terminals, so both
// must change together. Statement and Nested generate the text, the scanner takes it through Init,
// the interpreter decides it against the shared grammar, and Report turns the token count into
// rates.
enum : int {
  kInt = 3,
  kIdent,
  kSELECT,
  kFROM,
  kWHERE,
  kAND,
  kOR,
  kAS,
  kLP,
  kRP,
  kComma,
  kPlus,
  kMinus,
  kStar,
  kEq,
  kDot,
  kNoSym
};

class BenchScanner : public TvxScannerKit {
 protected:
  void CheckLiteral(TvxToken& t) override
  {
    static const TvxKeywordTable k{{"select", kSELECT}, {"from", kFROM}, {"where", kWHERE},
                                   {"and", kAND},       {"or", kOR},     {"as", kAS}};
    CheckKeyword(k, t);
  }
  void InitInternal() override {}
  TvxToken NextToken() override
  {
    // Leaves out 10 and 13, so a run of blanks stops at a line break and the newline branch gets
    // it.
    static constexpr TvxCharSet space = TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32);
    static constexpr TvxCharSet ident = TvxCharSet().Add('a', 'z').Add('0', '9').Add('_');
    static const TvxSymbolTable symbols({{"(", kLP},
                                         {")", kRP},
                                         {",", kComma},
                                         {"+", kPlus},
                                         {"-", kMinus},
                                         {"*", kStar},
                                         {"=", kEq},
                                         {".", kDot}});
    if (Ch() < 0)
      return EofToken();
    if (Ch() == '\r' || Ch() == '\n')
      return *NewLineToken();
    if (space.Items(Ch()))
      return Run(space, _ignor);
    if (Ch() >= '0' && Ch() <= '9')
      return Number({kInt, -1, -1});
    // A name may hold digits but not start with one. Upper-case letters are not accepted here and
    // fall through to the symbol lookup.
    if ((Ch() >= 'a' && Ch() <= 'z') || Ch() == '_')
      return Identifier(ident, kIdent);
    return Symbol(symbols, kNoSym);
  }
};

TvxGrammar& Grammar()
{
  static TvxGrammar g = [] {
    using G = TvxGrammarNode;
    TvxGrammar r("bench");
    auto T = [](int k) { return G::T(k); };
    auto P = [](const char* n) { return G::P(n); };
    // The start rule: Decide asks for production 0, so this one has to stay first.
    r.Add("select", {T(kSELECT), P("item"), G::Iter({T(kComma), P("item")}), T(kFROM), P("name"),
                     G::Opt({T(kWHERE), P("cond")})});
    r.Add("item", {P("expr"), G::Opt({G::Opt({T(kAS)}), T(kIdent)})});
    r.Add("cond", {P("cmp"), G::Iter({G::Alt({G::Seq({T(kAND)}), G::Seq({T(kOR)})}), P("cmp")})});
    r.Add("cmp", {P("expr"), T(kEq), P("expr")});
    // The operators share one level without precedence: a + b * c is three terms in a row. A
    // bracketed term leads back to expr, which Nested exercises.
    r.Add("expr", {P("term"), G::Iter({G::Alt({G::Seq({T(kPlus)}), G::Seq({T(kMinus)}), G::Seq({T(kStar)})}),
                                       P("term")})});
    r.Add("term", {G::Alt({G::Seq({P("name")}), G::Seq({T(kInt)}), G::Seq({T(kLP), P("expr"), T(kRP)})})});
    r.Add("name", {T(kIdent), G::Opt({T(kDot), T(kIdent)})});
    // Runs after the last Add, since rules name others that are added later, and expr and term
    // refer to each other.
    r.Analyze();
    return r;
  }();
  return g;
}

// Each item adds 16 tokens to the select list and 6 to the condition, on top of 12 fixed ones, so
// 10 items give 232, line breaks and end of text aside.
QString Statement(int items)
{
  QString s = QStringLiteral("select a.id");
  for (int i = 0; i < items; ++i)
    s += QStringLiteral(",\n  t.col%1 + (t.x * 2 - 1) as c%1").arg(i);
  s += QStringLiteral("\nfrom t where a.id = 1");
  for (int i = 0; i < items; ++i)
    s += QStringLiteral(" and t.col%1 = %1").arg(i);
  return s;
}

// A depth of 2 gives select ((a + 1)) from t.
QString Nested(int depth)
{
  return QStringLiteral("select ") + QString(depth, QLatin1Char('(')) + QStringLiteral("a + 1") +
         QString(depth, QLatin1Char(')')) + QStringLiteral(" from t");
}

void Report(benchmark::State& state, const QString& text, int tokens)
{
  state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
  // kIsRate divides the tokens by the elapsed seconds and kInvert turns that over: 1,000,000
  // tokens in 0.02 s come to 20 ns each, held in seconds.
  state.counters["ns/token"] = benchmark::Counter(double(tokens) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["tokens"] = tokens;
}

void BM_Scan(benchmark::State& state)
{
  const QString text = Statement(int(state.range(0)));
  BenchScanner s;
  for (auto _ : state) {
    s.Init(text);
    benchmark::DoNotOptimize(s.GetCount());
  }
  Report(state, text, s.GetCount());
}
BENCHMARK(BM_Scan)->Arg(10)->Arg(1000);

void Decide(benchmark::State& state, const QString& text, TvxGrammarInterpreter::TMode mode)
{
  BenchScanner s;
  // Called once before the loop, which then repeats just the decision on the same text.
  s.Init(text);
  TvxGrammarInterpreter p(&s, Grammar(), mode);
  long long work = 0;
  for (auto _ : state) {
    if (!p.DecideProduction(0))
      state.SkipWithError("no parse");
    work = p.Work();
  }
  Report(state, text, s.GetCount());
  // Takes the Work() value read after the last pass, not a sum over passes: 2,320 over 232 tokens
  // would give 10.
  state.counters["points/token"] = double(work) / s.GetCount();
}

void BM_DecideKernel(benchmark::State& state)
{
  Decide(state, Statement(int(state.range(0))), TvxGrammarInterpreter::TMode::Kernel);
}
void BM_DecideLiteral(benchmark::State& state)
{
  Decide(state, Statement(int(state.range(0))), TvxGrammarInterpreter::TMode::Literal);
}
void BM_DecideNested(benchmark::State& state)
{
  Decide(state, Nested(int(state.range(0))), TvxGrammarInterpreter::TMode::Kernel);
}
BENCHMARK(BM_DecideKernel)->Arg(10)->Arg(1000);
BENCHMARK(BM_DecideLiteral)->Arg(10)->Arg(1000);
BENCHMARK(BM_DecideNested)->Arg(5)->Arg(30)->Arg(1000);

} // namespace
