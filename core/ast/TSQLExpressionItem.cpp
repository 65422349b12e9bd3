/*
 * Holds the shared ground for expression nodes: their field type, the list-based expressions and
 * the ways lists are written. A node does not store its type name as text but as a number from one
 * process-wide table, so copying a node copies an integer. Numbers are handed out under a lock,
 * while reading a name goes straight to its block. The list classes differ mainly in separators:
 * comma lists skip null entries, and constants write their entries one after another with spaces
 * held as entries of their own.
 */
#include "core/ast/TSQLExpressionItem.h"

#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"

#include <QHash>

#include <atomic>
#include <mutex>

namespace vx {

namespace {

// The expression type names in use, each kept once for the process's life: a
// dialect's type words and the metadata's types, a few dozen texts in practice.
// A name's number never changes, and its text is read without a lock: it is
// written before the number is handed out, in a block that never moves.
class TypeNames {
public:
  std::uint32_t Number(const QString& text)
  {
    // Empty text is number 0 and takes no slot; Text(0) gives the empty string back.
    if (text.isEmpty())
      return 0;
    // Lookup and insertion happen under one lock, so two threads that bring the same new text get
    // the same number.
    std::lock_guard<std::mutex> lock(FLock);
    if (const auto it = FNumbers.constFind(text); it != FNumbers.cend())
      return *it;
    // Numbering starts at 1 because 0 means no name. Slot 0 of the first block therefore stays
    // unused.
    const std::uint32_t number = std::uint32_t(FNumbers.size()) + 1;
    // The limit is 4096 * 256 = 1048576, so the highest usable number is 1048575. The test comes
    // before anything is stored, so a refused name leaves the table unchanged.
    if (number >= BlockCount * BlockSize)
      throw EInvalidOperation(QStringLiteral("TSQLExpressionItem.SetFieldTypeName: too many distinct type names"));
    // Number 300 lies in block 300 / 256 = 1, slot 300 % 256 = 44. Text() must use the same split.
    std::atomic<QString*>& block = FBlocks[number / BlockSize];
    // Relaxed loads suffice here, since blocks are stored only under the lock held by this thread.
    // The release store pairs with the acquire load in Text(), which takes no lock.
    if (!block.load(std::memory_order_relaxed))
      block.store(new QString[BlockSize], std::memory_order_release);
    // A copy of its own: the text given may share a larger buffer (a parser's
    // token texts), which the table would otherwise keep for good.
    const QString kept(text.constData(), text.size());
    block.load(std::memory_order_relaxed)[number % BlockSize] = kept;
    FNumbers.insert(kept, number);
    return number;
  }

