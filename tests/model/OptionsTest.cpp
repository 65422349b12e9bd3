// Defaults, change reports and copy rules of the option classes and the engine's
// published settings.
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/xml/VxPublishedProperties.h"
#include "model/engine/DaderEngine.h"
#include "model/engine/IvxDesignerHost.h"
#include "model/options/TvxAddObjectFormOptions.h"
#include "model/options/TvxDesignerOptions.h"
#include "model/options/TvxFieldsListOptions.h"
#include "model/options/TvxSelectListOptions.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Looks the property up by its published name and returns its value as a variant, so the
// table-driven checks below can reach the properties of different gadget types through one code
// path.
template <class G> QVariant Read(const G& gadget, const char* name)
{
  const TvxPublishedObject object = TvxPublishedObject::Gadget(gadget);
  return object.Read(object.Property(name));
}

// The return type has to be void because ASSERT_TRUE leaves the function with a plain return. A
// failed conversion therefore ends only this call: the property stays unwritten and the calling
// test carries on.
template <class G> void Write(G& gadget, const char* name, const QVariant& value)
{
  const TvxPublishedObject object = TvxPublishedObject::Gadget(gadget);
  QVariant v = value;
  // The variant is converted to the property's own type before the write, so a table can give an
  // enumeration as a plain int, as the rows with int(lmDeny) or int(alTop) do.
  const QMetaProperty property = object.Property(name);
  ASSERT_TRUE(v.convert(property.metaType())) << name;
  object.Write(property, v);
}

// One row of a defaults table. Enumeration values are stored as int, and the code that walks the
// table brings both sides to one type before comparing them.
struct TDefault {
  const char* Property;
  QVariant Value;
};

// Every published property of gadget has the given value, and the table names them all.
template <class G> void ExpectDefaults(const G& gadget, const std::vector<TDefault>& table)
{
  // In Qt, propertyCount includes the properties inherited from base classes, so a table has to
  // list those as well.
  const QMetaObject* meta = TvxPublishedObject::Gadget(gadget).MetaObject();
  // Comparing the counts makes the table complete: a newly published property fails here until it
  // gets a row. This relies on the rows having distinct names, since a repeated row would make up
  // for an absent one.
  EXPECT_EQ(meta->propertyCount(), int(table.size())) << meta->className();
  for (const TDefault& row : table) {
    const QVariant actual = Read(gadget, row.Property);
    QVariant expected = row.Value;
    // The expected value takes the type of the actual one, because variants of different types,
    // such as an int and an enumeration, need not compare equal.
    expected.convert(actual.metaType());
    EXPECT_EQ(actual, expected) << meta->className() << "." << row.Property;
  }
}

