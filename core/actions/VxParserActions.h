#pragma once

// Helpers for the replay actions of the grammars: node creation against the
// parser's SQL context, tokens and names from the token just consumed, and the
// result slots of the typed parse entries. Shared by every dialect grammar.

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLExpressionLogical.h"
#include "core/ast/TSQLExpressionPredicates.h"
#include "core/ast/TSQLGroupByList.h"
#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLJoinKind.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/parse/TvxBaseParser.h"


#include <exception>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vx {

// The result types of the typed parse entries (the grammar files name them).
using PSQLSelectStatement = TSQLSelectStatement*;
using PSQLSubSelectStatement = TSQLSubSelectStatement*;
using PSQLDatabaseObject = TSQLDatabaseObject*;
using PSQLExpressionItem = TSQLExpressionItem*;
using PSQLSelectItem = TSQLSelectItem*;
using PSQLFromSource = TSQLFromSource*;
using PastTokenIdentifier = TastTokenIdentifier*;

} // namespace vx

namespace vx::actions {

using UExpr = std::unique_ptr<TSQLExpressionItem>;

// The slot a typed entry hands to its production: the production fills an owned
// pointer; only a replay that returns normally gives the node to the entry.
template <class T> class TvxResultSlot {
public:
  explicit TvxResultSlot(T*& target) : FTarget(target), FExceptions(std::uncaught_exceptions()) {}
  ~TvxResultSlot()
  {
    if (std::uncaught_exceptions() == FExceptions)
      FTarget = FOwned.release();
  }
  TvxResultSlot(const TvxResultSlot&) = delete;
  TvxResultSlot& operator=(const TvxResultSlot&) = delete;
  operator std::unique_ptr<T>&() { return FOwned; }

private:
  T*& FTarget;
  std::unique_ptr<T> FOwned;
  int FExceptions;
};

template <class T> TvxResultSlot<T> Out(T*& target)
{
  return TvxResultSlot<T>(target);
}

template <class T, class... Args> std::unique_ptr<T> Make(const TvxBaseParser& parser, Args&&... args)
{
  return NewNode<T>(parser.SQLContext(), std::forward<Args>(args)...);
}

// Any text for a tree node (a part of a token, say): the texts of a parse share
// their storage.
inline QString Shared(const TvxBaseParser& parser, QStringView text)
{
  return parser.Scanner()->ShareText(text);
}
// The text of the token the replay consumed last, for a tree node.
inline QString Text(const TvxBaseParser& parser)
{
  return Shared(parser, parser.CurrentToken()->TextView());
}
// A quoted name without its quotes (see ExtractQuotedIdentifier), stored as Shared's are.
QString Unquoted(const TvxBaseParser& parser, QStringView text, QStringView quoteBegin, QStringView quoteEnd);

// The text of an integer token as a signed 32-bit number; raises EConvertError
// for text out of that range.
std::int32_t ToInt32(const QString& text);

// The integer token just consumed (LIMIT, OFFSET, $n) as a signed 32-bit number; a
// larger one is an error of the statement at that token (EvxSQLError).
std::int32_t IntegerToken(const TvxBaseParser& parser);

// An identifier from the token just consumed: as written, or, for a quoted
// one, unquoted with quoteBegin/quoteEnd and case-sensitive.
std::unique_ptr<TastTokenIdentifier> Identifier(const TvxBaseParser& parser);
std::unique_ptr<TastTokenIdentifier> QuotedIdentifier(const TvxBaseParser& parser, const char16_t* quoteBegin,
                                                      const char16_t* quoteEnd);

// A name of one built-in token with a fixed spelling.
std::unique_ptr<TSQLQualifiedName> BuiltinName(const TvxBaseParser& parser, const QString& spelling);

// The same from a dialect's function table (kinds::FunctionSpelling): the token as
// written when the table has no spelling.
std::unique_ptr<TSQLQualifiedName> BuiltinName(const TvxBaseParser& parser, const char16_t* spelling);

// x op y: the binary, created before its right operand is read.
std::unique_ptr<TSQLExpressionOperatorBinary> Binary(const TvxBaseParser& parser, UExpr left,
                                                     const QString& op);

// A function call: an aggregate when the dialect or the metadata names one
// (with '*' always), else a plain function; a quantifier written before the
// arguments of a plain function is dropped.
UExpr Function(TvxBaseParser& parser, std::unique_ptr<TSQLQualifiedName> name, bool star, bool distinct,
               std::unique_ptr<TSQLExpressionsList> arguments);

// The pattern slot of LIKE holds a constant: other expressions go into one.
std::unique_ptr<TSQLExpressionConstant> AsConstant(const TvxBaseParser& parser, UExpr expression);

// A parameter: prefix symbol and, when written, a name or a number.
std::unique_ptr<TSQLExpressionParameter> Parameter(const TvxBaseParser& parser, const QString& prefix,
                                                   std::unique_ptr<TastTokenIdentifier> name,
                                                   const QString& number);

// A parameter written as one token (the current one): its first character is the
// prefix, the rest the name. With numbered, a rest of digits alone is the number; a
// rest in one of the quote pairs loses its quotes; any other rest is a name kept as
// it came (the scanner took it as one run of name characters).
struct TvxNameQuotes {
  const char16_t* Begin;
  const char16_t* End;
};
UExpr PrefixedParameter(const TvxBaseParser& parser, bool numbered, std::initializer_list<TvxNameQuotes> quotes);

// The kind of a JOIN: inner when none was read, OUTER kept on an outer kind.
void SetJoinKind(const TvxBaseParser& parser, std::unique_ptr<TSQLJoinKind>& kind, bool outer);

// Standard types: a word (after a space when not first) and a bracketed size.
// The LIKE-family, BETWEEN and IN predicates over their left operand; IN takes a
// sub-query or a list of values.
UExpr Like(const TvxBaseParser& parser, UExpr left, bool negated, const QString& keyword, UExpr pattern,
           UExpr escape);
UExpr Between(const TvxBaseParser& parser, UExpr left, bool negated, UExpr low, UExpr high);
UExpr In(const TvxBaseParser& parser, UExpr left, bool negated, std::unique_ptr<TSQLSubSelectStatement> sub,
         std::unique_ptr<TSQLExpressionsList> list);

void TypeWord(TastNodeWithList& tokens, const QString& word);
void TypeSizeOpen(TastNodeWithList& tokens, const QString& number);
void TypeSizeNext(TastNodeWithList& tokens, const QString& number);
void TypeSizeClose(TastNodeWithList& tokens);

// The token list of a standard type begun by TypeWord.
TastNodeWithList& TypeTokens(std::unique_ptr<TSQLType>& type);

// Appends word to a standard type, creating the type on the first word.
void TypeWord(const TvxBaseParser& parser, std::unique_ptr<TSQLType>& type, const QString& word);
void TypeWord(const TvxBaseParser& parser, std::unique_ptr<TSQLType>& type, const char16_t* word);

// A dialect's fixed spellings of words it writes its own way whatever the case they
// were typed in (type words, date-time fields): "bigint" is written "BigInt".
class TvxWordSpellings {
public:
  TvxWordSpellings(std::initializer_list<const char*> spellings);

  // The spelling of the token the replay consumed last; its text as written when
  // the word has none.
  QString Word(const TvxBaseParser& parser) const;

private:
  // The index in FWords of the word whose lower case is lower, or -1.
  int Find(QStringView lower) const;

  // Words up to this long that are all ASCII are lowered without a copy.
  static constexpr qsizetype kLongest = 32;
  // The lower-case words and their spellings, and an open-addressing table of
  // their indices plus one (0: empty) by a hash of the lower-case text.
  std::vector<std::pair<QString, QString>> FWords;
  std::vector<std::uint16_t> FSlots;
};

} // namespace vx::actions
