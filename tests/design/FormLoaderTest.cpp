// The localizer tool's half: a .ui file built with the library's widgets, no plugin, and
// the localizer editor on it.
#include "VxTestPaths.h"

#include "core/lang/TvxRDLocalizerForm.h"
#include "design/tool/TvxFormLoader.h"
#include "design/widgets/TfVxFormLocalEditor.h"
#include "design/widgets/TvxComponentSites.h"
#include "design/widgets/TvxRDLocalizerNode.h"
#include "designer/frame/TVorlex.h"
#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace vx;

TEST(FormLoader, BuildsTheFormAndItsLocalizerFromAUiFile)
{
  QTemporaryDir dir;
  // The path has to be set before the editor creates its settings, so that its recent files go
  // into the temporary directory and not into the user's own settings.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  TfVxFormLocalEditor::SetSettingsOrganization(QStringLiteral("VorlexLocalizerTest"));
  TvxFormLoader loader;
  std::unique_ptr<QWidget> form(
      loader.LoadForm(QStringLiteral(VX_SOURCE_DIR "/tests/data/design/LocalizedForm.ui")));
  ASSERT_NE(form, nullptr);
  auto* vorlex = form->findChild<TVorlex*>("vorlex");
  ASSERT_NE(vorlex, nullptr);
  EXPECT_EQ(vorlex->LinkPainter(), "MS SQL Style");
  // The form holds a site widget under this object name; the syntax provider itself is the site's
  // component.
  auto* provider = form->findChild<TvxMSSQLSyntaxProviderSite*>("vxMSSQLSyntaxProvider");
  ASSERT_NE(provider, nullptr);
  EXPECT_NE(qobject_cast<TvxMSSQLSyntaxProvider*>(provider->Component()), nullptr);

  TvxRDLocalizerForm* localizer = FormLocalizer(form.get());
  ASSERT_NE(localizer, nullptr);
  EXPECT_EQ(localizer->Form(), form.get());
  EXPECT_EQ(localizer->Properties(), QStringList({"Caption", "Panel1.Label1.Caption"}));
  // Asking a second time must give the same localizer, not another one for the same form.
  EXPECT_EQ(FormLocalizer(form.get()), localizer);

  // Declared after the form and the directory, so the editor is destroyed before both.
  TfVxFormLocalEditor editor(localizer);
  const QTreeWidgetItem* root = editor.ObjectsTree()->topLevelItem(0);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->text(0), "OrdersForm");
  EXPECT_TRUE(editor.FormNode()->FindProp("Caption")->Localized());
  // Items(0) is the first child node, here the panel, and its own first child is the label whose
  // caption the form file marks as localized.
  TvxRDLocalizerNode* panel = editor.FormNode()->Items(0);
  EXPECT_EQ(panel->Name(), "Panel1");
  EXPECT_TRUE(panel->Items(0)->FindProp("Caption")->Localized());
}

TEST(FormLoader, AnUnreadableFileRaises)
{
  TvxFormLoader loader;
  EXPECT_THROW(loader.LoadForm(QStringLiteral("/nonexistent/form.ui")), std::exception);
}

} // namespace
