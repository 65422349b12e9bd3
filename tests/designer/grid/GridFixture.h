#pragma once

#include "../../model/QueryModelFixture.h"

#include "designer/TvxDragController.h"
#include "designer/TvxWidgetControl.h"
#include "designer/TvxWidgetControlFactory.h"
#include "designer/grid/TVorlexSelectListControl.h"
#include "designer/grid/TVorlexSelectListInplaceEdit.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxSelectList.h"
#include "model/VxInitialize.h"
#include "model/options/TvxSelectListOptions.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace vx::test {

// A widget that starts an in-application drag with a payload when pressed.
class TDragSource : public QWidget {
public:
  using QWidget::QWidget;
  TvxDragPayload Payload;

protected:
  void mousePressEvent(QMouseEvent* e) override
  {
    TvxDragController::Instance().Press(this, e->globalPosition().toPoint(), Payload);
  }
};

// An engine on the universal dialect with Orders(OrderNo, Customer, Amount), its controls made
// by the widgets library's factory in a shown window: the grid fills the upper part,
// a line edit and a drag source lie below it.
class GridTest : public QueryModelTest {
public:
  GridTest()
  {
    // Name binding, which gives datasources their fields.
    initialize();
    TvxMetadataTable* orders = Engine.MetadataContainer()->AddTable(QStringLiteral("Orders"));
    orders->Fields()->AddField(QStringLiteral("OrderNo"))->SetFieldType(TFieldType::ftInteger);
    orders->Fields()->AddField(QStringLiteral("Customer"))->SetFieldType(TFieldType::ftString);
    orders->Fields()->AddField(QStringLiteral("Amount"))->SetFieldType(TFieldType::ftFloat);
    RegisterDesignerControls();
    Engine.SetControlFactory(&Factory);
    Window.resize(1000, 330);
    GridPane->setGeometry(0, 0, 1000, 260);
    Outside->setGeometry(10, 270, 200, 24);
    Source->setGeometry(300, 270, 60, 40);
  }
  ~GridTest() override { TvxDragController::Instance().Cancel(); }

  // Loads the text, makes the controls and shows the grid of the first SELECT.
  TVorlexSelectListControl* Load(const QString& sql)
  {
    Dader->SetSql(sql);
    Dader->CreateControl();
    Window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    QApplication::setActiveWindow(&Window);
    TVorlexSelectListControl* grid = Grid();
    EXPECT_NE(grid, nullptr);
    if (grid) {
      // Grids of sub-queries share the test window; the first SELECT's goes on top.
      grid->setParent(GridPane);
      grid->setGeometry(GridPane->rect());
      grid->show();
      grid->raise();
    }
    QCoreApplication::processEvents();
    return grid;
  }
  TvxSelectList* List() const { return Dader->FirstSelect()->SelectList(); }
  TvxSelectItem* Item(int index) const { return List()->GetItems(index); }
  TVorlexSelectListControl* Grid() const
  {
    return dynamic_cast<TVorlexSelectListControl*>(TvxWidgetControl::WidgetOf(List(), 0));
  }
  TVorlexSelectListInplaceEdit* Editor() const { return Grid()->GetInplaceEditor(); }
  int ColOf(TVorlexSelectListControlColumn kind) const { return Grid()->ColumnOfKind(kind); }
  // The expressions of the rows, "|" between them.
  QString Expressions() const
  {
    QStringList texts;
    for (int i = 0; i < List()->GetCount(); ++i)
      texts << Item(i)->GetExpressionString();
    return texts.join(QLatin1Char('|'));
  }
  // The header row as shown.
  QStringList Headers() const
  {
    QStringList texts;
    for (int c = 0; c < Grid()->model()->columnCount(); ++c)
      texts << Grid()->model()->headerData(c, Qt::Horizontal).toString();
    return texts;
  }
  // Clicks a grid cell with the mouse; the editor of an editable cell opens.
  void ClickCell(int col, int row, Qt::KeyboardModifiers modifiers = {}, QPoint at = {})
  {
    const QRect cell = Grid()->CellRect(col, row);
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, modifiers, at.isNull() ? cell.center() : at);
    QCoreApplication::processEvents();
  }
  // Clicks the cell and types text over the selected cell text.
  void TypeInto(int col, int row, const QString& text)
  {
    ClickCell(col, row);
    ASSERT_NE(Editor(), nullptr);
    Editor()->selectAll();
    QTest::keyClicks(Editor(), text);
  }
  void PressEnter()
  {
    QTest::keyClick(Editor(), Qt::Key_Return);
    QCoreApplication::processEvents();
  }

  QWidget Window;
  QWidget* GridPane = new QWidget(&Window);
  QLineEdit* Outside = new QLineEdit(&Window);
  TDragSource* Source = new TDragSource(&Window);
  TvxWidgetControlFactory Factory{GridPane};
};

} // namespace vx::test
