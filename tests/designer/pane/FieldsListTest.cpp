// The owner-drawn fields list of a datasource window: its columns and their texts,
// ticking and double clicks, field drags that link two windows, and links following a
// scrolled list.
#include "PaneFixture.h"

#include "core/context/TvxBaseSQLContext.h"
#include "core/log/IvxLogger.h"
#include "core/utils/VxFieldTypes.h"
#include "designer/VxVisuals.h"
#include "designer/TvxDragController.h"
#include "designer/grid/TVorlexSelectListControl.h"
#include "designer/links/TVorlexLinkControl.h"
#include "designer/pane/TVorlexDatasourceFieldsList.h"
#include "designer/pane/TvxFieldsListTexts.h"
#include "metadata/TvxMetadataRelation.h"
#include "model/TvxLink.h"
#include "model/TvxSelectList.h"
#include "model/options/TvxDesignerOptions.h"
#include "model/options/TvxFieldsListOptions.h"

#include <QRegularExpression>

namespace vx::test {
namespace {

// Looks up fields and rows by name and works out the mouse positions from the rows, so the tests
// do not depend on fonts or row heights.
class FieldsList : public PaneTest {
public:
  FieldsList()
  {
    // Links are made by hand here.
    Engine->LinkOptions()->SetCreateLinksFromRelations(false);
    // Orders and Customers both have an ID field, so links made by equal names would already be
    // counted before the first drag.
    Engine->LinkOptions()->SetCreateLinksByIdenticalFieldNames(false);
  }
  // The table must exist in the container. A field that is missing gives nullptr.
  TvxMetadataField* MetaField(const QString& table, const QString& field) const
  {
    TvxMetadataObject* object = Engine->MetadataContainer()->FindObjectByName(table);
    const int at = object->Fields()->FindFieldByName(field);
    return at >= 0 ? object->Fields()->Items(at) : nullptr;
  }
  static TVorlexDatasourceFieldsList* ListOf(const TvxDatasource* datasource)
  {
    return WindowOf(datasource)->FieldsList();
  }
  static int IndexOf(const TVorlexDatasourceFieldsList* list, const QString& name)
  {
    // Compares the shown text, so "*" finds the all-fields item as well; -1 means no such row.
    for (int i = 0; i < list->count(); ++i)
      if (list->ItemText(i) == name)
        return i;
    return -1;
  }
  // A point on the item, x pixels from the list's left edge, in the viewport.
  static QPoint At(const TVorlexDatasourceFieldsList* list, const QString& name, int x)
  {
    // The name must be in the list. The point follows the list's scroll position, so the row also
    // has to be in view.
    return {x, list->visualItemRect(list->item(IndexOf(list, name))).center().y()};
  }
  static QPoint OnName(const TVorlexDatasourceFieldsList* list, const QString& name)
  {
    // Twelve pixels past the check column, so a press here can start a drag and does not tick.
    return At(list, name, list->CheckWidth() + 12);
  }
  // Presses on a field, moves over the target field of another list and releases there;
  // true when the target accepted the drag at the last move.
  static bool DragField(TVorlexDatasourceFieldsList* from, const QString& field,
                        TVorlexDatasourceFieldsList* to, const QString& target)
  {
    // Every event goes to the widget that got the press, as it would while a button is held, so
    // points over the target are expressed in the source's coordinates.
    QWidget* source = from->viewport();
    const QPoint start = OnName(from, field);
    QTest::mousePress(source, Qt::LeftButton, {}, start);
    // Moves away from the press first, so the drag is already under way when the pointer reaches
    // the target.
    QTest::mouseMove(source, start + QPoint(30, 0));
    const QPoint over = source->mapFromGlobal(to->viewport()->mapToGlobal(OnName(to, target)));
    QTest::mouseMove(source, over);
    // Read while the button is still down, so the answer belongs to the last move and not to the
    // state after the drop.
    const bool accepted = TvxDragController::Instance().AcceptingTarget() == to;
    QTest::mouseRelease(source, Qt::LeftButton, {}, over);
    return accepted;
  }
  // Customers.ID is the key of Orders.CustomerID.
  void AddCustomerOrdersRelation()
  {
    // The relation hangs on the parent table: the key fields belong to Customers, the child fields
    // to Orders, and the child table is given by name.
    auto* customers = Engine->MetadataContainer()->FindObjectByName("Customers");
    TvxMetadataRelation* relation = customers->Relations()->Add();
    relation->KeyFields()->Add(QStringLiteral("ID"));
    relation->ChildFields()->Add(QStringLiteral("CustomerID"));
    relation->SetChildNameStr(QStringLiteral("Orders"));
  }
  std::vector<TvxLink*> Links() const
  {
    // Collected anew on each call, so the result follows links that were added or freed in
    // between.
    std::vector<TvxLink*> links;
    Select()->FromGroup()->GetLinksRecursive(links);
    return links;
  }
  int LinkCount() const { return int(Links().size()); }
};

TEST_F(FieldsList, TypeTextsAreDrawnAndMeasuredFromTheLowerCasedNameUnderTheCaseRule)
{
  TvxMetadataTable* table = AddTable("Typed", {"Memo", "Price", "Code", "Raw"});
  TvxMetadataField* memo = table->Fields()->Items(0);
  memo->SetFieldTypeName(QStringLiteral("VARCHAR"));
  // A size of -1 is the case where the two texts differ: drawn as Max, but measured as -1.
  memo->SetSize(-1);
  TvxMetadataField* price = table->Fields()->Items(1);
  price->SetFieldTypeName(QStringLiteral("numeric"));
  price->SetPrecision(10);
  price->SetScale(2);
  TvxMetadataField* code = table->Fields()->Items(2);
  code->SetFieldTypeName(QStringLiteral("char"));
  code->SetSize(8);
  TvxMetadataField* raw = table->Fields()->Items(3);
  raw->SetFieldTypeName(QString());
  // The empty type name forces the text to come from the field type instead.
  raw->SetFieldType(TFieldType::ftInteger);

  TvxFieldsListTypeColumnOptions column;
  struct Case {
    TvxFieldTypeCase Rule;
    TvxMetadataField* Field;
    // What is painted, and the text that the column width is computed from.
    QString Drawn, Measured;
  };
  // Taken from the library's own function, so the case tests only the rule and not the spelling of
  // the name.
  const QString intName = FieldTypeToString(TFieldType::ftInteger);
  const Case cases[] = {
      {ftcCapitalize, memo, "Varchar(Max)", "Varchar(-1)"},
      {ftcLowerCase, memo, "varchar(max)", "varchar(-1)"},
      {ftcUpperCase, memo, "VARCHAR(MAX)", "VARCHAR(-1)"},
      {ftcCapitalize, price, "Numeric(10,2)", "Numeric(10,2)"},
      {ftcUpperCase, code, "CHAR(8)", "CHAR(8)"},
      // No type name: the field type's name under the rule.
      {ftcUpperCase, raw, intName.toUpper(), intName.toUpper()},
  };
  for (const Case& c : cases) {
    // The rule applies to a lower-cased name: "VARCHAR" turns into "varchar", and capitalizing
    // gives "Varchar" with the size appended.
    column.SetFieldTypeCase(c.Rule);
    EXPECT_EQ(FieldsListTexts::DrawnTypeText(column, c.Field, &Provider), c.Drawn)
        << c.Field->NameStr().toStdString();
    EXPECT_EQ(FieldsListTexts::MeasuredTypeText(column, c.Field, &Provider), c.Measured)
        << c.Field->NameStr().toStdString();
  }
  // A fixed-size type shows no size; the all-fields item has no type; decorations wrap the text.
  TvxMetadataField* id = MetaField("Orders", "ID");
  // The size is set on purpose; an integer must still be drawn without "(4)".
  id->SetSize(4);
  column.SetFieldTypeCase(ftcCapitalize);
  EXPECT_EQ(FieldsListTexts::DrawnTypeText(column, id, &Provider), "Integer");
  // A null field stands for the all-fields item.
  EXPECT_EQ(FieldsListTexts::DrawnTypeText(column, nullptr, &Provider), "");
  column.SetPrefix("[");
  column.SetSuffix("]");
  EXPECT_EQ(FieldsListTexts::DrawnTypeText(column, id, &Provider), "[Integer]");
  // Prefix and suffix go only around a text that exists, so the all-fields item does not show
  // "[]".
  EXPECT_EQ(FieldsListTexts::DrawnTypeText(column, nullptr, &Provider), "");
}

TEST_F(FieldsList, OneWindowDrawsItsTypesInOneCaseWithSizesAndPrecisionKept)
{
  // Type names as servers report them: each in a case of its own.
  struct Typed {
    // The input values as set on the metadata field, followed by the text that the list must draw
    // for them.
    const char* Field;
    const char* TypeName;
    int Size, Precision, Scale;
    const char* Drawn;
  };
  const Typed fields[] = {
      {"ID", "INTEGER", 4, 0, 0, "Integer"},
      {"CustomerID", "varchar", 40, 0, 0, "Varchar(40)"},
      {"OrderDate", "Date", 0, 0, 0, "Date"},
      {"Amount", "NUMERIC", 0, 10, 2, "Numeric(10,2)"},
  };
  // The fields get their types before the window is added, so the list is built from the final
  // metadata.
  for (const Typed& t : fields) {
    TvxMetadataField* field = MetaField("Orders", t.Field);
    field->SetFieldTypeName(QString::fromLatin1(t.TypeName));
    field->SetSize(t.Size);
    field->SetPrecision(t.Precision);
    field->SetScale(t.Scale);
  }
  TVorlexDatasourceFieldsList* list = ListOf(Add("Orders"));
  for (const Typed& t : fields) {
    const int row = IndexOf(list, t.Field);
    ASSERT_GE(row, 0) << t.Field;
    // Stays empty if the layout yields no type strip, which then fails the comparison below.
    QString drawn;
    // Asks the layout that places the texts, so the test sees what would be painted without
    // reading pixels.
    for (const TvxFieldColumnStrip& strip :
         list->LayoutFieldTextArea(list->ItemTextRect(row), list->Field(row), false))
      if (strip.Kind == TvxFieldColumnStrip::Type)
        drawn = strip.Text;
    EXPECT_EQ(drawn, t.Drawn) << t.Field;
  }
}

TEST_F(FieldsList, DrawOrderPutsTheTypeBeforeOrAfterTheName)
{
  TvxMetadataField* id = MetaField("Orders", "ID");
  // Makes the name bold, which also makes it wider than in the list's plain font.
  id->SetPrimaryKey(true);
  TvxDatasource* orders = Add("Orders");
  TVorlexDatasourceFieldsList* list = ListOf(orders);
  TvxFieldsListOptions* options = Engine->FieldsListOptions();
  const int row = IndexOf(list, "ID");
  const QRect area = list->ItemTextRect(row);
  // Lays out the same area again on each call, so a changed option shows up at once. Keyed by
  // kind, the strips can be compared whatever their order.
  auto strips = [&] {
    std::map<TvxFieldColumnStrip::TKind, TvxFieldColumnStrip> byKind;
    for (const TvxFieldColumnStrip& strip : list->LayoutFieldTextArea(area, id, false))
      byKind[strip.Kind] = strip;
    return byKind;
  };
  auto shot = [&](const QString& path) {
    // Brings the picture up to date with the options just set; the pictures are saved for viewing
    // and not compared.
    list->viewport()->update();
    EXPECT_TRUE(WindowOf(orders)->grab().save(path));
  };

  auto after = strips();
  // These references point into the first layout and stay valid, because the later layouts go into
  // maps of their own.
  const TvxFieldColumnStrip& mark = after[TvxFieldColumnStrip::Mark];
  const TvxFieldColumnStrip& name = after[TvxFieldColumnStrip::Name];
  const TvxFieldColumnStrip& type = after[TvxFieldColumnStrip::Type];
  // Asked with count, since the index operator would insert an empty strip for a missing kind and
  // hide that it is missing.
  ASSERT_EQ(after.count(TvxFieldColumnStrip::Description), 0u) << "hidden by default";
  EXPECT_EQ(mark.Strip.x(), area.x());
  EXPECT_EQ(mark.Strip.width(), 10);
  // The strips touch: each starts on the pixel after the one before.
  EXPECT_EQ(name.Strip.x(), mark.Strip.right() + 1);
  EXPECT_TRUE(name.Font.bold()) << "a primary key";
  // Two pixels of margin plus the text, measured in the strip's own font; the list's plain font
  // would give too small a width.
  EXPECT_EQ(name.Strip.width(), 2 + QFontMetrics(name.Font).horizontalAdvance("ID"));
  EXPECT_EQ(name.TextPos.x(), name.Strip.x() + 2);
  EXPECT_EQ(type.Text, "Integer");
  EXPECT_FALSE(type.Font.bold());
  EXPECT_EQ(type.Strip.x(), name.Strip.right() + 1);
  // The type text is set in by 3 pixels, the name by 2.
  EXPECT_EQ(type.TextPos.x(), type.Strip.x() + 3);
  EXPECT_EQ(type.Color, ColorFromTColor(clGrayText, list->palette()));
  // Index 2 is the type, as the default order is mark, name, type. An invalid colour means that
  // the strip brings none of its own.
  EXPECT_FALSE(list->LayoutFieldTextArea(area, id, true).at(2).Color.isValid())
      << "a selected item keeps the highlighted text colour for the type";
  shot("/tmp/vx-fields-type-after-name.png");

  // With the type at 0 the mark needs -1 to stay in front of it.
  options->TypeColumnOptions()->SetDrawOrder(0);
  options->MarkColumnOptions()->SetDrawOrder(-1);
  // A fixed width still centres the text vertically.
  options->TypeColumnOptions()->SetWidth(60);
  auto before = strips();
  EXPECT_EQ(before[TvxFieldColumnStrip::Type].Strip.x(), area.x() + 10);
  EXPECT_EQ(before[TvxFieldColumnStrip::Type].Strip.width(), 60);
  // 10 pixels of mark and 60 of type come before the name.
  EXPECT_EQ(before[TvxFieldColumnStrip::Name].Strip.x(), area.x() + 70);
  // The name's position from the first layout serves as the reference line for the text.
  EXPECT_EQ(before[TvxFieldColumnStrip::Type].TextPos.y(), name.TextPos.y());
  shot("/tmp/vx-fields-type-before-name.png");

  // Right to left the columns take their strips from the right edge.
  list->setLayoutDirection(Qt::RightToLeft);
  auto rtl = strips();
  EXPECT_EQ(rtl[TvxFieldColumnStrip::Mark].Strip.right(), area.right());
  // Next to the mark going left, so the order is the same as before, only mirrored.
  EXPECT_EQ(rtl[TvxFieldColumnStrip::Type].Strip.right() + 1, rtl[TvxFieldColumnStrip::Mark].Strip.x());
  // Right to left the name text starts at the strip's left edge, without the 2 pixel margin.
  EXPECT_EQ(rtl[TvxFieldColumnStrip::Name].TextPos.x(), rtl[TvxFieldColumnStrip::Name].Strip.x());
}

TEST_F(FieldsList, AutomaticWidthCountsTheTypeButNeverTheDescription)
{
  TvxMetadataField* amount = MetaField("Orders", "Amount");
  amount->SetFieldTypeName(QStringLiteral("VARCHAR"));
  // The size -1 makes the width depend on the measured text "Varchar(-1)" and not on the drawn
  // "Varchar(Max)".
  amount->SetSize(-1);
  TVorlexDatasourceFieldsList* list = ListOf(Add("Orders"));
  // The argument decides whether the type counts: false measures the names, true the names with
  // their types.
  const int byName = list->CalcOptimalWidth(false);
  const int byContent = list->CalcOptimalWidth(true);
  const TvxFieldsListNameColumnOptions& name = *Engine->FieldsListOptions()->NameColumnOptions();
  const QFontMetrics fm(list->font());
  // The mark column, the name, the type as measured, the check box and 24 pixels.
  EXPECT_EQ(list->CalcFieldWidth(true, amount),
            10 + name.Margin() + fm.horizontalAdvance("Amount") + fm.horizontalAdvance("Varchar(-1)") + 3);
  // The window takes the widest field's width (which field that is depends on the font).
  int widest = 0;
  // Runs over the "*" item too, whose width also counts for the widest row.
  for (int i = 0; i < list->count(); ++i)
    widest = qMax(widest, list->CalcFieldWidth(true, list->Field(i)));
  EXPECT_GE(widest, list->CalcFieldWidth(true, amount));
  // The check box and the 24 pixels are added once for the whole list, not per field.
  EXPECT_EQ(byContent, widest + TvxCheckListBox::GetCheckSize().width() + 24);
  EXPECT_LT(byName, byContent);

  // Longer than any other text in the list, so if the description counted at all the width would
  // have to change.
  amount->SetLongDescription(QStringLiteral("a description far longer than any name or type in this table"));
  Engine->FieldsListOptions()->DescriptionColumnOptions()->SetVisible(true);
  EXPECT_EQ(list->CalcOptimalWidth(true), byContent);
}

TEST_F(FieldsList, TickingRaisesTheEventsAndAVetoLeavesTheModelAsItWas)
{
  TvxDatasource* orders = Add("Orders");
  TVorlexDatasourceFieldsList* list = ListOf(orders);
  QStringList events;
  TvxSelectItem* addedRow = nullptr;
  // The handlers read these through references, so the test can switch each veto on and off
  // between clicks.
  bool allowAdding = true, allowRemoving = true;
  Engine->OnDatasourceFieldAdding = [&](QObject*, TvxUnionSubDader*, TvxDatasource* ds,
                                        TvxMetadataField* field, bool& allow) {
    events << "adding " + ds->GetNameInDader() + "." + field->NameStr();
    allow = allowAdding;
  };
  Engine->OnDatasourceFieldAdded = [&](QObject*, TvxUnionSubDader*, TvxDatasource*, TvxMetadataField* field,
                                       TvxSelectItem* row) {
    events << "added " + field->NameStr();
    addedRow = row;
  };
  // Records nothing itself, so a refused removal leaves the event list empty.
  Engine->OnDatasourceFieldRemoving = [&](QObject*, TvxUnionSubDader*, TvxDatasource*, TvxMetadataField*,
                                          bool& allow) { allow = allowRemoving; };
  Engine->OnDatasourceFieldRemoved = [&](QObject*, TvxUnionSubDader*, TvxDatasource*,
                                         TvxMetadataField* field) {
    events << "removed " + field->NameStr();
  };
  // Computed once and used for three clicks; the list is not scrolled in between.
  const QPoint check = At(list, "Amount", list->CheckWidth() / 2);
  TvxSelectList* selectList = Select()->SelectList();

  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, check);
  EXPECT_EQ(events, QStringList({"adding Orders.Amount", "added Amount"}));
  ASSERT_NE(addedRow, nullptr);
  // The row handed to the handler is the one that really stands in the select list, at its first
  // place.
  EXPECT_EQ(selectList->IndexOf(addedRow), 0);
  EXPECT_TRUE(addedRow->Select());
  EXPECT_EQ(Sql(), "Select Orders.Amount From Orders");

