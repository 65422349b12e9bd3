#pragma once

#include "core/base/VxException.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <pugixml.hpp>

#include <memory>

namespace vx {

// Misuse of the document model: an invalid element name, an invalid XPath
// expression, removing a node from the wrong parent, a file that cannot be opened.
class EXmlError : public Exception {
 public:
  using Exception::Exception;
};

// Text or a file that is not well-formed XML. The message is "Error parsing XML: "
// followed by the parser's reason and the position.
class EXmlParseError : public EXmlError {
 public:
  EXmlParseError(const QString& reason, qint64 line, qint64 column);

  const QString& Reason() const { return FReason; }
  // 1-based; 0 when the error has no position.
  qint64 Line() const { return FLine; }
  qint64 Column() const { return FColumn; }

 private:
  QString FReason;
  qint64 FLine;
  qint64 FColumn;
};

// A handle to a node of a TvxXmlDocument (element, text, comment, ...), with Qt
// strings in and out. Handles compare by identity. A handle stays valid while its
// node is part of the document; removing a node invalidates handles to it and to
// everything below it.
class TvxXmlNode {
 public:
  TvxXmlNode() = default;
  explicit TvxXmlNode(pugi::xml_node node) : FNode(node) {}

  bool IsNull() const { return !FNode; }
  explicit operator bool() const { return bool(FNode); }
  pugi::xml_node Native() const { return FNode; }
  bool operator==(const TvxXmlNode& other) const { return FNode == other.FNode; }

  bool IsElement() const { return FNode.type() == pugi::node_element; }
  // A text or CDATA node.
  bool IsText() const;
  bool IsComment() const { return FNode.type() == pugi::node_comment; }
  bool IsDocument() const { return FNode.type() == pugi::node_document; }

  // The element's or processing instruction's name; "#text", "#cdata-section",
  // "#comment" or "#document" for the other kinds.
  QString NodeName() const;
  // The text of a text, CDATA, comment or processing-instruction node; null (a
  // null-typed QVariant) for elements and documents.
  QVariant NodeValue() const;
  // All text below the node, in document order.
  QString Text() const;
  // Replaces the element's children with one text node (none for an empty text);
  // whitespace-only text becomes a CDATA section, so that it survives a reload.
  void SetText(const QString& text);

  bool HasAttribute(const QString& name) const;
  // The attribute's text; empty when it is absent.
  QString Attribute(const QString& name) const;
  // The attribute's text, or null when it is absent.
  QVariant AttributeValue(const QString& name) const;
  void SetAttribute(const QString& name, const QString& value);
  bool RemoveAttribute(const QString& name);

  TvxXmlNode Parent() const { return TvxXmlNode(FNode.parent()); }
  TvxXmlNode FirstChild() const { return TvxXmlNode(FNode.first_child()); }
  TvxXmlNode LastChild() const { return TvxXmlNode(FNode.last_child()); }
  TvxXmlNode NextSibling() const { return TvxXmlNode(FNode.next_sibling()); }
  TvxXmlNode PreviousSibling() const { return TvxXmlNode(FNode.previous_sibling()); }
  // The first child element with the name (other kinds of nodes are skipped), or null.
  TvxXmlNode FirstChildElement(const QString& name) const;
  // The document the node belongs to.
  TvxXmlNode OwnerDocument() const { return TvxXmlNode(FNode.root()); }

  // Appends a new element as the last child; an invalid name raises EXmlError.
  TvxXmlNode AppendElement(const QString& name);
  TvxXmlNode AppendText(const QString& text);
  TvxXmlNode AppendComment(const QString& text);
  // Removes a child of this node with everything below it; EXmlError when the node
  // is not a child of this one.
  void RemoveChild(TvxXmlNode child);

  // The nodes an XPath 1.0 expression selects from this node, in document order.
  // Selected attributes are not nodes of the tree and are left out. An invalid
  // expression, or one that does not give a node set, raises EXmlError.
  QList<TvxXmlNode> SelectNodes(const QString& xpath) const;
  // The first node of SelectNodes, or a null handle.
  TvxXmlNode SelectSingleNode(const QString& xpath) const;

  // The node and everything below it as XML text.
  QString Xml() const;

  // Whether a text is a valid XML element or attribute name.
  static bool IsValidName(const QString& name);

 private:
  pugi::xml_node FNode;
};

// An XML document in memory. Loading failures leave the document as it was.
class TvxXmlDocument {
 public:
  TvxXmlDocument();
  ~TvxXmlDocument();
  TvxXmlDocument(const TvxXmlDocument&) = delete;
  TvxXmlDocument& operator=(const TvxXmlDocument&) = delete;
  // The moved-from document is left empty, not unusable.
  TvxXmlDocument(TvxXmlDocument&& other);
  TvxXmlDocument& operator=(TvxXmlDocument&& other);

  // Parses XML text; EXmlParseError when it is not well-formed or has no element.
  void LoadXML(const QString& xml);
  // Reads a file (UTF-8 or UTF-16 by its byte-order mark or declaration).
  void Load(const QString& fileName);
  // The document as XML text; without indentation unless asked for.
  QString Xml(bool indent = false) const;
  // Writes the document in UTF-8.
  void Save(const QString& fileName, bool indent = false) const;

  // The document node, parent of the document element.
  TvxXmlNode AsNode() const { return TvxXmlNode(*FDocument); }
  // The root element, or a null handle for an empty document.
  TvxXmlNode DocumentElement() const { return TvxXmlNode(FDocument->document_element()); }
  // Creates the root element; EXmlError when the document has one already.
  TvxXmlNode CreateDocumentElement(const QString& name);
  // Appends a processing instruction to the document; the target "xml" gives the
  // XML declaration, whose data is its pseudo-attributes (version="1.0" ...).
  TvxXmlNode AppendProcessingInstruction(const QString& target, const QString& data);
  // Drops every node.
  void Clear();

  pugi::xml_document& Native() { return *FDocument; }
  const pugi::xml_document& Native() const { return *FDocument; }

 private:
  void Parse(const QByteArray& bytes, pugi::xml_encoding encoding);

  std::unique_ptr<pugi::xml_document> FDocument;
};

} // namespace vx
