/*
 * Builds forms from .ui files at run time, creating the library's widgets directly instead of
 * through the Designer plugin. LoadForm opens the file and calls load, which calls back into
 * createWidget for the widgets it meets; class names not known here go on to QUiLoader.
 * FormLocalizer then supplies the localizer for a finished form, reusing one the form already has
 * where possible.
 */
#include "design/tool/TvxFormLoader.h"

#include "core/base/VxException.h"
#include "core/base/VxFormat.h"
#include "core/lang/TvxRDLocalizerForm.h"
#include "core/lang/VxResources.h"
#include "design/widgets/TvxComponentSite.h"
#include "design/widgets/TvxComponentSites.h"
#include "designer/frame/TVorlex.h"

#include <QFile>

namespace vx {

namespace {

// Widgets with an invokable (QWidget* parent) constructor, by class name.
const QMetaObject* SiteClass(const QString& className)
{
  // The connectivity provider sites are absent, as they belong to the plugin; their names fall
  // through to QUiLoader.
  static const QMetaObject* const classes[] = {
      &TvxRDLocalizerSite::staticMetaObject,
      &TvxEventMetadataProviderSite::staticMetaObject,
      &TvxUniversalSyntaxProviderSite::staticMetaObject,
      &TvxAutoSyntaxProviderSite::staticMetaObject,
      &TvxSQL92SyntaxProviderSite::staticMetaObject,
      &TvxSQL2003SyntaxProviderSite::staticMetaObject,
      &TvxSQL89SyntaxProviderSite::staticMetaObject,
      &TvxMSSQLSyntaxProviderSite::staticMetaObject,
      &TvxMSSQLCESyntaxProviderSite::staticMetaObject,
      &TvxMYSQLSyntaxProviderSite::staticMetaObject,
      &TvxPGSQLSyntaxProviderSite::staticMetaObject,
      &TvxSQLiteSyntaxProviderSite::staticMetaObject,
      &TvxIBSyntaxProviderSite::staticMetaObject,
      &TvxOracleSyntaxProviderSite::staticMetaObject,
      &TvxFirebirdSyntaxProviderSite::staticMetaObject,
      &TvxInformixSyntaxProviderSite::staticMetaObject,
      &TvxMSAccessSyntaxProviderSite::staticMetaObject,
      &TvxSybaseSyntaxProviderSite::staticMetaObject,
      &TvxDB2SyntaxProviderSite::staticMetaObject,
      &TvxMimerSQLSyntaxProviderSite::staticMetaObject,
      &TvxAdvantageSyntaxProviderSite::staticMetaObject,
      &TvxNetezzaSyntaxProviderSite::staticMetaObject,
      &TvxDaderTransformerSite::staticMetaObject,
      &TvxSQLVavezarPlainTextSite::staticMetaObject,
  };
  // The comparison is exact and includes the namespace: "vx::TvxAutoSyntaxProviderSite" matches,
  // "TvxAutoSyntaxProviderSite" does not.
  for (const QMetaObject* meta : classes)
    if (className == QLatin1String(meta->className()))
      return meta;
  return nullptr;
}

} // namespace

TvxFormLoader::TvxFormLoader(QObject* parent) : QUiLoader(parent)
{
}

QWidget* TvxFormLoader::createWidget(const QString& className, QWidget* parent, const QString& name)
{
  // Stays null if newInstance finds no invokable constructor whose parameter is exactly QWidget*.
  // For that reason a listed site must declare its constructor Q_INVOKABLE.
  QWidget* widget = nullptr;
  if (className == QLatin1String("vx::TVorlex"))
    widget = new TVorlex(parent);
  else if (const QMetaObject* site = SiteClass(className))
    widget = qobject_cast<QWidget*>(site->newInstance(Q_ARG(QWidget*, parent)));
  else
    return QUiLoader::createWidget(className, parent, name);
  // QUiLoader names only the widgets it creates itself. Without this, lookups by object name and
  // the connections in the .ui file would miss the library's widgets.
  if (widget)
    widget->setObjectName(name);
  return widget;
}

QWidget* TvxFormLoader::LoadForm(const QString& fileName, QWidget* parent)
{
  // Both failures, an unreadable file and a form that cannot be built, raise EStreamError, so the
  // result is never null. With a null parent the caller owns the form.
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EStreamError(Format("Cannot open file \"%s\". %s", {fileName, file.errorString()}));
  QWidget* form = load(&file, parent);
  if (!form)
    throw EStreamError(Format("Cannot build the form of \"%s\". %s", {fileName, errorString()}));
  return form;
}

TvxRDLocalizerForm* FormLocalizer(QWidget* form)
{
  // A site is searched for at any depth and takes precedence. A bare localizer counts only as a
  // direct child of the form, so one that belongs to a nested object is not picked up. If neither
  // exists, a new localizer is created for the form.
  if (auto* site = form->findChild<TvxRDLocalizerSite*>())
    return site->Localizer(form);
  if (auto* localizer = form->findChild<TvxRDLocalizerForm*>(QString(), Qt::FindDirectChildrenOnly))
    return localizer;
  return new TvxRDLocalizerForm(form);
}

} // namespace vx
