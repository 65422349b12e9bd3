// Throughput of the SQL text builders: a large generated statement is rendered token
// by token, as syntax-tree nodes hand it over, and the output is measured in MB/s
// (UTF-8 bytes of the SQL text) and ns per builder call.

#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarPiped.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

using namespace vx;

namespace {

// Generates one long pseudo-random SELECT statement as a list of recorded builder calls, then
// replays that list against several SQL text builders and times each. StatementGenerator walks a
// small grammar recursively and stores an Op for each call it would make, so generation costs
// nothing inside a timed loop. Statement() builds the list once and shares it among the
// benchmarks, Render() replays it on one builder, and RunRender() does the timing and the
// counters. The figures are comparable because the BM_ functions differ only in the builder and
// its settings, not in the input.
enum class OpKind : std::uint8_t {
  Keyword,
  Builtin,
  Identifier,
  Symbol,
  Number,
  String,
  Space,
  NewLine,
  AddIndent,
  EndIndent,
  GoodNewLinePos
};

struct Op {
  OpKind kind;
  // Space level, indent amount or line-break priority, depending on kind; it stays 0 for the kinds
  // that carry text and for NewLine and EndIndent.
  int value = 0;
  QString text;
};

// A fixed linear congruential generator, so every run and machine sees the same statement.
class Rng {
public:
  explicit Rng(std::uint64_t seed) : FState(seed) {}
  std::uint32_t Next()
  {
    // Unsigned arithmetic wraps modulo 2^64, which is the generator's modulus, so no explicit
    // remainder is needed.
    FState = FState * 6364136223846793005ULL + 1442695040888963407ULL;
    // Keeps the top 31 bits, since the low bits of a power-of-two congruential generator repeat
    // with short periods.
    return std::uint32_t(FState >> 33);
  }
  // Gives 0 to n - 1; n must be positive, because 0 would divide by zero.
  int Below(int n) { return int(Next() % std::uint32_t(n)); }
  // Chance(35) holds for the draws 0 to 34 out of 0 to 99, so 0 never holds and 100 always does.
  bool Chance(int percent) { return Below(100) < percent; }

private:
  std::uint64_t FState;
};

// The layout options a node writer consults, per query level.
struct Layout {
  bool mainPartsFromNewLine;
  bool newLineAfterItem;
  bool newLineAfterDatasource;
};

constexpr Layout kMainLayout{true, true, true};
// Sub-queries in expressions and IN predicates use this one: their From, Where and joins follow a
// space instead of a forced line break.
constexpr Layout kExpressionLayout{false, true, false};

// Emits the calls that the nodes of a SELECT statement make on the builder, following
// the writers of the statement, FROM, expression and condition nodes with default options.
class StatementGenerator {
public:
  explicit StatementGenerator(std::uint64_t seed) : FRng(seed)
  {
    for (const char* t : {"customers", "orders", "order_lines", "products", "suppliers", "invoices",
                          "payments", "shipments", "warehouses", "employees", "regions", "price_history"})
      FTables.push_back(QString::fromLatin1(t));
    for (const char* c :
         {"id",         "customer_id", "order_date", "amount",       "quantity",    "unit_price", "status",
          "created_at", "updated_at",  "name",       "description",  "region_code", "discount",   "total_net",
          "tax_rate",   "is_active",   "category",   "supplier_ref", "due_date",    "notes"})
      FColumns.push_back(QString::fromLatin1(c));
    for (const char* f : {"Coalesce", "Upper", "Substring", "Round", "Abs", "Trim", "Extract", "NullIf"})
      FFunctions.push_back(QString::fromLatin1(f));
  }