TEST(Options, DefaultsOfEveryOptionClass)
{
  ExpectDefaults(TvxOptionsView(), {{"SplitterResizeUpdate", true}, {"TreeMargins", true}});
  ExpectDefaults(TvxDesignPaneOptions(), {{"LayoutHorzMargin", 20},
                                          {"LayoutVertMargin", 10},
                                          {"LayoutHorzInterval", 60},
                                          {"LayoutVertInterval", 20}});
  ExpectDefaults(TvxDatasourceOptions(), {{"ShowLinkedObjectsButton", true},
                                          {"DefaultTableWidth", 160},
                                          {"TableWidthMode", int(twmFixed)},
                                          {"MaxTableHeight", 0}});
  ExpectDefaults(TvxLinkOptions(), {{"LinkManipulations", int(lmAllow)},
                                    {"CreateLinksFromRelations", true},
                                    {"CreateLinksByIdenticalFieldNames", false},
                                    {"LinkCompatibleTypesOnly", false},
                                    {"CreateWhereJoinsByDefault", false}});
  // A named object rather than a temporary, because its constraints and its image list are read
  // further down and have to outlive the first check.
  TvxAddObjectFormOptions form;
  ExpectDefaults(form, {{"Enabled", true},
                        {"ShowAsModal", true},
                        {"ListViewStyle", int(vsList)},
                        {"ImageIndexTables", -1},
                        {"ImageIndexViews", -1},
                        {"ImageIndexProcs", -1},
                        {"ImageIndexSynonyms", -1},
                        {"ImageIndexQueries", -1},
                        {"Position", int(poMainFormCenter)},
                        {"Width", 294},
                        {"Height", 342},
                        {"TablesVisible", true},
                        {"ViewsVisible", true},
                        {"ProceduresVisible", true},
                        {"SynonymsVisible", true}});
  // The form raises the declared minimum of its constraints at once.
  ExpectDefaults(*form.Constraints(),
                 {{"MinHeight", 430}, {"MinWidth", 430}, {"MaxHeight", 0}, {"MaxWidth", 0}});
  // Constraints created on their own start at 342 by 294, the same numbers as the form's default
  // Height and Width. Those belonging to a form read 430 for both minimums, so the two cases are
  // checked separately.
  EXPECT_EQ(TvxAddObjectSizeConstraints().MinHeight(), 342);
  EXPECT_EQ(TvxAddObjectSizeConstraints().MinWidth(), 294);
  EXPECT_EQ(form.ImageListSmall(), nullptr);

  TvxSelectListOptions list;
  // UseCustomExpressionVavezar is a number here, 3 by default, while the engine publishes a
  // property of the same name as a bool.
  ExpectDefaults(list, {{"UseMSStyleGrouping", false},
                        {"AcceptTabs", true},
                        {"ShowToolbarColumn", false},
                        {"ToolbarDeleteAlwaysVisible", true},
                        {"SelectColumnWidth", 40},
                        {"ExpressionColumnWidth", 100},
                        {"AggregateColumnWidth", 80},
                        {"AliasColumnWidth", 60},
                        {"SortTypeColumnWidth", 60},
                        {"SortOrderColumnWidth", 55},
                        {"GroupingColumnWidth", 70},
                        {"GroupingTypeColumnWidth", 80},
                        {"ConditionsTypeColumnWidth", 80},
                        {"ConditionsColumnWidth", 80},
                        {"ShowNullOrderingInSortTypeColumn", false},
                        {"CreateColumnAliasesFromAltNames", false},
                        {"CreateColumnAliasesForUnnamedColumns", true},
                        {"ResolveColumnNamingConflictsAutomatically", false},
                        {"OLEDragAndDrop", false},
                        {"DisableDirectEditingIn", 0},
                        {"UseCustomExpressionVavezar", 3}});
  // The toolbar images have no row in the table above, whose count is exact, so they are not
  // published properties and have to be read through their getters.
  EXPECT_EQ(list.ToolbarImageCollapse().ResourceName, "VXRDGRIDTOOLBAR_COLLAPSE");

  TvxFieldsListOptions fields;
  ExpectDefaults(fields, {{"SortType", int(flsNone)},
                          {"KeyFieldsFirst", true},
                          {"HideAsteriskItem", false},
                          {"SelectAllFieldsByDefault", false},
                          {"ShowCollapseExpandButton", true},
                          {"CollapseExpandButtonLocation", int(alBottom)}});
  // The column objects belong to the fields object and are reached through its getters, so the
  // rows hold plain pointers that are valid only while it lives.
  struct TColumn {
    const TvxFieldsListBaseColumnOptions* Column;
    bool Visible;
    int DrawOrder, Margin, Width;
  };
  for (const TColumn& c : {TColumn{fields.MarkColumnOptions(), true, 0, 0, 10},
                           TColumn{fields.NameColumnOptions(), true, 1, 2, 0},
                           TColumn{fields.TypeColumnOptions(), true, 2, 3, 0},
                           TColumn{fields.DescriptionColumnOptions(), false, 3, 3, 0}}) {
    EXPECT_EQ(c.Column->Visible(), c.Visible);
    EXPECT_EQ(c.Column->DrawOrder(), c.DrawOrder);
    EXPECT_EQ(c.Column->Margin(), c.Margin);
    EXPECT_EQ(c.Column->Width(), c.Width);
  }
  EXPECT_EQ(fields.NameColumnOptions()->FontColor(), clNone);
  EXPECT_EQ(fields.NameColumnOptions()->PKFontStyle(), fsBold);
  EXPECT_EQ(fields.TypeColumnOptions()->FontColor(), clGrayText);
  EXPECT_EQ(fields.TypeColumnOptions()->FieldTypeCase(), ftcCapitalize);
  EXPECT_EQ(fields.DescriptionColumnOptions()->FontColor(), clGrayText);
  EXPECT_TRUE(fields.DescriptionColumnOptions()->ShowLongDescription());
  EXPECT_EQ(fields.MarkColumnOptions()->PKIcon().ResourceName, "VXRDFIELDMARK_PRIMARYKEY");
  EXPECT_TRUE(fields.MarkColumnOptions()->PKIcon().Transparent);
  // The default draw orders 0 to 3 put the mark column first and the description column last. The
  // description column is hidden by default and still has its place, so the list covers invisible
  // columns too.
  EXPECT_EQ(fields.ColumnsByDrawOrder()[0], fields.MarkColumnOptions());
  EXPECT_EQ(fields.ColumnsByDrawOrder()[3], fields.DescriptionColumnOptions());
}

