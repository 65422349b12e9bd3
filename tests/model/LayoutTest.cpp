// The designer layout that SQL text does not hold, kept across reloads (the snapshot)
// and saved as a layout document, through fake windows, pages and grids.
#include "QueryModelFixture.h"

#include "core/xml/TvxXmlDocument.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxDatasource.h"
#include "model/TvxSelectList.h"

using namespace vx;
using namespace vx::test;

namespace {

// These calls have no effect, and IsDestroying stays false even after MarkDestroying, so the tests
// observe only what the derived classes store.
class TFakeControl : public IvxDesignerControl {
public:
  void SetVisible(bool) override {}
  void MarkDestroying() override {}
  bool IsDestroying() const override { return false; }
  void Detach() override {}
};

// A window that, like the designer's, takes its geometry from the model when told to.
class TFakeWindow : public TFakeControl, public IvxDatasourceControl, public IvxStateSaver {
public:
  void ReloadFieldsList() override {}
  void UpdateChecksOnFields() override {}
  QString GetCaption() const override { return {}; }
  void SetCaption(const QString&) override {}
  TvxRect CalcFieldRect(const TSQLQualifiedName*) const override { return {}; }
  void SetOptimalHeight() override {}
  void TuneSize() override {}
  // A collapsed window is saved with height 0, which is how the layout document carries this
  // state.
  bool IsCollapsed() const override { return Collapsed; }
  void Collapse() override { Collapsed = true; }
  // Stays empty because Place writes the geometry straight into the model; a window storing its
  // own rectangle here could overwrite it.
  void SaveControlStateToOwner(TVorlexControlOwner&) override {}
  void RestoreControlStateFromOwner(TVorlexControlOwner& owner) override
  {
    // The cast is unchecked: it holds because the factory creates this window only for a
    // TvxDatasource.
    const auto& d = static_cast<TvxDatasource&>(owner);
    // The model keeps a position and a size, the rectangle keeps edges: left 260, top 30, width
    // 140 and height 90 become {260, 30, 400, 120}.
    Geometry = {d.GetLeft(), d.GetTop(), d.GetLeft() + d.GetWidth(), d.GetTop() + d.GetHeight()};
  }

  bool Collapsed = false;
  // Changes only when the model tells the window to restore itself, so a matching rectangle proves
  // that the call was made after the saved geometry had been set.
  TvxRect Geometry;
};

class TFakePage : public TFakeControl, public IvxUnionSubDaderControl {
public:
  int DesignPaneClientWidth() const override { return 800; }
  void EnsureDatasourceVisible(IvxDesignerControl*) override {}
  double Ratio() const override { return FRatio; }
  void SetRatio(double ratio) override { FRatio = ratio; }

private:
  // Differs from the 0.25 and 0.7 the tests set, so a page that merely starts anew cannot pass for
  // one whose ratio was kept.
  double FRatio = 0.5;
};

class TFakeGrid : public TFakeControl, public IvxSelectListControl {
public:
  int GetCurrentRow() const override { return 0; }
  void SetCurrentRow(int) override {}
  int GetCurrentCol() const override { return 0; }
  void SetCurrentCol(int) override {}
  void FillList() override {}
  std::vector<int> GeneralColumnsWidth() const override { return General; }
  // Stored exactly as given, without any limits, so the tests can compare the lists number by
  // number.
  void SetGeneralColumnsWidth(const std::vector<int>& widths) override { General = widths; }
  std::vector<int> ConditionsColumnsWidth() const override { return Conditions; }
  void SetConditionsColumnsWidth(const std::vector<int>& widths) override { Conditions = widths; }

