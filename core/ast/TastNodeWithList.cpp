/*
 * Keeps the child nodes a list owns and gives the ways to add, find, render, copy and proxy them.
 * Both list node classes hold their items in a TastOwnedNodes, which takes each node over from a
 * unique_ptr and stores it as a raw pointer, inside the object while there is room for one and in
 * a block of node memory beyond that. The token and spacing helpers all end in its Add or Insert,
 * while a collection creates its items from its item class, which must be set first. Slots may be
 * null, so code that uses an item tests it first.
 */
#include "core/ast/TastNodeWithList.h"

#include "core/ast/TastNodeMemory.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"
#include "core/context/TvxBaseSQLContext.h"

#include <algorithm>
#include <cstring>

namespace vx {

VX_AST_CLASS_IMPL(TastNodeWithList)
VX_AST_CLASS_IMPL(TastTokenList)
VX_AST_CLASS_IMPL(TastIdentifiersList)
VX_AST_CLASS_IMPL(TastNodeWithCollection)

// ---- TastOwnedNodes ----------------------------------------------------------------

void TastOwnedNodes::CheckIndex(int index, int limit) const
{
  // The limit itself is out of range: with a limit of 3, indexes 0 to 2 pass.
  if (index < 0 || index >= limit)
    throw EListError::IndexError(index);
}

void TastOwnedNodes::ThrowIndexError(int index)
{
  throw EListError::IndexError(index);
}

void TastOwnedNodes::Grow(int count)
{
  // The room follows one sequence whatever count asks for: a list with 3 slots that needs 8 goes
  // past 7 and takes 15.
  int capacity = FCapacity > 1 ? FCapacity : 3;
  while (capacity < count)
    capacity = capacity * 2 + 1;
  // The array lives beside the nodes, in their chunks: it costs no heap call and
  // goes back with them.
  auto* items = static_cast<TastNode**>(AllocateNodeMemory(std::size_t(capacity) * sizeof(TastNode*)));
  // FOne and FItems share storage, so the single item must be copied out before FItems is set
  // below. With a capacity of 0 there is nothing to carry over.
  if (FCapacity == 1) {
    items[0] = FOne;
  } else if (FCapacity > 1) {
    std::memcpy(items, FItems, std::size_t(FCount) * sizeof(TastNode*));
    // The block is given back with the size it was taken with, so FCapacity must still hold the
    // old room here.
    FreeNodeMemory(FItems, std::size_t(FCapacity) * sizeof(TastNode*));
  }
  FItems = items;
  FCapacity = capacity;
}

void TastOwnedNodes::Delete(int index)
{
  // The item has left the list and the gap is closed before it is freed, so code run by the
  // freeing sees a consistent list.
  DisposeAstNode(Extract(index).release());
}

std::unique_ptr<TastNode> TastOwnedNodes::Extract(int index)
{
  CheckIndex(index, Count());
  TastNode** items = Items();
  TastNode* node = items[index];
  // Closes the gap: with 5 items and index 1, the 3 pointers in slots 2 to 4 move to slots 1 to 3.
  // The ranges overlap, hence memmove; for the last item nothing moves. The room is kept for later
  // items.
  std::memmove(items + index, items + index + 1, std::size_t(FCount - index - 1) * sizeof(TastNode*));
  --FCount;
  return std::unique_ptr<TastNode>(node);
}

void TastOwnedNodes::Replace(int index, std::unique_ptr<TastNode> node)
{
  CheckIndex(index, Count());
  TastNode*& slot = Items()[index];
  TastNode* old = slot;
  // The slot gets its new owner's pointer before the old node is freed, so the list never points
  // at a freed node.
  slot = node.release();
  DisposeAstNode(old);
}

void TastOwnedNodes::Clear()
{
  if (FCapacity == 0)
    return;
  // The list is empty before any item goes: freeing one may look at the list.
  const int count = FCount;
  // Resetting FOne also wipes FItems, which shares its storage, so both forms are saved in locals
  // first. In the inline case items points at the local copy, and owned stays 0 because there is
  // no block to give back.
  TastNode* one = FOne;
  TastNode** items = FCapacity > 1 ? FItems : &one;
  const std::size_t owned = FCapacity > 1 ? std::size_t(FCapacity) * sizeof(TastNode*) : 0;
  FOne = nullptr;
  FCount = 0;
  FCapacity = 0;
  DisposeAstNodes(items, count);
  if (owned)
    FreeNodeMemory(items, owned);
}

// Compares pointers, not contents; a null node finds the first empty slot.
int TastOwnedNodes::IndexOf(const TastNode* node) const
{
  TastNode* const* items = Items();
  for (int i = 0; i < FCount; ++i)
    if (items[i] == node)
      return i;
  return -1;
}

void TastOwnedNodes::SetCount(int count)
{
  if (count < 0)
    throw EListError(QStringLiteral("List count out of bounds (%1)").arg(count));
  // Items go from the end, and the count drops before each one is freed, so the list no longer
  // shows an item that is being destroyed.
  while (FCount > count) {
    TastNode* last = Items()[--FCount];
    DisposeAstNode(last);
  }
  if (count > FCount) {
    Reserve(count);
    // Reserve carries over the present items but does not clear the further slots. Growing from 2
    // to 5 items sets slots 2, 3 and 4 to null here.
    std::fill(Items() + FCount, Items() + count, nullptr);
    FCount = count;
  }
}

void TastOwnedNodes::AppendTo(TastNodeList& list) const
{
  TastNode* const* items = Items();
  for (int i = 0; i < FCount; ++i)
    if (TastNode* node = items[i])
      list.push_back(node);
}

void TastOwnedNodes::AssignClones(const TastOwnedNodes& source, TvxBaseSQLContext* context)
{
  // Clearing first would destroy the very items to be cloned.
  if (&source == this)
    return;
  Clear();
  // Takes the room once: for 5 items that is one array of 7 slots, instead of growing through 1
  // and 3.
  Reserve(source.FCount);
  for (int i = 0; i < source.FCount; ++i) {
    TastNode* item = source.Items()[i];
    Add(item ? CloneNode(item, context) : nullptr);
  }
}

// ---- TastNodeWithList --------------------------------------------------------------

TastNodeWithList::~TastNodeWithList() = default;

int TastNodeWithList::Remove(TastNode* node)
{
  const int index = IndexOf(node);
  if (index >= 0)
    Delete(index);
  return index;
}

std::unique_ptr<TastNode> TastNodeWithList::Extract(TastNode* node)
{
  const int index = IndexOf(node);
  // The caller becomes the owner of the node; null means that the list does not hold it.
  return index >= 0 ? FItems.Extract(index) : nullptr;
}

int TastNodeWithList::AddKeyword(const QString& text, bool addSpace, int spaceLevel)
{
  return AddNew<TastTokenKeyword>(text, addSpace, spaceLevel);
}

int TastNodeWithList::AddSymbol(const QString& text, bool addSpace, int spaceLevel)
{
  return AddNew<TastTokenSymbol>(text, addSpace, spaceLevel);
}

int TastNodeWithList::AddNumber(const QString& text, bool addSpace, int spaceLevel)
{
  return AddNew<TastTokenNumber>(text, addSpace, spaceLevel);
}

int TastNodeWithList::AddString(const QString& text, bool addSpace, int spaceLevel)
{
  return AddNew<TastTokenString>(text, addSpace, spaceLevel);
}

int TastNodeWithList::AddBuiltin(const QString& text, bool addSpace, int spaceLevel)
{
  return AddNew<TastTokenBuiltin>(text, addSpace, spaceLevel);
}

// The result is the index of the node, not of the space: in a list of 3 items with addSpace set,
// the space takes index 3, the node 4, and 4 is returned.
int TastNodeWithList::AddNode(std::unique_ptr<TastNode> node, bool addSpace, int spaceLevel)
{
  if (addSpace)
    AddSpace(spaceLevel);
  return FItems.Add(std::move(node));
}

int TastNodeWithList::AddSpace(int level)
{
  return FItems.Add(NewNode<TastNodeSpace>(Context(), level));
}

int TastNodeWithList::AddNewLine()
{
  return FItems.Add(NewNode<TastNodeNewLine>(Context()));
}

TastNodeWithList& TastNodeWithList::Keyword(const QString& text)
{
  AddKeyword(text);
  return *this;
}

TastNodeWithList& TastNodeWithList::Symbol(const QString& text)
{
  AddSymbol(text);
  return *this;
}

TastNodeWithList& TastNodeWithList::Number(const QString& text)
{
  AddNumber(text);
  return *this;
}

TastNodeWithList& TastNodeWithList::String_(const QString& text)
{
  AddString(text);
  return *this;
}

TastNodeWithList& TastNodeWithList::Builtin(const QString& text)
{
  AddBuiltin(text);
  return *this;
}

TastNodeWithList& TastNodeWithList::Node(std::unique_ptr<TastNode> node)
{
  AddNode(std::move(node));
  return *this;
}

TastNodeWithList& TastNodeWithList::Space(int level)
{
  AddSpace(level);
  return *this;
}

TastNodeWithList& TastNodeWithList::NewLine()
{
  AddNewLine();
  return *this;
}

void TastNodeWithList::InsertKeyword(int index, const QString& text, bool addSpace, int spaceLevel)
{
  InsertNew<TastTokenKeyword>(index, text, addSpace, spaceLevel);
}

void TastNodeWithList::InsertSymbol(int index, const QString& text, bool addSpace, int spaceLevel)
{
  InsertNew<TastTokenSymbol>(index, text, addSpace, spaceLevel);
}

void TastNodeWithList::InsertNumber(int index, const QString& text, bool addSpace, int spaceLevel)
{
  InsertNew<TastTokenNumber>(index, text, addSpace, spaceLevel);
}

void TastNodeWithList::InsertString(int index, const QString& text, bool addSpace, int spaceLevel)
{
  InsertNew<TastTokenString>(index, text, addSpace, spaceLevel);
}

void TastNodeWithList::InsertNode(int index, std::unique_ptr<TastNode> node, bool addSpace, int spaceLevel)
{
  FItems.Insert(index, std::move(node));
  // The space goes in at the same index and pushes the node one further: with index 2 the space
  // ends at 2 and the node at 3.
  if (addSpace)
    InsertSpace(index, spaceLevel);
}

void TastNodeWithList::InsertSpace(int index, int level)
{
  FItems.Insert(index, NewNode<TastNodeSpace>(Context(), level));
}

void TastNodeWithList::InsertNewLine(int index)
{
  FItems.Insert(index, NewNode<TastNodeNewLine>(Context()));
}

void TastNodeWithList::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildList(vavezar, format, nullptr);
}

