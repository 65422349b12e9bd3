#pragma once

#include "core/ast/TastToken.h"

namespace vx {

class TSQLVavezarItemsListFormat;
class TastTokenIdentifier;

// An owned, ordered sequence of child nodes kept outside the slot registry.
class TastOwnedNodes {
public:
  TastOwnedNodes() = default;
  TastOwnedNodes(const TastOwnedNodes&) = delete;
  TastOwnedNodes& operator=(const TastOwnedNodes&) = delete;
  ~TastOwnedNodes() { Clear(); }

  int Count() const { return FCount; }
  // Inline: renderers and walks read every item through it.
  TastNode* At(int index) const
  {
    if (unsigned(index) >= unsigned(FCount)) [[unlikely]]
      ThrowIndexError(index);
    return Items()[index];
  }
  // Inline: the replay appends every list item through them.
  int Add(std::unique_ptr<TastNode> node)
  {
    Reserve(FCount + 1);
    Items()[FCount] = node.release();
    return FCount++;
  }
  void Insert(int index, std::unique_ptr<TastNode> node)
  {
    if (unsigned(index) > unsigned(FCount)) [[unlikely]]
      ThrowIndexError(index);
    Reserve(FCount + 1);
    // Names gain their parts at the front, ahead of few items.
    TastNode** items = Items();
    for (int i = FCount; i > index; --i)
      items[i] = items[i - 1];
    items[index] = node.release();
    ++FCount;
  }
  void Delete(int index);
  std::unique_ptr<TastNode> Extract(int index);
  void Replace(int index, std::unique_ptr<TastNode> node);
  void Clear();
  int IndexOf(const TastNode* node) const;
  // Growing adds empty slots; shrinking frees the dropped items.
  void SetCount(int count);
  // Items in order, skipping empty slots.
  void AppendTo(TastNodeList& list) const;
  // Replaces the items by clones of source's items made in context (empty slots stay empty).
  void AssignClones(const TastOwnedNodes& source, TvxBaseSQLContext* context);

private:
  void CheckIndex(int index, int limit) const;
  [[noreturn]] static void ThrowIndexError(int index);
  // Room for at least count items; the first item stands in place of the array.
  void Reserve(int count)
  {
    if (count <= FCapacity)
      return;
    if (count == 1) {
      FOne = nullptr;
      FCapacity = 1;
      return;
    }
    Grow(count);
  }
  void Grow(int count);
  TastNode** Items() { return FCapacity <= 1 ? &FOne : FItems; }
  TastNode* const* Items() const { return FCapacity <= 1 ? &FOne : FItems; }

  // A plain array rather than a vector: a list node is smaller by a pointer. The
  // array comes from the node chunks; the room grows to 3, 7, 15 … items.
  // Most lists hold one item (a name of one part, a select list of one column):
  // with room for one the item stands in place of the array.
  union {
    TastNode** FItems;
    TastNode* FOne = nullptr;
  };
  int FCount = 0;
  int FCapacity = 0;
};

// A node whose content is a free sequence of parts (fragments, comma lists, dotted names).
class TastNodeWithList : public TastNode {
  VX_AST_CLASS(TastNodeWithList, TastNode)
public:
  explicit TastNodeWithList(TvxBaseSQLContext* context) : TastNode(context) {}
  ~TastNodeWithList() override;

  int GetCount() const { return FItems.Count(); }
  void SetCount(int count) { FItems.SetCount(count); }
  TastNode* GetItems(int index) const { return FItems.At(index); }
  void SetItems(int index, std::unique_ptr<TastNode> node) { FItems.Replace(index, std::move(node)); }
  int Add(std::unique_ptr<TastNode> node) { return FItems.Add(std::move(node)); }
  void Insert(int index, std::unique_ptr<TastNode> node) { FItems.Insert(index, std::move(node)); }
  void Delete(int index) { FItems.Delete(index); }
  int Remove(TastNode* node);
  std::unique_ptr<TastNode> Extract(TastNode* node);
  std::unique_ptr<TastNode> Extract(int index) { return FItems.Extract(index); }
  void Clear() { FItems.Clear(); }
  int IndexOf(const TastNode* node) const { return FItems.IndexOf(node); }

  // Building operations: an optional space of spaceLevel, then the new node; they
  // return the index of the new node.
  int AddKeyword(const QString& text, bool addSpace = false, int spaceLevel = 2);
  int AddSymbol(const QString& text, bool addSpace = false, int spaceLevel = 2);
  int AddNumber(const QString& text, bool addSpace = false, int spaceLevel = 2);
  int AddString(const QString& text, bool addSpace = false, int spaceLevel = 2);
  int AddBuiltin(const QString& text, bool addSpace = false, int spaceLevel = 2);
  int AddNode(std::unique_ptr<TastNode> node, bool addSpace = false, int spaceLevel = 2);
  int AddSpace(int level);
  int AddNewLine();
  // Short names for generated parsers.
  int AK(const QString& t, bool s = false, int l = 2) { return AddKeyword(t, s, l); }
  int ASy(const QString& t, bool s = false, int l = 2) { return AddSymbol(t, s, l); }
  int AN(const QString& t, bool s = false, int l = 2) { return AddNumber(t, s, l); }
  int ASt(const QString& t, bool s = false, int l = 2) { return AddString(t, s, l); }
  int AB(const QString& t, bool s = false, int l = 2) { return AddBuiltin(t, s, l); }
  int ASp(int level) { return AddSpace(level); }
  int ANL() { return AddNewLine(); }

