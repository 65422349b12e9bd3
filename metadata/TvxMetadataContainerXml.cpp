// The container's XML form: root "metadata" with the defaults, the custom
// aggregate names and one element per object.
#include "metadata/TvxMetadataContainer.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/lang/VxMessages.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataXml.h"

#include <algorithm>
#include <cstring>

namespace vx {

namespace {

// The writer and the reader share these names; changing one makes documents saved earlier lose
// that part on reading, or be refused if it is the root name.
const QString kRootName = QStringLiteral("metadata");
const QString kDefaultDatabase = QStringLiteral("default_database");
const QString kDefaultSchemas = QStringLiteral("default_schemas");
const QString kCustomAggregates = QStringLiteral("custom_aggregate_functions");
const QString kCustomAggregateItem = QStringLiteral("custom_aggregate_function");

// A placeholder host; readers only rely on the path.
const QString kSchemaLocation = QStringLiteral("https://vorlex.invalid/schemas/metadata.xsd");

// The parser's complaint in the localized message.
[[noreturn]] void RaiseParseError(const EXmlParseError& error)
{
  EXmlParseError localized = error;
  QString reason = error.Reason().isEmpty() ? LocalizedMessage(vxRDErrorUnknownError) : error.Reason();
  if (error.Line() > 0)
    reason = Format("%s (line %d, column %d)", {reason, error.Line(), error.Column()});
  localized.SetMessage(LocalizedMessage(vxRDErrorBadXML, {reason}));
  throw localized;
}

// Maps an element name to a new, still empty object with the container as parent. The match is
// exact, and other names give null, which ReadRoot skips.
std::unique_ptr<TvxMetadataObject> NewObjectFor(const QString& elementName, TvxMetadataContainer* container)
{
  TvxBaseSQLContext* context = container->SQLContext();
  if (elementName == u"table")
    return std::make_unique<TvxMetadataTable>(container, context);
  if (elementName == u"view")
    return std::make_unique<TvxMetadataView>(container, context);
  if (elementName == u"procedure")
    return std::make_unique<TvxMetadataProcedure>(container, context);
  if (elementName == u"synonym")
    return std::make_unique<TvxMetadataSynonym>(container, context);
  return nullptr;
}

} // namespace

TvxXmlNode TvxMetadataContainer::GetXMLNode(TvxXmlNode parent, const QString& nodeName) const
{
  TvxXmlNode root = TvxMetadataBase::GetXMLNode(parent, nodeName);
  root.SetAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
  root.SetAttribute(QStringLiteral("xsi:noNamespaceSchemaLocation"), kSchemaLocation);
  // Empty lists are left out, and ReadRoot leaves the current value alone when the element is
  // absent.
  if (FDefaultDatabaseName->GetCount() > 0)
    FDefaultDatabaseName->GetXMLNode(root, kDefaultDatabase, metadata_xml::ItemName);
  if (FDefaultSchemaNames->GetCount() > 0)
    FDefaultSchemaNames->GetXMLNode(root, kDefaultSchemas, metadata_xml::ItemName);
  if (FCustomAggregateFunctions->Count() > 0)
    FCustomAggregateFunctions->GetXMLNode(root, kCustomAggregates, kCustomAggregateItem);
  // Objects go out in list order, so reading them back restores that order. Each item name has to
  // be one that NewObjectFor knows, or the object is dropped on reading.
  for (const auto& object : FItems)
    object->GetXMLNode(root, object->GetXMLItemName());
  return root;
}

QString TvxMetadataContainer::GetXML() const
{
  TvxXmlDocument document;
  GetXMLNode(document.AsNode(), kRootName);
  // Written as UTF-16 straight into the result: a large catalogue makes tens of
  // megabytes, and a UTF-8 copy converted afterwards doubles the memory touched.
  struct Writer : pugi::xml_writer {
    // Chunks may end in the middle of a UTF-16 unit. With chunks of 5 and 3 bytes, the first
    // appends two units and keeps its fifth byte; the second joins its first byte to that one and
    // appends one more unit from the remaining two.
    QString Text;
    char Pending = 0; // an odd byte left from the last chunk
    bool HasPending = false;
    void write(const void* data, size_t size) override
    {
      const char* bytes = static_cast<const char*>(data);
      if (HasPending && size > 0) {
        const char unit[2] = {Pending, *bytes++};
        --size;
        HasPending = false;
        Append(unit, 1);
      }
      Append(bytes, qsizetype(size / 2));
      if (size % 2) {
        Pending = bytes[size - 1];
        HasPending = true;
      }
    }
    void Append(const char* bytes, qsizetype units)
    {
      const qsizetype old = Text.size();
      // Grows at least twofold, so many small chunks don't each cause a reallocation: with
      // capacity 1000, 900 units held and 200 arriving, it reserves 2000 rather than 1100.
      if (Text.capacity() < old + units)
        Text.reserve(std::max(old + units, 2 * Text.capacity()));
      Text.resize(old + units);
      std::memcpy(Text.data() + old, bytes, size_t(units) * sizeof(char16_t));
    }
  } writer;
  // encoding_utf16 is pugixml's native byte order, the same as QString's storage, which is what
  // lets Append copy bytes without converting them.
  document.Native().save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf16);
  return writer.Text;
}

