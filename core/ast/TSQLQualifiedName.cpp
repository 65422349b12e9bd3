/*
 * Keeps a dotted name as a token list with the innermost part at index 0, so names are added and
 * removed at the front and prefixes at the end, while writing and comparing walk from the last
 * index down. The optional link is itself such a name, so writing, comparing and XML storage
 * recurse through it. Text comes in through the context's parser and goes out through its
 * builders; without a context parsing fails and the written strings are empty. Loading from text
 * or XML checks the input first and clears the old content only afterwards.
 */
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastNodeCast.h"

#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"

#include <utility>
#include <vector>

namespace vx {

VX_AST_CLASS_IMPL(TSQLQualifiedName)

namespace {

// Shared by GetXMLNode, LoadFromXMLNode and the depth check, which must agree on it or stored
// links would be passed over on reading.
const QString kDBLinkElement = QStringLiteral("dblink");

// A link holds a name that may have a link of its own; stored names hold one or
// two levels. Deeper nesting in a file is refused before anything is read, so that
// reading, copying and freeing a name never recurse without bound.
constexpr int kMaxDBLinkDepth = 16;

// Uses its own stack instead of recursion, so the check cannot exhaust the call stack on the very
// input it refuses. The given element has depth 0: 16 links inside one another pass, a 17th gives
// 16 + 1 > 16 and is refused.
bool IsDBLinkTooDeep(TvxXmlNode element)
{
  std::vector<std::pair<TvxXmlNode, int>> pending{{element, 0}};
  while (!pending.empty()) {
    // Taken by value, because pop_back destroys the entry.
    const auto [node, depth] = pending.back();
    pending.pop_back();
    for (TvxXmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
      if (!child.IsElement() || child.NodeName() != kDBLinkElement)
        continue;
      if (depth + 1 > kMaxDBLinkDepth)
        return true;
      pending.emplace_back(child, depth + 1);
    }
  }
  return false;
}

// Empty slots of a part list sort first.
int CompareParts(const TastToken* a, const TastToken* b)
{
  // One null gives -1 or 1 and two nulls give 0, so iSimpleCompareTokens gets two real tokens.
  if (!a || !b)
    return (a ? 1 : 0) - (b ? 1 : 0);
  return iSimpleCompareTokens(a, b);
}

} // namespace

bool TSQLQualifiedName::IsEmptyName(const TSQLQualifiedName* name)
{
  // A name without parts is still not empty when its link, or a link further down, has a part.
  return !name || (name->GetCount() == 0 && IsEmptyName(name->DBLink()));
}

void TSQLQualifiedName::AddName(std::unique_ptr<TastToken> token)
{
  // The existing parts move one place outwards: stored t, s plus a new n becomes n, t, s, which is
  // written s.t.n.
  Insert(0, std::move(token));
}

void TSQLQualifiedName::AddName(const QString& text)
{
  AddName(NewNode<TastTokenIdentifier>(Context(), text));
}

void TSQLQualifiedName::AddName(const QString& text, bool caseSensitive)
{
  AddName(NewNode<TastTokenIdentifier>(Context(), text, caseSensitive));
}

void TSQLQualifiedName::AddName(const TSQLQualifiedName* name)
{
  if (!name)
    return;
  // Copies first: name may be this very name.
  std::vector<std::unique_ptr<TastNode>> copies;
  for (int i = 0; i < name->GetCount(); ++i)
    copies.push_back(CloneNode(static_cast<TastNode*>(name->GetItems(i)), Context()));
  // Goes backwards because each insert at 0 pushes the previous one outwards. With the own part c
  // and a name a.b (stored b, a) the result is b, a, c, written c.a.b.
  for (int i = int(copies.size()) - 1; i >= 0; --i)
    Insert(0, std::move(copies[size_t(i)]));
}

void TSQLQualifiedName::AddPrefix(std::unique_ptr<TastToken> token)
{
  Add(std::move(token));
}

void TSQLQualifiedName::AddPrefix(const QString& text)
{
  AddPrefix(NewNode<TastTokenIdentifier>(Context(), text));
}

void TSQLQualifiedName::AddPrefix(const QString& text, bool caseSensitive)
{
  AddPrefix(NewNode<TastTokenIdentifier>(Context(), text, caseSensitive));
}

void TSQLQualifiedName::AddPrefix(const TSQLQualifiedName* name)
{
  if (!name)
    return;
  std::vector<std::unique_ptr<TastNode>> copies;
  for (int i = 0; i < name->GetCount(); ++i)
    copies.push_back(CloneNode(static_cast<TastNode*>(name->GetItems(i)), Context()));
  // Appending in stored order keeps the copied parts' order: the own part c and a name a.b give c,
  // b, a, written a.b.c.
  for (auto& copy : copies)
    Add(std::move(copy));
}

void TSQLQualifiedName::RemoveLastName()
{
  // Last is meant as in the written name, which is index 0 of the list; without parts nothing
  // happens.
  if (GetCount() > 0)
    Delete(0);
}

void TSQLQualifiedName::RemoveFirstPrefix()
{
  if (GetCount() > 0)
    Delete(GetCount() - 1);
}

namespace {

std::unique_ptr<TastToken> AsToken(std::unique_ptr<TastNode> node)
{
  // The cast is unchecked: the node must be a TastToken, as the entries taken out of this token
  // list are.
  return std::unique_ptr<TastToken>(static_cast<TastToken*>(node.release()));
}

} // namespace

std::unique_ptr<TastToken> TSQLQualifiedName::ExtractName()
{
  if (GetCount() == 0)
    return nullptr;
  return AsToken(TastTokenList::Extract(0));
}

std::unique_ptr<TastToken> TSQLQualifiedName::ExtractPrefix()
{
  if (GetCount() == 0)
    return nullptr;
  return AsToken(TastTokenList::Extract(GetCount() - 1));
}

void TSQLQualifiedName::Clear()
{
  TastTokenList::Clear();
  // The link is not a list entry, so clearing the list leaves it in place.
  FDBLink.Reset();
}

std::unique_ptr<TSQLQualifiedName> TSQLQualifiedName::GetNameWithoutNames(int n) const
{
  // Only the copy is changed, so this name stays intact even when Delete raises for too large an
  // n. For s.t and n = 1 the copy keeps s; n of 0 or less removes nothing.
  std::unique_ptr<TSQLQualifiedName> copy = Clone(Context());
  for (int i = 0; i < n; ++i)
    copy->TastTokenList::Delete(0);
  return copy;
}

std::unique_ptr<TSQLQualifiedName> TSQLQualifiedName::GetNameWithoutPrefixes(int n) const
{
  std::unique_ptr<TSQLQualifiedName> copy = Clone(Context());
  // The count is read again on each pass because every Delete shortens the list.
  for (int i = 0; i < n; ++i)
    copy->TastTokenList::Delete(copy->GetCount() - 1);
  return copy;
}

bool TSQLQualifiedName::StartsWith(const TSQLQualifiedName* other) const
{
  if (!other || other->GetCount() == 0)
    return true;
  if (GetCount() < other->GetCount())
    return false;
  // Lines up the outermost parts, which sit at the end of both lists. For d.s.t against d.s the
  // offset is 1, so index 2 is compared with 1, then 1 with 0. Links play no part.
  const int offset = GetCount() - other->GetCount();
  for (int i = other->GetCount() - 1; i >= 0; --i) {
    const TastToken* mine = GetItems(i + offset);
    const TastToken* theirs = other->GetItems(i);
    const int result = Context() ? Context()->CompareTokens(mine, theirs) : CompareParts(mine, theirs);
    if (result != 0)
      return false;
  }
  return true;
}

void TSQLQualifiedName::GetTokensToCompare(std::vector<const TastToken*>& list) const
{
  if (FDBLink)
    FDBLink->GetTokensToCompare(list);
  for (int i = GetCount() - 1; i >= 0; --i)
    if (const TastToken* part = GetItems(i))
      list.push_back(part);
}

void TSQLQualifiedName::GetAllTokensToCompare(std::vector<const TastToken*>& list) const
{
  GetTokensToCompare(list);
}

void TSQLQualifiedName::SetQualifiedName(const QString& text)
{
  if (text.isEmpty()) {
    Clear();
    return;
  }
  // Parsed into a separate object, so a failure leaves the current name untouched. Having no
  // context counts as a failure too.
  std::unique_ptr<TSQLQualifiedName> parsed =
      Context() ? Context()->ParseQualifiedNameQuoteIfNeed(text) : nullptr;
  if (!parsed)
    throw EVorlexError(LocalizedMessage(vxRDBadObjectName));
  Clear();
  Assign(parsed.get());
}

QString TSQLQualifiedName::GetQualifiedName()
{
  return Context() ? SimpleSQL(Context()->SQLVavezarExpression()) : QString();
}

QString TSQLQualifiedName::GetQualifiedNameWithQuotes()
{
  return Context() ? SimpleSQL(Context()->SQLVavezarExpressionQuoted()) : QString();
}

QString TSQLQualifiedName::GetQualifiedNameWithoutQuotes()
{
  return Context() ? SimpleSQL(Context()->SQLVavezarExpressionNonQuoted()) : QString();
}

QString TSQLQualifiedName::GetQualifiedNameForServer()
{
  return Context() ? SimpleSQL(Context()->SQLVavezarExpressionForServer()) : QString();
}

QString TSQLQualifiedName::GetNonQualifiedNameNames()
{
  if (!Context())
    return QString();
  TSQLVavezar* vavezar = Context()->SQLVavezarExpression();
  vavezar->BeginBuild();
  // Calls the parts-only method directly, since BuildQualifiedName would add the link. EndBuild
  // must run even when writing throws, to match BeginBuild on the context's builder.
  TryFinally([&] { BuildNonQualifiedNameNames(vavezar, vavezar->MainDaderFormat()); },
             [&] { vavezar->EndBuild(); });
  return vavezar->GetResult();
}

void TSQLQualifiedName::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildQualifiedName(vavezar, format);
}

