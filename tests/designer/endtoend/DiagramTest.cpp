// The design pane as a diagram on the sample database: link lines over a pane scrolled
// far from its origin, the cardinality marks of a table joined to itself, and union
// members added with the mouse, whose SQL the database must run.
#include "EndToEndFixture.h"

#include "designer/frame/TvxDaderTabSheet.h"
#include "designer/unionbar/TvxUnionNavBar.h"
#include "model/TvxDatasourceGroup.h"
#include "model/TvxLink.h"
#include "model/options/TvxDesignerOptions.h"

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <QTest>

namespace vx::test {
namespace {

constexpr QRgb kBlack = 0xFF000000u;

class Diagram : public EndToEnd {
public:
  // The lines whose middle lies in the open part of the pane's visible area, and how many
  // of them show in the designer's picture.
  std::pair<int, int> ShownAndDrawn()
  {
    TvxLinkLayer* layer = Layer();
    if (!layer)
      return {0, 0};
    QWidget* viewport = Pane()->viewport();
    const auto windows = viewport->findChildren<TVorlexDataSourceControl*>(Qt::FindDirectChildrenOnly);
    const QImage picture = Vorlex().grab().toImage();
    int shown = 0, drawn = 0;
    for (const TVorlexLinkControl* line : layer->Lines()) {
      const QPoint middle = layer->mapTo(viewport, MiddleOf(line));
      // The lines lie under the windows: only a middle in the open shows.
      if (!viewport->rect().adjusted(2, 2, -2, -2).contains(middle) ||
          std::any_of(windows.begin(), windows.end(),
                      [&](const QWidget* w) { return w->isVisible() && w->geometry().contains(middle); }))
        continue;
      ++shown;
      if (PixelsNear(picture, viewport->mapTo(&Vorlex(), middle), 1, kBlack) > 0)
        ++drawn;
    }
    return {shown, drawn};
  }
};

TEST_P(Diagram, LinksAreDrawnWhereverThePaneIsScrolled)
{
  QString sql = QStringLiteral(R"(Select t1."Name" From "Customers" t1)");
  for (int i = 2; i <= 100; ++i)
    sql += QStringLiteral(R"( Inner Join "Customers" t%1 On t%1."ID" = t%2."ID")").arg(i).arg(i - 1);
  Vorlex().SetSql(Text(sql));
  Settle();
  ASSERT_EQ(Select()->GetDatasources().size(), 100u);
  ASSERT_NE(Layer(), nullptr);
  ASSERT_EQ(Layer()->Lines().size(), 99u);
  QScrollBar* vert = Pane()->verticalScrollBar();
  QScrollBar* horz = Pane()->horizontalScrollBar();
  ASSERT_GT(vert->maximum(), 3 * Pane()->viewport()->height()) << "the diagram spans several screens";

  for (const auto& [x, y] : {std::pair{0.0, 0.5}, std::pair{1.0, 1.0}, std::pair{0.3, 0.0}}) {
    SCOPED_TRACE(testing::Message() << x << ", " << y);
    horz->setValue(int(horz->maximum() * x));
    vert->setValue(int(vert->maximum() * y));
    Settle();
    const auto [shown, drawn] = ShownAndDrawn();
    EXPECT_GE(shown, 3);
    EXPECT_EQ(drawn, shown);
    if (y == 0.5)
      Vorlex().grab().save(QStringLiteral("/tmp/pane-scrolled-links-%1.png").arg(GetParam().Name));
  }
}

TEST_P(Diagram, AFirstLinkMadeFarDownThePaneIsDrawnThere)
{
  QString sql = QStringLiteral(R"(Select * From "Customers" t1)");
  for (int i = 2; i <= 30; ++i)
    sql += QStringLiteral(R"(, "Customers" t%1)").arg(i);
  Vorlex().SetSql(Text(sql));
  Settle();
  ASSERT_TRUE(!Layer() || Layer()->Lines().empty());
  QScrollBar* vert = Pane()->verticalScrollBar();
  ASSERT_GT(vert->maximum(), Pane()->viewport()->height());
  vert->setValue(vert->maximum());
  Settle();
  Select()->AddLink(Datasource(QStringLiteral("t29")), QStringLiteral("ID"),
                    Datasource(QStringLiteral("t30")), QStringLiteral("ID"));
  Settle();
  ASSERT_EQ(Layer()->Lines().size(), 1u);
  EXPECT_EQ(ShownAndDrawn(), std::pair(1, 1));
}

// The cardinality symbol drawn above a line's stub: the symbol of one has a vertical bar
// through the stub's middle, the symbol of many two rings beside it.
TVorlexLinkCardinality MarkAbove(const QImage& picture, const QPoint& end, const QPoint& stubEnd)
{
  const int middle = (end.x() + stubEnd.x()) / 2;
  const int top = end.y() - 16 - 4;
  int bar = 0, rings = 0;
  for (int y = top; y < top + 16; ++y) {
    bar += (picture.pixel(middle, y) & 0xFFFFFFu) == 0 ? 1 : 0;
    for (int x = middle - 7; x < middle - 3; ++x)
      rings += (picture.pixel(x, y) & 0xFFFFFFu) == 0 ? 1 : 0;
  }
  return bar >= 8 ? vrlcOne : rings >= 4 ? vrlcMany : vrlcUnknown;
}

TEST_P(Diagram, MarksOfATableJoinedToItselfStandAtTheirOwnEnds)
{
  // Employees.ReportsTo refers to Employees.ID: the employee's end is many, the manager's one.
  const struct {
    const char* Sql;
    const char* Left;
    TVorlexLinkCardinality LeftMark, RightMark;
  } cases[] = {
      {R"(Select * From "Employees" e Inner Join "Employees" m On m."ID" = e."ReportsTo")", "e", vrlcMany,
       vrlcOne},
      {R"(Select * From "Employees" m Inner Join "Employees" e On e."ReportsTo" = m."ID")", "m", vrlcOne,
       vrlcMany},
      {R"(Select * From "Orders" o Inner Join "Customers" c On c."ID" = o."CustomerID")", "o", vrlcMany,
       vrlcOne},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    Vorlex().SetSql(Text(QString::fromUtf8(c.Sql)));
    Settle();
    ASSERT_EQ(Select()->FromGroup()->Links().size(), 1u);
    const TvxLink* link = Select()->FromGroup()->Links().front();
    ASSERT_EQ(link->LeftDatasource(), Datasource(QString::fromUtf8(c.Left)));
    EXPECT_EQ(link->LeftCardinality(), c.LeftMark);
    EXPECT_EQ(link->RightCardinality(), c.RightMark);

    TvxLinkLayer* layer = Layer();
    ASSERT_EQ(layer->Lines().size(), 1u);
    const auto& p = layer->Lines().front()->Geometry()->Points;
    const QImage picture = layer->grab().toImage();
    EXPECT_EQ(MarkAbove(picture, p[0], p[1]), c.LeftMark) << "at the left end";
    EXPECT_EQ(MarkAbove(picture, p[3], p[2]), c.RightMark) << "at the right end";
    if (c.Left == std::string("e"))
      Vorlex().grab().save(QStringLiteral("/tmp/pane-self-join-%1.png").arg(GetParam().Name));
  }
}

TEST_P(Diagram, ANewUnionMemberLeavesTheSqlValidAndTheOrderAtTheEnd)
{
  const QString first = Text(R"(Select "Customers"."Name" From "Customers" Order By "Customers"."Name")");
  Vorlex().SetSql(first);
  Settle();
  const QStringList customers = Rows(Vorlex().SQL());
  ASSERT_FALSE(customers.isEmpty());
  auto* bar = qobject_cast<TvxUnionNavBar*>(TvxDaderTabSheet::Of(Root())->UnionNavBar());
  ASSERT_NE(bar, nullptr);

  QTest::mouseClick(bar->AddButton(), Qt::LeftButton);
  Settle();
  ASSERT_EQ(Root()->UnionSubQueries().size(), 2u);
  EXPECT_EQ(Root()->ActiveUnionSubDader(), Select(1));
  // A member with nothing in it yet has no text, as an empty query has none; the order
  // names the union's column.
  EXPECT_EQ(Sql(), Text(R"(Select "Customers"."Name" From "Customers" Order By "Name")").toStdString());
  EXPECT_NE(Engine().ParseSQL(Vorlex().SQL()), nullptr);
  EXPECT_EQ(Rows(Vorlex().SQL()), customers);

  // Filled with the mouse, it joins the statement, before the ORDER BY.
  DoubleClickInTree(QStringLiteral("Employees"));
  ClickCheck(QStringLiteral("Employees"), QStringLiteral("LastName"), 1);
  const QString both = Text(R"(Select "Customers"."Name" From "Customers" Union )"
                            R"(Select "Employees"."LastName" From "Employees" Order By "Name")");
  EXPECT_EQ(Sql(), Rendered(both));
  EXPECT_NE(Engine().ParseSQL(Vorlex().SQL()), nullptr);
  EXPECT_EQ(Rows(Vorlex().SQL()), Rows(both));

  // A third member, empty between them and the ORDER BY, changes nothing.
  QTest::mouseClick(bar->AddButton(), Qt::LeftButton);
  Settle();
  ASSERT_EQ(Root()->UnionSubQueries().size(), 3u);
  EXPECT_EQ(Sql(), Rendered(both));
  SaveScreenshot();
}

// The active window's linked-objects button lists the tables its foreign keys reach, each
// with its picture; choosing one adds it joined on that key. Only one window shows it.
TEST_P(Diagram, LinkedObjectsButtonAddsAJoinedTable)
{
  Vorlex().SetSql(Text(QStringLiteral(R"(Select o."ID" From "Orders" o)")));
  Settle();
  TVorlexDataSourceControl* orders = Window(QStringLiteral("o"));
  ASSERT_NE(orders, nullptr);
  QFrame* panel = orders->LinkedObjectsPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isVisible());
  QTest::mouseClick(orders->FieldsList()->viewport(), Qt::LeftButton, {},
                    NamePoint(orders->FieldsList(), QStringLiteral("ID")));
  Settle();
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->parentWidget(), orders->parentWidget());
  EXPECT_EQ(panel->x(), orders->geometry().right() + 1 - 3);
  EXPECT_EQ(panel->y(), orders->y());
  EXPECT_EQ(orders->LinkedObjectsButton()->toolTip(), QStringLiteral("Add Linked object"));

