#include "core/ast/TSQLQualifiedName.h"

#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"

#include <algorithm>

namespace vx {

VX_AST_CLASS_IMPL(TSQLQualifiedName)

bool TSQLQualifiedName::IsEmptyName(const TSQLQualifiedName* name)
{
  return !name || (name->GetCount() == 0 && IsEmptyName(name->DBLink()));
}

void TSQLQualifiedName::AddName(std::unique_ptr<TastToken> token)
{
  Insert(0, std::move(token));
}

void TSQLQualifiedName::AddName(const QString& text, bool caseSensitive)
{
  AddName(NewNode<TastTokenIdentifier>(Context(), text, caseSensitive));
}

void TSQLQualifiedName::AddPrefix(std::unique_ptr<TastToken> token)
{
  Add(std::move(token));
}

void TSQLQualifiedName::AddPrefix(const QString& text, bool caseSensitive)
{
  AddPrefix(NewNode<TastTokenIdentifier>(Context(), text, caseSensitive));
}

void TSQLQualifiedName::RemoveLastName()
{
  if (GetCount() > 0)
    Delete(0);
}

void TSQLQualifiedName::RemoveFirstPrefix()
{
  if (GetCount() > 0)
    Delete(GetCount() - 1);
}

void TSQLQualifiedName::ClearName()
{
  Clear();
  FDBLink.Reset();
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
  vavezar->WriteSymbol(QStringLiteral("@"));
  FDBLink->BuildSQL(vavezar, format);
}

void TSQLQualifiedName::BuildNonQualifiedNameNames(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  bool first = true;
  for (int i = GetCount() - 1; i >= 0; --i) {
    TastToken* part = GetItems(i);
    if (!part)
      continue;
    if (!first)
      vavezar->WriteSymbol(QStringLiteral("."));
    part->BuildSQL(vavezar, format);
    first = false;
  }
}

// ---- TSQLQualifiedNamesList --------------------------------------------------------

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
  if (FOwnsObjects)
    DisposeAstNode(name);
}

TSQLQualifiedName* TSQLQualifiedNamesList::GetItems(int index) const
{
  if (index < 0 || size_t(index) >= FItems.size())
    throw EListError::IndexError(index);
  return FItems[size_t(index)];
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

void TSQLQualifiedNamesList::Insert(int index, TSQLQualifiedName* name)
{
  if (index < 0 || size_t(index) > FItems.size())
    throw EListError::IndexError(index);
  FItems.insert(FItems.begin() + index, name);
}

void TSQLQualifiedNamesList::Delete(int index)
{
  TSQLQualifiedName* name = GetItems(index);
  FItems.erase(FItems.begin() + index);
  Free(name);
}

int TSQLQualifiedNamesList::Extract(const TSQLQualifiedName* name)
{
  const int index = IndexOf(name);
  if (index >= 0)
    FItems.erase(FItems.begin() + index);
  return index;
}

void TSQLQualifiedNamesList::Clear()
{
  std::vector<TSQLQualifiedName*> items;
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

} // namespace vx
