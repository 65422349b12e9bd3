// The list of qualified names and the list of field names.

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"

#include <algorithm>

namespace vx {

namespace {

// Element name of a single part inside a stored name. GetXMLNode and LoadFromXMLNode both pass it
// on, so changing it makes lists already stored read back without their parts.
const QString kPartElement = QStringLiteral("item");

} // namespace

// The context is only borrowed, never freed here. An owning list must hold each name just once,
// since Clear frees entry by entry.
TSQLQualifiedNamesList::TSQLQualifiedNamesList(TvxBaseSQLContext* context, bool ownsObjects)
    : FContext(context), FOwnsObjects(ownsObjects)
{
}

TSQLQualifiedNamesList::~TSQLQualifiedNamesList()
{
  Clear();
}

void TSQLQualifiedNamesList::Free(TSQLQualifiedName* name) const
{
  // The one place that looks at ownership; a list that does not own its names merely forgets the
  // pointer.
  if (FOwnsObjects)
    DisposeAstNode(name);
}

TSQLQualifiedName* TSQLQualifiedNamesList::GetItems(int index) const
{
  if (index < 0 || size_t(index) >= FItems.size())
    throw EListError::IndexError(index);
  return FItems[size_t(index)];
}

void TSQLQualifiedNamesList::SetItems(int index, TSQLQualifiedName* name)
{
  // GetItems does the range check, so a bad index raises before anything changes.
  TSQLQualifiedName* old = GetItems(index);
  FItems[size_t(index)] = name;
  // Storing the same pointer again must not free the name that has just been put back.
  if (old != name)
    Free(old);
}

int TSQLQualifiedNamesList::IndexOf(const TSQLQualifiedName* name) const
{
  const auto it = std::find(FItems.begin(), FItems.end(), name);
  return it == FItems.end() ? -1 : int(it - FItems.begin());
}

int TSQLQualifiedNamesList::Add(TSQLQualifiedName* name)
{
  FItems.push_back(name);
  return int(FItems.size()) - 1;
}

int TSQLQualifiedNamesList::Add(const QString& text)
{
  // Without a context there is no parser, which ends in the same error as unreadable text.
  std::unique_ptr<TSQLDatabaseObject> name = FContext ? FContext->ParseObjectNameQuoteIfNeed(text) : nullptr;
  if (!name)
    throw EVorlexError(LocalizedMessage(vxRDBadObjectName));
  return Add(std::unique_ptr<TSQLQualifiedName>(std::move(name)));
}

void TSQLQualifiedNamesList::Insert(int index, TSQLQualifiedName* name)
{
  // An index equal to the count is allowed and appends: with 3 names, 0 to 3 are valid.
  if (index < 0 || size_t(index) > FItems.size())
    throw EListError::IndexError(index);
  FItems.insert(FItems.begin() + index, name);
}

void TSQLQualifiedNamesList::Delete(int index)
{
  TSQLQualifiedName* name = GetItems(index);
  // The entry leaves the list before its name is freed, so the list never holds a dangling
  // pointer.
  FItems.erase(FItems.begin() + index);
  Free(name);
}

int TSQLQualifiedNamesList::Remove(TSQLQualifiedName* name)
{
  const int index = IndexOf(name);
  if (index >= 0)
    Delete(index);
  return index;
}

int TSQLQualifiedNamesList::Extract(const TSQLQualifiedName* name)
{
  const int index = IndexOf(name);
  // Unlike Remove, this skips Free, so the caller becomes responsible for the name even if the
  // list owned it.
  if (index >= 0)
    FItems.erase(FItems.begin() + index);
  return index;
}

void TSQLQualifiedNamesList::Clear()
{
  std::vector<TSQLQualifiedName*> items;
  // The list is already empty while the names are being freed, so nothing can reach a freed name
  // through it.
  items.swap(FItems);
  for (TSQLQualifiedName* name : items)
    Free(name);
}

int TSQLQualifiedNamesList::AddIdentifier(const QString& text, bool caseSensitive)
{
  auto name = NewNode<TSQLQualifiedName>(FContext);
  name->AddName(text, caseSensitive);
  return Add(std::move(name));
}

int TSQLQualifiedNamesList::AddBuiltin(const QString& text)
{
  auto name = NewNode<TSQLQualifiedName>(FContext);
  name->AddName(NewNode<TastTokenBuiltin>(FContext, text));
  return Add(std::move(name));
}

void TSQLQualifiedNamesList::Assign(const TSQLQualifiedNamesList& list)
{
  if (&list == this)
    return;
  // Copied first, so a failure leaves the list as it was.
  std::vector<std::unique_ptr<TSQLQualifiedName>> copies;
  copies.reserve(list.FItems.size());
  // Null entries are kept as nulls, so the indexes match those of the source list.
  for (const TSQLQualifiedName* name : list.FItems)
    copies.push_back(name ? name->Clone(FContext) : nullptr);
  Clear();
  for (auto& copy : copies)
    Add(std::move(copy));
}

int TSQLQualifiedNamesList::FindByName(const TSQLQualifiedName* name) const
{
  // The context compares by its own rules; the search below is the fallback without one and
  // ignores case.
  if (FContext)
    return FContext->IndexOfQualifiedName(FItems, name);
  for (size_t i = 0; i < FItems.size(); ++i)
    if (iSimpleCompareQualifiedNames(FItems[i], name) == 0)
      return int(i);
  return -1;
}

int TSQLQualifiedNamesList::FindByName(const QString& text) const
{
  std::unique_ptr<TSQLQualifiedName> name =
      FContext ? FContext->ParseQualifiedNameQuoteIfNeed(text) : nullptr;
  // Text that does not read is simply not found, whereas Add raises an error for it.
  if (!name)
    return -1;
  return FindByName(name.get());
}

void TSQLQualifiedNamesList::SortByNames()
{
  std::stable_sort(FItems.begin(), FItems.end(), [](const TSQLQualifiedName* a, const TSQLQualifiedName* b) {
    // Only a result below zero counts as less, so equal names report false both ways, as the sort
    // requires, and keep their order.
    return CompareSQLQualifiedNames(a, b) < 0;
  });
}

TvxXmlNode TSQLQualifiedNamesList::GetXMLNode(TvxXmlNode parent, const QString& nodeName,
                                              const QString& itemName) const
{
  TvxXmlNode element = parent.AppendElement(nodeName);
  // Null entries are not stored, so later names can have a lower index after loading.
  for (const TSQLQualifiedName* name : FItems)
    if (name)
      name->GetXMLNode(element, itemName, kPartElement);
  return element;
}

void TSQLQualifiedNamesList::LoadFromXMLNode(TvxXmlNode element, const QString& itemName)
{
  // Cleared before reading, so an element without matching children leaves the list empty.
  Clear();
  for (TvxXmlNode child = element.FirstChild(); child; child = child.NextSibling()) {
    if (!child.IsElement() || child.NodeName() != itemName)
      continue;
    auto name = NewNode<TSQLQualifiedName>(FContext);
    try {
      // Reached for instance when a link is nested too deep; the half-read name is freed by its
      // unique_ptr and the loop goes on.
      name->LoadFromXMLNode(child, kPartElement);
    } catch (const Exception&) {
      continue; // a broken name is skipped
    }
    Add(std::move(name));
  }
}

QString TSQLQualifiedNamesList::GetXML(const QString& nodeName, const QString& itemName) const
{
  TvxXmlDocument document;
  // The document node itself is the parent, which makes the new element the root.
  GetXMLNode(document.AsNode(), nodeName, itemName);
  return document.Xml();
}

void TSQLQualifiedNamesList::SetXML(const QString& itemName, const QString& text)
{
  TvxXmlDocument document;
  document.LoadXML(text); // EXmlParseError "Error parsing XML: ..." before anything changes
  // A document without a root element leaves the list unchanged.
  if (TvxXmlNode root = document.DocumentElement())
    LoadFromXMLNode(root, itemName);
}

// ---- TvxFieldsList -----------------------------------------------------------------

int TvxFieldsList::AddField(const QString& text, bool caseSensitive)
{
  return AddIdentifier(text, caseSensitive);
}

int TvxFieldsList::AddFieldId(const TastTokenIdentifier* identifier)
{
  auto name = NewNode<TSQLQualifiedName>(Context());
  // A null identifier still adds an entry, a name without parts, which FindFieldByName never
  // matches.
  if (identifier)
    name->AddName(CloneNode(identifier, Context()));
  return Add(std::move(name));
}

int TvxFieldsList::FindFieldByName(const QString& text) const
{
  // Both sides are upper-cased, so id finds ID; the wanted text is converted once, outside the
  // loop.
  const QString wanted = text.toUpper();
  for (int i = 0; i < Count(); ++i) {
    const TSQLQualifiedName* name = GetItems(i);
    if (!name || name->GetCount() != 1)
      continue;
    // Gives null for a part that is no identifier, such as one from AddBuiltin, and that name is
    // passed over.
    const auto* id = dynamic_cast<const TastTokenIdentifier*>(name->GetItems(0));
    if (id && id->Token().toUpper() == wanted)
      return i;
  }
  return -1;
}

} // namespace vx
