#pragma once

#include "core/ast/TastNodeWithList.h"

#include <memory>
#include <vector>

namespace vx {

class TastTokenIdentifier;

// A dotted name. Its parts are stored innermost first: index 0 is the object's
// own name, index 1 its schema (or owner), index 2 its database, and so on. An
// optional database link follows the name as "@" and the link's name.
class TSQLQualifiedName : public TastTokenList {
  VX_AST_CLASS(TSQLQualifiedName, TastTokenList)
public:
  explicit TSQLQualifiedName(TvxBaseSQLContext* context) : TastTokenList(context) {}

  TSQLQualifiedName* DBLink() const { return FDBLink.get(); }
  void SetDBLink(std::unique_ptr<TSQLQualifiedName> link) { FDBLink.Reset(std::move(link)); }

  // A null name, or one without parts and with an empty link.
  static bool IsEmptyName(const TSQLQualifiedName* name);

  // A new innermost part.
  void AddName(std::unique_ptr<TastToken> token);
  // A new innermost part made from text and the flag, without parsing.
  void AddName(const QString& text, bool caseSensitive);
  // A new outermost part.
  void AddPrefix(std::unique_ptr<TastToken> token);
  void AddPrefix(const QString& text, bool caseSensitive);
  void RemoveLastName();
  void RemoveFirstPrefix();
  // Frees every part and the link.
  void ClearName();

  // The tokens that decide equality: the link's (by the same rule), then the own
  // parts from the outermost to the name.
  void GetTokensToCompare(std::vector<const TastToken*>& list) const;
  virtual void GetAllTokensToCompare(std::vector<const TastToken*>& list) const;

  // The name written by the context's builders: as needed, always quoted, never
  // quoted, for the server.
  QString GetQualifiedName();
  QString GetQualifiedNameWithQuotes();
  QString GetQualifiedNameWithoutQuotes();
  QString GetQualifiedNameForServer();

  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  virtual void BuildQualifiedName(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  virtual void BuildQualifiedNameNames(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  virtual void BuildQualifiedNameDBLink(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  // The parts from the outermost to the name, separated by "." without spaces.
  void BuildNonQualifiedNameNames(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  VX_CHILD(TSQLQualifiedName, FDBLink);
};

// An ordered list of names bound to a context; owns its names when made so. Not a
// tree node.
class TSQLQualifiedNamesList : public TObject {
public:
  TSQLQualifiedNamesList(TvxBaseSQLContext* context, bool ownsObjects = true);
  ~TSQLQualifiedNamesList() override;
  TSQLQualifiedNamesList(const TSQLQualifiedNamesList&) = delete;
  TSQLQualifiedNamesList& operator=(const TSQLQualifiedNamesList&) = delete;

  TvxBaseSQLContext* Context() const { return FContext; }
  bool OwnsObjects() const { return FOwnsObjects; }
  int Count() const { return int(FItems.size()); }
  // Raises EListError for an index out of range.
  TSQLQualifiedName* GetItems(int index) const;
  TSQLQualifiedName* First() const { return GetItems(0); }
  TSQLQualifiedName* Last() const { return GetItems(Count() - 1); }
  int IndexOf(const TSQLQualifiedName* name) const;

  // Takes the name (the list frees it only when it owns its names).
  int Add(TSQLQualifiedName* name);
  int Add(std::unique_ptr<TSQLQualifiedName> name) { return Add(name.release()); }
  void Insert(int index, TSQLQualifiedName* name);
  void Delete(int index);
  // Detaches the name without freeing it; -1 when it is not in the list.
  int Extract(const TSQLQualifiedName* name);
  void Clear();
  // A new one-part name holding an identifier made from text and the flag, without parsing.
  int AddIdentifier(const QString& text, bool caseSensitive);
  // A new one-part name holding a built-in name token.
  int AddBuiltin(const QString& text);

private:
  void Free(TSQLQualifiedName* name) const;

  TvxBaseSQLContext* FContext;
  bool FOwnsObjects;
  std::vector<TSQLQualifiedName*> FItems;
};

} // namespace vx
