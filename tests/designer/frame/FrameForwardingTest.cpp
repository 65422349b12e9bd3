// The component's members that hand straight to its engine: they keep the signatures its
// callers use, and a value set through either side reads back the same through the other.

#include "FrameTestSupport.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "designer/links/TVorlexLinkPainter.h"
#include "metadata/TvxMetadataContainer.h"

#include <QVariant>

namespace vx::test {
namespace {

// Compiles only when TVorlex declares a member of exactly that type (for an overloaded name,
// one of its overloads): a forwarding row that changed a result, a parameter or a qualifier
// breaks the build here, not in the plugin or the demo.
template <typename Signature> constexpr bool Declares(Signature member)
{
  // The address of a real member is not null, so the result is true. The check happens earlier:
  // the explicit template argument names one type, and the compiler has to match the member to it.
  // Left to deduce Signature from the argument, it would accept whatever signature the member had.
  return member != nullptr;
}

using Names = std::vector<TvxMetadataNameLine>;
// The trailing const belongs to the type being matched, so a getter that loses its const stops the
// build as surely as one with a new result type.
static_assert(Declares<QString (TVorlex::*)() const>(&TVorlex::SQL));
static_assert(Declares<void (TVorlex::*)(const QString&)>(&TVorlex::SetSql));
static_assert(Declares<void (TVorlex::*)()>(&TVorlex::DoUpdateControlParams));
static_assert(Declares<bool (TVorlex::*)() const>(&TVorlex::ControlsCreated));
static_assert(Declares<TvxDaderPart (TVorlex::*)() const>(&TVorlex::FilterTabsByActiveDaderPart));
static_assert(Declares<QString (TVorlex::*)() const>(&TVorlex::LinkPainterClassName));
static_assert(Declares<Names (TVorlex::*)(bool) const>(&TVorlex::GetTableNames));
static_assert(Declares<Names (TVorlex::*)(bool) const>(&TVorlex::GetViewNames));
static_assert(Declares<Names (TVorlex::*)(bool) const>(&TVorlex::GetProcedureNames));
static_assert(Declares<Names (TVorlex::*)(bool) const>(&TVorlex::GetSynonymNames));
static_assert(Declares<bool (TVorlex::*)(const TSQLQualifiedName*) const>(&TVorlex::IsNameOfTable));
static_assert(Declares<bool (TVorlex::*)(const TSQLQualifiedName*) const>(&TVorlex::IsNameOfView));
static_assert(Declares<bool (TVorlex::*)(const TSQLQualifiedName*) const>(&TVorlex::IsNameOfProcedure));
// This name has two overloads, so its bare address would be ambiguous. The spelled-out type picks
// one, and each overload needs its own row.
static_assert(Declares<void (TVorlex::*)(TSQLQualifiedNamesList*)>(&TVorlex::GetDatabasesList));
static_assert(Declares<QStringList (TVorlex::*)()>(&TVorlex::GetDatabasesList));

using TVorlexForwarding = FrameTest;

TEST_F(TVorlexForwarding, StateSetThroughOneSideReadsBackThroughTheOther)
{
  // Index 1 needs a list of at least two painters.
  const QString painter = TVorlexLinkPainters::GetPaintersList().Items(1).Name;
  // Each row tests one member in both directions: set on the component and read from the engine,
  // then the reverse. The two halves use different values, so a value left by the first cannot
  // satisfy the second.
  const struct {
    const char* member;
    std::function<void()> throughComponent;
    std::function<void()> throughEngine;
  } rows[] = {
      {"SQL",
       [&] {
         // The text read back is not the string that was set: "select a from t" returns as "Select
         // a From t", with its keywords capitalised. The expected strings must use the rewritten
         // form.
         Vorlex.SetSql(QStringLiteral("select a from t"));
         EXPECT_EQ(Engine().GetSql(), QStringLiteral("Select a From t"));
       },
       [&] {
         Engine().SetSql(QStringLiteral("select b from u"));
         EXPECT_EQ(Vorlex.SQL(), QStringLiteral("Select b From u"));
       }},
      // The Qt property is what form loaders and the Designer plugin use.
      {"SQL property",
       [&] {
         // QObject::setProperty returns false for a name that is not a declared property, even
         // though it then stores a dynamic one. The result is checked because a later read by name
         // could otherwise succeed without touching the engine.
         ASSERT_TRUE(Vorlex.setProperty("SQL", QStringLiteral("select c from v")));
         EXPECT_EQ(Engine().GetSql(), QStringLiteral("Select c From v"));
       },
       [&] {
         Engine().SetSql(QStringLiteral("select d from w"));
         EXPECT_EQ(Vorlex.property("SQL").toString(), QStringLiteral("Select d From w"));
       }},
      {"FilterTabsByActiveDaderPart",
       [&] {
         Vorlex.SetFilterTabsByActiveDaderPart(vxqpUnionSubDader);
         EXPECT_EQ(Engine().FilterTabsByActiveDaderPart(), vxqpUnionSubDader);
       },
       [&] {
         Engine().SetFilterTabsByActiveDaderPart(vxqpSubDader);
         EXPECT_EQ(Vorlex.FilterTabsByActiveDaderPart(), vxqpSubDader);
       }},
      {"LinkPainterClassName",
       [&] {
         Vorlex.SetLinkPainterClassName(painter);
         EXPECT_EQ(Engine().LinkPainterClassName(), painter);
       },
       [&] {
         // A name that no painter is registered under still reads back unchanged, so the name is
         // held as text and does not depend on finding a class.
         Engine().SetLinkPainterClassName(QStringLiteral("TNoSuchPainter"));
         EXPECT_EQ(Vorlex.LinkPainterClassName(), QStringLiteral("TNoSuchPainter"));
       }},
      // The frame's lifetime is the engine's flag: the component asks it, never a copy.
      {"ControlsCreated",
       [&] {
         Vorlex.DestroyControls();
         EXPECT_FALSE(Engine().ControlsCreated());
         EXPECT_FALSE(Vorlex.ControlsCreated());
         // The controls are made again before the second half runs, because that half changes the
         // flag alone.
         Vorlex.CreateControls();
         EXPECT_TRUE(Engine().ControlsCreated());
       },
       [&] {
         Engine().SetControlsCreated(false);
         EXPECT_FALSE(Vorlex.ControlsCreated());
         // Ends on true, the state CreateControls left, so the row hands the flag on as it found
         // it.
         Engine().SetControlsCreated(true);
         EXPECT_TRUE(Vorlex.ControlsCreated());
       }},
  };
  // The rows share one fixture and run in order, so what a row sets is still there for the next.
  // The trace names the member, since the same checks recur inside the lambdas.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.member);
    row.throughComponent();
    row.throughEngine();
  }
}

TEST_F(TVorlexForwarding, MetadataQuestionsGiveTheEnginesAnswers)
{
  TvxMetadataContainer* container = Engine().MetadataContainer();
  container->AddTable(QStringLiteral("Orders"));
  // The second argument marks a system table. GetTableNames(false) then lists just "Orders" and
  // GetTableNames(true) just "sys_t".
  container->AddTable(QStringLiteral("sys_t"), true);
  // The brackets are quoting: the view is listed below as "Big View".
  container->AddView(QStringLiteral("[Big View]"));
  container->AddProcedure(QStringLiteral("proc1"));
  container->AddSynonym(QStringLiteral("syn"), QStringLiteral("Orders"));

  // Reduces the lines to their texts, so the comparisons below cover names and order and no other
  // field of a line.
  const auto texts = [](const Names& lines) {
    QStringList result;
    for (const TvxMetadataNameLine& line : lines)
      result << line.Text;
    return result;
  };
  using Lister = Names (TVorlex::*)(bool) const;
  using EngineLister = Names (DaderEngine::*)(bool) const;
  const struct {
    const char* member;
    Lister component;
    EngineLister engine;
    QStringList user;
  } lists[] = {
      {"GetTableNames", &TVorlex::GetTableNames, &DaderEngine::GetTableNames, {"Orders"}},
      {"GetViewNames", &TVorlex::GetViewNames, &DaderEngine::GetViewNames, {"Big View"}},
      {"GetProcedureNames", &TVorlex::GetProcedureNames, &DaderEngine::GetProcedureNames, {"proc1"}},
      {"GetSynonymNames", &TVorlex::GetSynonymNames, &DaderEngine::GetSynonymNames, {"syn"}},
  };
  for (const auto& list : lists) {
    SCOPED_TRACE(list.member);
    // The fixed list is checked first. Comparing the component with the engine alone would also
    // pass if both returned nothing.
    EXPECT_EQ(texts((Vorlex.*list.component)(false)), list.user);
    for (bool system : {false, true})
      EXPECT_EQ(texts((Vorlex.*list.component)(system)), texts((Engine().*list.engine)(system)));
  }
  // The flag selects system tables instead of user tables, not in addition to them: "Orders" is
  // absent here.
  EXPECT_EQ(texts(Vorlex.GetTableNames(true)), QStringList({"sys_t"}));

  // The inputs cover a name in another case, a quoted name, one of each remaining kind and one
  // that was never added. Here both sides need only agree; the line after the loop pins down one
  // actual answer.
  for (const char* text : {"orders", "[Big View]", "proc1", "syn", "nothing"}) {
    SCOPED_TRACE(text);
    // The pointer owns the parsed name for the whole iteration, and the calls below borrow it
    // through get().
    const std::unique_ptr<TSQLQualifiedName> name =
        Engine().SQLContext()->ParseQualifiedNameQuoteIfNeed(QLatin1String(text));
    EXPECT_EQ(Vorlex.IsNameOfTable(name.get()), Engine().IsNameOfTable(name.get()));
    EXPECT_EQ(Vorlex.IsNameOfView(name.get()), Engine().IsNameOfView(name.get()));
    EXPECT_EQ(Vorlex.IsNameOfProcedure(name.get()), Engine().IsNameOfProcedure(name.get()));
  }
  // "orders" finds the table added as "Orders", so the lookup ignores case. The temporary name
  // lives until the end of the full expression, long enough for the call.
  EXPECT_TRUE(Vorlex.IsNameOfTable(Engine().SQLContext()->ParseQualifiedNameQuoteIfNeed("orders").get()));

  // Without a server the engine's list is empty, and the component's call empties the caller's.
  TSQLQualifiedNamesList databases(Engine().SQLContext());
  // The leftover entry tells replacing from appending: a call that merely added nothing would
  // leave a count of 1.
  databases.Add(QStringLiteral("stale"));
  Vorlex.GetDatabasesList(&databases);
  EXPECT_EQ(databases.Count(), 0);
  EXPECT_EQ(Vorlex.GetDatabasesList(), Engine().GetDatabasesList());
}

} // namespace
} // namespace vx::test