// Counts the change reports of an option object.
class TUpdateCounter {
public:
  explicit TUpdateCounter(TvxUpdatablePersistent& object) : FObject(object)
  {
    // The handler is bound to the address of this counter, so a counter has to stay where it was
    // created for as long as it is registered.
    FObject.OnUpdated().AddHandler<&TUpdateCounter::Updated>(this);
  }
  // The destructor still uses the observed object, so a counter must be declared after it and be
  // destroyed first.
  ~TUpdateCounter() { FObject.OnUpdated().RemoveHandler<&TUpdateCounter::Updated>(this); }
  int Count = 0;

private:
  // The sender is ignored, so a report that a nested object passes on through the observed one
  // counts the same as one of its own.
  void Updated(TObject*) { ++Count; }
  TvxUpdatablePersistent& FObject;
};

// A copy takes every listed property and leaves every unlisted one, in one report.
struct TAssignCase {
  // A row is meaningful only if Value differs from the property's default, because the target
  // starts at the defaults. With an equal value, a copied row would pass without any copying, and
  // an uncopied row would fail although nothing was copied.
  const char* Property;
  QVariant Value;
  bool Copied;
};

// Fills a source from the table, assigns it to a fresh target and compares the two property by
// property. A property without a row is not compared, so a newly published one needs a row here as
// well as in the defaults table.
template <class G> void ExpectAssign(const std::vector<TAssignCase>& table)
{
  G source, target;
  for (const TAssignCase& row : table)
    Write(source, row.Property, row.Value);
  // Attached to the target before the copy, so the count covers the whole of Assign. However many
  // properties change, one report is expected.
  TUpdateCounter counter(target);
  target.Assign(&source);
  EXPECT_EQ(counter.Count, 1);
  for (const TAssignCase& row : table) {
    // Both sides are read back from the objects instead of using the value in the row, so a setter
    // that adjusts its input does not disturb the comparison.
    const QVariant actual = Read(target, row.Property);
    if (row.Copied)
      EXPECT_EQ(actual, Read(source, row.Property)) << row.Property;
    else
      EXPECT_NE(actual, Read(source, row.Property)) << row.Property << " must not be copied";
  }
}