  // Unticking refused: the row stays; the mark follows the model again on the next update.
  allowRemoving = false;
  // Drops the two events of the tick, so the check after the click sees only what the refused
  // untick raised.
  events.clear();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, check);
  EXPECT_TRUE(events.isEmpty());
  EXPECT_EQ(Sql(), "Select Orders.Amount From Orders");
  // The click may have changed the mark although the model kept the row; this takes the marks from
  // the model again.
  WindowOf(orders)->UpdateChecksOnFields();
  EXPECT_TRUE(list->Checked(IndexOf(list, "Amount")));

  // Ticking refused: nothing is added.
  allowAdding = false;
  const int rows = selectList->GetCount();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, At(list, "OrderDate", list->CheckWidth() / 2));
  // The question was asked, but no "added" follows it.
  EXPECT_EQ(events, QStringList({"adding Orders.OrderDate"}));
  EXPECT_EQ(selectList->GetCount(), rows);
  EXPECT_EQ(Sql(), "Select Orders.Amount From Orders");

  allowRemoving = true;
  // Amount is marked again since the update above, so this click counts as an untick, and removal
  // is now allowed.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, check);
  EXPECT_EQ(events.last(), "removed Amount");
  EXPECT_EQ(Sql(), "Select * From Orders");
}

TEST_F(FieldsList, TickingLogsTheRowsAddedAndRemoved)
{
  // Keeps the debug entries and drops the other levels.
  struct TDebugLog : IvxLogger {
    QStringList Entries;
    void Debug(const QString& text) override { Entries << text; }
    void Info(const QString&) override {}
    void Warn(const QString&) override {}
    void Error(const QString&) override {}
    void Fatal(const QString&) override {}
  };
  // Shared with the engine, so the entries can still be read here after the clicks.
  auto log = std::make_shared<TDebugLog>();
  Engine->SetLogger(log);
  TVorlexDatasourceFieldsList* list = ListOf(Add("Orders"));
  // Ticks "*", then ticks Amount, then unticks it: two rows added and one removed.
  for (const char* item : {"*", "Amount", "Amount"})
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, At(list, item, list->CheckWidth() / 2));
  QStringList rows;
  for (const QString& entry : log->Entries)
    if (entry.contains("FieldRow"))
      rows << entry.mid(entry.indexOf(").") + 2); // after the engine's prefix
  ASSERT_EQ(rows.size(), 3) << rows.join('\n').toStdString();
  // The raw string needs its own delimiter because the pattern contains a closing bracket followed
  // by a quote. The number and the hexadecimal part change from run to run, so only their form is
  // matched.
  const QRegularExpression added(
      R"re(^TvxSelectList\.AddFieldRow\(\d+, [0-9A-F]+\): ADatasource = "Orders", AField = "(nil|Amount)"$)re");
  EXPECT_TRUE(added.match(rows[0]).hasMatch()) << rows[0].toStdString();
  // The "*" item has no metadata field, which is logged as nil.
  EXPECT_TRUE(rows[0].endsWith("\"nil\""));
  EXPECT_TRUE(added.match(rows[1]).hasMatch()) << rows[1].toStdString();
  EXPECT_EQ(rows[2], "RemoveFieldRows: ADatasource = \"Orders\", AField = \"Amount\"");
}