void TastNodeWithList::BuildList(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format, TastNode* separator)
{
  bool first = true;
  for (int i = 0; i < GetCount(); ++i) {
    TastNode* item = FItems.At(i);
    if (!item)
      continue;
    // The separator waits for the next item that is present, so empty slots leave no doubled or
    // trailing separators: a, null, b gives a, separator, b. The same separator node is rendered
    // each time and is not taken over.
    if (!first && separator)
      separator->BuildSQL(vavezar, format);
    first = false;
    item->BuildSQL(vavezar, format);
  }
}

void TastNodeWithList::BuildSQLList(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format,
                                    TSQLVavezarItemsListFormat* listFormat, TastNode* separator)
{
  bool first = true;
  for (int i = 0; i < GetCount(); ++i) {
    TastNode* item = FItems.At(i);
    if (!item)
      continue;
    // All layout between items is written ahead of the later one, so nothing precedes the first
    // item or follows the last.
    if (!first) {
      if (listFormat->NewLineBeforeComma())
        vavezar->NewLine();
      if (separator)
        separator->BuildSQL(vavezar, format);
      vavezar->NewLineOrSpace(listFormat->NewLineAfterItem(), 1);
    }
    first = false;
    item->BuildSQL(vavezar, format);
  }
}

void TastNodeWithList::GetMyChildren(TastNodeList& list) const
{
  // The caller's list may already hold other nodes; this marks where the children of this node
  // begin.
  const size_t start = list.size();
  TastNode::GetMyChildren(list);
  TastNodeList items;
  FItems.AppendTo(items);
  InsertListChildren(list, start, &TastNodeWithList::StaticClass(), items);
}

