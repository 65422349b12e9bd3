/*
 * Wraps pugixml so that callers work with Qt strings, small node handles and exceptions. A
 * document owns the tree, and its nodes only point into it, so they must not be used once the tree
 * is replaced by a load, cleared or destroyed. Text crosses the border to pugixml as UTF-8 in both
 * directions. Loading parses into a new tree that takes the old one's place only on success, and a
 * parse error carries its line and column. Saving builds the complete output in memory before it
 * opens the file.
 */
#include "core/xml/TvxXmlDocument.h"

#include "core/base/VxFormat.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringConverter>

#include <algorithm>
#include <string>

namespace vx {

namespace {

// Keeps comments, processing instructions, the declaration and the doctype, so a
// document saves back as it was read; whitespace-only text between elements is dropped.
constexpr unsigned ParseOptions = pugi::parse_full;

// pugixml delivers its output in pieces, so each call has to append to what is there.
struct StringWriter : pugi::xml_writer {
  std::string Data;
  void write(const void* data, size_t size) override { Data.append(static_cast<const char*>(data), size); }
};

QString FromPugi(const pugi::char_t* s)
{
  return QString::fromUtf8(s);
}

bool IsNameStartChar(char32_t c)
{
  // The colon is accepted like a letter, so prefixed names such as "a:b" pass; whether the prefix
  // is declared is not checked.
  return c == U':' || (c >= U'A' && c <= U'Z') || c == U'_' || (c >= U'a' && c <= U'z') ||
         (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
         (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) ||
         (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
         (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameChar(char32_t c)
{
  return IsNameStartChar(c) || c == U'-' || c == U'.' || (c >= U'0' && c <= U'9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

void CheckName(const QString& name)
{
  // pugixml stores names without checking them, and a bad one would show up only when the saved
  // document is read again. Methods that take a name from the caller therefore call this before
  // they change the tree.
  if (!TvxXmlNode::IsValidName(name))
    throw EXmlError(Format("Invalid XML name \"%s\"", {name}));
}

// Line and column (1-based, in characters) of a byte offset into UTF-8 text.
std::pair<qint64, qint64> PositionOf(const QByteArray& utf8, qint64 offset)
{
  qint64 line = 1;
  qint64 column = 1;
  // The offset is limited to the length of the data, so the loop cannot read past its end.
  const qint64 end = std::min<qint64>(offset, utf8.size());
  for (qint64 i = 0; i < end; ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b == '\n') {
      ++line;
      column = 1;
    } else if ((b & 0xC0) != 0x80) {
      ++column;
    }
  }
  return {line, column};
}

} // namespace

// A line of 0 or less means that the position is unknown and leaves it out of the message. The
// bare reason stays available separately in FReason.
EXmlParseError::EXmlParseError(const QString& reason, qint64 line, qint64 column)
    : EXmlError(Format("Error parsing XML: %s",
                       {line > 0 ? Format("%s (line %d, column %d)", {reason, line, column}) : reason})),
      FReason(reason), FLine(line), FColumn(column)
{
}

// ---- TvxXmlNode ----------------------------------------------------------

bool TvxXmlNode::IsText() const
{
  return FNode.type() == pugi::node_pcdata || FNode.type() == pugi::node_cdata;
}

QString TvxXmlNode::NodeName() const
{
  switch (FNode.type()) {
  case pugi::node_element:
  case pugi::node_pi:
  case pugi::node_declaration:
    return FromPugi(FNode.name());
  case pugi::node_pcdata:
    return QStringLiteral("#text");
  case pugi::node_cdata:
    return QStringLiteral("#cdata-section");
  case pugi::node_comment:
    return QStringLiteral("#comment");
  case pugi::node_document:
    return QStringLiteral("#document");
  // A doctype and an empty node have no name here and give an empty text.
  default:
    return QString();
  }
}

QVariant TvxXmlNode::NodeValue() const
{
  switch (FNode.type()) {
  case pugi::node_pcdata:
  case pugi::node_cdata:
  case pugi::node_comment:
  case pugi::node_pi:
    return QVariant(FromPugi(FNode.value()));
  // Elements, among others, have no value of their own and give null, which differs from the empty
  // text of an empty comment.
  default:
    return QVariant::fromValue(nullptr);
  }
}

QString TvxXmlNode::Text() const
{
  if (IsText())
    return FromPugi(FNode.value());
  // Iterative walk: documents may be deep.
  QByteArray text;
  // The walk goes down to a first child, then to the next sibling, and otherwise climbs until a
  // parent has one. Comments and processing instructions add nothing: <a>x<b>y</b>z</a> gives
  // "xyz".
  pugi::xml_node n = FNode.first_child();
  while (n) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
      text += n.value();
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    // Stopping at FNode keeps the walk inside this subtree; climbing further would collect the
    // text of the node's own siblings.
    while (n && n != FNode && !n.next_sibling())
      n = n.parent();
    if (!n || n == FNode)
      break;
    n = n.next_sibling();
  }
  return QString::fromUtf8(text);
}

void TvxXmlNode::SetText(const QString& text)
{
  if (FNode.type() == pugi::node_element || FNode.type() == pugi::node_document) {
    // All children go, elements and comments included, and node handles to them become unusable.
    // Attributes stay.
    while (pugi::xml_node child = FNode.first_child())
      FNode.remove_child(child);
    if (text.isEmpty())
      return;
    // The parser drops whitespace-only text; a CDATA section of it is read back.
    const bool blank = std::all_of(text.begin(), text.end(), [](QChar c) {
      return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
    });
    FNode.append_child(blank ? pugi::node_cdata : pugi::node_pcdata).set_value(text.toUtf8().constData());
  } else {
    // Text, CDATA, comments and processing instructions hold their text directly, so only the
    // value is replaced.
    FNode.set_value(text.toUtf8().constData());
  }
}

TvxXmlNode TvxXmlNode::FirstChildElement(const QString& name) const
{
  const QByteArray n = name.toUtf8();
  for (pugi::xml_node child = FNode.first_child(); child; child = child.next_sibling()) {
    // Names are compared exactly, with letter case and any prefix, and only direct children are
    // considered.
    if (child.type() == pugi::node_element && n == child.name())
      return TvxXmlNode(child);
  }
  return TvxXmlNode();
}

bool TvxXmlNode::HasAttribute(const QString& name) const
{
  return bool(FNode.attribute(name.toUtf8().constData()));
}

QString TvxXmlNode::Attribute(const QString& name) const
{
  // A missing attribute gives an empty text, just like one that is empty; AttributeValue or
  // HasAttribute tells them apart.
  return FromPugi(FNode.attribute(name.toUtf8().constData()).value());
}

QVariant TvxXmlNode::AttributeValue(const QString& name) const
{
  const pugi::xml_attribute a = FNode.attribute(name.toUtf8().constData());
  return a ? QVariant(FromPugi(a.value())) : QVariant::fromValue(nullptr);
}

void TvxXmlNode::SetAttribute(const QString& name, const QString& value)
{
  if (!IsElement())
    throw EXmlError(QStringLiteral("Only elements have attributes"));
  CheckName(name);
  const QByteArray n = name.toUtf8();
  // An existing attribute is changed in place, which keeps its position and avoids a duplicate,
  // since XML forbids two attributes of one name in an element.
  pugi::xml_attribute a = FNode.attribute(n.constData());
  if (!a)
    a = FNode.append_attribute(n.constData());
  a.set_value(value.toUtf8().constData());
}

bool TvxXmlNode::RemoveAttribute(const QString& name)
{
  // False means that there was no such attribute.
  return FNode.remove_attribute(name.toUtf8().constData());
}

TvxXmlNode TvxXmlNode::AppendElement(const QString& name)
{
  // Checked before the child is added, so a bad name does not leave a nameless element in the
  // tree.
  CheckName(name);
  pugi::xml_node child = FNode.append_child(pugi::node_element);
  // pugixml returns an empty node when the parent cannot have children, as with text, a comment or
  // an empty handle.
  if (!child)
    throw EXmlError(Format("Cannot add an element to a node of type %s", {NodeName()}));
  child.set_name(name.toUtf8().constData());
  return TvxXmlNode(child);
}

TvxXmlNode TvxXmlNode::AppendText(const QString& text)
{
  // The text is added behind the existing children, whereas SetText replaces them.
  pugi::xml_node child = FNode.append_child(pugi::node_pcdata);
  if (!child)
    throw EXmlError(Format("Cannot add text to a node of type %s", {NodeName()}));
  child.set_value(text.toUtf8().constData());
  return TvxXmlNode(child);
}

TvxXmlNode TvxXmlNode::AppendComment(const QString& text)
{
  pugi::xml_node child = FNode.append_child(pugi::node_comment);
  if (!child)
    throw EXmlError(Format("Cannot add a comment to a node of type %s", {NodeName()}));
  child.set_value(text.toUtf8().constData());
  return TvxXmlNode(child);
}

void TvxXmlNode::RemoveChild(TvxXmlNode child)
{
  // Only a direct child is accepted; a deeper descendant, an empty handle or a node from elsewhere
  // raises instead of being ignored.
  if (!child || !FNode || child.FNode.parent() != FNode)
    throw EXmlError(QStringLiteral("The node to remove is not a child of this node"));
  FNode.remove_child(child.FNode);
}

QList<TvxXmlNode> TvxXmlNode::SelectNodes(const QString& xpath) const
{
  QList<TvxXmlNode> result;
  // An empty node gives an empty list before the expression is even compiled, so an invalid
  // expression does not raise in this case.
  if (!FNode)
    return result;
  const QByteArray expression = xpath.toUtf8();
  try {
    const pugi::xpath_query query(expression.constData());
    // Expressions such as count(item) yield a number and are refused here.
    if (query.return_type() != pugi::xpath_type_node_set)
      throw EXmlError(Format("XPath expression \"%s\" does not select nodes", {xpath}));
    pugi::xpath_node_set nodes = query.evaluate_node_set(FNode);
    // pugixml does not promise an order for the evaluated set; sorting gives document order, on
    // which SelectSingleNode relies for its first match.
    nodes.sort();
    result.reserve(static_cast<qsizetype>(nodes.size()));
    for (const pugi::xpath_node& n : nodes) {
      // Attribute matches have no node and are skipped, so //@id gives an empty list.
      if (n.node())
        result.append(TvxXmlNode(n.node()));
    }
  } catch (const pugi::xpath_exception& e) {
    throw EXmlError(
        Format("Invalid XPath expression \"%s\": %s", {xpath, QString::fromUtf8(e.result().description())}));
  }
  return result;
}

TvxXmlNode TvxXmlNode::SelectSingleNode(const QString& xpath) const
{
  // The whole expression is evaluated even though one node is wanted, and its errors are those of
  // SelectNodes.
  const QList<TvxXmlNode> nodes = SelectNodes(xpath);
  return nodes.isEmpty() ? TvxXmlNode() : nodes.first();
}

QString TvxXmlNode::Xml() const
{
  StringWriter writer;
  FNode.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
  return QString::fromStdString(writer.Data);
}

bool TvxXmlNode::IsValidName(const QString& name)
{
  if (name.isEmpty())
    return false;
  bool first = true;
  for (qsizetype i = 0; i < name.size(); ++i) {
    char32_t c = name[i].unicode();
    // A surrogate pair is judged as one character, while half a pair makes the name invalid.
    if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(name[i], name[i + 1]);
      ++i;
    } else if (name[i].isSurrogate()) {
      return false;
    }
    // The first character follows the stricter rule: "a1" is valid, "1a" is not.
    if (first ? !IsNameStartChar(c) : !IsNameChar(c))
      return false;
    first = false;
  }
  return true;
}

// ---- TvxXmlDocument ------------------------------------------------------

TvxXmlDocument::TvxXmlDocument() : FDocument(std::make_unique<pugi::xml_document>())
{
}

TvxXmlDocument::~TvxXmlDocument() = default;

TvxXmlDocument::TvxXmlDocument(TvxXmlDocument&& other) : TvxXmlDocument()
{
  // The delegated constructor has already made an empty tree, and the swap hands it to the source.
  // Both objects thus keep a non-null FDocument, which the other methods use without checking.
  std::swap(FDocument, other.FDocument);
}

TvxXmlDocument& TvxXmlDocument::operator=(TvxXmlDocument&& other)
{
  if (this != &other) {
    // Allocated before anything is moved, so a failed allocation changes neither document.
    // Afterwards the source holds the empty tree.
    auto fresh = std::make_unique<pugi::xml_document>();
    FDocument = std::move(other.FDocument);
    other.FDocument = std::move(fresh);
  }
  return *this;
}

void TvxXmlDocument::Parse(const QByteArray& bytes, pugi::xml_encoding encoding)
{
  // Parsed into a fresh document, so a failure leaves this one untouched.
  auto parsed = std::make_unique<pugi::xml_document>();
  const pugi::xml_parse_result result =
      parsed->load_buffer(bytes.constData(), bytes.size(), ParseOptions, encoding);
  if (!result) {
    // pugixml reports a byte offset, which is turned into a position that a user can find.
    const auto [line, column] = PositionOf(bytes, result.offset);
    throw EXmlParseError(QString::fromUtf8(result.description()), line, column);
  }
  // The previous tree is destroyed here, and node handles into it with it.
  FDocument = std::move(parsed);
}

void TvxXmlDocument::LoadXML(const QString& xml)
{
  // The encoding is stated explicitly because the text has just been converted to UTF-8, whatever
  // its declaration may name.
  Parse(xml.toUtf8(), pugi::encoding_utf8);
}

void TvxXmlDocument::Load(const QString& fileName)
{
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EXmlError(Format("Cannot open file %s: %s", {fileName, file.errorString()}));
  const QByteArray bytes = file.readAll();
  // UTF-16 and UTF-32 are decoded here, so that error positions refer to characters.
  const auto encoding = QStringConverter::encodingForData(bytes, u'<');
  // Detection works from a byte order mark or from the shape of the first "<". UTF-8 and
  // undetected data go to pugixml as raw bytes, and it picks the encoding itself.
  if (encoding && *encoding != QStringConverter::Utf8) {
    QStringDecoder decoder(*encoding);
    LoadXML(decoder(bytes));
  } else {
    Parse(bytes, pugi::encoding_auto);
  }
}

QString TvxXmlDocument::Xml(bool indent) const
{
  StringWriter writer;
  // The flag only stops pugixml from adding a declaration of its own; one that is present in the
  // tree is still written. The two-space indent has no effect in raw format.
  FDocument->save(writer, "  ",
                  pugi::format_no_declaration | (indent ? pugi::format_indent : pugi::format_raw),
                  pugi::encoding_utf8);
  return QString::fromStdString(writer.Data);
}

void TvxXmlDocument::Save(const QString& fileName, bool indent) const
{
  StringWriter writer;
  FDocument->save(writer, "  ",
                  pugi::format_no_declaration | (indent ? pugi::format_indent : pugi::format_raw),
                  pugi::encoding_utf8);
  // QSaveFile writes to a temporary file and replaces the target on commit, which is reached only
  // after a complete write. A failure therefore leaves the existing file as it was.
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(writer.Data.data(), static_cast<qint64>(writer.Data.size())) != qint64(writer.Data.size()) ||
      !file.commit())
    throw EXmlError(Format("Cannot write file %s: %s", {fileName, file.errorString()}));
}

TvxXmlNode TvxXmlDocument::CreateDocumentElement(const QString& name)
{
  // pugixml itself would accept a second root element, which is not well-formed XML.
  if (FDocument->document_element())
    throw EXmlError(QStringLiteral("The document has a root element already"));
  return AsNode().AppendElement(name);
}

TvxXmlNode TvxXmlDocument::AppendProcessingInstruction(const QString& target, const QString& data)
{
  // The declaration is a node type of its own with attributes instead of text, and it must come
  // first in the document, so it is prepended.
  if (target == u"xml") {
    if (FDocument->first_child().type() == pugi::node_declaration)
      throw EXmlError(QStringLiteral("The document has an XML declaration already"));
    static const QRegularExpression pseudoAttribute(
        QStringLiteral(R"(([A-Za-z_:][\w.:-]*)\s*=\s*(["'])(.*?)\2)"));
    pugi::xml_node declaration = FDocument->prepend_child(pugi::node_declaration);
    declaration.set_name("xml");
    // version="1.0" encoding='UTF-8' gives two attributes. The closing quote must be the same kind
    // as the opening one, and text that does not fit the pattern is skipped.
    for (auto it = pseudoAttribute.globalMatch(data); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      declaration.append_attribute(m.captured(1).toUtf8().constData())
          .set_value(m.captured(3).toUtf8().constData());
    }
    return TvxXmlNode(declaration);
  }
  CheckName(target);
  // Appended at the end of the document, so an instruction meant to stand before the root element
  // must be added before CreateDocumentElement is called.
  pugi::xml_node pi = FDocument->append_child(pugi::node_pi);
  pi.set_name(target.toUtf8().constData());
  pi.set_value(data.toUtf8().constData());
  return TvxXmlNode(pi);
}

void TvxXmlDocument::Clear()
{
  // Empties the tree in place; node handles taken from it earlier must not be used any more.
  FDocument->reset();
}

} // namespace vx