TEST_F(FieldsList, DoubleClickingAnOutputFieldAddsASecondRowAndShowsItInTheGrid)
{
  TvxDatasource* orders = Add("Orders");
  TVorlexDatasourceFieldsList* list = ListOf(orders);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, At(list, "Amount", list->CheckWidth() / 2));
  ASSERT_EQ(Sql(), "Select Orders.Amount From Orders");
  int added = 0;
  // Installed after the first tick, so it counts only the row made by the double click.
  Engine->OnDatasourceFieldAdded = [&](QObject*, TvxUnionSubDader*, TvxDatasource*, TvxMetadataField*,
                                       TvxSelectItem*) { ++added; };
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, OnName(list, "Amount"));
  EXPECT_EQ(added, 1);
  // The new row waits for criteria: it is not output.
  TvxSelectList* rows = Select()->SelectList();
  // The output row at 0, the new row at 1, and the empty one after them.
  ASSERT_EQ(rows->GetCount(), 3) << "two rows of the field and the empty row";
  EXPECT_EQ(rows->GetItems(1)->GetExpressionString(), "Orders.Amount");
  EXPECT_FALSE(rows->GetItems(1)->Select());
  auto* grid = qobject_cast<TVorlexSelectListControl*>(TvxWidgetControl::WidgetOf(Select()->SelectList(), 0));
  ASSERT_NE(grid, nullptr);
  // The grid has moved to the new row and to its conditions column, ready for typing.
  EXPECT_EQ(grid->GetCurrentRow(), 1);
  EXPECT_EQ(grid->Col(), grid->ColumnOfKind(slcConditions));
}

