#pragma once

#include "core/xml/TvxXmlDocument.h"

#include <QString>
#include <QVariant>

namespace vx {

// The DOM operations that every XML format of the library shares. Names and
// comparisons are exact and case-sensitive. Nodes are created through their
// parent, so no helper needs the document itself.

// A Boolean becomes the integer 1 or 0; anything else is returned as it is.
QVariant TransformNodeValue(const QVariant& value);

// The text that stores a value in an element: numbers in a locale-independent
// form (1.5, never 1,5), Booleans as 1 and 0, dates in ISO 8601, unassigned and
// null as empty text. A value without a text form (a list, ...) raises EConvertError.
QString VariantToXmlText(const QVariant& value);

// Replaces the element's content with the text form of TransformNodeValue(value).
void SetNodeValue(TvxXmlNode element, const QVariant& value);

// A Boolean stored as text: a number (0 false), or true/false in any letter case, as
// files written elsewhere hold it; other text raises EConvertError.
bool XmlTextToBool(const QString& text);

// A new element appended as the parent's last child.
TvxXmlNode CreateNodeParent(TvxXmlNode parent, const QString& name);
// A new element holding a value, appended as the parent's last child. Nothing is
// created when the value has no text form.
TvxXmlNode CreateNodeWithValueParent(TvxXmlNode parent, const QString& name, const QVariant& value);

// The value of the first child node of the first child element with the name, as
// text (null when that node is an element); unassigned when there is no such
// element or it is empty.
QVariant GetValueFromChildNode(TvxXmlNode element, const QString& name);

// The first child node whose node name equals the name, or a null handle.
TvxXmlNode FindChildByName(const QString& name, TvxXmlNode node);
// As FindChildByName, but only an element is returned.
TvxXmlNode FindChildElByName(const QString& name, TvxXmlNode node);
// The first child element with the name whose attribute equals the value by
// variant comparison; an attribute that cannot be compared with the value (text
// against a number) does not match and the search goes on.
TvxXmlNode FindChildByNameAndAttribute(const QString& name, const QString& attributeName,
                                       const QVariant& attributeValue, TvxXmlNode node);

// Prunes the tree below root to what the XPath expression selects from root: the
// selected nodes with everything below them and the chain of their ancestors stay,
// every other element goes. Text and comments directly inside a kept element stay.
// An empty expression changes nothing; an invalid one raises EXmlError first.
void RemoveAllNodesExcept(TvxXmlNode root, const QString& xpath);

// Removes every node the XPath expression selects from root (an empty expression
// changes nothing). Selecting root itself or one of its ancestors raises EXmlError
// and removes nothing.
void RemoveAllNodes(TvxXmlNode root, const QString& xpath);

} // namespace vx