  // Appends SELECTs joined by UNION ALL until the text is at least minChars long.
  std::vector<Op> Generate(qsizetype minChars)
  {
    bool first = true;
    // The length is tested only between whole SELECTs, so the last one is always complete and the
    // total usually runs past minChars.
    while (FChars < minChars) {
      if (!first) {
        NewLine();
        Keyword(QStringLiteral("Union"));
        Space(3);
        Keyword(QStringLiteral("All"));
        NewLine();
      }
      first = false;
      Select(kMainLayout, 0);
    }
    // A member is not moved implicitly on return, hence the std::move. FChars keeps its count, so
    // a generator is meant for a single Generate call.
    return std::move(FOps);
  }

private:
  void Push(OpKind kind, int value = 0, QString text = QString())
  {
    // The size must be read before the text is moved away in the next statement. A space counts as
    // one character, while line breaks and indents count as nothing, so FChars only estimates the
    // rendered length.
    FChars += text.size() + (kind == OpKind::Space ? 1 : 0);
    FOps.push_back(Op{kind, value, std::move(text)});
  }
  void Keyword(const QString& t) { Push(OpKind::Keyword, 0, t); }
  void Builtin(const QString& t) { Push(OpKind::Builtin, 0, t); }
  // Identifier texts come from the scanner, each token its own string.
  void Identifier(const QString& t) { Push(OpKind::Identifier, 0, QString(t.constData(), t.size())); }
  void Symbol(const QString& t) { Push(OpKind::Symbol, 0, t); }
  void Number(QString t) { Push(OpKind::Number, 0, std::move(t)); }
  void StringLiteral(QString t) { Push(OpKind::String, 0, std::move(t)); }
  // The levels follow the structure of the text: 0 before main parts and CASE branches, 1 around
  // joins and conditions, 2 after commas and operators, 3 within a phrase and 4 after Not.
  void Space(int level) { Push(OpKind::Space, level); }
  void NewLine() { Push(OpKind::NewLine); }
  void NewLineOrSpace(bool newLine, int level) { newLine ? NewLine() : Space(level); }
  void AddIndent(int amount) { Push(OpKind::AddIndent, amount); }
  void EndIndent() { Push(OpKind::EndIndent); }
  void GoodNewLinePos(int priority) { Push(OpKind::GoodNewLinePos, priority); }

  // The reference points into one of the name lists, which are filled in the constructor and not
  // changed afterwards. The list must not be empty.
  const QString& Pick(const std::vector<QString>& v) { return v[size_t(FRng.Below(int(v.size())))]; }
  QString Alias() { return QStringLiteral("t") + QString::number(FRng.Below(9) + 1); }

  void Select(const Layout& layout, int depth)
  {
    Keyword(QStringLiteral("Select"));
    // Every AddIndent is paired with an EndIndent in the same method. Here the indent closes
    // before the break ahead of From, so it covers the select list only.
    AddIndent(2);
    if (FRng.Chance(10)) {
      Space(3);
      Keyword(QStringLiteral("Distinct"));
    }
    Space(3);
    // Gives 2 to 8 items in an outer SELECT and 2 to 4 in a sub-query.
    const int items = 2 + FRng.Below(depth == 0 ? 7 : 3);
    for (int i = 0; i < items; ++i) {
      if (i > 0) {
        Symbol(QStringLiteral(","));
        NewLineOrSpace(layout.newLineAfterItem && depth == 0, 2);
      }
      Expression(depth);
      if (FRng.Chance(40)) {
        Space(3);
        Keyword(QStringLiteral("As"));
        Space(3);
        Identifier(Pick(FColumns) + QStringLiteral("_") + QString::number(i));
      }
    }
    EndIndent();

    NewLineOrSpace(layout.mainPartsFromNewLine, 0);
    Keyword(QStringLiteral("From"));
    AddIndent(2);
    Space(1);
    FromClause(layout, depth);
    EndIndent();

    if (FRng.Chance(85)) {
      NewLineOrSpace(layout.mainPartsFromNewLine, 0);
      Keyword(QStringLiteral("Where"));
      AddIndent(2);
      Space(1);
      Condition(depth, 0, 2 + FRng.Below(5));
      EndIndent();
    }
    // Testing depth first skips the random draw in sub-queries. Each draw advances the shared
    // generator, so adding, removing or reordering one changes the rest of the statement.
    if (depth == 0 && FRng.Chance(35)) {
      NewLineOrSpace(layout.mainPartsFromNewLine, 1);
      Keyword(QStringLiteral("Group"));
      Space(3);
      Keyword(QStringLiteral("By"));
      AddIndent(2);
      Space(1);
      ColumnList(layout, 1 + FRng.Below(4), false);
      EndIndent();
    }
    if (depth == 0 && FRng.Chance(50)) {
      NewLineOrSpace(layout.mainPartsFromNewLine, 1);
      Keyword(QStringLiteral("Order"));
      Space(3);
      Keyword(QStringLiteral("By"));
      AddIndent(2);
      Space(1);
      ColumnList(layout, 1 + FRng.Below(3), true);
      EndIndent();
    }
  }