TEST(Options, AssignCopiesWhatEachClassCopiesInOneReport)
{
  ExpectAssign<TvxOptionsView>({{"SplitterResizeUpdate", false, true}, {"TreeMargins", false, true}});
  ExpectAssign<TvxDesignPaneOptions>({{"LayoutHorzMargin", 1, true},
                                      {"LayoutVertMargin", 2, true},
                                      {"LayoutHorzInterval", 3, true},
                                      {"LayoutVertInterval", 4, true}});
  ExpectAssign<TvxDatasourceOptions>({{"ShowLinkedObjectsButton", false, true},
                                      {"DefaultTableWidth", 200, true},
                                      {"TableWidthMode", int(twmAutosizeByFieldName), true},
                                      {"MaxTableHeight", 300, true}});
  ExpectAssign<TvxLinkOptions>({{"LinkManipulations", int(lmDeny), true},
                                {"CreateLinksFromRelations", false, true},
                                {"CreateLinksByIdenticalFieldNames", true, true},
                                {"LinkCompatibleTypesOnly", true, true},
                                {"CreateWhereJoinsByDefault", true, true}});
  // Seven of the fifteen published properties are sampled here. The nested constraints are an
  // object of their own and are covered by the next test.
  ExpectAssign<TvxAddObjectFormOptions>({{"Enabled", false, true},
                                         {"ListViewStyle", int(vsReport), true},
                                         {"ImageIndexQueries", 7, true},
                                         {"Position", int(poScreenCenter), true},
                                         {"Width", 500, true},
                                         {"Height", 600, true},
                                         {"SynonymsVisible", false, true}});
  // The last row is the exception in this class: the source holds true, and the target has to stay
  // at its default of false after the copy.
  ExpectAssign<TvxSelectListOptions>({{"UseMSStyleGrouping", true, true},
                                      {"SelectColumnWidth", 41, true},
                                      {"ConditionsColumnWidth", 81, true},
                                      {"OLEDragAndDrop", true, true},
                                      {"DisableDirectEditingIn", 1, true},
                                      {"ShowNullOrderingInSortTypeColumn", true, false}});
  // KeyFieldsFirst is the uncopied one here: the source is set to false while the target keeps
  // true. The button location uses alTop because the setter accepts only alTop and alBottom.
  ExpectAssign<TvxFieldsListOptions>({{"SortType", int(flsDescription), true},
                                      {"HideAsteriskItem", true, true},
                                      {"SelectAllFieldsByDefault", true, true},
                                      {"ShowCollapseExpandButton", false, true},
                                      {"CollapseExpandButtonLocation", int(alTop), true},
                                      {"KeyFieldsFirst", false, false}});
}

TEST(Options, AssignOfNestedObjectsAndUncopiedParts)
{
  TvxAddObjectFormOptions formSource, form;
  // Only the width minimum is changed. After the copy the target has 500 for it, while the height
  // minimum is 430 as it already was on both sides.
  formSource.Constraints()->SetMinWidth(500);
  form.Assign(&formSource);
  EXPECT_EQ(form.Constraints()->MinWidth(), 500);
  EXPECT_EQ(form.Constraints()->MinHeight(), 430);

  TvxSelectListOptions listSource, list;
  // Images are not carried over by Assign: the source now names another resource, and the target
  // has to keep its built-in one.
  listSource.SetToolbarImageUp(TvxImageRef{"OTHER", {}, false});
  list.Assign(&listSource);
  EXPECT_EQ(list.ToolbarImageUp().ResourceName, "VXRDGRIDTOOLBAR_UP");

  TvxFieldsListOptions fieldsSource, fields;
  fieldsSource.TypeColumnOptions()->SetFieldTypeCase(ftcUpperCase);
  fieldsSource.NameColumnOptions()->SetPrefix("[");
  fieldsSource.DescriptionColumnOptions()->SetShowLongDescription(false);
  // Visible is changed on the same column as ShowLongDescription to show that the column itself is
  // copied and only the long description flag stays behind.
  fieldsSource.DescriptionColumnOptions()->SetVisible(true);
  fields.Assign(&fieldsSource);
  EXPECT_EQ(fields.TypeColumnOptions()->FieldTypeCase(), ftcUpperCase);
  EXPECT_EQ(fields.NameColumnOptions()->Prefix(), "[");
  EXPECT_TRUE(fields.DescriptionColumnOptions()->Visible());
  EXPECT_TRUE(fields.DescriptionColumnOptions()->ShowLongDescription()) << "not copied";

  // A column of another kind gives what the two have in common.
  TvxFieldsListTypeColumnOptions type;
  TvxFieldsListNameColumnOptions name;
  name.SetFontColor(clNavy);
  name.SetPKFontColor(clNavy);
  // The font colour moves from clGrayText to clNavy because both kinds of column have it, while
  // the type column's own case setting keeps its default.
  type.Assign(&name);
  EXPECT_EQ(type.FontColor(), clNavy);
  EXPECT_EQ(type.FieldTypeCase(), ftcCapitalize);

  // Two option classes that are not related cannot be copied into each other. Assign reports this
  // with an exception instead of quietly doing nothing.
  TvxOptionsView view;
  EXPECT_THROW(view.Assign(&list), EConvertError);
}