  // The snapshot test raises each of these by one, so a new grid with its starting widths fails
  // the comparison.
  std::vector<int> General{40, 100, 80, 60, 60, 55, 70, 80, 80};
  // Starts with one column, while the test sets two, so the number of widths has to be carried
  // over as well.
  std::vector<int> Conditions{120};
};

class TFakeFactory : public IvxControlFactory {
public:
  // Chooses the control by the owner's class. The caller owns the result; null means that the
  // owner has no control at this index.
  std::unique_ptr<IvxDesignerControl> CreateControl(TVorlexControlOwner& owner, int index) override
  {
    // Owners have one control at most, which is why the helpers below ask for GetControls(0).
    if (index != 0)
      return nullptr;
    if (dynamic_cast<TvxDatasource*>(&owner))
      return std::make_unique<TFakeWindow>();
    if (dynamic_cast<TvxUnionSubDader*>(&owner))
      return std::make_unique<TFakePage>();
    if (dynamic_cast<TvxSelectList*>(&owner))
      return std::make_unique<TFakeGrid>();
    return nullptr;
  }
};

// Position and size as the model holds them, unlike TvxRect, whose last two numbers are the right
// and bottom edges.
struct TGeometry {
  int Left, Top, Width, Height;
  bool operator==(const TGeometry&) const = default;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// TGeometry; otherwise a failure would print raw bytes.
void PrintTo(const TGeometry& g, std::ostream* os)
{
  *os << "(" << g.Left << ", " << g.Top << ", " << g.Width << ", " << g.Height << ")";
}

// An engine whose query has controls, as when the designer shows it.
struct TDesignedEngine {
  TDesignedEngine()
  {
    Engine.SetSyntaxProvider(&Provider);
    Engine.SetControlFactory(&Factory);
    // The handler keeps the address of this object, so an engine must stay where it was built and
    // not be copied or moved.
    Engine.OnSQLUpdated = [this](QObject*) { ++SQLUpdatedCount; };
    // A datasource's name in the query comes from its metadata object or alias.
    for (const char* name : {"A", "B", "C", "Orders"}) {
      TvxMetadataTable* table = Engine.MetadataContainer()->AddTable(name);
      for (const char* field : {"x", "y"})
        table->Fields()->AddField(field)->SetFieldTypeName(QStringLiteral("Integer"));
    }
    // The query is still empty here. Windows for datasources that come later are created as their
    // SQL is loaded.
    Dader->CreateControl();
  }

  QString Sql() { return Dader->GetSql(); }
  TvxUnionSubDader* First() const { return Dader->FirstSelect(); }
  // Looks in the first select only, by the name used in the query: for "Orders o" that is "o". An
  // unknown name is recorded as a failure and gives null, so the helpers below expect a name that
  // the query holds.
  TvxDatasource* Find(const QString& name) const
  {
    for (TvxDatasource* d : First()->GetDatasources())
      if (d->GetNameInDader() == name)
        return d;
    ADD_FAILURE() << "no datasource " << name.toStdString();
    return nullptr;
  }
  void Place(const QString& name, TGeometry g)
  {
    TvxDatasource* d = Find(name);
    d->SetLeft(g.Left);
    d->SetTop(g.Top);
    d->SetWidth(g.Width);
    d->SetHeight(g.Height);
  }
  TGeometry Geometry(const QString& name) const
  {
    TvxDatasource* d = Find(name);
    return {d->GetLeft(), d->GetTop(), d->GetWidth(), d->GetHeight()};
  }
  // Null when the datasource has no control or one of another class.
  TFakeWindow* Window(const QString& name) const
  {
    return dynamic_cast<TFakeWindow*>(Find(name)->GetControls(0));
  }
  TFakeGrid* Grid() const { return dynamic_cast<TFakeGrid*>(First()->SelectList()->GetControls(0)); }
  TFakePage* Page() const { return dynamic_cast<TFakePage*>(First()->GetUnionPage()); }