  void ColumnList(const Layout& layout, int count, bool ordering)
  {
    for (int i = 0; i < count; ++i) {
      if (i > 0) {
        Symbol(QStringLiteral(","));
        NewLineOrSpace(layout.newLineAfterItem, 2);
      }
      Column();
      if (ordering && FRng.Chance(50)) {
        Space(3);
        Keyword(QStringLiteral("Desc"));
      }
    }
  }

  void Column()
  {
    Identifier(Alias());
    Symbol(QStringLiteral("."));
    Identifier(Pick(FColumns));
  }

  void FromClause(const Layout& layout, int depth)
  {
    Source(depth);
    // Up to three joins in an outer SELECT and at most one in a sub-query, which keeps nested text
    // from growing too fast.
    const int joins = FRng.Below(depth == 0 ? 4 : 2);
    for (int j = 0; j < joins; ++j) {
      NewLineOrSpace(layout.newLineAfterDatasource, 1);
      switch (FRng.Below(3)) {
      case 0:
        Keyword(QStringLiteral("Inner"));
        Space(3);
        break;
      case 1:
        Keyword(QStringLiteral("Left"));
        Space(3);
        Keyword(QStringLiteral("Outer"));
        Space(3);
        break;
      // The third outcome adds no qualifier and leaves a plain Join.
      default:
        break;
      }
      Keyword(QStringLiteral("Join"));
      Space(1);
      Source(depth);
      AddIndent(2);
      Space(1);
      Keyword(QStringLiteral("On"));
      Space(3);
      Condition(depth, 0, 1 + FRng.Below(3));
      EndIndent();
    }
  }

  void Source(int depth)
  {
    // A derived table raises the depth by one, so nesting ends at depth 2, where a plain table
    // name is always written.
    if (depth < 2 && FRng.Chance(8)) {
      // A derived table, written with the FROM sub-query format.
      Symbol(QStringLiteral("("));
      Select(kMainLayout, depth + 1);
      Symbol(QStringLiteral(")"));
    } else {
      Identifier(QStringLiteral("sales"));
      Symbol(QStringLiteral("."));
      Identifier(Pick(FTables));
    }
    Space(3);
    Identifier(Alias());
  }

  // An AND or OR list in condition layout: a line break after a topmost OR, else
  // spaces of level 1 around the keyword; nested lists in indented brackets.
  void Condition(int depth, int level, int count)
  {
    // Drawn once per list, so And and Or never mix at one bracket level; a mix arises only through
    // a nested list in brackets.
    const bool orList = FRng.Chance(35);
    for (int i = 0; i < count; ++i) {
      if (i > 0) {
        Space(1);
        Keyword(orList ? QStringLiteral("Or") : QStringLiteral("And"));
        if (orList && level == 0)
          NewLine();
        else
          Space(1);
      }
      // The level counts brackets, not sub-queries: lists at levels 0 and 1 may open another, a
      // list at level 2 holds predicates only, and each sub-query starts again at 0.
      if (level < 2 && FRng.Chance(15)) {
        Symbol(QStringLiteral("("));
        AddIndent(2);
        Condition(depth, level + 1, 2 + FRng.Below(3));
        EndIndent();
        Symbol(QStringLiteral(")"));
      } else {
        Predicate(depth);
      }
    }
  }