TEST(Options, SettersClampStoreOnlyChangesAndReject)
{
  TvxDatasourceOptions ds;
  // A negative height is raised to 0, which is also the default.
  ds.SetMaxTableHeight(-5);
  EXPECT_EQ(ds.MaxTableHeight(), 0);

  TvxSelectListOptions list;
  // These setters go by other names than the properties they change: the first writes
  // SelectColumnWidth, the second ConditionsColumnWidth.
  list.SetDefSelectColumnWidth(50);
  EXPECT_EQ(list.SelectColumnWidth(), 50);
  list.SetDefConditionColumnWidth(90);
  EXPECT_EQ(list.ConditionsColumnWidth(), 90);

  TvxLinkOptions links;
  TUpdateCounter linkCounter(links);
  // The first call does change a value, from false to true, yet it sends no report. The second
  // writes the value already stored, so the count stays at 0 for two different reasons.
  links.SetCreateWhereJoinsByDefault(true);
  links.SetLinkCompatibleTypesOnly(false);
  EXPECT_EQ(linkCounter.Count, 0) << "a written-through option and an unchanged value report nothing";
  links.SetLinkCompatibleTypesOnly(true);
  EXPECT_EQ(linkCounter.Count, 1);

  TvxFieldsListOptions fields;
  TUpdateCounter fieldsCounter(fields);
  // alBottom is the default, so this valid call must not report either. The zero checked after the
  // loop covers it together with the rejected calls.
  fields.SetCollapseExpandButtonLocation(alBottom);
  for (TAlign bad : {alLeft, alClient, alNone}) {
    try {
      fields.SetCollapseExpandButtonLocation(bad);
      // ADD_FAILURE does not stop the test, so the remaining values are still tried after one has
      // been wrongly accepted.
      ADD_FAILURE() << "accepted " << int(bad);
    } catch (const Exception& e) {
      EXPECT_EQ(
          e.Message(),
          "TvxFieldsListOptions.CollapseExpandButtonLocation: the only valid values are alTop and alBottom");
    }
  }
  // A rejected value must leave no trace: the location is the one from before the loop, and no
  // report was sent.
  EXPECT_EQ(fields.CollapseExpandButtonLocation(), alBottom);
  EXPECT_EQ(fieldsCounter.Count, 0);

  // A column's change reaches its list, which orders the columns again.
  fields.DescriptionColumnOptions()->SetDrawOrder(-1);
  EXPECT_EQ(fieldsCounter.Count, 1);
  EXPECT_EQ(fields.ColumnsByDrawOrder()[0], fields.DescriptionColumnOptions());
  // The orders are now description -1, mark 0, type 0 and name 1, so the name column comes last.
  // Mark and type share 0, so their positions relative to each other are left unchecked.
  fields.TypeColumnOptions()->SetDrawOrder(0);
  const auto& order = fields.ColumnsByDrawOrder();
  EXPECT_EQ(order[3], fields.NameColumnOptions());
}

// Stands in for the designer and counts how often the engine asks for the control parameters to be
// applied again.
class THostCounter : public IvxDesignerHost {
public:
  void UpdateControlParams() override { ++Count; }
  int Count = 0;
};