  // Valid for 0 and for numbers returned by Number(); any other number may point to a block that
  // does not exist. The returned reference stays good because blocks are not freed.
  const QString& Text(std::uint32_t number) const
  {
    static const QString none;
    if (!number)
      return none;
    return FBlocks[number / BlockSize].load(std::memory_order_acquire)[number % BlockSize];
  }

private:
  // A block is allocated when the first number in it is used, so a small table costs one block of
  // 256 strings plus the pointer array.
  static constexpr std::uint32_t BlockSize = 256;
  static constexpr std::uint32_t BlockCount = 4096;
  // Guards FNumbers and the filling of the blocks.
  std::mutex FLock;
  QHash<QString, std::uint32_t> FNumbers;
  std::atomic<QString*> FBlocks[BlockCount] = {};
};

// Never destroyed: nodes of static trees may ask after it would be.
TypeNames& AllTypeNames()
{
  // The function-local static makes the first call create the table exactly once, even when
  // several threads arrive together.
  static auto* names = new TypeNames;
  return *names;
}

} // namespace

VX_AST_CLASS_IMPL(TSQLExpressionItem)
VX_AST_CLASS_IMPL(TSQLExpressionItemWithList)
VX_AST_CLASS_IMPL(TSQLExpressionItemWithExpressionList)
VX_AST_CLASS_IMPL(TSQLExpressionConstant)
VX_AST_CLASS_IMPL(TSQLExpressionsList)
VX_AST_CLASS_IMPL(TSQLExpressionExpressionsList)
VX_AST_CLASS_IMPL(TSQLExpressionNodesList)
VX_AST_CLASS_IMPL(TSQLType)
VX_AST_CLASS_IMPL(TSQLTypeWithTypeBase)
VX_AST_CLASS_IMPL(TSQLTypeStandard)
VX_AST_CLASS_IMPL(TSQLTypeUser)

const QString& TSQLExpressionItem::FieldTypeName() const
{
  // The reference points into the table and not into this node, so it outlives the node and is not
  // altered by a later SetFieldTypeName.
  return AllTypeNames().Text(FFieldTypeName);
}

void TSQLExpressionItem::SetFieldTypeName(const QString& value)
{
  // Setting an empty text clears the name. A new name takes a slot for good and can throw once the
  // table is full.
  FFieldTypeName = AllTypeNames().Number(value);
}

void TSQLExpressionItem::Assign(const TPersistent* source)
{
  if (auto* other = AssignSourceAs<TSQLExpressionItem>(this, source)) {
    // Copying the number is enough, as both nodes read the same table; no lookup or lock is
    // needed.
    FFieldType = other->FFieldType;
    FFieldTypeName = other->FFieldTypeName;
  }
  TastNode::Assign(source);
}

// The base version has no layout for conditions: it drops the extra arguments and builds the plain
// SQL. Subclasses can override it to use them.
void TSQLExpressionItem::BuildSQLCosmetic(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format,
                                          const TSQLVavezarConditionFormat*, int, bool)
{
  BuildSQL(vavezar, format);
}

void BuildCommaList(const TastNodeWithList* list, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Tracks whether something was written, not the index. For the entries null, a, b the text is
  // "a, b", without a leading comma.
  bool first = true;
  for (int i = 0; i < list->GetCount(); ++i) {
    TastNode* item = list->GetItems(i);
    if (!item)
      continue;
    if (!first) {
      vavezar->WriteSymbol(u",");
      vavezar->Space(2);
    }
    first = false;
    item->BuildSQL(vavezar, format);
  }
}

void BuildSubQuery(TastNode* subQuery, TSQLVavezar* vavezar)
{
  vavezar->WriteSymbol(u"(");
  // The sub-query gets the vavezar's format for sub-queries in expressions. Callers such as
  // TSQLExpressionSelect have no say in it and must not add parentheses of their own.
  BuildOptional(subQuery, vavezar, vavezar->ExpressionsSubDaderFormat());
  vavezar->WriteSymbol(u")");
}

// ---- list expressions

TSQLExpressionItemWithList::~TSQLExpressionItemWithList() = default;

// Passes ownership of the node to the caller. A node that is not in the list gives null and
// changes nothing.
std::unique_ptr<TastNode> TSQLExpressionItemWithList::Extract(TastNode* node)
{
  const int index = FItems.IndexOf(node);
  return index < 0 ? nullptr : FItems.Extract(index);
}

// Unlike Extract this hands nothing back; a node that is not in the list is ignored.
void TSQLExpressionItemWithList::Remove(TastNode* node)
{
  const int index = FItems.IndexOf(node);
  if (index >= 0)
    FItems.Delete(index);
}

void TSQLExpressionItemWithList::Assign(const TPersistent* source)
{
  TSQLExpressionItem::Assign(source);
  // The items are cloned into this node's context, so the two lists do not share nodes.
  if (auto* other = AssignSourceAs<TSQLExpressionItemWithList>(this, source))
    FItems.AssignClones(other->FItems, Context());
}

void TSQLExpressionItemWithList::GetMyChildren(TastNodeList& list) const
{
  // Must be taken before the base call: it marks where this node's children begin in a list that
  // may already hold others, and InsertListChildren needs that position to place the items.
  const size_t start = list.size();
  TSQLExpressionItem::GetMyChildren(list);
  TastNodeList items;
  FItems.AppendTo(items);
  InsertListChildren(list, start, &TSQLExpressionItemWithList::StaticClass(), items);
}

void TSQLExpressionItemWithList::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Same rule as in BuildCommaList, null entries leave no comma, but the space after the comma is
  // requested with 3 instead of 2.
  bool first = true;
  for (int i = 0; i < GetCount(); ++i) {
    TastNode* item = FItems.At(i);
    if (!item)
      continue;
    if (!first) {
      vavezar->WriteSymbol(u",");
      vavezar->Space(3);
    }
    first = false;
    item->BuildSQL(vavezar, format);
  }
}