TEST_F(FieldsList, SpaceTicksTheFocusedFieldAndTheListOpensTheWindowsMenu)
{
  TvxDatasource* orders = Add("Orders");
  TVorlexDatasourceFieldsList* list = ListOf(orders);
  // A click on the name gives the list the focus and the current row without ticking, so the tick
  // below comes from the space key alone.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, OnName(list, "Amount"));
  ASSERT_TRUE(list->hasFocus());
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_EQ(Sql(), "Select Orders.Amount From Orders");
  EXPECT_EQ(Host.TreePosition, orders) << "the structure tree follows the ticked window";

  // The window's menu opens from another row than the ticked one; the command clears the whole
  // list, not just the row under the mouse.
  ChooseFromContextMenu(list->viewport(), OnName(list, "ID"), "Uncheck all");
  EXPECT_EQ(Sql(), "Select * From Orders");
}

TEST_F(FieldsList, AFieldDraggedOntoTheGridBecomesARow)
{
  TVorlexDatasourceFieldsList* list = ListOf(Add("Orders"));
  auto* grid = qobject_cast<TVorlexSelectListControl*>(TvxWidgetControl::WidgetOf(Select()->SelectList(), 0));
  ASSERT_NE(grid, nullptr);
  QWidget* source = list->viewport();
  const QPoint start = OnName(list, "OrderDate");
  QTest::mousePress(source, Qt::LeftButton, {}, start);
  QTest::mouseMove(source, start + QPoint(30, 0));
  // The cell belongs to another widget, so its centre goes by way of the screen into the
  // coordinates of the list that holds the mouse.
  const QPoint over = source->mapFromGlobal(grid->viewport()->mapToGlobal(grid->CellRect(4, 1).center()));
  QTest::mouseMove(source, over);
  // Checked before the release, while the grid is still the target of the drag.
  EXPECT_EQ(TvxDragController::Instance().AcceptingTarget(), grid);
  QTest::mouseRelease(source, Qt::LeftButton, {}, over);
  // The field arrives as an output row, with the same SQL that a tick would give.
  EXPECT_EQ(Sql(), "Select Orders.OrderDate From Orders");
}