void TSQLQualifiedName::BuildQualifiedName(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildQualifiedNameNames(vavezar, format);
  BuildQualifiedNameDBLink(vavezar, format);
}

void TSQLQualifiedName::BuildQualifiedNameNames(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildNonQualifiedNameNames(vavezar, format);
}

void TSQLQualifiedName::BuildQualifiedNameDBLink(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!FDBLink)
    return;
  vavezar->WriteSymbol(u"@");
  FDBLink->BuildSQL(vavezar, format);
}

void TSQLQualifiedName::BuildNonQualifiedNameNames(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Tells whether a part has been written yet. The index cannot, because null slots are skipped
  // along with their dot.
  bool first = true;
  for (int i = GetCount() - 1; i >= 0; --i) {
    TastToken* part = GetItems(i);
    if (!part)
      continue;
    if (!first)
      vavezar->WriteSymbol(u".");
    part->BuildSQL(vavezar, format);
    first = false;
  }
}

TvxXmlNode TSQLQualifiedName::GetXMLNode(TvxXmlNode parent, const QString& nodeName,
                                         const QString& itemName) const
{
  TvxXmlNode element = parent.AppendElement(nodeName);
  // An empty link is left out, so it reads back as no link at all.
  if (!IsEmptyName(DBLink()))
    DBLink()->GetXMLNode(element, kDBLinkElement, itemName);
  for (int i = 0; i < GetCount(); ++i) {
    const TastToken* part = GetItems(i);
    if (!part)
      continue;
    // Identifiers store themselves. LoadFromXMLNode creates nothing but identifiers, so any other
    // token comes back as one.
    if (const auto* id = NodeAs<TastTokenIdentifier>(part)) {
      id->GetXMLNode(element, itemName);
    } else {
      // Other tokens (a built-in name, say) are stored as they are written.
      TvxXmlNode item = element.AppendElement(itemName);
      item.SetAttribute(QStringLiteral("name"), part->Token());
      item.SetAttribute(QStringLiteral("case_sens"), QStringLiteral("False"));
    }
  }
  return element;
}

