/*
 * Mirrors a tree of live QObjects as nodes and properties, and moves their texts between the
 * objects, the localizer and its language sources. Building a node reads its properties and then
 * creates its children, which do the same, so constructing the root builds the whole tree. Dotted
 * localization names are put together on demand by walking up the parents. When a property's
 * localized flag changes, the root collects the names of all localized properties, hands the list
 * to the localizer and then calls OnUpdated. Later calls of UpdateChildren match nodes to objects
 * by address and reuse the nodes they find.
 */
#include "design/widgets/TvxRDLocalizerNode.h"

#include "core/base/VxException.h"
#include "core/lang/TvxRDLocalizerForm.h"

#include <QWidget>

#include <exception>

namespace vx {

namespace {

// Null is allowed and counts as no localizer, as qobject_cast passes it through.
bool IsLocalizer(const QObject* object)
{
  return qobject_cast<const TvxRDLocalizerBase*>(object) != nullptr;
}

// Matches the whole name, not a part of it, and backtracks only at a star. For "Button1" and
// "b*1", the b matches B without regard to case, then the rest "1" is tried on "utton1", "tton1"
// and so on until "1" fits.
bool MatchesFrom(QStringView name, QStringView mask)
{
  while (!mask.isEmpty()) {
    const QChar m = mask.front();
    if (m == u'*') {
      mask = mask.mid(1);
      // The bound includes name.size(), so the empty remainder is tried too and a star can stand
      // for no characters.
      for (qsizetype i = 0; i <= name.size(); ++i)
        if (MatchesFrom(name.mid(i), mask))
          return true;
      return false;
    }
    if (name.isEmpty())
      return false;
    if (m != u'?' && m.toCaseFolded() != name.front().toCaseFolded())
      return false;
    name = name.mid(1);
    mask = mask.mid(1);
  }
  // The mask is used up here, so leftover characters in the name mean no match; an empty mask fits
  // only an empty name.
  return name.isEmpty();
}

} // namespace

QString ErrorText(const std::exception& error)
{
  if (const auto* own = dynamic_cast<const Exception*>(&error))
    return own->Message();
  return QString::fromUtf8(error.what());
}

bool MatchesMask(const QString& name, const QString& mask)
{
  return MatchesFrom(name, mask);
}

// --- TvxRDLocalizerProperty ---

TvxRDLocalizerProperty::TvxRDLocalizerProperty(TvxRDLocalizerForm* localizer, TvxRDLocalizerNode* parent,
                                               const QMetaProperty& property)
    : FLocalizer(localizer), FParent(parent), FPropInfo(property),
      FName(LocalizablePropertyName(parent->LocObject(), property))
{
  // The localizer's list is read only here. From then on the flag in the tree is the state, and
  // the list is rewritten from it. The lookup needs the full path, so the parent must already have
  // its name and its own parent.
  FLocalized = localizer->Properties().contains(LocalizationName(), Qt::CaseInsensitive);
}

// A property Caption of Button1 inside Panel1 becomes "Panel1.Button1.Caption"; on the root it is
// just "Caption", because the root's path is empty.
QString TvxRDLocalizerProperty::LocalizationName() const
{
  const QString node = FParent->LocalizationName();
  return node.isEmpty() ? FName : node + u'.' + FName;
}

TvxRDPropKind TvxRDLocalizerProperty::Kind() const
{
  const QMetaType type = FPropInfo.metaType();
  switch (type.id()) {
  case QMetaType::QByteArray:
    return TvxRDPropKind::pkAnsiChar;
  case QMetaType::QString:
  case QMetaType::QChar:
    return TvxRDPropKind::pkUnicodeChar;
  case QMetaType::QStringList:
    return TvxRDPropKind::pkStrings;
  default:
    // This flag covers pointers to any QObject subclass, which have type ids of their own and
    // cannot be listed as cases.
    return type.flags().testFlag(QMetaType::PointerToQObject) ? TvxRDPropKind::pkObject
                                                              : TvxRDPropKind::pkOther;
  }
}

bool TvxRDLocalizerProperty::IsCharKind() const
{
  const TvxRDPropKind kind = Kind();
  return kind == TvxRDPropKind::pkAnsiChar || kind == TvxRDPropKind::pkUnicodeChar;
}

void TvxRDLocalizerProperty::SetLocalized(bool value)
{
  if (FLocalized == value)
    return;
  FLocalized = value;
  // The rebuild has to start at the root: it replaces the whole list, so starting at a lower node
  // would drop the names of every other branch.
  TvxRDLocalizerNode* root = FParent;
  while (root->Parent())
    root = root->Parent();
  root->UpdateLocalizedPropsList();
  FParent->Updated();
}

bool TvxRDLocalizerProperty::FilterProperty(int showType, const QString& propMask) const
{
  bool shown = true;
  if (showType == 0)
    shown = FLocalized || IsCharKind() || Kind() == TvxRDPropKind::pkStrings;
  else if (showType == 1)
    shown = FLocalized;
  return shown && MatchesMask(FName, propMask);
}

QVariant TvxRDLocalizerProperty::Value() const
{
  QObject* object = FParent->LocObject();
  // The node does not keep its object alive. Once the object is gone the result is an invalid
  // QVariant, which the callers turn into empty text.
  return object ? FPropInfo.read(object) : QVariant();
}

QString TvxRDLocalizerProperty::CurrentValueText() const
{
  const QVariant value = Value();
  switch (Kind()) {
  case TvxRDPropKind::pkAnsiChar:
    return QString::fromLocal8Bit(value.toByteArray());
  case TvxRDPropKind::pkUnicodeChar:
    return value.toString();
  case TvxRDPropKind::pkStrings:
    // The value is an object in the grid's terms: its class is shown, not its lines.
    return QStringLiteral("QStringList");
  case TvxRDPropKind::pkObject: {
    const QObject* object = value.value<QObject*>();
    return object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("nil");
  }
  case TvxRDPropKind::pkOther:
    break;
  }
  return {};
}

QString TvxRDLocalizerProperty::LanguageText(const TvxRDLanguageSourceBase* language) const
{
  // 8-bit texts are read through the wide reader too: it decodes them with the language's
  // code page, which the grid needs to show them.
  if (IsCharKind())
    return TvxRDLocalizerBase::ReadWideStringFromLanguage(language, FLocalizer->GetSectionName(),
                                                          LocalizationName(), QString());
  // These kinds show the same text for every language, as the language source is not asked.
  if (Kind() == TvxRDPropKind::pkStrings || Kind() == TvxRDPropKind::pkObject)
    return CurrentValueText();
  return {};
}

void TvxRDLocalizerProperty::SaveTranslation(TvxRDLanguageSourceBase* language, const QString& text) const
{
  if (IsCharKind())
    FLocalizer->WriteWideStringToLanguage(language, LocalizationName(), text);
}

bool TvxRDLocalizerProperty::WriteDefaultLanguageValues(TvxRDLanguageSourceBase* language) const
{
  const QString name = LocalizationName();
  if (FLocalized) {
    const QVariant value = Value();
    switch (Kind()) {
    case TvxRDPropKind::pkAnsiChar:
      FLocalizer->WriteStringToLanguage(language, name, value.toByteArray());
      return true;
    case TvxRDPropKind::pkUnicodeChar:
      FLocalizer->WriteWideStringToLanguage(language, name, value.toString());
      return true;
    case TvxRDPropKind::pkStrings:
      FLocalizer->WriteStringsToLanguage(language, name, value.toStringList());
      return true;
    case TvxRDPropKind::pkObject:
    case TvxRDPropKind::pkOther:
      break;
    }
  }
  // Reached by properties that are not localized and also by localized ones of the last two kinds,
  // whose break only leaves the switch.
  FLocalizer->ClearStringInLanguage(language, name);
  return false;
}

void TvxRDLocalizerProperty::WriteLocalizedPropsList(QStringList& list) const
{
  if (FLocalized)
    list.append(LocalizationName());
}

// --- TvxRDLocalizerNode ---

TvxRDLocalizerNode::TvxRDLocalizerNode(TvxRDLocalizerForm* localizer, TvxRDLocalizerNode* parent,
                                       QObject* object, const QString& name, TvxRDLocalizerNodeType nodeType)
    : FLocalizer(localizer), FParent(parent), FLocObject(object), FName(name), FNodeType(nodeType)
{
  Q_ASSERT(object);
  // The name, parent and object are set by the initializers above, which both calls rely on:
  // properties look up their full path, and children chain to this node.
  LoadProps();
  UpdateChildren();
  // Children that come only from object properties leave the node collapsed at first.
  FExpanded = HasChildComponents();
}

// Frees the properties and the whole subtree of nodes; the mirrored objects are not owned and
// stay.
TvxRDLocalizerNode::~TvxRDLocalizerNode() = default;

TvxRDLocalizerNode* TvxRDLocalizerNode::Root()
{
  TvxRDLocalizerNode* node = this;
  while (node->FParent)
    node = node->FParent;
  return node;
}

QString TvxRDLocalizerNode::LocalizationName() const
{
  // The root adds nothing to the path, even though it has a name.
  if (!FParent)
    return {};
  const QString parent = FParent->LocalizationName();
  return parent.isEmpty() ? FName : parent + u'.' + FName;
}

void TvxRDLocalizerNode::LoadProps()
{
  // Inherited properties are included in the count, while dynamic ones set by name at run time are
  // not part of the meta-object.
  const QMetaObject* meta = FLocObject->metaObject();
  for (int i = 0; i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    // Renaming an object would break every localization name below it.
    if (!property.isReadable() || qstrcmp(property.name(), "objectName") == 0)
      continue;
    FProps.push_back(std::make_unique<TvxRDLocalizerProperty>(FLocalizer, this, property));
  }
}

TvxRDLocalizerProperty* TvxRDLocalizerNode::FindProp(const QString& name) const
{
  // The comparison is case-sensitive, unlike the lookup in the localizer's list.
  for (const auto& prop : FProps)
    if (prop->Name() == name)
      return prop.get();
  return nullptr;
}

int TvxRDLocalizerNode::FindChildByObject(const QObject* object) const
{
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i]->LocObject() == object)
      return int(i);
  return -1;
}

