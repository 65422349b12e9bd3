#pragma once

#include "core/lang/TvxRDLanguageSource.h"
#include "core/lang/TvxRDLocalizer.h"

#include <QMetaProperty>
#include <QPointer>

#include <functional>

namespace vx {

// Callbacks of the walk over localizable entities; `name` is the dotted path.
using TvxRDLocalizeObjectCallBack = std::function<bool(QObject* object, const QString& name)>;
using TvxRDLocalizePropertyCallBack =
    std::function<bool(QObject* object, const QMetaProperty& property, const QString& name)>;

// The name under which a Qt property appears in localization paths. Qt names that
// language files know by other names are mapped:
//   text         -> Caption on buttons, labels and actions; Text elsewhere (line edits, ...)
//   title        -> Caption (group boxes, menus) unless the object has a text caption
//   windowTitle  -> Caption on dialogs, main windows, dock widgets and parentless objects
//                   that have no other caption
//   toolTip      -> Hint
//   placeholderText -> TextHint
// Every other property keeps its Qt name.
QString LocalizablePropertyName(const QObject* object, const QMetaProperty& property);

// Walks an object tree and calls the callbacks with dotted paths (either may be empty;
// an absent callback counts as true). Each object is walked at most once. Walking an
// object at path P: the object callback decides whether its contents are walked; then
// every readable property but objectName goes to the property callback at P.name, and
// when that returns true a QObject-valued property whose object has no parent is walked
// at P.name; then every child object, in order, at P.childName. Unnamed children are
// walked at their parent's path but offer no properties (they have no path of their own).
// Localizers are never walked.
void TraverseLocalazibleEntities(QObject* root, const QString& rootName,
                                 const TvxRDLocalizeObjectCallBack& objectCallBack,
                                 const TvxRDLocalizePropertyCallBack& propertyCallBack);

// Applies the current language's reading order and character set to an object of a
// localized form. The core has no widgets; the widgets library installs the hook.
using TvxRDLocalizeControlHook = void (*)(QObject* object, TvxBiDiMode biDiMode, int charSet);
void SetLocalizeControlHook(TvxRDLocalizeControlHook hook);
TvxRDLocalizeControlHook LocalizeControlHook();

// Translates the listed string and string-list properties of a form (its owner) and of
// everything on it, from the form's section of the current language (the section is the
// form's class name). Properties lists dotted paths such as pButtons.bOk.Caption,
// compared without regard to case. Before the first translation the localizer saves the
// form's own texts (Loaded does both); they are the fallbacks, and switching to no
// language restores them.
class TvxRDLocalizerForm : public TvxRDLocalizerBase {
  Q_OBJECT
  Q_PROPERTY(QString SectionName READ GetSectionName)
  Q_PROPERTY(QStringList Properties READ Properties WRITE SetProperties)
 public:
  // Raises EConvertError when there is no owner.
  explicit TvxRDLocalizerForm(QObject* owner, TvxRDLanguageManager* manager = nullptr);

  QObject* Form() const { return FForm; }
  const QStringList& Properties() const { return FProperties; }
  void SetProperties(const QStringList& properties) { FProperties = properties; }
  // Copies Properties from another form localizer; anything else raises EConvertError.
  void Assign(const QObject* source);

  QString GetSectionName() const override;
  bool IsRequireDefaultsStoring() const override { return true; }

  bool LocalizeObject(QObject* object, const QString& name);
  bool LocalizeProperty(QObject* object, const QMetaProperty& property, const QString& name);
  bool SaveDefsProperty(QObject* object, const QMetaProperty& property, const QString& name);

 protected:
  void SaveDefaultsInternal() override;
  void LocalizeInternal() override;

 private:
  bool IsListed(const QString& path) const;

  QPointer<QObject> FForm;
  QStringList FProperties;
};

} // namespace vx