void TSQLQualifiedName::LoadFromXMLNode(TvxXmlNode element, const QString& itemName)
{
  // Must come before Clear to keep the old name on refusal. It covers the whole chain, so the
  // nested calls below repeat it on ever shallower elements and pass.
  if (IsDBLinkTooDeep(element))
    throw EVorlexError(LocalizedMessage(vxRDBadObjectName));
  Clear();
  for (TvxXmlNode child = element.FirstChild(); child; child = child.NextSibling()) {
    if (!child.IsElement())
      continue;
    const QString name = child.NodeName();
    if (name == kDBLinkElement) {
      auto link = NewNode<TSQLQualifiedName>(Context());
      link->LoadFromXMLNode(child, itemName);
      // With several link elements the last one stays.
      SetDBLink(std::move(link));
    } else if (name == itemName) {
      auto part = NewNode<TastTokenIdentifier>(Context());
      try {
        part->LoadFromXMLNode(child);
      } catch (const Exception&) {
        continue; // a broken part is dropped, the others still count
      }
      // Elements are stored from the name outwards, so each part read goes outside the ones before
      // it.
      AddPrefix(std::move(part));
    }
  }
}

int iSimpleCompareQualifiedNames(const TSQLQualifiedName* a, const TSQLQualifiedName* b)
{
  // Also catches two nulls; after this at most one side is null, and that side sorts first.
  if (a == b)
    return 0;
  if (!a || !b)
    return a ? 1 : -1;
  const TSQLQualifiedName* linkA = a->DBLink();
  const TSQLQualifiedName* linkB = b->DBLink();
  if (!linkA && linkB)
    return -1;
  if (linkA && !linkB)
    return 1;
  if (linkA && linkB)
    if (const int result = iSimpleCompareQualifiedNames(linkA, linkB); result != 0)
      return result;
  // The count decides before any text is looked at, so z sorts before a.b.
  if (a->GetCount() != b->GetCount())
    return a->GetCount() < b->GetCount() ? -1 : 1;
  for (int i = a->GetCount() - 1; i >= 0; --i)
    if (const int result = CompareParts(a->GetItems(i), b->GetItems(i)); result != 0)
      return result;
  return 0;
}

int CompareSQLQualifiedNames(const TSQLQualifiedName* a, const TSQLQualifiedName* b)
{
  // Falls back to b's context only when a is null; if a exists but has no context, the simple
  // comparison is used.
  TvxBaseSQLContext* context = a ? a->Context() : b ? b->Context() : nullptr;
  if (!context)
    return iSimpleCompareQualifiedNames(a, b);
  return context->CompareQualifiedNames(a, b);
}

} // namespace vx
