#pragma once

#include "designer/TvxWidgetControlFactory.h"
#include "designer/pane/TVorlexDataSourceControl.h"
#include "designer/pane/TVorlexWorkArea.h"
#include "designer/pane/TvxUnionSubDaderTabSheet.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/IvxUserInteraction.h"
#include "model/TvxDatasource.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/VxInitialize.h"
#include "model/engine/DaderEngine.h"
#include "model/engine/IvxDesignerHost.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace vx::test {

// Records what the model shows the user; every question is answered "cancel".
class TRecordingInteraction : public IvxUserInteraction {
public:
  QStringList Messages;
  bool EditProperties(TVorlexControlOwner&, const QString&, TPosition) override { return false; }
  std::optional<QString> InputText(const QString&, const QString&, const QString&) override { return {}; }
  bool Confirm(const QString&, const QString&) override { return false; }
  void ShowMessage(TvxMessageKind, const QString&, const QString& text) override { Messages << text; }
  std::optional<QString> AskProcedureParameters(const TSQLQualifiedName&, TvxMetadataProcedure*) override
  {
    return {};
  }
  void ShowAddObjectForm() override {}
  void ShowAbout() override {}
  bool EditMetadataContainer() override { return false; }
};

// The component frame's part of re-applying the visual settings: every control of the model.
class TTestHost : public IvxDesignerHost {
public:
  explicit TTestHost(DaderEngine* engine) : FEngine(engine) {}
  void UpdateControlParams() override { FEngine->Dader()->DoUpdateContolParams(); }
  void UpdateTreePosition(TVorlexControlOwner* owner) override { TreePosition = owner; }

  TVorlexControlOwner* TreePosition = nullptr;

private:
  DaderEngine* FEngine;
};

// A window with a line edit outside the designer and the component's widget below it;
// the engine (universal dialect, Customers and Orders in its container) makes its
// controls through the widgets library's factory, rooted at the component's widget.
class PaneTest : public ::testing::Test {
public:
  PaneTest()
  {
    // The GUI test main leaves this out; names bind to the catalogue only after it.
    initialize();
    RegisterDesignerControls();
    Window.resize(kComponentWidth, kComponentHeight + 30);
    Outside->setGeometry(0, 0, 200, 30);
    Component->setGeometry(0, 30, kComponentWidth, kComponentHeight);
    Component->setFocusPolicy(Qt::StrongFocus);
    Engine->SetSyntaxProvider(&Provider);
    Engine->SetUserInteraction(&Interaction);
    Engine->SetBorderStyle(vrbsNone);
    AddTable("Customers", {"ID", "Name"});
    AddTable("Orders", {"ID", "CustomerID", "Amount", "OrderDate"});
    Engine->SetControlFactory(&Factory);
    Engine->SetDesignerHost(&Host);
    Engine->SetControlsCreated(true);
    Engine->Dader()->CreateControl();
    Window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    Component->setFocus();
  }
  ~PaneTest() override
  {
    Engine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static constexpr int kComponentWidth = 800;
  static constexpr int kComponentHeight = 600;

  TvxMetadataTable* AddTable(const QString& name, const QStringList& fields)
  {
    TvxMetadataTable* table = Engine->MetadataContainer()->AddTable(name);
    for (const QString& field : fields)
      table->Fields()->AddField(field)->SetFieldTypeName(QStringLiteral("integer"));
    return table;
  }

  TvxUnionSubDader* Select() const { return Engine->Dader()->FirstSelect(); }
  TvxUnionSubDaderTabSheet* Page() const
  {
    auto* control = dynamic_cast<TvxUnionPageControl*>(Select()->GetUnionPage());
    return control ? control->Page() : nullptr;
  }
  TVorlexWorkArea* Pane() const { return Page()->WorkArea(); }
  QWidget* Viewport() const { return Pane()->viewport(); }
  static TVorlexDataSourceControl* WindowOf(const TvxDatasource* datasource)
  {
    auto* control = dynamic_cast<TvxDatasourceWindowControl*>(datasource->GetControls(0));
    return control ? control->Window() : nullptr;
  }
  TvxDatasource* Add(const QString& name) { return Select()->AddObject(name); }
  // Opens the context menu of widget at pos and chooses the entry of that text.
  static void ChooseFromContextMenu(QWidget* widget, const QPoint& pos, const QString& text)
  {
    QTimer::singleShot(0, [text] {
      QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(popup, nullptr);
      for (QAction* action : popup->actions())
        if (action->text() == text)
          popup->setActiveAction(action);
      QTest::keyClick(popup, Qt::Key_Return);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
  }
  QString Sql() const { return Engine->Dader()->GetSql(); }

  QWidget Window;
  QLineEdit* Outside = new QLineEdit(&Window);
  QWidget* Component = new QWidget(&Window);
  TvxUniversalSyntaxProvider Provider;
  TRecordingInteraction Interaction;
  TvxWidgetControlFactory Factory{Component};
  // The component's widget is the engine's parent: the focus guard finds it there.
  std::unique_ptr<DaderEngine> Engine = std::make_unique<DaderEngine>(Component);
  TTestHost Host{Engine.get()};
};

} // namespace vx::test