TEST_F(FieldsList, DraggingAFieldOntoAFieldOfAnotherWindowLinksThem)
{
  TvxDatasource* customers = Add("Customers");
  TvxDatasource* orders = Add("Orders");
  QStringList events;
  // Records both ends in the order of the drag, so swapped ends would show up in the text.
  Engine->OnLinkCreating = [&](QObject*, TvxUnionSubDader*, TvxDatasource* from, TvxMetadataField* fromField,
                               TvxDatasource* to, TvxMetadataField* toField, TvxMetadataRelation*, bool&) {
    events << "creating " + from->GetNameInDader() + "." + fromField->NameStrNotQuoted() + "->" +
                  to->GetNameInDader() + "." + toField->NameStrNotQuoted();
  };
  Engine->OnLinkCreated = [&](QObject*, TvxLink*) { events << "created"; };

  EXPECT_TRUE(DragField(ListOf(orders), "CustomerID", ListOf(customers), "ID"));
  // Also proves that the events come once each and in this order.
  EXPECT_EQ(events.join('|').toStdString(), "creating Orders.CustomerID->Customers.ID|created");
  EXPECT_EQ(LinkCount(), 1);
  // Simplified first, so line breaks and indents in the formatted SQL do not matter.
  EXPECT_TRUE(Sql().simplified().contains("Inner Join Orders On Orders.CustomerID = Customers.[ID]"))
      << Sql().toStdString();

  // Once linked, the pair is refused either way; so are the same window and "*".
  events.clear();
  // The reversed pair counts as the same link, so the target refuses while hovering and no
  // creating event is raised.
  EXPECT_FALSE(DragField(ListOf(customers), "ID", ListOf(orders), "CustomerID"));
  EXPECT_FALSE(DragField(ListOf(orders), "Amount", ListOf(orders), "ID"));
  EXPECT_FALSE(DragField(ListOf(orders), "Amount", ListOf(customers), "*"));
  EXPECT_TRUE(events.isEmpty());
  EXPECT_EQ(LinkCount(), 1);

  // A veto while creating makes nothing.
  Engine->OnLinkCreating = [](QObject*, TvxUnionSubDader*, TvxDatasource*, TvxMetadataField*, TvxDatasource*,
                              TvxMetadataField*, TvxMetadataRelation*, bool& allow) { allow = false; };
  // The target accepts during the drag, because this veto is only asked when the link is about to
  // be made; the link count shows that it worked.
  EXPECT_TRUE(DragField(ListOf(orders), "Amount", ListOf(customers), "Name"));
  EXPECT_EQ(LinkCount(), 1);
}

