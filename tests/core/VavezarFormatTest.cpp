/*
 * Checks the formatting options of the SQL builder classes: their defaults, change notifications
 * and Assign. Two parallel descriptions of the option tree drive most tests. The Dump overloads
 * flatten an object into "path=value" lines that can be compared as a list, while the mutators
 * change one option at a time through its getter and setter. UpdateCounter sits on an object's
 * OnUpdated event, so a test can pair "what changed" with "how often it was reported". A new
 * option has to be added to both descriptions, or the tests built on them will not cover it.
 */
#include "VxTestSupport.h"

#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarPiped.h"
#include "core/builder/TSQLVavezarSelectFormat.h"
#include "core/builder/VxBuilderTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace vx;

namespace {

using NL = TSQLVavezarConditionFormatNL;

// Counts OnUpdated of one object and unsubscribes before either goes away.
class UpdateCounter {
public:
  // The handler captures this, and the event is given the address of FHandler, so a counter must
  // stay where it was built; a copy or move would leave the event pointing at the old one. Declare
  // it after the watched object, so that it is destroyed first and can still unsubscribe.
  explicit UpdateCounter(TvxUpdatablePersistent& object, std::function<void()> also = nullptr)
      : FObject(object), FHandler([this, also](TObject*) {
          // Counted before the extra callback runs, so a callback that reads count already sees
          // the current notification included.
          ++count;
          if (also)
            also();
        })
  {
    FObject.OnUpdated().AddHandler<&TvxNotifyFunction::Invoke>(&FHandler);
  }
  ~UpdateCounter() { FObject.OnUpdated().RemoveHandler<&TvxNotifyFunction::Invoke>(&FHandler); }