  void Predicate(int depth)
  {
    switch (FRng.Below(8)) {
    case 0:
      Keyword(QStringLiteral("Not"));
      Space(4);
      Column();
      Space(3);
      Keyword(QStringLiteral("Is"));
      Space(3);
      Keyword(QStringLiteral("Null"));
      break;
    case 1: {
      Column();
      Space(3);
      Keyword(QStringLiteral("In"));
      Space(3);
      Symbol(QStringLiteral("("));
      // Gives 3 to 27 numbers, so some lists are long enough to exceed an 80-column margin.
      const int n = 3 + FRng.Below(25);
      for (int i = 0; i < n; ++i) {
        if (i > 0) {
          Symbol(QStringLiteral(","));
          Space(2);
        }
        Number(QString::number(FRng.Below(100000)));
      }
      Symbol(QStringLiteral(")"));
      break;
    }
    case 2:
      // At depth 2 or more no sub-query may start, and control drops into the Like case, which
      // then gets two of the eight outcomes instead of one.
      if (depth < 2) {
        Column();
        Space(3);
        Keyword(QStringLiteral("In"));
        Space(3);
        Symbol(QStringLiteral("("));
        Select(kExpressionLayout, depth + 1);
        Symbol(QStringLiteral(")"));
        break;
      }
      [[fallthrough]];
    case 3:
      Column();
      Space(3);
      Keyword(QStringLiteral("Like"));
      Space(2);
      StringLiteral(QStringLiteral("'%") + Pick(FColumns) + QStringLiteral("%'"));
      break;
    // The outcomes 4 to 7 land here, so half of the predicates are comparisons.
    default:
      Expression(depth + 1);
      Space(3);
      Symbol(FRng.Chance(50) ? QStringLiteral("=") : QStringLiteral(">="));
      Space(2);
      Expression(depth + 1);
      break;
    }
  }

  void Expression(int depth)
  {
    // Above depth 2 only picks 0 to 3 remain, which are a column, a number or a string and do not
    // recurse. Since every nested call passes depth + 1, this bounds the recursion.
    const int pick = FRng.Below(depth > 2 ? 4 : 10);
    switch (pick) {
    case 0:
    case 1:
      Column();
      break;
    case 2:
      Number(QString::number(FRng.Below(1000)) + (FRng.Chance(30) ? QStringLiteral(".25") : QString()));
      break;
    case 3:
      StringLiteral(QStringLiteral("'") + Pick(FTables) + QStringLiteral("'"));
      break;
    case 4:
    case 5: {
      Builtin(Pick(FFunctions));
      Symbol(QStringLiteral("("));
      const int n = 1 + FRng.Below(3);
      for (int i = 0; i < n; ++i) {
        if (i > 0) {
          Symbol(QStringLiteral(","));
          Space(2);
        }
        Expression(depth + 1);
      }
      Symbol(QStringLiteral(")"));
      break;
    }
    case 6:
      Expression(depth + 1);
      Space(3);
      Symbol(FRng.Chance(50) ? QStringLiteral("+") : QStringLiteral("*"));
      Space(2);
      Expression(depth + 1);
      break;
    case 7: {
      Keyword(QStringLiteral("Case"));
      Space(3);
      AddIndent(2);
      // With n = 2 the output is Case, two When/Then branches, Else and End, with a GoodNewLinePos
      // call after each of the three results.
      const int n = 1 + FRng.Below(3);
      for (int i = 0; i < n; ++i) {
        Space(0);
        Keyword(QStringLiteral("When"));
        Space(3);
        Predicate(depth + 1);
        Space(3);
        Keyword(QStringLiteral("Then"));
        Space(3);
        Expression(depth + 1);
        GoodNewLinePos(0);
      }
      Space(0);
      Keyword(QStringLiteral("Else"));
      Space(3);
      Expression(depth + 1);
      GoodNewLinePos(0);
      // The space is requested while the indent is still open, and the indent ends just before the
      // End keyword.
      Space(0);
      EndIndent();
      Keyword(QStringLiteral("End"));
      break;
    }
    case 8:
      Keyword(QStringLiteral("Cast"));
      Symbol(QStringLiteral("("));
      Expression(depth + 1);
      Space(3);
      Keyword(QStringLiteral("As"));
      Space(3);
      Builtin(QStringLiteral("Numeric"));
      Symbol(QStringLiteral("("));
      Number(QStringLiteral("18"));
      Symbol(QStringLiteral(","));
      Space(2);
      Number(QStringLiteral("4"));
      Symbol(QStringLiteral(")"));
      Symbol(QStringLiteral(")"));
      break;
    default:
      // Reached by picks 8 and above that have no case of their own; from depth 2 on a column
      // takes the place of the scalar sub-query.
      if (depth < 2) {
        Symbol(QStringLiteral("("));
        Select(kExpressionLayout, depth + 1);
        Symbol(QStringLiteral(")"));
      } else {
        Column();
      }
      break;
    }
  }