TvxRDLocalizerNode* TvxRDLocalizerNode::FindChild(const QObject* object) const
{
  const int index = FindChildByObject(object);
  return index < 0 ? nullptr : Items(index);
}

TvxRDLocalizerNode* TvxRDLocalizerNode::InsertChild(int index, QObject* object, const QString& name,
                                                    TvxRDLocalizerNodeType type)
{
  // The constructor fills the new node's own subtree before the node joins FItems. The returned
  // pointer stays valid when siblings are moved, since the vector holds only owning pointers.
  auto node = std::make_unique<TvxRDLocalizerNode>(FLocalizer, this, object, name, type);
  return FItems.insert(FItems.begin() + index, std::move(node))->get();
}

TvxRDLocalizerNode* TvxRDLocalizerNode::AddChild(QObject* object, const QString& name,
                                                 TvxRDLocalizerNodeType type)
{
  return InsertChild(Count(), object, name, type);
}

// The new index counts after the removal: with A, B, C, moving 2 to 0 gives C, A, B, and moving 0
// to 2 gives B, C, A.
void TvxRDLocalizerNode::MoveChild(int oldIndex, int newIndex)
{
  auto node = std::move(FItems[size_t(oldIndex)]);
  FItems.erase(FItems.begin() + oldIndex);
  FItems.insert(FItems.begin() + newIndex, std::move(node));
}