TEST_F(FieldsList, LinkOptionsDecideWhichPairsMayBeLinked)
{
  AddCustomerOrdersRelation();
  // Gives Name a type that does not go with Amount, so the rule on compatible types refuses that
  // pair while Amount to ID still passes.
  MetaField("Customers", "Name")->SetFieldType(TFieldType::ftString);
  TvxDatasource* customers = Add("Customers");
  TvxDatasource* orders = Add("Orders");
  TvxLinkOptions* options = Engine->LinkOptions();
  // Remembers the relation passed with the last drag-over event, or null when the pair has none.
  TvxMetadataRelation* seen = nullptr;
  Engine->OnLinkDragOver = [&](QObject*, TvxUnionSubDader*, TvxDatasource*, TvxMetadataField*, TvxDatasource*,
                               TvxMetadataField*, TvxMetadataRelation* relation, bool&) { seen = relation; };
  // The options, the dragged pair, and what is expected. The target table is not listed, as it is
  // the other one of the two.
  struct Case {
    TvxLinkManipulations Mode;
    bool CompatibleOnly;
    const char* FromTable;
    const char* FromField;
    const char* ToField;
    bool Accepted;
    bool Relation;
  };
  const Case cases[] = {
      {lmAllowRelationsOnly, false, "Orders", "Amount", "ID", false, false},
      // The relation is found from either side.
      {lmAllowRelationsOnly, false, "Orders", "CustomerID", "ID", true, true},
      {lmAllowRelationsOnly, false, "Customers", "ID", "CustomerID", true, true},
      {lmDeny, false, "Orders", "CustomerID", "ID", false, false},
      {lmAllow, true, "Orders", "Amount", "Name", false, false},
      {lmAllow, true, "Orders", "Amount", "ID", true, false},
  };
  // Each case adds at most one link and frees it at the end, so the next pair is not refused for
  // being linked already.
  for (const Case& c : cases) {
    options->SetLinkManipulations(c.Mode);
    options->SetLinkCompatibleTypesOnly(c.CompatibleOnly);
    // Cleared so that a relation seen in an earlier case cannot count for this one.
    seen = nullptr;
    const bool fromOrders = QString(c.FromTable) == "Orders";
    TVorlexDatasourceFieldsList* from = ListOf(fromOrders ? orders : customers);
    TVorlexDatasourceFieldsList* to = ListOf(fromOrders ? customers : orders);
    // Taken before the drag, so the check concerns only the link made by this case.
    const int links = LinkCount();
    const std::string what = std::string(c.FromTable) + "." + c.FromField + " -> " + c.ToField;
    EXPECT_EQ(DragField(from, c.FromField, to, c.ToField), c.Accepted) << what;
    EXPECT_EQ(LinkCount(), links + (c.Accepted ? 1 : 0)) << what;
    // A refused pair is judged by the refusal alone; its relation is not looked at.
    if (c.Accepted) {
      EXPECT_EQ(seen != nullptr, c.Relation) << what;
    }
    // Start the next case without the link.
    if (LinkCount() > links)
      Links().back()->Free();
  }
}