void TvxMetadataContainer::SaveToXMLFile(const QString& fileName) const
{
  TvxXmlDocument document;
  // Has to be appended before the root, since XML allows the declaration only at the very start.
  document.AppendProcessingInstruction(QStringLiteral("xml"),
                                       QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""));
  GetXMLNode(document.AsNode(), kRootName);
  document.Save(fileName);
}

// Adds to what the container already holds; nothing is cleared here. The root name is checked
// before the batch update opens.
void TvxMetadataContainer::LoadFromXMLNode(TvxXmlNode root)
{
  if (root.NodeName() != kRootName)
    throw EVorlexError(LocalizedMessage(vxRDErrorBadXMLTagNotFound, {kRootName}));
  InBatchUpdate(*this, [&] { ReadRoot(root); });
}

void TvxMetadataContainer::ReadRoot(TvxXmlNode root)
{
  // These elements are looked up by name, so their position among the objects does not matter.
  if (TvxXmlNode node = root.FirstChildElement(kDefaultDatabase))
    FDefaultDatabaseName->LoadFromXMLNode(node, metadata_xml::ItemName);
  if (TvxXmlNode node = root.FirstChildElement(kDefaultSchemas))
    FDefaultSchemaNames->LoadFromXMLNode(node, metadata_xml::ItemName);
  if (TvxXmlNode node = root.FirstChildElement(kCustomAggregates))
    FCustomAggregateFunctions->LoadFromXMLNode(node, kCustomAggregateItem);
  // Counts every child, including text and the defaults, so the sum is an upper bound: 10 objects
  // held and 5 children reserve 15 slots, and the list need not grow during the loop.
  int childCount = 0;
  for (TvxXmlNode child = root.FirstChild(); child; child = child.NextSibling())
    ++childCount;
  SetCapacity(Count() + childCount);
  for (TvxXmlNode child = root.FirstChild(); child; child = child.NextSibling()) {
    if (!child.IsElement())
      continue;
    std::unique_ptr<TvxMetadataObject> object = NewObjectFor(child.NodeName(), this);
    // The defaults and aggregates elements read above also end here, as do unknown elements.
    if (!object)
      continue;
    // The move below empties the unique_ptr, so the address is kept for reading the content. The
    // object is owned by the container by then, and growth of the list does not move it.
    TvxMetadataObject* raw = object.get();
    Add(std::move(object));
    raw->LoadFromXMLNode(child);
  }
}

// Shared end of the four text and file readers. A document without a root element passes the
// check: it adds nothing, and with clearFirst the container just ends up empty.
void TvxMetadataContainer::AddFromDocument(const TvxXmlDocument& document, bool clearFirst)
{
  TvxXmlNode root = document.DocumentElement();
  if (root && root.NodeName() != kRootName)
    throw EVorlexError(LocalizedMessage(vxRDErrorBadXMLTagNotFound, {kRootName}));
  // Clearing and reading share one batch update, so the replacement is bracketed as a single
  // change.
  InBatchUpdate(*this, [&] {
    if (clearFirst)
      Clear();
    if (root)
      ReadRoot(root);
  });
}

void TvxMetadataContainer::AddFromXML(const QString& text)
{
  TvxXmlDocument document;
  try {
    // Only parse errors are reworded; any other exception passes through unchanged.
    document.LoadXML(text);
  } catch (const EXmlParseError& error) {
    RaiseParseError(error);
  }
  AddFromDocument(document, false);
}

void TvxMetadataContainer::LoadFromXML(const QString& text)
{
  // Parsed and checked before the container is cleared, so bad text loses nothing.
  TvxXmlDocument document;
  try {
    document.LoadXML(text);
  } catch (const EXmlParseError& error) {
    RaiseParseError(error);
  }
  AddFromDocument(document, true);
}

void TvxMetadataContainer::AddFromXMLFile(const QString& fileName)
{
  TvxXmlDocument document;
  try {
    document.Load(fileName);
  } catch (const EXmlParseError& error) {
    RaiseParseError(error);
  }
  AddFromDocument(document, false);
}

void TvxMetadataContainer::LoadFromXMLFile(const QString& fileName)
{
  TvxXmlDocument document;
  try {
    // Parsing finishes before AddFromDocument clears anything, so a malformed file leaves the
    // container as it was.
    document.Load(fileName);
  } catch (const EXmlParseError& error) {
    RaiseParseError(error);
  }
  AddFromDocument(document, true);
}

} // namespace vx
