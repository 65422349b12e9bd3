// vorlex-localizer FORM.ui [LANGUAGE.lng...]: opens the localizer editor on the form that
// FORM.ui builds, with the given language files loaded (each named after its file).
#include "core/lang/TvxRDLanguageManager.h"
#include "core/lang/TvxRDLocalizerForm.h"
#include "design/tool/TvxFormLoader.h"
#include "design/widgets/TfVxFormLocalEditor.h"
#include "design/widgets/TvxRDLocalizerNode.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "model/VxInitialize.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
  // Usage errors are told before a display is needed.
  if (argc < 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: vorlex-localizer FORM.ui [LANGUAGE.lng...]\n");
    return 2;
  }
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments().mid(1);
  vx::initialize();
  vx::RegisterDesignerForms();
  try {
    vx::TvxFormLoader loader;
    std::unique_ptr<QWidget> form(loader.LoadForm(args.first()));
    vx::TvxRDLanguageManager* manager = vx::vxRDLanguageManager();
    for (const QString& file : args.mid(1))
      manager->AddLanguageFromFile(QFileInfo(file).completeBaseName(), file);
    vx::TvxRDLocalizerForm* localizer = vx::FormLocalizer(form.get());
    localizer->SetDesigning(true);
    vx::TfVxFormLocalEditor editor(localizer);
    editor.setWindowTitle(QStringLiteral("Localizer - ") + QFileInfo(args.first()).fileName());
    editor.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vorlex-localizer: %s\n", qPrintable(vx::ErrorText(error)));
    return 1;
  }
}
