#pragma once

#include "core/ast/TastNodeWithList.h"
#include "core/xml/TvxXmlDocument.h"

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
  // Text read as the dialect reads an identifier (quoted when it must be).
  void AddName(const QString& text);
  // A new innermost part made from text and the flag, without parsing.
  void AddName(const QString& text, bool caseSensitive);
  // Copies of all parts of name in front of the own ones, in their order.
  void AddName(const TSQLQualifiedName* name);
  // A new outermost part; the forms as for AddName.
  void AddPrefix(std::unique_ptr<TastToken> token);
  void AddPrefix(const QString& text);
  void AddPrefix(const QString& text, bool caseSensitive);
  void AddPrefix(const TSQLQualifiedName* name);
  void RemoveLastName();
  void RemoveFirstPrefix();
  // Detach and return the innermost or outermost part; null without parts.
  std::unique_ptr<TastToken> ExtractName();
  std::unique_ptr<TastToken> ExtractPrefix();
  // Frees every part and the link.
  void Clear();
  void ClearName() { Clear(); }

  // New copies without the n innermost parts, or without the n outermost parts.
  // More parts than the name has: the list's index error.
  std::unique_ptr<TSQLQualifiedName> GetNameWithoutNames(int n) const;
  std::unique_ptr<TSQLQualifiedName> GetNameWithoutPrefixes(int n) const;
  // Whether other's parts, compared from the outermost inwards by the context's
  // CompareTokens, begin this name. A name without parts begins every name.
  bool StartsWith(const TSQLQualifiedName* other) const;

  // The tokens that decide equality: the link's (by the same rule), then the own
  // parts from the outermost to the name.
  void GetTokensToCompare(std::vector<const TastToken*>& list) const;
  virtual void GetAllTokensToCompare(std::vector<const TastToken*>& list) const;

  // Reads text as a qualified name of the dialect (quoted as a whole when it does
  // not read otherwise); an empty text clears. Text that does not read raises
  // EVorlexError "Invalid object name" and leaves the name as it was.
  void SetQualifiedName(const QString& text);
  // The name written by the context's builders: as needed, always quoted, never
  // quoted, for the server.
  QString GetQualifiedName();
  QString GetQualifiedNameWithQuotes();
  QString GetQualifiedNameWithoutQuotes();
  QString GetQualifiedNameForServer();
  // The parts alone, without the link.
  QString GetNonQualifiedNameNames();

  // A copy of the exact class of this name.
  std::unique_ptr<TSQLQualifiedName> Clone(TvxBaseSQLContext* context) const
  {
    return std::unique_ptr<TSQLQualifiedName>(
        static_cast<TSQLQualifiedName*>(TastNodeBase::Clone(context).release()));
  }

  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  virtual void BuildQualifiedName(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  virtual void BuildQualifiedNameNames(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  virtual void BuildQualifiedNameDBLink(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  // The parts from the outermost to the name, separated by "." without spaces.
  void BuildNonQualifiedNameNames(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

  // An element nodeName appended to parent: a "dblink" element for a non-empty
  // link, then one itemName element per part from the name to the outermost
  // prefix (the reverse of SQL order).
  TvxXmlNode GetXMLNode(TvxXmlNode parent, const QString& nodeName, const QString& itemName) const;
  // Replaces the name by what element holds; parts that do not read are dropped.
  // Links nested deeper than any name needs raise EVorlexError "Invalid object
  // name" and leave the name as it was.
  void LoadFromXMLNode(TvxXmlNode element, const QString& itemName);

private:
  VX_CHILD(TSQLQualifiedName, FDBLink);
};

// Orders names by link (none first), then part count, then the parts' texts from
// the outermost inwards ignoring case.
int iSimpleCompareQualifiedNames(const TSQLQualifiedName* a, const TSQLQualifiedName* b);
// The context's CompareQualifiedNames, with a's context.
int CompareSQLQualifiedNames(const TSQLQualifiedName* a, const TSQLQualifiedName* b);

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
  // Replaces the name at index (freeing the old one when the list owns its names).
  void SetItems(int index, TSQLQualifiedName* name);
  TSQLQualifiedName* First() const { return GetItems(0); }
  TSQLQualifiedName* Last() const { return GetItems(Count() - 1); }
  int IndexOf(const TSQLQualifiedName* name) const;

  // Takes the name (the list frees it only when it owns its names).
  int Add(TSQLQualifiedName* name);
  int Add(std::unique_ptr<TSQLQualifiedName> name) { return Add(name.release()); }
  // Reads text as an object name of the dialect; EVorlexError "Invalid object
  // name" when it does not read.
  int Add(const QString& text);
  void Insert(int index, TSQLQualifiedName* name);
  void Delete(int index);
  // Frees the name when the list owns it; returns its former index or -1.
  int Remove(TSQLQualifiedName* name);
  // Detaches the name without freeing it; -1 when it is not in the list.
  int Extract(const TSQLQualifiedName* name);
  void Clear();
  // A new one-part name holding an identifier made from text and the flag, without parsing.
  int AddIdentifier(const QString& text, bool caseSensitive);
  // A new one-part name holding a built-in name token.
  int AddBuiltin(const QString& text);
  // Copies (in the own context) of list's names replace the own.
  void Assign(const TSQLQualifiedNamesList& list);

  // Index of the first name equal to name by the context's CompareQualifiedNames, or -1.
  int FindByName(const TSQLQualifiedName* name) const;
  int FindByName(const QString& text) const;
  // Stable sort by CompareSQLQualifiedNames.
  void SortByNames();

  // An element nodeName appended to parent, with one itemName element per name
  // (each name's parts as "item" elements).
  TvxXmlNode GetXMLNode(TvxXmlNode parent, const QString& nodeName, const QString& itemName) const;
  // Replaces the list by the itemName children of element; names that do not read
  // are skipped.
  void LoadFromXMLNode(TvxXmlNode element, const QString& itemName);
  // The list as an XML document whose root is nodeName.
  QString GetXML(const QString& nodeName, const QString& itemName) const;
  // Loads the list from a document's root, whatever its name. Text that is not
  // XML raises "Error parsing XML: ..." and leaves the list as it was.
  void SetXML(const QString& itemName, const QString& text);

private:
  void Free(TSQLQualifiedName* name) const;

  TvxBaseSQLContext* FContext;
  bool FOwnsObjects;
  std::vector<TSQLQualifiedName*> FItems;
};

// One-part names used as field names.
class TvxFieldsList : public TSQLQualifiedNamesList {
public:
  using TSQLQualifiedNamesList::TSQLQualifiedNamesList;

  // A one-part name from text and the flag, without parsing.
  int AddField(const QString& text, bool caseSensitive);
  // A one-part name holding a copy of identifier.
  int AddFieldId(const TastTokenIdentifier* identifier);
  // Index of the first one-part identifier name whose text equals text ignoring
  // case, or -1.
  int FindFieldByName(const QString& text) const;
};

} // namespace vx