// ---- constants

void TSQLExpressionConstant::AddNode(std::unique_ptr<TastNode> node, bool withSpace, int level)
{
  // The space goes in front of the node and is an entry of its own, so a call with withSpace adds
  // two entries to the list.
  if (withSpace)
    AddSpace(level);
  Add(std::move(node));
}

void TSQLExpressionConstant::AddSpace(int level)
{
  Add(NewNode<TastNodeSpace>(Context(), level));
}

void TSQLExpressionConstant::AddKeyword(const QString& text, bool withSpace, int level)
{
  AddNode(NewNode<TastTokenKeyword>(Context(), text), withSpace, level);
}

void TSQLExpressionConstant::AddBuiltin(const QString& text, bool withSpace, int level)
{
  AddNode(NewNode<TastTokenBuiltin>(Context(), text), withSpace, level);
}

void TSQLExpressionConstant::AddIdentifier(const QString& text, bool withSpace, int level)
{
  AddNode(NewNode<TastTokenIdentifier>(Context(), text), withSpace, level);
}

void TSQLExpressionConstant::AddNumber(const QString& text, bool withSpace, int level)
{
  AddNode(NewNode<TastTokenNumber>(Context(), text), withSpace, level);
}

void TSQLExpressionConstant::AddString(const QString& text, bool withSpace, int level)
{
  // The text goes to the token as given; no quotes are added at this point.
  AddNode(NewNode<TastTokenString>(Context(), text), withSpace, level);
}

void TSQLExpressionConstant::AddSymbol(const QString& text, bool withSpace, int level)
{
  AddNode(NewNode<TastTokenSymbol>(Context(), text), withSpace, level);
}

// Defines adders that return the node itself, so a constant can be put together in one expression,
// such as Keyword(a).Space(n).Number(b). The Adder text refers to the parameter by name, so it
// must stay "value".
#define VX_CONSTANT_CHAIN(Name, Adder, Param)                                                                \
  TSQLExpressionConstant& TSQLExpressionConstant::Name(Param value)                                          \
  {                                                                                                          \
    Adder;                                                                                                   \
    return *this;                                                                                            \
  }

VX_CONSTANT_CHAIN(Keyword, AddKeyword(value), const QString&)
VX_CONSTANT_CHAIN(Builtin, AddBuiltin(value), const QString&)
VX_CONSTANT_CHAIN(Identifier, AddIdentifier(value), const QString&)
VX_CONSTANT_CHAIN(Number, AddNumber(value), const QString&)
VX_CONSTANT_CHAIN(String_, AddString(value), const QString&)
VX_CONSTANT_CHAIN(Symbol, AddSymbol(value), const QString&)
VX_CONSTANT_CHAIN(Node, AddNode(std::move(value)), std::unique_ptr<TastNode>)
VX_CONSTANT_CHAIN(Space, AddSpace(value), int)

#undef VX_CONSTANT_CHAIN

void TSQLExpressionConstant::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Writes no separators: spacing between the parts has to be in the list already, through
  // AddSpace or withSpace.
  for (int i = 0; i < GetCount(); ++i)
    BuildOptional(GetItems(i), vavezar, format);
}

// ---- other lists

void TSQLExpressionsList::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildCommaList(this, vavezar, format);
}

// The parentheses are written even without a list, so a null list and an empty one both give "()".
void TSQLExpressionExpressionsList::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteSymbol(u"(");
  if (FList)
    BuildCommaList(FList.get(), vavezar, format);
  vavezar->WriteSymbol(u")");
}

// Creates the token list on first use, so callers can add to it without a null test. The reference
// refers to the list held in FTokens and is good only as long as that list is not replaced.
TastNodeWithList& TSQLTypeStandard::RequireTokens()
{
  if (!FTokens)
    FTokens.Reset(NewNode<TastNodeWithList>(Context()));
  return *FTokens.get();
}

} // namespace vx