void TvxRDLocalizerNode::DeleteChildByIndex(int index)
{
  FItems.erase(FItems.begin() + index);
}

// Items before position are already in their final place. A known object keeps its node, and with
// it the expanded and selected state; an unknown one gets a new node.
void TvxRDLocalizerNode::Place(int& position, QObject* object, const QString& name,
                               TvxRDLocalizerNodeType type)
{
  const int index = FindChildByObject(object);
  if (index < 0) {
    InsertChild(position, object, name, type);
  } else {
    if (index > position)
      MoveChild(index, position);
    TvxRDLocalizerNode* node = Items(position);
    // The object may have been renamed since the last update. Paths are built from this name on
    // demand, so everything below follows.
    node->FName = name;
    node->UpdateChildren();
  }
  ++position;
}

// Objects without a name have no localization path of their own: what they hold stands
// under this node, as the localizer walks it.
void TvxRDLocalizerNode::PlaceChildrenOf(int& position, QObject* object)
{
  for (QObject* child : object->children()) {
    if (IsLocalizer(child))
      continue;
    if (child->objectName().isEmpty()) {
      // The shared position keeps the order: the grandchildren take the places their unnamed
      // parent would have had.
      PlaceChildrenOf(position, child);
      continue;
    }
    const auto type =
        child->isWidgetType() ? TvxRDLocalizerNodeType::ntControl : TvxRDLocalizerNodeType::ntComponent;
    Place(position, child, child->objectName(), type);
  }
}