  int count = 0;

private:
  // Not owned. The destructor still uses it, so the object has to outlive the counter.
  TvxUpdatablePersistent& FObject;
  TvxNotifyFunction FHandler;
};

// ---------------------------------------------------------------------------------------
// Every option as a line "path=value", so whole option trees compare at once.

QString B(bool v)
{
  return v ? "true" : "false";
}
// Prints the ordinal, not the enumerator name: NL::nlTopmostOr comes out as "1".
template <class E>
QString E_(E v)
{
  return QString::number(int(v));
}

// In the overloads for format objects, p is the path of the object itself and each line adds the
// dot, so an empty p gives lines such as ".NewLineAfterItem=true".
void Dump(QStringList& out, const QString& p, const TSQLVavezarItemsListFormat& f)
{
  out << p + ".NewLineAfterItem=" + B(f.NewLineAfterItem())
      << p + ".NewLineBeforeComma=" + B(f.NewLineBeforeComma());
}

void Dump(QStringList& out, const QString& p, const TSQLVavezarConditionFormat& f)
{
  out << p + ".NewLineBefore=" + E_(f.NewLineBefore()) << p + ".NewLineAfter=" + E_(f.NewLineAfter())
      << p + ".IndentNestedConditions=" + QString::number(f.IndentNestedConditions());
}

void Dump(QStringList& out, const QString& p, const TSQLVavezarFromClauseFormat& f)
{
  out << p + ".NewLineAfterDatasource=" + B(f.NewLineAfterDatasource())
      << p + ".NewLineAfterJoin=" + B(f.NewLineAfterJoin())
      << p + ".NewLineBeforeComma=" + B(f.NewLineBeforeComma())
      << p + ".NewLineBeforeJoinExpression=" + B(f.NewLineBeforeJoinExpression());
  // The nested object extends the path, which keeps its lines distinct from those of the other
  // condition formats in a full dump.
  Dump(out, p + ".JoinConditionFormat", *f.JoinConditionFormat());
}

void Dump(QStringList& out, const QString& p, const TSQLVavezarSelectFormat& f)
{
  out << p + ".IndentGlobal=" + QString::number(f.IndentGlobal())
      << p + ".MainPartsFromNewLine=" + B(f.MainPartsFromNewLine())
      << p + ".IndentInPart=" + QString::number(f.IndentInPart())
      << p + ".NewLineAfterPartKeywords=" + B(f.NewLineAfterPartKeywords());
  Dump(out, p + ".SelectListFormat", *f.SelectListFormat());
  Dump(out, p + ".FromClauseFormat", *f.FromClauseFormat());
  Dump(out, p + ".WhereFormat", *f.WhereFormat());
  Dump(out, p + ".GroupByFormat", *f.GroupByFormat());
  Dump(out, p + ".HavingFormat", *f.HavingFormat());
  Dump(out, p + ".WindowFormat", *f.WindowFormat());
  Dump(out, p + ".OrderByFormat", *f.OrderByFormat());
}

// Unlike the format overloads, this one joins p and the option name without a dot. With the empty
// prefix used here the paths read "RightMargin=80" or
// "MainDaderFormat.WhereFormat.NewLineAfter=1".
void Dump(QStringList& out, const QString& p, const TSQLVavezar& b)
{
  out << p + "RightMargin=" + QString::number(b.RightMargin()) << p + "KeywordFormat=" + E_(b.KeywordFormat())
      << p + "QuoteIdentifiers=" + E_(b.QuoteIdentifiers());
  Dump(out, p + "MainDaderFormat", *b.MainDaderFormat());
  Dump(out, p + "ExpressionsSubDaderFormat", *b.ExpressionsSubDaderFormat());
  Dump(out, p + "FromSubDaderFormat", *b.FromSubDaderFormat());
  Dump(out, p + "CTESubDaderFormat", *b.CTESubDaderFormat());
  out << p + "ObjectPrefixSkipping=" + E_(b.ObjectPrefixSkipping()) << p + "UseAltNames=" + B(b.UseAltNames())
      << p + "ExpandVirtualFields=" + B(b.ExpandVirtualFields())
      << p + "ExpandVirtualObjects=" + B(b.ExpandVirtualObjects())
      << p + "OuterKeywordInLinks=" + E_(b.OuterKeywordInLinks())
      << p + "InnerKeywordInLinks=" + E_(b.InnerKeywordInLinks())
      << p + "AsKeywordInExpressionAlias=" + E_(b.AsKeywordInExpressionAlias())
      << p + "AsKeywordInObjectAlias=" + E_(b.AsKeywordInObjectAlias())
      << p + "ParenthesizeANDGroups=" + B(b.ParenthesizeANDGroups())
      << p + "ParenthesizeSingleCriterion=" + B(b.ParenthesizeSingleCriterion());
  // A piped builder reaches this overload through its base class, so its two extra flags are found
  // by a cast. They must stay the last two lines, because AssignAcrossBuilderClasses strips them
  // from the end to compare with a plain builder.
  if (const auto* piped = dynamic_cast<const TSQLVavezarPiped*>(&b))
    out << p + "DynamicIndents=" + B(piped->DynamicIndents())
        << p + "DynamicRightMargin=" + B(piped->DynamicRightMargin());
}

// Starts at an empty path, so the same kind of format dumps to identical text whether it stands
// alone or belongs to a builder. That lets a builder's part be compared directly with a
// free-standing format.
template <class T>
QStringList Dump(const T& object)
{
  QStringList out;
  Dump(out, QString(), object);
  return out;
}

// ---------------------------------------------------------------------------------------
// Every option as a mutator: apply(o, true) changes it, apply(o, false) sets its current value.

template <class T>
struct Mutator {
  // Dotted path of the option, shown by SCOPED_TRACE so that a failure inside a loop names the
  // option.
  std::string name;
  // With change false the setter is still called, which is how the tests check that storing the
  // current value again stays silent.
  std::function<void(T&, bool change)> apply;
};

// The Next overloads return a value that differs from their argument. Opt calls them from a
// template, so an overload for a new option type has to be declared above Opt to be found.
bool Next(bool v)
{
  return !v;
}
// Any nonzero step would do; the default margin of 80 becomes 87 and an indent of 0 becomes 7.
int Next(int v)
{
  return v + 7;
}
// Relies on ordinals that run from 0 without gaps and on count being the number of enumerators.
// For NL, nlNone (0) goes to 1 and nlAllLogical (3) wraps to (3 + 1) % 4 = 0. A count that is too
// small would leave the last values out.
template <class E>
E Cycle(E v, int count)
{
  return E((int(v) + 1) % count);
}
NL Next(NL v)
{
  return Cycle(v, 4);
}
TvxKeywordFormat Next(TvxKeywordFormat v)
{
  return Cycle(v, 3);
}
TvxIdentQuotation Next(TvxIdentQuotation v)
{
  return Cycle(v, 3);
}
TvxObjectPrefixSkipping Next(TvxObjectPrefixSkipping v)
{
  return Cycle(v, 3);
}
TvxSkipKeywordMode Next(TvxSkipKeywordMode v)
{
  return Cycle(v, 3);
}

// V is deduced from both member pointers, so a getter and setter pair must agree exactly: a setter
// taking a const reference would not compile here. C is separate from T so that accessors
// inherited from a base class also fit.
template <class T, class C, class V>
Mutator<T> Opt(std::string name, V (C::*get)() const, void (C::*set)(V))
{
  return {std::move(name), [get, set](T& o, bool change) {
            // The value is read when the mutator runs, not when it is made, so applying a change
            // twice moves on twice: a margin goes 80, 87, 94, while a bool returns to where it
            // began.
            const V v = (o.*get)();
            (o.*set)(change ? Next(v) : v);
          }};
}

// Lifts the mutators of a part to its owner: part finds the inner object, and the inner mutator
// then works on it. Levels can be stacked, giving names like
// "MainDaderFormat.FromClauseFormat.JoinConditionFormat.NewLineBefore".
template <class Outer, class Inner>
void Nest(std::vector<Mutator<Outer>>& out, const std::string& prefix, std::function<Inner&(Outer&)> part,
          const std::vector<Mutator<Inner>>& inner)
{
  // Both part and m are captured by value, since callers pass inner as a temporary that is gone
  // before the new mutators run.
  for (const Mutator<Inner>& m : inner)
    out.push_back({prefix + "." + m.name, [part, m](Outer& o, bool change) { m.apply(part(o), change); }});
}

using ItemsF = TSQLVavezarItemsListFormat;
using CondF = TSQLVavezarConditionFormat;
using FromF = TSQLVavezarFromClauseFormat;
using SelF = TSQLVavezarSelectFormat;

std::vector<Mutator<ItemsF>> ItemsMutators()
{
  return {Opt<ItemsF>("NewLineAfterItem", &ItemsF::NewLineAfterItem, &ItemsF::SetNewLineAfterItem),
          Opt<ItemsF>("NewLineBeforeComma", &ItemsF::NewLineBeforeComma, &ItemsF::SetNewLineBeforeComma)};
}

std::vector<Mutator<CondF>> ConditionMutators()
{
  return {Opt<CondF>("NewLineBefore", &CondF::NewLineBefore, &CondF::SetNewLineBefore),
          Opt<CondF>("NewLineAfter", &CondF::NewLineAfter, &CondF::SetNewLineAfter),
          Opt<CondF>("IndentNestedConditions", &CondF::IndentNestedConditions,
                     &CondF::SetIndentNestedConditions)};
}

// Seven mutators: four options of its own and the three of the join condition.
std::vector<Mutator<FromF>> FromMutators()
{
  std::vector<Mutator<FromF>> m = {
      Opt<FromF>("NewLineAfterDatasource", &FromF::NewLineAfterDatasource, &FromF::SetNewLineAfterDatasource),
      Opt<FromF>("NewLineAfterJoin", &FromF::NewLineAfterJoin, &FromF::SetNewLineAfterJoin),
      Opt<FromF>("NewLineBeforeComma", &FromF::NewLineBeforeComma, &FromF::SetNewLineBeforeComma),
      Opt<FromF>("NewLineBeforeJoinExpression", &FromF::NewLineBeforeJoinExpression,
                 &FromF::SetNewLineBeforeJoinExpression)};
  // The template arguments are written out because a std::function parameter cannot be deduced
  // from a lambda.
  Nest<FromF, CondF>(
      m, "JoinConditionFormat", [](FromF& f) -> CondF& { return *f.JoinConditionFormat(); },
      ConditionMutators());
  return m;
}

// Yields 25 mutators: 4 direct options, 4 item lists with 2 each, 7 for the FROM clause and 2
// conditions with 3 each. EveryOptionReportsAChangeOnceAndItsCurrentValueNever checks this number.
std::vector<Mutator<SelF>> SelectMutators()
{
  std::vector<Mutator<SelF>> m = {
      Opt<SelF>("IndentGlobal", &SelF::IndentGlobal, &SelF::SetIndentGlobal),
      Opt<SelF>("MainPartsFromNewLine", &SelF::MainPartsFromNewLine, &SelF::SetMainPartsFromNewLine),
      Opt<SelF>("IndentInPart", &SelF::IndentInPart, &SelF::SetIndentInPart),
      Opt<SelF>("NewLineAfterPartKeywords", &SelF::NewLineAfterPartKeywords,
                &SelF::SetNewLineAfterPartKeywords)};
  Nest<SelF, ItemsF>(
      m, "SelectListFormat", [](SelF& f) -> ItemsF& { return *f.SelectListFormat(); }, ItemsMutators());
  Nest<SelF, FromF>(
      m, "FromClauseFormat", [](SelF& f) -> FromF& { return *f.FromClauseFormat(); }, FromMutators());
  Nest<SelF, CondF>(
      m, "WhereFormat", [](SelF& f) -> CondF& { return *f.WhereFormat(); }, ConditionMutators());
  Nest<SelF, ItemsF>(
      m, "GroupByFormat", [](SelF& f) -> ItemsF& { return *f.GroupByFormat(); }, ItemsMutators());
  Nest<SelF, CondF>(
      m, "HavingFormat", [](SelF& f) -> CondF& { return *f.HavingFormat(); }, ConditionMutators());
  Nest<SelF, ItemsF>(
      m, "WindowFormat", [](SelF& f) -> ItemsF& { return *f.WindowFormat(); }, ItemsMutators());
  Nest<SelF, ItemsF>(
      m, "OrderByFormat", [](SelF& f) -> ItemsF& { return *f.OrderByFormat(); }, ItemsMutators());
  return m;
}

// Thirteen options of the builder itself, then the 25 of a select format for each of its four
// formats, 113 in all. The flags that only the piped builder has are added in
// PipedAssignAddsItsTwoFlags.
std::vector<Mutator<TSQLVavezar>> BuilderMutators()
{
  using V = TSQLVavezar;
  std::vector<Mutator<V>> m = {
      Opt<V>("RightMargin", &V::RightMargin, &V::SetRightMargin),
      Opt<V>("KeywordFormat", &V::KeywordFormat, &V::SetKeywordFormat),
      Opt<V>("QuoteIdentifiers", &V::QuoteIdentifiers, &V::SetQuoteIdentifiers),
      Opt<V>("ObjectPrefixSkipping", &V::ObjectPrefixSkipping, &V::SetObjectPrefixSkipping),
      Opt<V>("UseAltNames", &V::UseAltNames, &V::SetUseAltNames),
      Opt<V>("ExpandVirtualFields", &V::ExpandVirtualFields, &V::SetExpandVirtualFields),
      Opt<V>("ExpandVirtualObjects", &V::ExpandVirtualObjects, &V::SetExpandVirtualObjects),
      Opt<V>("OuterKeywordInLinks", &V::OuterKeywordInLinks, &V::SetOuterKeywordInLinks),
      Opt<V>("InnerKeywordInLinks", &V::InnerKeywordInLinks, &V::SetInnerKeywordInLinks),
      Opt<V>("AsKeywordInExpressionAlias", &V::AsKeywordInExpressionAlias, &V::SetAsKeywordInExpressionAlias),
      Opt<V>("AsKeywordInObjectAlias", &V::AsKeywordInObjectAlias, &V::SetAsKeywordInObjectAlias),
      Opt<V>("ParenthesizeANDGroups", &V::ParenthesizeANDGroups, &V::SetParenthesizeANDGroups),
      Opt<V>("ParenthesizeSingleCriterion", &V::ParenthesizeSingleCriterion,
             &V::SetParenthesizeSingleCriterion)};
  Nest<V, SelF>(
      m, "MainDaderFormat", [](V& b) -> SelF& { return *b.MainDaderFormat(); }, SelectMutators());
  Nest<V, SelF>(
      m, "ExpressionsSubDaderFormat", [](V& b) -> SelF& { return *b.ExpressionsSubDaderFormat(); },
      SelectMutators());
  Nest<V, SelF>(
      m, "FromSubDaderFormat", [](V& b) -> SelF& { return *b.FromSubDaderFormat(); }, SelectMutators());
  Nest<V, SelF>(
      m, "CTESubDaderFormat", [](V& b) -> SelF& { return *b.CTESubDaderFormat(); }, SelectMutators());
  return m;
}

// Runs each change once on the same object, so a tree that starts from the defaults ends with all
// the listed options away from them.
template <class T>
void ApplyAll(T& o, const std::vector<Mutator<T>>& mutators)
{
  for (const Mutator<T>& m : mutators)
    m.apply(o, true);
}

// ---------------------------------------------------------------------------------------
// Types and defaults.

TEST(VavezarOptions, EnumerationOrdinals)
{
  // Dump prints these ordinals and Cycle computes with them, so renumbering an enumeration also
  // affects the helpers above.
  EXPECT_EQ(int(TvxKeywordFormat::akfFirstUpper), 0);
  EXPECT_EQ(int(TvxKeywordFormat::akfUpperCase), 1);
  EXPECT_EQ(int(TvxKeywordFormat::akfLowerCase), 2);
  EXPECT_EQ(int(TvxIdentQuotation::icNone), 0);
  EXPECT_EQ(int(TvxIdentQuotation::icIfNeed), 1);
  EXPECT_EQ(int(TvxIdentQuotation::icAll), 2);
  EXPECT_EQ(int(TvxObjectPrefixSkipping::opsSkipAll), 0);
  EXPECT_EQ(int(TvxObjectPrefixSkipping::opsSkipDatabase), 1);
  EXPECT_EQ(int(TvxObjectPrefixSkipping::opsSkipNone), 2);
  EXPECT_EQ(int(TvxSkipKeywordMode::skDontCare), 0);
  EXPECT_EQ(int(TvxSkipKeywordMode::skSkipIfPossible), 1);
  EXPECT_EQ(int(TvxSkipKeywordMode::skPrintAlways), 2);
  EXPECT_EQ(int(NL::nlNone), 0);
  EXPECT_EQ(int(NL::nlTopmostOr), 1);
  EXPECT_EQ(int(NL::nlTopmostLogical), 2);
  EXPECT_EQ(int(NL::nlAllLogical), 3);
}

TEST(VavezarOptions, BuilderDefaults)
{
  // The piped class is used because it has the base options as well as the two dynamic flags.
  TSQLVavezarPiped b;
  EXPECT_EQ(b.RightMargin(), 80);
  EXPECT_EQ(b.MarginWidth(), 80.0);
  EXPECT_EQ(b.KeywordFormat(), TvxKeywordFormat::akfFirstUpper);
  EXPECT_EQ(b.QuoteIdentifiers(), TvxIdentQuotation::icIfNeed);
  EXPECT_EQ(b.ObjectPrefixSkipping(), TvxObjectPrefixSkipping::opsSkipAll);
  EXPECT_TRUE(b.UseAltNames());
  EXPECT_FALSE(b.ExpandVirtualFields());
  EXPECT_FALSE(b.ExpandVirtualObjects());
  EXPECT_EQ(b.OuterKeywordInLinks(), TvxSkipKeywordMode::skDontCare);
  EXPECT_EQ(b.InnerKeywordInLinks(), TvxSkipKeywordMode::skDontCare);
  EXPECT_EQ(b.AsKeywordInExpressionAlias(), TvxSkipKeywordMode::skDontCare);
  EXPECT_EQ(b.AsKeywordInObjectAlias(), TvxSkipKeywordMode::skDontCare);
  EXPECT_TRUE(b.ParenthesizeANDGroups());
  EXPECT_FALSE(b.ParenthesizeSingleCriterion());
  EXPECT_FALSE(b.DynamicIndents());
  EXPECT_FALSE(b.DynamicRightMargin());
  EXPECT_EQ(b.NewLineText(), "\r\n");
  EXPECT_EQ(b.MetadataContainer(), nullptr);
  EXPECT_FALSE(b.OnBeginBuildSQLForNode);
  EXPECT_FALSE(b.OnEndBuildSQLForNode);
  // The owned formats are children of the builder.
  EXPECT_EQ(b.MainDaderFormat()->Parent(), static_cast<IvxBatchUpdatable*>(&b));
  // The parent of a nested format is the format that owns it, not the builder, so a notification
  // climbs one level at a time.
  EXPECT_EQ(b.CTESubDaderFormat()->WhereFormat()->Parent(),
            static_cast<IvxBatchUpdatable*>(b.CTESubDaderFormat()));
}

TEST(VavezarOptions, FormatDefaults)
{
  // Created without a parent, so these are the defaults of the class itself, before any builder
  // adjusts them.
  SelF f;
  EXPECT_EQ(f.IndentGlobal(), 0);
  EXPECT_TRUE(f.MainPartsFromNewLine());
  EXPECT_EQ(f.IndentInPart(), 2);
  EXPECT_FALSE(f.NewLineAfterPartKeywords());
  for (const ItemsF* items : {f.SelectListFormat(), f.GroupByFormat(), f.WindowFormat(), f.OrderByFormat()}) {
    EXPECT_TRUE(items->NewLineAfterItem());
    EXPECT_FALSE(items->NewLineBeforeComma());
  }
  EXPECT_TRUE(f.FromClauseFormat()->NewLineAfterDatasource());
  EXPECT_FALSE(f.FromClauseFormat()->NewLineAfterJoin());
  EXPECT_FALSE(f.FromClauseFormat()->NewLineBeforeComma());
  EXPECT_FALSE(f.FromClauseFormat()->NewLineBeforeJoinExpression());
  for (const CondF* c : {f.WhereFormat(), f.HavingFormat(), f.FromClauseFormat()->JoinConditionFormat()}) {
    EXPECT_EQ(c->NewLineBefore(), NL::nlNone);
    EXPECT_EQ(c->NewLineAfter(), NL::nlTopmostOr);
    EXPECT_EQ(c->IndentNestedConditions(), 2);
  }
}

TEST(VavezarOptions, ExpressionSubQueriesHaveTheirOwnDefaults)
{
  TSQLVavezar b;
  // The reference dump for the builder's formats. Both sides are dumped from an empty path, so
  // their lines match text for text.
  const QStringList plain = Dump(SelF());
  EXPECT_EQ(Dump(*b.MainDaderFormat()), plain);
  EXPECT_EQ(Dump(*b.FromSubDaderFormat()), plain);
  EXPECT_EQ(Dump(*b.CTESubDaderFormat()), plain);

  // Only two lines may differ from the plain defaults. Building the expectation from the plain
  // dump means that a third difference, anywhere in the tree, fails the comparison.
  QStringList expected = plain;
  expected.replaceInStrings(".MainPartsFromNewLine=true", ".MainPartsFromNewLine=false");
  expected.replaceInStrings(".FromClauseFormat.NewLineAfterDatasource=true",
                            ".FromClauseFormat.NewLineAfterDatasource=false");
  EXPECT_EQ(Dump(*b.ExpressionsSubDaderFormat()), expected);
  EXPECT_FALSE(b.ExpressionsSubDaderFormat()->MainPartsFromNewLine());
  EXPECT_TRUE(b.MainDaderFormat()->MainPartsFromNewLine());
}

// The builder gives its expression subquery format defaults of its own, and this setup must not
// reach the owner as a change.
TEST(VavezarOptions, ConstructionDoesNotNotifyTheParent)
{
  TvxUpdatablePersistent owner;
  UpdateCounter ownerUpdates(owner);
  {
    // The builders live in an inner block, so the count checked afterwards covers their
    // destruction as well as their construction.
    TSQLVavezar b(&owner);
    TSQLVavezarFast fast(&owner);
    TSQLVavezarPiped piped(&owner);
    EXPECT_EQ(b.Parent(), static_cast<IvxBatchUpdatable*>(&owner));
  }
  EXPECT_EQ(ownerUpdates.count, 0);
}

TEST(VavezarOptions, RightMarginSetsTheMarginWidth)
{
  TSQLVavezar b;
  b.SetRightMargin(120);
  EXPECT_EQ(b.MarginWidth(), 120.0);
  // Zero and negative margins both give a width of 2147483647, the largest signed 32-bit value,
  // rather than a width of 0 or -4.
  b.SetRightMargin(0);
  EXPECT_EQ(b.MarginWidth(), 2147483647.0);
  b.SetRightMargin(-4);
  EXPECT_EQ(b.MarginWidth(), 2147483647.0);
}

// ---------------------------------------------------------------------------------------
// Setters: only a change is stored and reported, once at every level up to the builder.

TEST(VavezarOptions, EveryOptionReportsAChangeOnceAndItsCurrentValueNever)
{
  const auto mutators = BuilderMutators();
  // 13 + 4 * 25 = 113. Adding an option to the mutators means updating this sum; the fatal
  // assertion stops the test when they disagree.
  ASSERT_EQ(mutators.size(), 13u + 4u * 25u);
  for (const auto& m : mutators) {
    SCOPED_TRACE(m.name);
    // A fresh builder for each mutator keeps the counts and dumps independent of earlier changes.
    TSQLVavezar b;
    UpdateCounter updates(b);
    const QStringList before = Dump(b);
    m.apply(b, false);
    EXPECT_EQ(updates.count, 0);
    EXPECT_EQ(Dump(b), before);
    m.apply(b, true);
    // The counter sits on the builder, so an option several levels down must still arrive there as
    // exactly one notification.
    EXPECT_EQ(updates.count, 1);
    // Also ties the two descriptions together: a mutator whose option is missing from Dump fails
    // here.
    EXPECT_NE(Dump(b), before);
  }
}

// Covers setters that BuilderMutators leaves out. NewLineText and MetadataContainer do not appear
// in Dump either, so only the counts are checked.
TEST(VavezarOptions, OtherSettersReportAChangeOnce)
{
  using Setter = std::function<void(TSQLVavezarPiped&, bool change)>;
  // There is no object behind this address. It serves as a non-null value that differs from the
  // default, and nothing run here may dereference it.
  auto* container = reinterpret_cast<TvxMetadataContainer*>(std::uintptr_t(0x3000));
  // For the flags, c != current picks the value: with the current value false, c = true passes
  // true and c = false passes false again. In either state, c = true flips the flag and c = false
  // keeps it.
  const std::vector<std::pair<const char*, Setter>> setters = {
      {"DynamicIndents", [](TSQLVavezarPiped& b, bool c) { b.SetDynamicIndents(c != b.DynamicIndents()); }},
      {"DynamicRightMargin",
       [](TSQLVavezarPiped& b, bool c) { b.SetDynamicRightMargin(c != b.DynamicRightMargin()); }},
      {"NewLineText", [](TSQLVavezarPiped& b, bool c) { b.SetNewLineText(c ? "\n" : b.NewLineText()); }},
      {"MetadataContainer",
       [container](TSQLVavezarPiped& b, bool c) {
         b.SetMetadataContainer(c ? container : b.MetadataContainer());
       }},
  };
  for (const auto& [name, set] : setters) {
    SCOPED_TRACE(name);
    TSQLVavezarPiped b;
    UpdateCounter updates(b);
    set(b, false);
    EXPECT_EQ(updates.count, 0);
    set(b, true);
    EXPECT_EQ(updates.count, 1);
  }
}

TEST(VavezarOptions, NestedChangeReportsOnceAtEveryLevel)
{
  // The builder gets an owner here to show that notifications go on past it to its own parent.
  TvxUpdatablePersistent owner;
  TSQLVavezar b(&owner);
  QStringList order;
  UpdateCounter where(*b.MainDaderFormat()->WhereFormat(), [&] { order << "Where"; });
  UpdateCounter main(*b.MainDaderFormat(), [&] { order << "Main"; });
  UpdateCounter builder(b, [&] { order << "Builder"; });
  UpdateCounter top(owner, [&] { order << "Owner"; });
  b.MainDaderFormat()->WhereFormat()->SetNewLineAfter(NL::nlAllLogical);
  // The innermost object reports first and each owner after it. The exact list also rules out a
  // second report at any of the four levels.
  EXPECT_EQ(order, (QStringList{"Where", "Main", "Builder", "Owner"}));
  // The value is already set, so the list must not grow at any level.
  b.MainDaderFormat()->WhereFormat()->SetNewLineAfter(NL::nlAllLogical);
  EXPECT_EQ(order.size(), 4);
}

TEST(VavezarOptions, ObjectSettersCopyIntoTheOwnedObject)
{
  TSQLVavezar b;
  // Kept to show that the setter fills the existing object instead of replacing it. The source is
  // a local variable, so adopting its pointer would leave the builder with a dangling one.
  SelF* owned = b.MainDaderFormat();
  SelF other;
  ApplyAll(other, SelectMutators());
  UpdateCounter updates(b);
  b.SetMainDaderFormat(&other);
  EXPECT_EQ(b.MainDaderFormat(), owned);
  EXPECT_EQ(Dump(*owned), Dump(other));
  // All 25 options changed, yet the builder hears of it once.
  EXPECT_EQ(updates.count, 1);

  FromF from;
  CondF* join = from.JoinConditionFormat();
  CondF condition;
  // Differs from the default of 2, so finding 9 in the owned object proves that the copy took
  // place.
  condition.SetIndentNestedConditions(9);
  from.SetJoinConditionFormat(&condition);
  EXPECT_EQ(from.JoinConditionFormat(), join);
  EXPECT_EQ(join->IndentNestedConditions(), 9);
}

// ---------------------------------------------------------------------------------------
// Assign: each option is copied to its own place, in one batch.

template <class T, class Make>
void CheckAssignCopiesEachOption(const std::vector<Mutator<T>>& mutators, Make make)
{
  const QStringList defaults = Dump(*make());
  // Changing one option at a time exposes a value copied to the wrong place. With all of them
  // changed at once, swapping WhereFormat and HavingFormat would go unnoticed, because both start
  // from the same defaults and end with the same values.
  for (const Mutator<T>& m : mutators) {
    SCOPED_TRACE(m.name);
    auto source = make();
    auto target = make();
    m.apply(*source, true);
    // Without a visible difference in the source, the comparison after Assign would pass even if
    // nothing had been copied.
    ASSERT_NE(Dump(*source), defaults);
    UpdateCounter updates(*target);
    target->Assign(source.get());
    EXPECT_EQ(Dump(*target), Dump(*source));
    EXPECT_EQ(updates.count, 1);
    // The target now equals the source, so a second Assign finds nothing to change and the count
    // stays at 1.
    target->Assign(source.get());
    EXPECT_EQ(updates.count, 1);
  }
  // All at once still reports one update.
  auto source = make();
  auto target = make();
  // The source now differs in all the listed options, up to 115 for a piped builder, and Assign
  // must still merge them into one report.
  ApplyAll(*source, mutators);
  UpdateCounter updates(*target);
  target->Assign(source.get());
  EXPECT_EQ(Dump(*target), Dump(*source));
  EXPECT_EQ(updates.count, 1);
}

TEST(VavezarOptions, ItemsListFormatAssign)
{
  CheckAssignCopiesEachOption(ItemsMutators(), [] { return std::make_unique<ItemsF>(); });
}

TEST(VavezarOptions, ConditionFormatAssign)
{
  CheckAssignCopiesEachOption(ConditionMutators(), [] { return std::make_unique<CondF>(); });
}

TEST(VavezarOptions, FromClauseFormatAssign)
{
  CheckAssignCopiesEachOption(FromMutators(), [] { return std::make_unique<FromF>(); });
}

TEST(VavezarOptions, SelectFormatAssign)
{
  CheckAssignCopiesEachOption(SelectMutators(), [] { return std::make_unique<SelF>(); });
}

// Seventeen counts the builder's thirteen direct options and its four select formats; the mutators
// reach the 113 single values inside them.
TEST(VavezarOptions, BuilderAssignCopiesAllSeventeenOptions)
{
  CheckAssignCopiesEachOption(BuilderMutators(), [] { return std::make_unique<TSQLVavezar>(); });
}

TEST(VavezarOptions, PipedAssignAddsItsTwoFlags)
{
  auto mutators = BuilderMutators();
  std::vector<Mutator<TSQLVavezarPiped>> piped;
  // A Mutator for the base class is a different type from one for the piped class, so each is
  // wrapped; the piped builder then converts to a base reference in the call.
  for (const auto& m : mutators)
    piped.push_back({m.name, [m](TSQLVavezarPiped& b, bool c) { m.apply(b, c); }});
  piped.push_back(Opt<TSQLVavezarPiped>("DynamicIndents", &TSQLVavezarPiped::DynamicIndents,
                                        &TSQLVavezarPiped::SetDynamicIndents));
  piped.push_back(Opt<TSQLVavezarPiped>("DynamicRightMargin", &TSQLVavezarPiped::DynamicRightMargin,
                                        &TSQLVavezarPiped::SetDynamicRightMargin));
  CheckAssignCopiesEachOption(piped, [] { return std::make_unique<TSQLVavezarPiped>(); });
}

TEST(VavezarOptions, AssignAcrossBuilderClasses)
{
  TSQLVavezar plain;
  ApplyAll(plain, BuilderMutators());
  TSQLVavezarPiped piped;
  // Set before the counter is attached, so it is not counted. It differs from the default of
  // false, so a flag reset by Assign would show.
  piped.SetDynamicIndents(true);
  UpdateCounter pipedUpdates(piped);
  piped.Assign(&plain);
  EXPECT_EQ(pipedUpdates.count, 1);
  EXPECT_TRUE(piped.DynamicIndents()); // a plain source has no flags to give
  QStringList pipedOptions = Dump(piped);
  // Removes the DynamicRightMargin line and then the DynamicIndents line, which a plain builder's
  // dump does not contain.
  pipedOptions.removeLast();
  pipedOptions.removeLast();
  EXPECT_EQ(pipedOptions, Dump(plain));

  TSQLVavezarFast fast;
  // The values have now passed from plain through piped to fast, so equality with plain shows that
  // neither step lost an option.
  fast.Assign(&piped);
  EXPECT_EQ(Dump(fast), Dump(plain));
}

// All three kinds of member are set on the source to values that a fast builder does not have by
// itself, so any that were copied would show.
TEST(VavezarOptions, AssignLeavesEventsContainerAndNewLineTextAlone)
{
  TSQLVavezar source;
  source.SetNewLineText("\n");
  source.SetMetadataContainer(reinterpret_cast<TvxMetadataContainer*>(std::uintptr_t(0x4000)));
  source.OnBeginBuildSQLForNode = [](TSQLVavezar*, TastNodeBase*) {};
  TSQLVavezarFast fast;
  fast.Assign(&source);
  // A single space is what the fast builder starts with; a copied text would be a line feed.
  EXPECT_EQ(fast.NewLineText(), " ");
  EXPECT_EQ(fast.MetadataContainer(), nullptr);
  EXPECT_FALSE(fast.OnBeginBuildSQLForNode);
}

TEST(VavezarOptions, AssignCopiesNestedFormatsInOrder)
{
  TSQLVavezar source;
  // Each format needs at least one difference, since an unchanged one would not report and would
  // be missing from the order.
  ApplyAll(source, BuilderMutators());
  TSQLVavezar target;
  QStringList order;
  // Held by pointer because the events keep the address of each counter's handler; storing the
  // counters directly in a growing vector would move them.
  std::vector<std::unique_ptr<UpdateCounter>> counters;
  auto watch = [&](TvxUpdatablePersistent& o, const QString& name) {
    // The name is copied into the callback since the argument is often a temporary, while order is
    // shared by reference and outlives the counters.
    counters.push_back(std::make_unique<UpdateCounter>(o, [&order, name] { order << name; }));
  };
  const std::pair<const char*, SelF*> formats[] = {{"Main", target.MainDaderFormat()},
                                                   {"Expressions", target.ExpressionsSubDaderFormat()},
                                                   {"From", target.FromSubDaderFormat()},
                                                   {"CTE", target.CTESubDaderFormat()}};
  QStringList expected;
  for (const auto& [name, f] : formats) {
    const QString n = name;
    watch(*f->SelectListFormat(), n + ".SelectList");
    // The join condition belongs to the FROM clause and has to finish first, so it is listed
    // before its owner; for the same reason the select format itself comes last.
    watch(*f->FromClauseFormat()->JoinConditionFormat(), n + ".JoinCondition");
    watch(*f->FromClauseFormat(), n + ".FromClause");
    watch(*f->WhereFormat(), n + ".Where");
    watch(*f->GroupByFormat(), n + ".GroupBy");
    watch(*f->HavingFormat(), n + ".Having");
    watch(*f->WindowFormat(), n + ".Window");
    watch(*f->OrderByFormat(), n + ".OrderBy");
    watch(*f, n);
    expected << n + ".SelectList" << n + ".JoinCondition" << n + ".FromClause" << n + ".Where"
             << n + ".GroupBy" << n + ".Having" << n + ".Window" << n + ".OrderBy" << n;
  }
  watch(target, "Builder");
  // The builder closes the list: 4 formats with 9 names each plus this one make 37 entries. The
  // lists must match exactly, so an object that reports twice fails as well.
  expected << "Builder";
  target.Assign(&source);
  EXPECT_EQ(order, expected);
}

// ---------------------------------------------------------------------------------------
// Unrelated sources.

struct ConvertCase {
  const char* name;
  // Typed as the updatable base because the test needs OnUpdated and IsUpdating on the target,
  // while a source only has to be a TPersistent.
  std::function<std::unique_ptr<TvxUpdatablePersistent>()> target;
  std::function<std::unique_ptr<TPersistent>()> source;
  QString message;
};

// The lambda returns a unique_ptr to T, which std::function converts to the base type, so one
// table can hold factories for different classes.
template <class T>
std::function<std::unique_ptr<TvxUpdatablePersistent>()> MakeTarget()
{
  return [] { return std::make_unique<T>(); };
}
template <class T>
std::function<std::unique_ptr<TPersistent>()> MakeSource()
{
  return [] { return std::make_unique<T>(); };
}

TEST(VavezarOptions, UnrelatedSourcesCannotBeAssigned)
{
  // The message names the source class first and the target class second. The cases include both
  // directions between a builder and a select format, a plain base object as source, and a null
  // source, which is reported as "nil".
  const std::vector<ConvertCase> cases = {
      {"SelectFormatToItemsList", MakeTarget<ItemsF>(), MakeSource<SelF>(),
       "Cannot assign a TSQLVavezarSelectFormat to a TSQLVavezarItemsListFormat"},
      {"ItemsListToSelectFormat", MakeTarget<SelF>(), MakeSource<ItemsF>(),
       "Cannot assign a TSQLVavezarItemsListFormat to a TSQLVavezarSelectFormat"},
      {"FromClauseToCondition", MakeTarget<CondF>(), MakeSource<FromF>(),
       "Cannot assign a TSQLVavezarFromClauseFormat to a TSQLVavezarConditionFormat"},
      {"ConditionToFromClause", MakeTarget<FromF>(), MakeSource<CondF>(),
       "Cannot assign a TSQLVavezarConditionFormat to a TSQLVavezarFromClauseFormat"},
      {"SelectFormatToBuilder", MakeTarget<TSQLVavezar>(), MakeSource<SelF>(),
       "Cannot assign a TSQLVavezarSelectFormat to a TSQLVavezar"},
      {"BuilderToSelectFormat", MakeTarget<SelF>(), MakeSource<TSQLVavezar>(),
       "Cannot assign a TSQLVavezar to a TSQLVavezarSelectFormat"},
      {"PersistentToPiped", MakeTarget<TSQLVavezarPiped>(), MakeSource<TvxUpdatablePersistent>(),
       "Cannot assign a TvxUpdatablePersistent to a TSQLVavezarPiped"},
      {"NothingToItemsList", MakeTarget<ItemsF>(), [] { return std::unique_ptr<TPersistent>(); },
       "Cannot assign a nil to a TSQLVavezarItemsListFormat"},
  };
  for (const ConvertCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto target = c.target();
    auto source = c.source();
    UpdateCounter updates(*target);
    // The error is caught by hand because its text is checked too. ADD_FAILURE handles an Assign
    // that returns normally, and the checks after the block still run.
    try {
      target->Assign(source.get());
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    // A rejected Assign must not report an update, since nothing was copied.
    EXPECT_EQ(updates.count, 0);
    // The error must not leave an update batch open on the target, as a batch that stays open
    // would hold back later reports.
    EXPECT_FALSE(target->IsUpdating());
  }
}

} // namespace