  // Chaining forms: append without a space and return the list.
  TastNodeWithList& Keyword(const QString& text);
  TastNodeWithList& Symbol(const QString& text);
  TastNodeWithList& Number(const QString& text);
  TastNodeWithList& String_(const QString& text);
  TastNodeWithList& Builtin(const QString& text);
  TastNodeWithList& Node(std::unique_ptr<TastNode> node);
  TastNodeWithList& Space(int level);
  TastNodeWithList& NewLine();

  // Inserting forms: the node goes to index, and an optional space before it.
  void InsertKeyword(int index, const QString& text, bool addSpace = false, int spaceLevel = 2);
  void InsertSymbol(int index, const QString& text, bool addSpace = false, int spaceLevel = 2);
  void InsertNumber(int index, const QString& text, bool addSpace = false, int spaceLevel = 2);
  void InsertString(int index, const QString& text, bool addSpace = false, int spaceLevel = 2);
  void InsertNode(int index, std::unique_ptr<TastNode> node, bool addSpace = false, int spaceLevel = 2);
  void InsertSpace(int index, int level);
  void InsertNewLine(int index);

  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  // The items with an optional separator node between two of them.
  void BuildList(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format, TastNode* separator);
  // The items laid out by a list format: new line before the comma, separator,
  // then a new line or a space of level 1.
  void BuildSQLList(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format,
                    TSQLVavezarItemsListFormat* listFormat, TastNode* separator);

  void GetMyChildren(TastNodeList& list) const override;
  void Assign(const TPersistent* source) override;
  void MoveSubDaderInProxy(TObject* owner, const TastProxyFactory& proxyFactory) override;

protected:
  template <class T> int AddNew(const QString& text, bool addSpace, int spaceLevel)
  {
    return AddNode(NewNode<T>(Context(), text), addSpace, spaceLevel);
  }
  template <class T> void InsertNew(int index, const QString& text, bool addSpace, int spaceLevel)
  {
    InsertNode(index, NewNode<T>(Context(), text), addSpace, spaceLevel);
  }

private:
  TastOwnedNodes FItems;
};

// A list of tokens.
class TastTokenList : public TastNodeWithList {
  VX_AST_CLASS(TastTokenList, TastNodeWithList)
public:
  explicit TastTokenList(TvxBaseSQLContext* context) : TastNodeWithList(context) {}

  TastToken* GetItems(int index) const { return static_cast<TastToken*>(TastNodeWithList::GetItems(index)); }
  // Index of the first token whose text equals text ignoring case, or -1.
  int FindByString(const QString& text) const;
  // Index of the first token equal to token by the context's CompareTokens (by
  // text ignoring case without a context), or -1.
  int FindByToken(const TastToken* token) const;
};

// A list of identifier tokens.
class TastIdentifiersList : public TastTokenList {
  VX_AST_CLASS(TastIdentifiersList, TastTokenList)
public:
  explicit TastIdentifiersList(TvxBaseSQLContext* context) : TastTokenList(context) {}

  // Index of the first identifier equal to id by the context's identifier rule, or -1.
  int FindByIdToken(const TastTokenIdentifier* id) const;
};

// A list whose items are all created by the node itself, of its item class.
class TastNodeWithCollection : public TastNode {
  VX_AST_CLASS(TastNodeWithCollection, TastNode)
public:
  explicit TastNodeWithCollection(TvxBaseSQLContext* context) : TastNode(context) {}
  TastNodeWithCollection(TvxBaseSQLContext* context, const TastNodeClass* itemClass)
      : TastNode(context), FItemClass(itemClass)
  {
  }
  ~TastNodeWithCollection() override;

  const TastNodeClass* ItemClass() const { return FItemClass; }
  // Converts every existing item to the new class, keeping what Assign carries over.
  void SetItemClass(const TastNodeClass* itemClass);

  TastNode* Add();
  TastNode* Insert(int index);
  void Delete(int index) { FItems.Delete(index); }
  void Clear() { FItems.Clear(); }
  int IndexOf(const TastNode* node) const { return FItems.IndexOf(node); }
  int GetCount() const { return FItems.Count(); }
  void SetCount(int count) { FItems.SetCount(count); }
  TastNode* GetItems(int index) const { return FItems.At(index); }

  void GetMyChildren(TastNodeList& list) const override;
  void Assign(const TPersistent* source) override;
  void MoveSubDaderInProxy(TObject* owner, const TastProxyFactory& proxyFactory) override;

private:
  std::unique_ptr<TastNode> NewItem() const;

  const TastNodeClass* FItemClass = nullptr;
  TastOwnedNodes FItems;
};

} // namespace vx
