/*
 * Keeps a list of identifiers that can be filled from text or XML, searched and written back to
 * XML. Searching by text parses it into a temporary identifier and then uses the search by node.
 */
#include "core/ast/TSQLIdentifiersCollection.h"

#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLIdentifiersCollection)

TastTokenIdentifier* TSQLIdentifiersCollection::AddIdentifier(const QString& text)
{
  TastTokenIdentifier* item = Add();
  item->SetTokenStr(text);
  return item;
}

TastTokenIdentifier* TSQLIdentifiersCollection::InsertIdentifier(int index, const QString& text)
{
  TastTokenIdentifier* item = Insert(index);
  item->SetTokenStr(text);
  return item;
}

bool TSQLIdentifiersCollection::ContainsSameId(const TastTokenIdentifier* identifier) const
{
  if (!identifier)
    return false;
  for (int i = 0; i < GetCount(); ++i) {
    const TastTokenIdentifier* item = GetItems(i);
    if (!item)
      continue;
    // The context decides equality when there is one; without it the tokens are compared ignoring
    // case, so abc matches ABC.
    if (Context() ? Context()->IsIdentifiersEqual(item, identifier)
                  : QString::compare(item->Token(), identifier->Token(), Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

bool TSQLIdentifiersCollection::ContainsSameIdStr(const QString& text) const
{
  // Parsing needs the context, so without one the answer is false whatever the items hold.
  if (!Context())
    return false;
  std::unique_ptr<TastTokenIdentifier> id = Context()->ParseIdentifierQuoteIfNeed(text);
  return ContainsSameId(id.get());
}

TvxXmlNode TSQLIdentifiersCollection::GetXMLNode(TvxXmlNode parent, const QString& nodeName,
                                                 const QString& itemName) const
{
  TvxXmlNode element = parent.AppendElement(nodeName);
  for (int i = 0; i < GetCount(); ++i)
    if (const TastTokenIdentifier* item = GetItems(i))
      item->GetXMLNode(element, itemName);
  return element;
}

void TSQLIdentifiersCollection::LoadFromXMLNode(TvxXmlNode element, const QString& itemName)
{
  Clear();
  for (TvxXmlNode child = element.FirstChild(); child; child = child.NextSibling()) {
    if (!child.IsElement() || child.NodeName() != itemName)
      continue;
    TastTokenIdentifier* item = Add();
    try {
      item->LoadFromXMLNode(child);
    } catch (const Exception&) {
      // Add() appended the item, so it is the last: after two good items the count is 3 and index
      // 2 is removed.
      Delete(GetCount() - 1); // a broken item is skipped
    }
  }
}

} // namespace vx
