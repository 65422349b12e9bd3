/*
 * Converts between variants and XML text, and finds, creates and prunes nodes for code that stores
 * data in a tree. Values pass through VariantToXmlText on their way into an element, which fixes
 * one text form per type. The lookups examine direct children and give a null handle when none
 * matches. The two pruning functions evaluate an XPath expression in full before they remove
 * anything, since removal invalidates handles to the removed nodes.
 */
#include "core/xml/VxXmlHelpers.h"

#include "core/base/VxException.h"
#include "core/base/VxFormat.h"
#include "core/utils/VxHelpers.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <unordered_set>

namespace vx {

bool XmlTextToBool(const QString& text)
{
  const QString t = text.trimmed();
  if (t.compare(u"true", Qt::CaseInsensitive) == 0)
    return true;
  if (t.compare(u"false", Qt::CaseInsensitive) == 0)
    return false;
  // Any other number counts by whether it is zero: "0.0" is false and "0.5" is true. Empty text is
  // not a number and raises.
  bool ok = false;
  const double number = t.toDouble(&ok);
  if (!ok)
    throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
  return number != 0;
}

namespace {

using NodeSet = std::unordered_set<pugi::xml_node_struct*>;

bool IsAncestorOrSelf(pugi::xml_node candidate, pugi::xml_node node)
{
  // The walk starts at the node itself and ends at the null parent above the document node.
  for (pugi::xml_node n = node; n; n = n.parent()) {
    if (n == candidate)
      return true;
  }
  return false;
}

} // namespace

QVariant TransformNodeValue(const QVariant& value)
{
  // Booleans become 1 or 0 here, so that they are not stored as the words "true" and "false".
  if (value.typeId() == QMetaType::Bool)
    return QVariant(value.toBool() ? 1 : 0);
  return value;
}

QString VariantToXmlText(const QVariant& value)
{
  const QVariant v = TransformNodeValue(value);
  // Must come before the type switch: unassigned and null values share the empty text and cannot
  // be told apart after a reload.
  if (IsUnassigned(v) || IsNull(v))
    return QString();
  switch (v.typeId()) {
  case QMetaType::QString:
    return v.toString();
  case QMetaType::QByteArray:
    return QString::fromUtf8(v.toByteArray());
  case QMetaType::Double:
  case QMetaType::Float:
    // Uses the fewest digits that still read back as the same double, with a point as separator in
    // any locale.
    return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
  case QMetaType::ULongLong:
  case QMetaType::ULong:
  case QMetaType::UInt:
  case QMetaType::UShort:
  case QMetaType::UChar:
    return QString::number(v.toULongLong());
  case QMetaType::Int:
  case QMetaType::LongLong:
  case QMetaType::Long:
  case QMetaType::Short:
  case QMetaType::Char:
  case QMetaType::SChar:
    return QString::number(v.toLongLong());
  case QMetaType::QDate:
    return v.toDate().toString(Qt::ISODate);
  case QMetaType::QTime:
    return v.toTime().toString(Qt::ISODateWithMs);
  case QMetaType::QDateTime:
    return v.toDateTime().toString(Qt::ISODateWithMs);
  default:
    break;
  }
  // Enumerations have type ids of their own and miss the switch. They are caught before the
  // general string conversion, which may give the key's name instead of its number.
  if (v.metaType().flags() & QMetaType::IsEnumeration)
    return QString::number(v.toLongLong());
  if (IsArrayVariant(v) || !v.canConvert<QString>())
    throw EConvertError(
        Format("Cannot store a value of type %s as XML text", {QString::fromLatin1(v.typeName())}));
  return v.toString();
}

void SetNodeValue(TvxXmlNode element, const QVariant& value)
{
  element.SetText(VariantToXmlText(value));
}

TvxXmlNode CreateNodeParent(TvxXmlNode parent, const QString& name)
{
  // Appends even when a child with that name exists; callers that want to reuse one must look for
  // it first.
  return parent.AppendElement(name);
}

TvxXmlNode CreateNodeWithValueParent(TvxXmlNode parent, const QString& name, const QVariant& value)
{
  // Converted before the element is created, so an unsupported type raises without leaving an
  // empty element behind.
  const QString text = VariantToXmlText(value);
  TvxXmlNode element = parent.AppendElement(name);
  element.SetText(text);
  return element;
}

QVariant GetValueFromChildNode(TvxXmlNode element, const QString& name)
{
  const TvxXmlNode child = element.FirstChildElement(name);
  // Just the first child node supplies the value; a missing element and an empty one both give an
  // unassigned variant.
  if (!child || !child.FirstChild())
    return QVariant();
  return child.FirstChild().NodeValue();
}

TvxXmlNode FindChildByName(const QString& name, TvxXmlNode node)
{
  for (TvxXmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
    // Compares node names of every kind, so "#text" finds a text node.
    if (child.NodeName() == name)
      return child;
  }
  return TvxXmlNode();
}

TvxXmlNode FindChildElByName(const QString& name, TvxXmlNode node)
{
  const TvxXmlNode child = FindChildByName(name, node);
  // A match that is not an element, such as a text node found by "#text", becomes a null handle.
  return child.IsElement() ? child : TvxXmlNode();
}

TvxXmlNode FindChildByNameAndAttribute(const QString& name, const QString& attributeName,
                                       const QVariant& attributeValue, TvxXmlNode node)
{
  for (TvxXmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
    if (!child.IsElement() || child.NodeName() != name)
      continue;
    // The try block sits inside the loop, so one value that cannot be compared does not end the
    // search among later siblings.
    try {
      if (VariantEquals(child.AttributeValue(attributeName), attributeValue))
        return child;
    } catch (const Exception&) {
      // A value that cannot be compared is simply not the one looked for.
    }
  }
  return TvxXmlNode();
}

void RemoveAllNodesExcept(TvxXmlNode root, const QString& xpath)
{
  if (xpath.isEmpty() || !root)
    return;
  // An invalid expression raises here, with the tree still whole. An expression that selects
  // nothing is valid and leads to the removal of all child elements of root.
  const QList<TvxXmlNode> selected = root.SelectNodes(xpath);

  // Whatever lies below a selected node stays as a whole, so only the selected
  // nodes and their ancestors need to be known.
  NodeSet keep;
  NodeSet ancestors;
  for (const TvxXmlNode& n : selected) {
    // root itself, or a node above it, keeps the whole tree.
    if (IsAncestorOrSelf(n.Native(), root.Native()))
      return;
    keep.insert(n.Native().internal_object());
    // Climbing stops at the first ancestor already recorded, because everything above it was
    // recorded along with it.
    for (pugi::xml_node a = n.Native().parent(); a && ancestors.insert(a.internal_object()).second;
         a = a.parent()) {
    }
  }

  // Depth first without recursion; children are visited from the last to the first.
  std::vector<pugi::xml_node> pending{root.Native()};
  while (!pending.empty()) {
    pugi::xml_node element = pending.back();
    pending.pop_back();
    for (pugi::xml_node child = element.last_child(); child;) {
      // Taken before a possible removal, after which the child's sibling links can no longer be
      // used.
      const pugi::xml_node previous = child.previous_sibling();
      // Text, comments and other non-elements stay wherever their parent stays. If root holds a
      // (with x and y) and b, the expression "a/x" keeps x, descends into a to remove y, and
      // removes b.
      if (child.type() == pugi::node_element) {
        if (ancestors.count(child.internal_object()) && !keep.count(child.internal_object()))
          pending.push_back(child);
        else if (!keep.count(child.internal_object()))
          element.remove_child(child);
      }
      child = previous;
    }
  }
}

void RemoveAllNodes(TvxXmlNode root, const QString& xpath)
{
  if (xpath.isEmpty() || !root)
    return;
  const QList<TvxXmlNode> selected = root.SelectNodes(xpath);
  // The whole selection is checked before the first removal, so raising leaves the tree unchanged.
  for (const TvxXmlNode& n : selected) {
    if (IsAncestorOrSelf(n.Native(), root.Native()))
      throw EXmlError(Format("XPath expression \"%s\" selects the element it starts from", {xpath}));
  }
  // In document order a node's descendants come after it, so removing from the
  // last to the first never touches a node that is already gone.
  for (qsizetype i = selected.size() - 1; i >= 0; --i) {
    const pugi::xml_node n = selected[i].Native();
    pugi::xml_node parent = n.parent();
    parent.remove_child(n);
  }
}

} // namespace vx