  Rng FRng;
  std::vector<Op> FOps;
  qsizetype FChars = 0;
  std::vector<QString> FTables;
  std::vector<QString> FColumns;
  std::vector<QString> FFunctions;
};

const std::vector<Op>& Statement()
{
  // Built on the first call and kept for the whole run. RunRender makes that call before its loop,
  // so generation is not timed.
  static const std::vector<Op> ops = StatementGenerator(20260101).Generate(1100 * 1000);
  return ops;
}

QString Render(TSQLVavezar& builder, const std::vector<Op>& ops)
{
  // The same builder is reused for every iteration, so each replay is bracketed by BeginBuild and
  // EndBuild, and the result is read only after EndBuild.
  builder.BeginBuild();
  for (const Op& op : ops) {
    // There is no default branch, so an OpKind added without a case here would be skipped during
    // replay.
    switch (op.kind) {
    case OpKind::Keyword:
      builder.WriteKeyword(op.text);
      break;
    case OpKind::Builtin:
      builder.WriteBuiltin(op.text);
      break;
    case OpKind::Identifier:
      builder.WriteIdentifier(op.text);
      break;
    case OpKind::Symbol:
      builder.WriteSymbol(op.text);
      break;
    case OpKind::Number:
      builder.WriteNumber(op.text);
      break;
    case OpKind::String:
      builder.WriteString(op.text);
      break;
    case OpKind::Space:
      builder.Space(op.value);
      break;
    case OpKind::NewLine:
      builder.NewLine();
      break;
    case OpKind::AddIndent:
      builder.AddIndent(op.value);
      break;
    case OpKind::EndIndent:
      builder.EndIndent();
      break;
    case OpKind::GoodNewLinePos:
      builder.GoodNewLinePos(op.value);
      break;
    }
  }
  builder.EndBuild();
  return builder.GetResult();
}

void RunRender(benchmark::State& state, TSQLVavezar& builder)
{
  const std::vector<Op>& ops = Statement();
  // This untimed render supplies the size and line count and also warms up the builder before
  // measurement.
  const QString first = Render(builder, ops);
  const qsizetype bytes = first.toUtf8().size();
  qsizetype lines = first.count(QLatin1Char('\n')) + 1;
  for (auto _ : state) {
    QString sql = Render(builder, ops);
    benchmark::DoNotOptimize(sql.constData());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes);
  state.counters["output_MB"] = double(bytes) / 1e6;
  state.counters["lines"] = double(lines);
  state.counters["calls"] = double(ops.size());
  // The flags multiply the calls by the iterations, divide by the time and invert the result,
  // giving seconds per call. For example, 500,000 calls in 50 ms give 1e-7, which is 100 ns.
  state.counters["ns_per_call"] = benchmark::Counter(
      double(ops.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Piped(benchmark::State& state)
{
  TSQLVavezarPiped builder;
  builder.SetNewLineText(QStringLiteral("\n"));
  builder.SetRightMargin(80);
  RunRender(state, builder);
}
BENCHMARK(BM_Piped)->Unit(benchmark::kMillisecond);

void BM_PipedDynamicIndents(benchmark::State& state)
{
  TSQLVavezarPiped builder;
  builder.SetNewLineText(QStringLiteral("\n"));
  builder.SetRightMargin(80);
  // The only difference from BM_Piped, so the gap between the two results is the cost of this
  // setting.
  builder.SetDynamicIndents(true);
  RunRender(state, builder);
}
BENCHMARK(BM_PipedDynamicIndents)->Unit(benchmark::kMillisecond);

void BM_Plain(benchmark::State& state)
{
  TSQLVavezar builder;
  builder.SetNewLineText(QStringLiteral("\n"));
  RunRender(state, builder);
}
BENCHMARK(BM_Plain)->Unit(benchmark::kMillisecond);

void BM_PlainUpperCase(benchmark::State& state)
{
  TSQLVavezar builder;
  builder.SetNewLineText(QStringLiteral("\n"));
  // The only difference from BM_Plain, so comparing the two isolates the cost of changing keyword
  // case.
  builder.SetKeywordFormat(TvxKeywordFormat::akfUpperCase);
  RunRender(state, builder);
}
BENCHMARK(BM_PlainUpperCase)->Unit(benchmark::kMillisecond);

void BM_Fast(benchmark::State& state)
{
  // Runs with the builder's default settings; no line-break text or margin is set here.
  TSQLVavezarFast builder;
  RunRender(state, builder);
}
BENCHMARK(BM_Fast)->Unit(benchmark::kMillisecond);

} // namespace