TEST_F(FieldsList, APressInTheCheckColumnOrAVetoStartsNoDrag)
{
  TVorlexDatasourceFieldsList* list = ListOf(Add("Orders"));
  TvxDragController& drags = TvxDragController::Instance();
  // Presses on the Amount row at the given x and moves 40 pixels down. The state is read before
  // the release, and the button is let go each time so that the next call starts afresh.
  auto dragsFrom = [&](int x) {
    const QPoint start = At(list, "Amount", x);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(list->viewport(), start + QPoint(0, 40));
    const bool dragging = drags.IsDragging();
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, start + QPoint(0, 40));
    return dragging;
  };
  // The last position that still belongs to the check column: a press exactly here starts no drag,
  // one pixel further right does.
  const int limit = TvxCheckListBox::GetCheckSize().width() + 4;
  EXPECT_FALSE(dragsFrom(limit));
  EXPECT_TRUE(dragsFrom(limit + 1));
  int asked = 0;
  // Asked once for the whole gesture, and the veto keeps the drag from starting where it started a
  // moment ago.
  Engine->OnBeforeDatasourceFieldDrag = [&](QObject*, TvxUnionSubDader*, TvxDatasource*,
                                            TvxMetadataField* field, bool& allow) {
    ++asked;
    EXPECT_EQ(field->NameStr(), "Amount");
    allow = false;
  };
  EXPECT_FALSE(dragsFrom(limit + 1));
  EXPECT_EQ(asked, 1);
}

