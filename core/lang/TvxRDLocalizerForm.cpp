/*
 * Saves and translates the listed text properties of an object tree. Both passes share one
 * depth-first walk, which builds dotted paths and asks callbacks whether to go deeper; the form
 * localizer supplies either its saving or its translating callbacks. The path is the key into the
 * property list, the saved defaults and the language entries alike, so both passes have to build
 * it the same way. The hook that receives reading order and character set is shared by all
 * localizers in the process.
 */
#include "core/lang/TvxRDLocalizerForm.h"

#include "core/base/VxException.h"
#include "core/base/VxFormat.h"
#include "core/lang/TvxRDLanguageManager.h"

#include <QMetaObject>
#include <QVariant>

#include <atomic>
#include <unordered_set>

namespace vx {

namespace {

// Null means that no hook is installed. It is atomic so that one thread may set it while another
// localizes.
std::atomic<TvxRDLocalizeControlHook> ControlHook{nullptr};

bool IsLocalizer(const QObject* object)
{
  return qobject_cast<const TvxRDLocalizerBase*>(object) != nullptr;
}

// The classes are tested by name, which lets this code tell widgets apart without including their
// headers.
bool HasTextCaption(const QObject* object)
{
  return object->inherits("QAbstractButton") || object->inherits("QLabel") || object->inherits("QAction");
}

bool HasProperty(const QObject* object, const char* name)
{
  return object->metaObject()->indexOfProperty(name) >= 0;
}

// The flag is set for pointers to any QObject-derived class, not just for QObject* itself.
bool IsObjectProperty(const QMetaProperty& property)
{
  return property.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

// The section name is built from this, so "vx::MainForm" has to become "MainForm": the separator
// is found at 2 and the text is taken from 4.
QString ClassNameWithoutNamespace(const QObject* object)
{
  const QString name = QLatin1String(object->metaObject()->className());
  const qsizetype sep = name.lastIndexOf(QLatin1String("::"));
  return sep < 0 ? name : name.mid(sep + 2);
}

// Keeps references to the callbacks, so it must not outlive them. A new instance is needed for
// each walk, since the set of visited objects is not cleared.
class Traversal {
 public:
  Traversal(const TvxRDLocalizeObjectCallBack& objectCallBack,
            const TvxRDLocalizePropertyCallBack& propertyCallBack)
      : FObjectCallBack(objectCallBack), FPropertyCallBack(propertyCallBack)
  {
  }

  bool Walk(QObject* object, const QString& path, bool named)
  {
    // Stops cycles through object-valued properties. An object reachable in two ways keeps the
    // path by which it was reached first.
    if (!FVisited.insert(object).second)
      return false;
    const bool result = FObjectCallBack ? FObjectCallBack(object, path) : true;
    if (!result)
      return false;
    // An empty root name adds no leading dot, so the form's own title is "Caption" and not
    // ".Caption".
    const QString prefix = path.isEmpty() ? QString() : path + u'.';
    if (named)
      WalkProperties(object, prefix);
    // Children are read afresh: a callback may have changed them.
    const QObjectList children = object->children();
    // The list is a copy, so children added or removed by a callback do not disturb the iteration
    // itself.
    for (QObject* child : children) {
      if (IsLocalizer(child))
        continue;
      const QString childName = child->objectName();
      // Passing the path on unchanged makes an unnamed level invisible: bOk inside an unnamed
      // child of pButtons is still pButtons.bOk.
      if (childName.isEmpty())
        Walk(child, path, false);
      else
        Walk(child, prefix + childName, true);
    }
    return result;
  }

 private:
  void WalkProperties(QObject* object, const QString& prefix)
  {
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
      const QMetaProperty property = meta->property(i);
      // Renaming an object would break every path below it.
      if (!property.isReadable() || qstrcmp(property.name(), "objectName") == 0)
        continue;
      // With the prefix "pButtons.bOk." a button's text property becomes "pButtons.bOk.Caption".
      const QString path = prefix + LocalizablePropertyName(object, property);
      if (FPropertyCallBack && !FPropertyCallBack(object, property, path))
        continue;
      if (!IsObjectProperty(property))
        continue;
      // Objects with a parent are reached through the parent's children instead.
      QObject* value = property.read(object).value<QObject*>();
      // The property name supplies the path here, so the object counts as named even when its
      // objectName is empty.
      if (value && !value->parent() && !IsLocalizer(value))
        Walk(value, path, true);
    }
  }

  const TvxRDLocalizeObjectCallBack& FObjectCallBack;
  const TvxRDLocalizePropertyCallBack& FPropertyCallBack;
  std::unordered_set<const QObject*> FVisited;
};

// Runs in the constructor's initializer list, so a null owner raises before the base class is
// constructed.
QObject* CheckedForm(QObject* owner)
{
  if (!owner)
    throw EConvertError(QStringLiteral("Invalid class typecast"));
  return owner;
}

} // namespace

QString LocalizablePropertyName(const QObject* object, const QMetaProperty& property)
{
  const QLatin1String name(property.name());
  if (name == QLatin1String("toolTip"))
    return QStringLiteral("Hint");
  if (name == QLatin1String("placeholderText"))
    return QStringLiteral("TextHint");
  if (name == QLatin1String("text"))
    return HasTextCaption(object) ? QStringLiteral("Caption") : QStringLiteral("Text");
  if (name == QLatin1String("title") && !HasTextCaption(object))
    return QStringLiteral("Caption");
  // An object with a title property already uses Caption for it. Its windowTitle keeps the Qt
  // name, as otherwise two properties would share one path.
  if (name == QLatin1String("windowTitle") && !HasTextCaption(object) && !HasProperty(object, "title") &&
      (!object->parent() || object->inherits("QDialog") || object->inherits("QMainWindow") ||
       object->inherits("QDockWidget")))
    return QStringLiteral("Caption");
  return name;
}

void TraverseLocalazibleEntities(QObject* root, const QString& rootName,
                                 const TvxRDLocalizeObjectCallBack& objectCallBack,
                                 const TvxRDLocalizePropertyCallBack& propertyCallBack)
{
  // A form localizer passes null here once its form has been destroyed, and the walk then does
  // nothing.
  if (!root || IsLocalizer(root))
    return;
  Traversal(objectCallBack, propertyCallBack).Walk(root, rootName, true);
}

void SetLocalizeControlHook(TvxRDLocalizeControlHook hook)
{
  ControlHook = hook;
}

TvxRDLocalizeControlHook LocalizeControlHook()
{
  return ControlHook.load();
}

// --- TvxRDLocalizerForm ---

TvxRDLocalizerForm::TvxRDLocalizerForm(QObject* owner, TvxRDLanguageManager* manager)
    : TvxRDLocalizerBase(CheckedForm(owner), manager), FForm(owner)
{
}

// Only the property list is copied; the form and the manager stay as they were. A null source
// raises too, reported as "nil".
void TvxRDLocalizerForm::Assign(const QObject* source)
{
  if (const auto* other = qobject_cast<const TvxRDLocalizerForm*>(source)) {
    SetProperties(other->Properties());
    return;
  }
  const QString sourceName = source ? ClassNameWithoutNamespace(source) : QStringLiteral("nil");
  throw EConvertError(Format("Cannot assign a %s to a %s", {sourceName, ClassName()}));
}

QString TvxRDLocalizerForm::GetSectionName() const
{
  return FForm ? ClassNameWithoutNamespace(FForm) : QString();
}

bool TvxRDLocalizerForm::IsListed(const QString& path) const
{
  return FProperties.contains(path, Qt::CaseInsensitive);
}

bool TvxRDLocalizerForm::LocalizeObject(QObject* object, const QString&)
{
  // The hook is loaded once, so the pointer tested is the pointer called even if another thread
  // replaces it meanwhile.
  if (const TvxRDLocalizeControlHook hook = LocalizeControlHook()) {
    const TvxRDLanguageSourceBase* language = CurrentLanguage();
    hook(object, language ? language->BiDiMode() : TvxBiDiMode::bdLeftToRight,
         language ? language->CharSet() : DEFAULT_CHARSET);
  }
  return true;
}

// The result tells the walk whether to enter an object-valued property, so it is true only for a
// non-null object, listed or not. Text properties are handled here and return false, as there is
// nothing below them.
bool TvxRDLocalizerForm::LocalizeProperty(QObject* object, const QMetaProperty& property, const QString& name)
{
  if (IsObjectProperty(property))
    return property.read(object).value<QObject*>() != nullptr;
  if (!IsListed(name) || !property.isWritable())
    return false;
  // A property listed after the defaults were saved falls back to its present value.
  const QVariant current = property.read(object);
  switch (property.metaType().id()) {
  case QMetaType::QStringList: {
    // A null pointer selects the present value, while a saved list that is empty is still used as
    // the default.
    const QStringList* saved = GetStringsDefValue(name);
    const QStringList defaults = saved ? *saved : current.toStringList();
    QStringList result;
    ReadStrings(name, result, &defaults);
    property.write(object, result);
    break;
  }
  case QMetaType::QString:
  case QMetaType::QChar: {
    const QString def = IsWStrHaveDefValue(name) ? GetWStrDefValue(name) : current.toString();
    const QString text = ReadWideString(name, def);
    // A QChar property takes only the first character, so "Yes" sets "Y". An empty text has no
    // first character and leaves the property alone.
    if (property.metaType().id() == QMetaType::QString)
      property.write(object, text);
    else if (!text.isEmpty())
      property.write(object, text.front());
    break;
  }
  case QMetaType::QByteArray: {
    const QByteArray def = IsStrHaveDefValue(name) ? GetStrDefValue(name) : current.toByteArray();
    property.write(object, ReadString(name, def));
    break;
  }
  default:
    break;
  }
  return false;
}

// Stores defaults under the same paths and by the same type groups that LocalizeProperty uses to
// look them up. Object-valued properties return true even when unlisted, because listed entries
// may lie below them.
bool TvxRDLocalizerForm::SaveDefsProperty(QObject* object, const QMetaProperty& property, const QString& name)
{
  const bool listed = IsListed(name);
  if (listed) {
    const QVariant value = property.read(object);
    switch (property.metaType().id()) {
    case QMetaType::QStringList:
      SetStringsDefValue(name, value.toStringList());
      break;
    // Both types are kept as wide strings, matching the shared branch in LocalizeProperty.
    case QMetaType::QString:
    case QMetaType::QChar:
      SetWStrDefValue(name, value.toString());
      break;
    case QMetaType::QByteArray:
      SetStrDefValue(name, value.toByteArray());
      break;
    default:
      break;
    }
  }
  return listed || IsObjectProperty(property);
}

void TvxRDLocalizerForm::SaveDefaultsInternal()
{
  TraverseLocalazibleEntities(
      FForm, QString(), nullptr,
      [this](QObject* o, const QMetaProperty& p, const QString& n) { return SaveDefsProperty(o, p, n); });
}

void TvxRDLocalizerForm::LocalizeInternal()
{
  // The object callback runs before the properties of the same object, so the hook is called
  // before its texts are written.
  TraverseLocalazibleEntities(
      FForm, QString(), [this](QObject* o, const QString& n) { return LocalizeObject(o, n); },
      [this](QObject* o, const QMetaProperty& p, const QString& n) { return LocalizeProperty(o, p, n); });
}

} // namespace vx