void TastNodeWithList::Assign(const TPersistent* source)
{
  TastNode::Assign(source);
  // The clones belong to the context of this node, not to that of the source.
  if (auto* other = AssignSourceAs<TastNodeWithList>(this, source))
    FItems.AssignClones(other->FItems, Context());
}

// Replaces the sub-select items of a list by the proxies the factory makes.
static void MoveItemsInProxy(TastOwnedNodes& items, TvxBaseSQLContext* context, TObject* owner,
                             TastNodeBase* parent, const TastProxyFactory& proxyFactory)
{
  for (int i = 0; i < items.Count(); ++i) {
    TastNode* item = items.At(i);
    if (!item || !item->IsSubSelectStatement())
      continue;
    // The statement leaves its slot before the factory runs, because the proxy takes over its
    // ownership and two owners would free it twice. The proxy then goes in at the same index, so
    // the order and the count of items stay as they were.
    std::unique_ptr<TastNodeBase> statement(items.Extract(i).release());
    std::unique_ptr<TastNodeBase> proxy =
        proxyFactory.CreateProxy(context, owner, parent, std::move(statement));
    items.Insert(i, std::unique_ptr<TastNode>(static_cast<TastNode*>(proxy.release())));
  }
}

void TastNodeWithList::MoveSubDaderInProxy(TObject* owner, const TastProxyFactory& proxyFactory)
{
  TastNode::MoveSubDaderInProxy(owner, proxyFactory);
  MoveItemsInProxy(FItems, Context(), owner, this, proxyFactory);
}