  QStringList entries;
  int withPicture = 0;
  QTimer::singleShot(0, [&] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!popup)
      return;
    for (QAction* action : popup->actions()) {
      entries << action->text();
      withPicture += action->icon().isNull() ? 0 : 1;
      if (action->text().compare(QStringLiteral("Customers"), Qt::CaseInsensitive) == 0)
        popup->setActiveAction(action);
    }
    QTest::keyClick(popup, Qt::Key_Return);
  });
  QTest::mouseClick(orders->LinkedObjectsButton(), Qt::LeftButton);
  Settle();
  // The linked objects come before the menu's own entries, each with its picture: Orders
  // refers to Customers and Employees, and OrderItems refers to Orders.
  const QStringList linked = entries.mid(0, entries.indexOf(QString()));
  for (const QString& name : {QStringLiteral("Customers"), QStringLiteral("Employees"), QStringLiteral("OrderItems")})
    EXPECT_TRUE(linked.contains(name, Qt::CaseInsensitive)) << name.toStdString() << ": "
                                                            << entries.join(QLatin1Char(',')).toStdString();
  EXPECT_EQ(withPicture, linked.size());
  ASSERT_EQ(Select()->GetDatasources().size(), 2u) << Sql();
  QStringList joined = Rows(Vorlex().SQL()),
              alone = Rows(Text(QStringLiteral(R"(Select "ID" From "Orders")")));
  joined.sort();
  alone.sort();
  EXPECT_EQ(joined, alone);

  // Another window becoming active takes the panel over (the menu took the activation).
  Vorlex().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Vorlex()));
  TVorlexDataSourceControl* other = WindowOf(Select()->GetDatasources().at(1));
  ASSERT_NE(other, nullptr);
  QTest::mouseClick(other->FieldsList()->viewport(), Qt::LeftButton, {},
                    NamePoint(other->FieldsList(), QStringLiteral("ID")));
  Settle();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(other->LinkedObjectsPanel()->isVisible());
  SaveScreenshot();
  Engine().DatasourceOptions()->SetShowLinkedObjectsButton(false);
  Settle();
  EXPECT_FALSE(other->LinkedObjectsPanel()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(OrderEntry, Diagram,
                         ::testing::Values(TBackend{"SQLite", false}, TBackend{"PostgreSQL", true}),
                         [](const ::testing::TestParamInfo<TBackend>& info) { return info.param.Name; });

} // namespace
} // namespace vx::test