TEST_F(FieldsList, ScrollingTheListRealignsThatWindowsLinkEnds)
{
  QStringList names;
  for (int i = 0; i < 60; ++i)
    names << QStringLiteral("F%1").arg(i);
  AddTable("Wide", names);
  // 150 pixels show only a few of the 60 fields, so the list can scroll.
  Engine->DatasourceOptions()->SetMaxTableHeight(150);
  TvxDatasource* wide = Add("Wide");
  TvxDatasource* customers = Add("Customers");
  // F3 is near the top, so its row is in view at first and moves up as soon as the list scrolls
  // down.
  TvxLink* link = Select()->AddLink(wide, "F3", customers, "ID");
  ASSERT_NE(link, nullptr);
  auto* line = dynamic_cast<TVorlexLinkControl*>(link->GetILinkControl());
  ASSERT_NE(line, nullptr);
  ASSERT_TRUE(line->Geometry().has_value());
  TVorlexDatasourceFieldsList* list = ListOf(wide);
  // Reads the line's current geometry on each call. Points 0 and 3 are the two ends; the first
  // belongs to the wide window when the line leaves by a right side and that window stands on the
  // left, otherwise the last does.
  auto wideEnd = [&] {
    const TVorlexPointArray& p = line->Geometry()->Points;
    return line->Geometry()->LeftSide == csRight && WindowOf(wide)->x() < WindowOf(customers)->x() ? p[0]
                                                                                                   : p[3];
  };
  // The vertical centre of the field's rectangle, which is where the link has to end.
  auto rowY = [&] {
    const QRect r =
        WindowOf(wide)->CalcFieldRect(Engine->SQLContext()->ParseQualifiedNameQuoteIfNeed("F3").get());
    return r.y() + r.height() / 2;
  };
  const int before = wideEnd().y();
  EXPECT_EQ(before - Pane()->ScrollPosition().y(), rowY() - Pane()->ScrollPosition().y());
  // One wheel notch down over the list itself, so the list scrolls and not the pane.
  QWheelEvent down(QPointF(20, 20), list->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(list->viewport(), &down);
  // Without a real scroll the link would have no reason to move, and the checks below would prove
  // nothing.
  ASSERT_GT(list->verticalScrollBar()->value(), 0);
  EXPECT_LT(wideEnd().y(), before);
  // The end must sit exactly at the row's new place, not just somewhere higher up.
  EXPECT_EQ(wideEnd().y(), rowY());
}

} // namespace
} // namespace vx::test