  // Engine keeps pointers to Provider and Factory. Members are destroyed in reverse order, so
  // these two must be declared before it to outlive it.
  TvxUniversalSyntaxProvider Provider;
  TFakeFactory Factory;
  DaderEngine Engine;
  // Initialized from Engine, so it has to be declared after it.
  TvxDader* const Dader = Engine.Dader();
  int SQLUpdatedCount = 0;
};

// The engine part is a class of its own so that a test can build a second one beside the fixture.
// The aliases LayoutSnapshot and LayoutXml only give this fixture two suite names.
class LayoutTest : public ::testing::Test, public TDesignedEngine {};

using LayoutSnapshot = LayoutTest;

TEST_F(LayoutSnapshot, AddingAColumnKeepsWindowsGridWidthsAndRatio)
{
  Engine.SetSql("select A.x from A inner join B on A.x = B.y");
  Place("A", {20, 10, 150, 120});
  Place("B", {260, 30, 140, 90});
  // The lines below dereference both, so a missing control must end the test here.
  ASSERT_TRUE(Grid() && Page());
  Grid()->General = {41, 101, 81, 61, 61, 56, 71, 81, 81};
  Grid()->Conditions = {90, 91};
  Page()->SetRatio(0.25);

  // Only the select list changes. The datasources are read anew from the text, which holds no
  // positions, so these can come only from the snapshot.
  Engine.SetSql("select A.x, B.y from A inner join B on A.x = B.y");
  ASSERT_EQ(Sql(), "Select A.x, B.y From A Inner Join B On A.x = B.y");
  EXPECT_EQ(Geometry("A"), (TGeometry{20, 10, 150, 120}));
  EXPECT_EQ(Geometry("B"), (TGeometry{260, 30, 140, 90}));
  // The new windows were moved to the saved places.
  EXPECT_EQ(Window("B")->Geometry, (TvxRect{260, 30, 400, 120}));
  // Grid() and Page() are asked again after the reload, because the earlier pointers may belong to
  // controls that were replaced.
  EXPECT_EQ(Grid()->General, (std::vector<int>{41, 101, 81, 61, 61, 56, 71, 81, 81}));
  EXPECT_EQ(Grid()->Conditions, (std::vector<int>{90, 91}));
  EXPECT_DOUBLE_EQ(Page()->Ratio(), 0.25);
}

TEST_F(LayoutSnapshot, MatchesByNameFirstThenByKind)
{
  // Swapped tables keep their own windows: an exact name match anywhere wins over position.
  Engine.SetSql("select 1 from A, B");
  Place("A", {20, 10, 150, 120});
  Place("B", {260, 30, 140, 90});
  // Matching by position would give B the place of A, since B now comes first.
  Engine.SetSql("select 1 from B, A");
  EXPECT_EQ(Geometry("A"), (TGeometry{20, 10, 150, 120}));
  EXPECT_EQ(Geometry("B"), (TGeometry{260, 30, 140, 90}));

  // A renamed alias matches nothing exactly and takes the place of the best window of its
  // kind, not its size: its window sizes itself to its own fields.
  Engine.SetSql("select o.x from Orders o");
  Place("o", {100, 50, 160, 110});
  Engine.SetSql("select p.x from Orders p");
  // The position 100, 50 is taken over, while width and height remain 0 in the model.
  EXPECT_EQ(Geometry("p"), (TGeometry{100, 50, 0, 0}));
}

// A saved left edge of 0 counts as not placed, and then nothing is carried over: neither the top
// of 40 nor the size of 150 by 120.
TEST_F(LayoutSnapshot, AWindowSavedAtTheLeftEdgeKeepsItsNewPlace)
{
  Engine.SetSql("select 1 from A");
  Place("A", {0, 40, 150, 120});
  Engine.SetSql("select 2 from A");
  EXPECT_EQ(Geometry("A"), (TGeometry{0, 0, 0, 0}));
}

TEST_F(LayoutSnapshot, UnionMembersAndClearKeepWhatMatches)
{
  Engine.SetSql("select A.x from A");
  Place("A", {30, 20, 150, 120});
  // Replaces the text of one union member instead of the whole query; the windows must survive
  // this way of loading too.
  First()->SetSql("select A.x, A.y from A");
  EXPECT_EQ(Geometry("A"), (TGeometry{30, 20, 150, 120}));

  // Clearing leaves one empty member, which keeps the page's ratio.
  Page()->SetRatio(0.7);
  Engine.Clear();
  EXPECT_DOUBLE_EQ(Page()->Ratio(), 0.7);
}

using LayoutXml = LayoutTest;

TEST_F(LayoutXml, RoundTripRestoresWindowsOnAnotherEngineAndKeepsACollapsedOne)
{
  Engine.SetSql("select A.x from A inner join B on A.x = B.y");
  Place("A", {20, 10, 150, 120});
  Place("B", {260, 30, 140, 90});
  // Collapsed before the layout is taken, so the document must hold this state.
  Window("B")->Collapse();
  const QString xml = Engine.GetLayout();

  TvxXmlDocument document;
  document.LoadXML(xml);
  TvxXmlNode root = document.DocumentElement();
  EXPECT_EQ(root.NodeName(), "VorlexLayout");
  EXPECT_EQ(root.FirstChildElement("SQL").Text(), "Select A.x From A Inner Join B On A.x = B.y");
  // The path shows the nesting of the document, and the datasource is found by its SQL text.
  TvxXmlNode b = root.SelectSingleNode("SubQueries/SubDader/UnionSubDader/DataSource[@SQL='B']");
  ASSERT_FALSE(b.IsNull()) << xml.toStdString();
  EXPECT_EQ(b.Attribute("X"), "260");
  // The model's height is 90, but a collapsed window is written with 0; its position is still
  // saved as usual.
  EXPECT_EQ(b.Attribute("Height"), "0");

  // A second engine with the same tables and no earlier query, so what it shows can come only from
  // the document.
  TDesignedEngine other;
  other.Engine.SetLayout(xml);
  EXPECT_EQ(other.Sql(), Sql());
  EXPECT_EQ(other.Geometry("A"), (TGeometry{20, 10, 150, 120}));
  // 20 + 150 = 170 and 10 + 120 = 130: the window was told of the restored geometry, not just the
  // model.
  EXPECT_EQ(other.Window("A")->Geometry, (TvxRect{20, 10, 170, 130}));
  // Only the left edge is compared, since the document holds no real height for a collapsed
  // window.
  EXPECT_EQ(other.Geometry("B").Left, 260);
  EXPECT_TRUE(other.Window("B")->IsCollapsed());
  EXPECT_FALSE(other.Window("A")->IsCollapsed());
}

// The texts are empty, no XML, cut off in the middle, without content, and without an SQL element.
// Each must leave query and windows alone and raise nothing.
TEST_F(LayoutXml, TextThatIsNoLayoutChangesNothing)
{
  Engine.SetSql("select A.x from A");
  Place("A", {20, 10, 150, 120});
  const QString sql = Sql();
  for (const char* text : {"", "not xml", "<VorlexLayout><SQL>select", "<VorlexLayout/>",
                           "<VorlexLayout><SubQueries/></VorlexLayout>"}) {
    EXPECT_NO_THROW(Engine.SetLayout(QString::fromUtf8(text))) << text;
    EXPECT_EQ(Sql(), sql) << text;
    EXPECT_EQ(Geometry("A"), (TGeometry{20, 10, 150, 120})) << text;
  }
  // SQL that does not parse: nothing raises and the query stays.
  Engine.SetLayout("<VorlexLayout><SQL>select from where</SQL><SubQueries/></VorlexLayout>");
  // This document is well-formed and has both elements, so the refusal comes from the SQL parser.
  EXPECT_EQ(Sql(), sql);
}

TEST_F(LayoutXml, AnEmptyQueryWritesTheEmptyStatementAndReadsBackUnchanged)
{
  const QString xml = Engine.GetLayout();
  TvxXmlDocument document;
  document.LoadXML(xml);
  // All columns of nothing (the dialect keeps an empty FROM clause).
  EXPECT_TRUE(document.DocumentElement().FirstChildElement("SQL").Text().startsWith("Select * "));
  // Even an empty query is written with its one SubDader element.
  EXPECT_EQ(document.DocumentElement().SelectNodes("SubQueries/SubDader").size(), 1);
  // Taken after the setup, so only notifications caused by SetLayout count.
  const int updates = SQLUpdatedCount;
  Engine.SetLayout(xml);
  // The document holds a "Select * " statement, yet reading it must leave the query empty and must
  // not report a change.
  EXPECT_EQ(Engine.GetSql(), "");
  EXPECT_EQ(SQLUpdatedCount, updates);
}

} // namespace