// ---- TastTokenList -----------------------------------------------------------------

int TastTokenList::FindByString(const QString& text) const
{
  for (int i = 0; i < GetCount(); ++i) {
    const TastToken* token = GetItems(i);
    if (token && QString::compare(token->Token(), text, Qt::CaseInsensitive) == 0)
      return i;
  }
  return -1;
}

int TastTokenList::FindByToken(const TastToken* token) const
{
  for (int i = 0; i < GetCount(); ++i) {
    const TastToken* item = GetItems(i);
    // Empty slots never match, and a null token skips every item, which gives -1.
    if (!item || !token)
      continue;
    const int order = Context() ? Context()->CompareTokens(item, token)
                                : QString::compare(item->Token(), token->Token(), Qt::CaseInsensitive);
    if (order == 0)
      return i;
  }
  return -1;
}

int TastIdentifiersList::FindByIdToken(const TastTokenIdentifier* id) const
{
  for (int i = 0; i < GetCount(); ++i) {
    // The cast gives null for an empty slot and for a token of another class, so both are passed
    // over.
    const auto* item = dynamic_cast<const TastTokenIdentifier*>(GetItems(i));
    if (!item || !id)
      continue;
    if (Context() ? Context()->IsIdentifiersEqual(item, id)
                  : QString::compare(item->Token(), id->Token(), Qt::CaseInsensitive) == 0)
      return i;
  }
  return -1;
}

// ---- TastNodeWithCollection --------------------------------------------------------

TastNodeWithCollection::~TastNodeWithCollection() = default;

std::unique_ptr<TastNode> TastNodeWithCollection::NewItem() const
{
  // A collection built without an item class can exist, but it cannot create items until
  // SetItemClass has given it one.
  if (!FItemClass)
    throw EInvalidOperation(QStringLiteral("%1 has no item class").arg(ClassName()));
  return std::unique_ptr<TastNode>(static_cast<TastNode*>(FItemClass->CreateInstance(Context())));
}

TastNode* TastNodeWithCollection::Add()
{
  // The list keeps ownership; the returned pointer is for filling in the new item.
  return FItems.At(FItems.Add(NewItem()));
}

TastNode* TastNodeWithCollection::Insert(int index)
{
  FItems.Insert(index, NewItem());
  return FItems.At(index);
}

void TastNodeWithCollection::SetItemClass(const TastNodeClass* itemClass)
{
  if (itemClass == FItemClass)
    return;
  // Must be set before the loop, since NewItem reads it. A null class therefore works only while
  // the collection holds no nodes; otherwise NewItem throws.
  FItemClass = itemClass;
  for (int i = 0; i < FItems.Count(); ++i) {
    TastNode* old = FItems.At(i);
    if (!old)
      continue;
    std::unique_ptr<TastNode> converted = NewItem();
    converted->Assign(old);
    FItems.Replace(i, std::move(converted));
  }
}

void TastNodeWithCollection::GetMyChildren(TastNodeList& list) const
{
  const size_t start = list.size();
  TastNode::GetMyChildren(list);
  TastNodeList items;
  FItems.AppendTo(items);
  InsertListChildren(list, start, &TastNodeWithCollection::StaticClass(), items);
}

void TastNodeWithCollection::Assign(const TPersistent* source)
{
  TastNode::Assign(source);
  auto* other = AssignSourceAs<TastNodeWithCollection>(this, source);
  // Assigning a collection to itself must stop here, as the Clear below would empty the source
  // too.
  if (!other || other == this)
    return;
  FItems.Clear();
  for (int i = 0; i < other->GetCount(); ++i) {
    TastNode* item = other->FItems.At(i);
    // Copies are made of this collection's own item class, which may differ from the source's and
    // is not taken from it. An empty slot in the source becomes a new item with nothing assigned,
    // so the counts agree.
    std::unique_ptr<TastNode> copy = NewItem();
    if (item)
      copy->Assign(item);
    FItems.Add(std::move(copy));
  }
}

void TastNodeWithCollection::MoveSubDaderInProxy(TObject* owner, const TastProxyFactory& proxyFactory)
{
  TastNode::MoveSubDaderInProxy(owner, proxyFactory);
  MoveItemsInProxy(FItems, Context(), owner, this, proxyFactory);
}

} // namespace vx