TEST(EngineSettings, PublishedDefaults)
{
  DaderEngine engine;
  // Unlike ExpectDefaults, this test does not compare the number of properties, so a new engine
  // property goes unnoticed until a row is added. Several rows repeat defaults of the option
  // objects, such as 160 for DefaultTableWidth, and have to be changed together with them.
  const std::vector<TDefault> table = {
      {"WorkOffline", false},
      {"CanReorderDatasources", true},
      {"SnapToGrid", true},
      {"GridSize", 2},
      {"UnionNavBarPos", int(unbTopRight)},
      {"ColumnsPaneVisible", true},
      {"BorderWidth", 0},
      {"BorderStyle", int(vrbs3D)},
      {"BorderColor", clNavy},
      {"SplitterHeight", 3},
      {"TreeSplitterWidth", 3},
      {"LinkPainterClassName", "TVorlexLinkPainterAccess"},
      {"TableColor", clWindow},
      {"BkImagePos", int(bkipTopLeft)},
      {"BkImageDarkness", int(bgidWhite)},
      {"BkColor", clWindow},
      {"TabHotTrack", false},
      {"TabStyle", int(tsTabs)},
      {"SubqueriesTabColor", clNone},
      {"DefColumnsPaneHeight", 0},
      {"GridColor", clWindow},
      {"GridAlternateRowColor", clNone},
      {"ColumnWidthExpression", 100},
      {"UseCustomExpressionVavezar", true},
      {"UseAltNames", true},
      {"QuoteAllIdentifiers", false},
      {"ObjectPrefixSkipping", int(TvxObjectPrefixSkipping::opsSkipAll)},
      {"OuterKeywordInLinks", int(TvxSkipKeywordMode::skDontCare)},
      {"InnerKeywordInLinks", int(TvxSkipKeywordMode::skDontCare)},
      {"AsKeywordInExpressionAlias", int(TvxSkipKeywordMode::skDontCare)},
      {"AsKeywordInObjectAlias", int(TvxSkipKeywordMode::skDontCare)},
      {"TableChecksCountInCaption", false},
      {"ParsingErrorOnUnknownObjects", false},
      {"FilterTabsByActiveDaderPart", int(vxqpDader)},
      {"AllowSleepMode", true},
      {"LoadJoinsFromWhereClause", true},
      {"OLEDragDrop", false},
      {"DefaultTableWidth", 160},
      {"MaxTableHeight", 0},
      {"PartialMetadataLoading", false},
  };
  for (const TDefault& row : table) {
    QVariant actual = engine.property(row.Property);
    // For an unknown name QObject::property returns an invalid variant, so a renamed or
    // unpublished property stops the test here with its name.
    ASSERT_TRUE(actual.isValid()) << row.Property;
    QVariant expected = row.Value;
    // For an enumeration the actual value is turned into an int to match the rows. For other types
    // the row is converted to the property's type, as in ExpectDefaults.
    if (actual.metaType().flags() & QMetaType::IsEnumeration)
      actual.convert(QMetaType::fromType<int>());
    else
      expected.convert(actual.metaType());
    EXPECT_EQ(actual, expected) << row.Property;
  }
  // A new engine has neither provider until one is set.
  EXPECT_EQ(engine.SyntaxProvider(), nullptr);
  EXPECT_EQ(engine.MetadataProvider(), nullptr);
}

TEST(EngineSettings, ClampingAndWrittenThroughProperties)
{
  DaderEngine engine;
  // The grid size is limited at both ends: 150 becomes 100, -3 becomes 0, and 50 is kept. The
  // first pair is spelled out because the braced list takes its element type from it.
  for (auto [given, stored] : {std::pair{150, 100}, {-3, 0}, {50, 50}}) {
    engine.SetGridSize(given);
    EXPECT_EQ(engine.GridSize(), stored) << given;
  }
  // A pane height below 60 is stored as 0 instead of being raised to the minimum: 59 gives 0,
  // while 60 is kept. The value 200 passes unchanged.
  for (auto [given, stored] : {std::pair{40, 0}, {59, 0}, {60, 60}, {200, 200}}) {
    engine.SetDefColumnsPaneHeight(given);
    EXPECT_EQ(engine.DefColumnsPaneHeight(), stored) << given;
  }
  // The engine's setter and the option object share one value: what is set on the engine is read
  // back from its datasource options, already clamped to 0.
  engine.SetMaxTableHeight(-5);
  EXPECT_EQ(engine.DatasourceOptions()->MaxTableHeight(), 0);
  engine.SetColumnWidthExpression(120);
  EXPECT_EQ(engine.SelectListOptions()->ExpressionColumnWidth(), 120);
  // The engine's bool becomes a number in the select list options: false is stored as 0.
  engine.SetUseCustomExpressionVavezar(false);
  EXPECT_EQ(engine.SelectListOptions()->UseCustomExpressionVavezar(), 0);
  engine.SetWorkOffline(true);
  EXPECT_TRUE(engine.property("WorkOffline").toBool());

  // The setters for option objects copy.
  TvxLinkOptions links;
  links.SetLinkManipulations(lmDeny);
  // The caller keeps its own object. Here it is a local declared after the engine and so destroyed
  // before it, and an engine that kept the pointer would be left with a dangling one.
  engine.SetLinkOptions(&links);
  EXPECT_NE(engine.LinkOptions(), &links);
  EXPECT_EQ(engine.LinkOptions()->LinkManipulations(), lmDeny);
}