void TvxRDLocalizerNode::UpdateChildren()
{
  if (!FLocObject)
    return;
  try {
    int position = 0;
    // Objects referred to by properties and owned by nobody else are part of this object.
    const QMetaObject* meta = FLocObject->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
      const QMetaProperty property = meta->property(i);
      if (!property.isReadable() || !property.metaType().flags().testFlag(QMetaType::PointerToQObject))
        continue;
      QObject* value = property.read(FLocObject).value<QObject*>();
      // An object with a parent is left to the walk over its owner's children, so it is not listed
      // here a second time.
      if (!value || IsLocalizer(value) || value->parent())
        continue;
      Place(position, value, LocalizablePropertyName(FLocObject, property),
            TvxRDLocalizerNodeType::ntProperty);
    }
    PlaceChildrenOf(position, FLocObject);
    // Whatever was not placed has been pushed to the end. The node of a destroyed object holds
    // null, matches no live object and is removed here with its subtree.
    while (Count() > position)
      DeleteChildByIndex(Count() - 1);
  } catch (const std::exception& error) {
    TvxRDLocalizerNode* root = Root();
    // While the root itself is being constructed no handler is set yet, hence the check. An error
    // raised inside a child's update is caught there, so its siblings are still updated.
    if (root->OnError)
      root->OnError(QStringLiteral("Error:") + ErrorText(error));
  }
}

bool TvxRDLocalizerNode::HasChildComponents() const
{
  for (const auto& item : FItems) {
    const TvxRDLocalizerNodeType type = item->NodeType();
    if (type == TvxRDLocalizerNodeType::ntForm || type == TvxRDLocalizerNodeType::ntControl ||
        type == TvxRDLocalizerNodeType::ntComponent)
      return true;
  }
  return false;
}

bool TvxRDLocalizerNode::FilterObject(int showType, const QString& objMask, const QString& propMask) const
{
  if (!MatchesMask(FName, objMask))
    return false;
  for (const auto& prop : FProps)
    if (prop->FilterProperty(showType, propMask))
      return true;
  // One matching child is enough, so a node whose own properties all fail can still be shown as
  // the way to it.
  for (const auto& item : FItems)
    if (item->FilterObject(showType, objMask, propMask))
      return true;
  return false;
}

void TvxRDLocalizerNode::WriteLocalizedPropsList(QStringList& list) const
{
  for (const auto& prop : FProps)
    prop->WriteLocalizedPropsList(list);
  for (const auto& item : FItems)
    item->WriteLocalizedPropsList(list);
}

void TvxRDLocalizerNode::UpdateLocalizedPropsList()
{
  QStringList list;
  WriteLocalizedPropsList(list);
  FLocalizer->SetProperties(list);
}

bool TvxRDLocalizerNode::WriteDefaultLanguageValues(TvxRDLanguageSourceBase* language) const
{
  bool written = false;
  // The call stands before the || so that it runs for every property; the other way round, the
  // first written value would end the writing.
  for (const auto& prop : FProps)
    written = prop->WriteDefaultLanguageValues(language) || written;
  for (const auto& item : FItems)
    written = item->WriteDefaultLanguageValues(language) || written;
  return written;
}

void TvxRDLocalizerNode::Updated()
{
  TvxRDLocalizerNode* root = Root();
  if (root->OnUpdated)
    root->OnUpdated();
}

} // namespace vx
