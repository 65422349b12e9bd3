#pragma once

#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "designer/frame/TvxWidgetUserInteraction.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "model/TvxDatasource.h"
#include "model/TvxDatasourceGroup.h"
#include "model/TvxLink.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace vx::test {

// Saves a picture of widget as NAME.png in the folder VX_SHOT_DIR names, when it does.
inline void SaveShot(QWidget* widget, const QString& name)
{
  const QString dir = qEnvironmentVariable("VX_SHOT_DIR");
  if (!dir.isEmpty())
    widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Runs script on the modal dialog the next call opens, once the dialog's loop runs; a
// dialog the script leaves open is cancelled, so a failing test never hangs.
inline void WhenModal(std::function<void(QDialog*)> script)
{
  QTimer::singleShot(0, [script = std::move(script)] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    EXPECT_NE(dialog, nullptr) << "no modal dialog";
    if (!dialog)
      return;
    script(dialog);
    if (dialog->isVisible() && QApplication::activeModalWidget() == dialog)
      dialog->reject();
  });
}

// Accepts the message box that the next call may open over dialog and returns its text
// through text; when none opens, nothing happens (and nothing once the dialog is gone).
inline void AcceptNextMessage(QDialog* dialog, QString& text)
{
  QTimer::singleShot(0, dialog, [&text] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->accept();
    }
  });
}

// A dialect whose model objects, subclasses included, have the generic properties dialogs.
template <class TBase> class TWithDialogs : public TBase {
public:
  QString GetEditPropsFormKey(const TObject* object) const override
  {
    if (dynamic_cast<const TvxLink*>(object))
      return QStringLiteral("TvxLinkPropsForm");
    if (dynamic_cast<const TvxDatasource*>(object))
      return QStringLiteral("TvxDatasourcePropsForm");
    if (dynamic_cast<const TvxUnionSubDader*>(object))
      return QStringLiteral("TvxDaderPropsForm");
    return {};
  }
};

// The universal dialect with switchable join capabilities.
class TDialogsDialect : public TWithDialogs<TvxUniversalSyntaxProvider> {
public:
  bool FullJoins = true;
  bool TransactSQLJoins = false;
  bool IsSupportFullANSIJoin() const override { return FullJoins; }
  bool IsSupportTransactSQLJoins() const override { return TransactSQLJoins; }
};

// A headless engine whose dialogs are the designer's, over a parent window.
class DialogTest : public ::testing::Test {
public:
  DialogTest()
  {
    RegisterDesignerForms();
    Parent.resize(640, 480);
    Parent.show();
    Engine.SetSyntaxProvider(&Dialect);
    Engine.SetUserInteraction(&Interaction);
  }
  ~DialogTest() override { Engine.SetUserInteraction(nullptr); }

  QString Sql() const { return Engine.Dader()->GetSql(); }
  TvxUnionSubDader* Select() const { return Engine.Dader()->FirstSelect(); }
  TvxLink* FirstLink() const
  {
    std::vector<TvxLink*> links;
    Select()->FromGroup()->GetLinksRecursive(links);
    return links.empty() ? nullptr : links.front();
  }
  TvxDatasource* Datasource(int index) const { return Select()->GetDatasources().at(size_t(index)); }

  QWidget Parent;
  TDialogsDialect Dialect;
  TvxWidgetUserInteraction Interaction{&Parent};
  DaderEngine Engine;
};

} // namespace vx::test