TEST(EngineSettings, BuilderSettingsReachTheBuildersTheyConcern)
{
  DaderEngine engine;
  TvxBaseSQLContext& c = *engine.SQLContext();
  // The server builder's own value is remembered instead of assumed, so the later check compares
  // it with itself and does not depend on what the default is.
  const bool serverAltNames = c.SQLVavezarExpressionForServer()->UseAltNames();
  // False is set first because the engine starts with true, and only a move away from the default
  // shows that the setting arrives at the builders.
  engine.SetUseAltNames(false);
  EXPECT_FALSE(c.SQLVavezarExpression()->UseAltNames());
  EXPECT_FALSE(c.SQLVavezarMetadata()->UseAltNames());
  engine.SetUseAltNames(true);
  EXPECT_TRUE(c.SQLVavezarExpressionNonQuoted()->UseAltNames());
  EXPECT_EQ(c.SQLVavezarExpressionForServer()->UseAltNames(), serverAltNames)
      << "the server builders keep theirs";

  // This setting does reach the server builder, unlike UseAltNames. The non-quoted builder is the
  // exception and must not switch to quoting everything.
  engine.SetQuoteAllIdentifiers(true);
  EXPECT_EQ(c.SQLVavezarExpression()->QuoteIdentifiers(), TvxIdentQuotation::icAll);
  EXPECT_EQ(c.SQLVavezarExpressionForServer()->QuoteIdentifiers(), TvxIdentQuotation::icAll);
  EXPECT_NE(c.SQLVavezarExpressionNonQuoted()->QuoteIdentifiers(), TvxIdentQuotation::icAll);
  engine.SetQuoteAllIdentifiers(false);
  EXPECT_EQ(c.SQLVavezarExpression()->QuoteIdentifiers(), TvxIdentQuotation::icIfNeed);

  engine.SetObjectPrefixSkipping(TvxObjectPrefixSkipping::opsSkipNone);
  engine.SetAsKeywordInObjectAlias(TvxSkipKeywordMode::skPrintAlways);
  // The casts give the list one element type. One ordinary builder and one server builder are
  // taken to show that these two settings reach both groups.
  for (TSQLVavezar* b : {static_cast<TSQLVavezar*>(c.SQLVavezarExpressionQuoted()),
                         static_cast<TSQLVavezar*>(c.SQLVavezarExpressionForServerWithoutQuotes())}) {
    EXPECT_EQ(b->ObjectPrefixSkipping(), TvxObjectPrefixSkipping::opsSkipNone);
    EXPECT_EQ(b->AsKeywordInObjectAlias(), TvxSkipKeywordMode::skPrintAlways);
  }
}

TEST(EngineSettings, VisualChangesAreReappliedOnlyWhenSomethingChanged)
{
  DaderEngine engine;
  THostCounter host;
  engine.SetDesignerHost(&host);
  // The new style is stored even though nothing is re-applied, which is why setting vrbsFlat again
  // further down counts as unchanged.
  engine.SetBorderStyle(vrbsFlat);
  EXPECT_EQ(host.Count, 0) << "nothing is re-applied while the controls do not exist";
  engine.SetControlsCreated(true);
  engine.SetBorderStyle(vrbsFlat);
  engine.OptionsView()->SetTreeMargins(true);
  engine.SelectListOptions()->SetAcceptTabs(true);
  EXPECT_EQ(host.Count, 0) << "unchanged values";
  // Four real changes, one on the engine and three made directly on its option objects, give one
  // call each. The engine therefore has to listen to the objects it owns.
  engine.SetBorderStyle(vrbsNone);
  engine.OptionsView()->SetTreeMargins(false);
  engine.SelectListOptions()->SetAcceptTabs(false);
  engine.DatasourceOptions()->SetDefaultTableWidth(180);
  EXPECT_EQ(host.Count, 4);
  // The copy differs from the engine's options in three values: the two widths set here and
  // AcceptTabs, which was turned off above and is true in a new object. The count still rises only
  // from 4 to 5.
  TvxSelectListOptions other;
  other.SetAliasColumnWidth(1);
  other.SetSortOrderColumnWidth(2);
  engine.SetSelectListOptions(&other);
  EXPECT_EQ(host.Count, 5) << "a copy re-applies once";
  // The host is declared after the engine and is destroyed first, so it is detached here to keep
  // the engine from holding a pointer to a dead object.
  engine.SetDesignerHost(nullptr);
}

} // namespace
