// The SQL context's operations on qualified names: comparison, taking names
// apart, spellings of function names and the caches of the dialect's name lists.

#include "core/context/TvxBaseSQLContext.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxIndexedNamesList.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"

namespace vx {

namespace {

using TokenList = std::vector<const TastToken*>;

// Orders two token lists as -1, 0 or 1. The lists hold the object name last, so the loop runs from
// the back.
int CompareTokenLists(const TvxBaseSQLContext& context, const TokenList& a, const TokenList& b)
{
  // The number of parts outranks their text: a list of one token sorts before a list of two,
  // whatever the names are. It also lets the loop below use one index for both lists.
  if (a.size() != b.size())
    return a.size() < b.size() ? -1 : 1;
  // From the object name outwards: names differ there most often.
  for (size_t i = a.size(); i-- > 0;)
    if (const int result = context.CompareTokens(a[i], b[i]); result != 0)
      return result;
  return 0;
}

// True only for a name that exists and has at least one part. A null name and one without parts
// look alike to the callers.
bool HasParts(const TSQLQualifiedName* name)
{
  return name && name->GetCount() > 0;
}

} // namespace

// A null name contributes an empty list, so it compares equal to a name that yields no tokens and
// sorts before one that yields some.
int TvxBaseSQLContext::CompareQualifiedNames(const TSQLQualifiedName* a, const TSQLQualifiedName* b) const
{
  TokenList tokensA, tokensB;
  if (a)
    a->GetTokensToCompare(tokensA);
  if (b)
    b->GetTokensToCompare(tokensB);
  return CompareTokenLists(*this, tokensA, tokensB);
}

int TvxBaseSQLContext::IndexOfQualifiedName(const std::vector<TSQLQualifiedName*>& names,
                                             const TSQLQualifiedName* name) const
{
  // The tokens of the wanted name are gathered once, outside the loop; only those of the list's
  // entries are gathered on each step. The first match wins, and -1 means none.
  const TvxNameTokens wanted(name);
  for (size_t i = 0; i < names.size(); ++i)
    if (wanted.Equals(*this, TvxNameTokens(names[i])))
      return int(i);
  return -1;
}

// Works as CompareQualifiedNames does, but over the tokens GetAllTokensToCompare gathers.
// IsQualifiedNamesFullEqual rests on this order.
int TvxBaseSQLContext::CompareQualifiedNamesFull(const TSQLQualifiedName* a, const TSQLQualifiedName* b) const
{
  TokenList tokensA, tokensB;
  if (a)
    a->GetAllTokensToCompare(tokensA);
  if (b)
    b->GetAllTokensToCompare(tokensB);
  return CompareTokenLists(*this, tokensA, tokensB);
}

bool TvxBaseSQLContext::IsQualifiedNamesEqual(const TSQLQualifiedName* a, const TSQLQualifiedName* b) const
{
  // Null and a name without parts count as the same here, which IsQualifiedNamesFullEqual does not
  // accept.
  if (a == b || (!a && !HasParts(b)) || (!b && !HasParts(a)))
    return true;
  if (!a || !b)
    return false;
  const bool linkA = !TSQLQualifiedName::IsEmptyName(a->DBLink());
  const bool linkB = !TSQLQualifiedName::IsEmptyName(b->DBLink());
  // Two names with neither parts nor links are equal. Past this point, two names without links and
  // with equal counts have at least one part each, which the GetItems(0) calls below rely on.
  if (!HasParts(a) && !HasParts(b) && !linkA && !linkB)
    return true;
  if (a->GetCount() != b->GetCount())
    return false;
  // With a link on either side the shortcut on the object names is skipped, since the names may
  // have no part to look at; the full token comparison decides.
  if (linkA || linkB)
    return TvxNameTokens(a).Equals(*this, TvxNameTokens(b));
  // The object names first: they differ most often. By the identifier rule, not
  // a plain case-insensitive look, which disagrees with it on some letters (ß, the
  // Kelvin sign) and would call names different that compare equal.
  if (!IsTokensEqual(a->GetItems(0), b->GetItems(0)))
    return false;
  return TvxNameTokens(a).Equals(*this, TvxNameTokens(b));
}

bool TvxBaseSQLContext::IsQualifiedNamesFullEqual(const TSQLQualifiedName* a,
                                                  const TSQLQualifiedName* b) const
{
  if (a == b)
    return true;
  // Only one of the two is null here, as two nulls were equal by pointer above. Null never equals
  // an existing name in this test, not even one without parts.
  if (!a || !b)
    return false;
  return CompareQualifiedNamesFull(a, b) == 0;
}

// ---- Taking names apart ----

std::unique_ptr<TastToken> TvxBaseSQLContext::ExtractNameFromFullName(const TSQLQualifiedName* name) const
{
  if (TSQLQualifiedName::IsEmptyName(name) || !HasParts(name))
    return nullptr;
  // Parts are numbered from the inside out: in db.dbo.t item 0 is t, item 1 is dbo and item 2 is
  // db.
  const TastToken* part = name->GetItems(0);
  if (!part || part->IsEmpty())
    return nullptr;
  // The caller gets a clone of its own and the name stays as it was. The cast is there because
  // CloneNode takes a context that is not const.
  return CloneNode(part, const_cast<TvxBaseSQLContext*>(this));
}

std::unique_ptr<TastToken> TvxBaseSQLContext::ExtractSchemaFromFullName(const TSQLQualifiedName* name) const
{
  // The name's own context decides whether its dialect has schemas, and this context steps in when
  // the name has none. The provider is required before the name is looked at, so it is needed even
  // for a null name.
  const TvxBaseSyntaxProvider& provider =
      (name && name->Context() ? *name->Context() : *this).RequireSyntaxProvider();
  // In a dialect without schemas the second part is not a schema, so nothing is returned for db.t,
  // and ExtractDatabaseFromFullName takes db instead.
  if (TSQLQualifiedName::IsEmptyName(name) || !provider.IsSupportSchemas() || name->GetCount() < 2)
    return nullptr;
  const TastToken* part = name->GetItems(1);
  if (!part || part->IsEmpty())
    return nullptr;
  return CloneNode(part, const_cast<TvxBaseSQLContext*>(this));
}

std::unique_ptr<TSQLQualifiedName>
TvxBaseSQLContext::ExtractDatabaseFromFullName(const TSQLQualifiedName* name) const
{
  if (TSQLQualifiedName::IsEmptyName(name))
    return nullptr;
  const bool schemas = RequireSyntaxProvider().IsSupportSchemas();
  // Works on a clone, since parts are removed from it. The object name goes, then the schema if
  // the dialect has schemas, and whatever remains is the database: db.dbo.t leaves db, and a
  // database of several parts stays whole.
  std::unique_ptr<TSQLQualifiedName> rest = name->Clone(const_cast<TvxBaseSQLContext*>(this));
  rest->RemoveLastName();
  if (schemas)
    rest->RemoveLastName();
  // Nothing is left of a name such as dbo.t in a dialect with schemas; null tells the caller that
  // no database was given.
  if (rest->GetCount() == 0)
    return nullptr;
  return rest;
}

// The text forms parse first and then use the node forms. A text the grammar refuses is tried
// again as one quoted name, and an empty string comes back when there is no such part.
QString TvxBaseSQLContext::ExtractNameFromFullName(const QString& name)
{
  std::unique_ptr<TSQLQualifiedName> parsed = ParseQualifiedNameQuoteIfNeed(name);
  std::unique_ptr<TastToken> part = ExtractNameFromFullName(parsed.get());
  return part ? part->SimpleSQL(SQLVavezarExpression()) : QString();
}

QString TvxBaseSQLContext::ExtractSchemaFromFullName(const QString& name)
{
  std::unique_ptr<TSQLQualifiedName> parsed = ParseQualifiedNameQuoteIfNeed(name);
  std::unique_ptr<TastToken> part = ExtractSchemaFromFullName(parsed.get());
  return part ? part->SimpleSQL(SQLVavezarExpression()) : QString();
}

QString TvxBaseSQLContext::ExtractDatabaseFromFullName(const QString& name)
{
  std::unique_ptr<TSQLQualifiedName> parsed = ParseQualifiedNameQuoteIfNeed(name);
  std::unique_ptr<TSQLQualifiedName> part = ExtractDatabaseFromFullName(parsed.get());
  // The database may have several parts, so it is written as a qualified name and not as a single
  // token.
  return part ? part->GetQualifiedName() : QString();
}

// ---- The dialect's name lists ----

namespace {

// A name written quoted that, bare, the dialect's server would read as part of its
// syntax or as another name is none of the dialect's listed names: "position"(1) calls
// a function named position, not POSITION(... IN ...), and in a dialect that folds
// case "Count" is not count. Written as a listed name it would be written bare.
bool IsQuotedOutOfLists(const TvxBaseSyntaxProvider* provider, const TSQLQualifiedName* name)
{
  if (!provider || !name)
    return false;
  // Asked on every name-list search: the node class is cheaper to ask than a cast.
  const TastNodeClass* identifier = &TastTokenIdentifier::StaticClass();
  // Each part is examined, so a quoted schema can keep a name out of the lists just as a quoted
  // object name can.
  for (int i = 0; i < name->GetCount(); ++i) {
    const TastToken* token = name->GetItems(i);
    if (!token || !token->NodeClass()->InheritsFrom(identifier))
      continue;
    const auto* part = static_cast<const TastTokenIdentifier*>(token);
    // Quotes alone do not exclude a name. A quoted part that is a valid bare identifier, keeps no
    // case through its quotes and is no server keyword means the same without them, so the name is
    // still looked up.
    if (part->CaseSensitive() && (!part->ValidIdentifier() || provider->IsCaseKeptByQuotes(part->Token()) ||
                                  provider->IsServerKeyword(part->Token())))
      return true;
  }
  return false;
}

} // namespace

// Fills all four aggregate lists in one go. Callers therefore test only one of them before
// filling, and InvalidateAggregateNamesCache has to drop them together.
void TvxBaseSQLContext::FillAggregateNamesCache()
{
  auto prefixed = std::make_unique<TSQLQualifiedNamesList>(this);
  auto single = std::make_unique<TSQLQualifiedNamesList>(this);
  auto star = std::make_unique<TSQLQualifiedNamesList>(this);
  auto multi = std::make_unique<TSQLQualifiedNamesList>(this);
  // Without a dialect the lists stay empty; setting one drops them.
  if (FSyntaxProvider) {
    FSyntaxProvider->GetPrefixed1ParamAggregateNames(*prefixed);
    FSyntaxProvider->Get1ParamAggregateNames(*single);
    FSyntaxProvider->GetStarAggregateNames(*star);
    FSyntaxProvider->GetMultiParamAggregateNames(*multi);
  }
  // The members are replaced only after the provider has filled every list, so an exception from
  // it leaves the earlier caches in place.
  FPrefixedAggregateNames = std::make_unique<TvxIndexedNamesList>(std::move(prefixed));
  FAggregateNames = std::make_unique<TvxIndexedNamesList>(std::move(single));
  FStarAggregateNames = std::make_unique<TvxIndexedNamesList>(std::move(star));
  FMultiparamAggregateNames = std::make_unique<TvxIndexedNamesList>(std::move(multi));
}

void TvxBaseSQLContext::FillBuiltinFunctionNamesCache()
{
  auto names = std::make_unique<TSQLQualifiedNamesList>(this);
  if (FSyntaxProvider) {
    // The generation is read before the names. If the provider's list changes in between, the
    // older number is kept and the next call to BuiltinFunctionNamesCache fills again.
    FBuiltinFunctionNamesGeneration = FSyntaxProvider->BuiltinFunctionNamesGeneration();
    FSyntaxProvider->GetBuiltinFunctionNames(*names);
  }
  FBuiltinFunctionNames = std::make_unique<TvxIndexedNamesList>(std::move(names));
}

const TSQLQualifiedNamesList& TvxBaseSQLContext::BuiltinFunctionNamesCache()
{
  // The list is rebuilt when it is absent or when the provider's generation has moved on. The
  // reference returned below lives only until the next refill or invalidation.
  if (!FBuiltinFunctionNames || (FSyntaxProvider && FSyntaxProvider->BuiltinFunctionNamesGeneration() !=
                                                        FBuiltinFunctionNamesGeneration))
    FillBuiltinFunctionNamesCache();
  return FBuiltinFunctionNames->List();
}

int TvxBaseSQLContext::IndexOfBuiltinFunctionName(const TSQLQualifiedName* name)
{
  // Called for its effect: it makes sure the list exists and is current before the search below
  // uses it. The index returned is a position in that list and loses its meaning after a refill.
  BuiltinFunctionNamesCache();
  if (IsQuotedOutOfLists(FSyntaxProvider, name))
    return -1;
  return FBuiltinFunctionNames->IndexOf(name);
}

void TvxBaseSQLContext::InvalidateAggregateNamesCache()
{
  FPrefixedAggregateNames.reset();
  FAggregateNames.reset();
  FStarAggregateNames.reset();
  FMultiparamAggregateNames.reset();
}

void TvxBaseSQLContext::InvalidateBuiltinFunctionNamesCache()
{
  // The stored generation can stay, because a missing list is enough to force a refill.
  FBuiltinFunctionNames.reset();
}

bool TvxBaseSQLContext::IsNameOfPrefixedAggregate(const TSQLQualifiedName* name)
{
  // The fill comes before the search, which uses the pointer without a check. The three tests that
  // follow work alike, each on its own list.
  if (!FPrefixedAggregateNames)
    FillAggregateNamesCache();
  return !IsQuotedOutOfLists(FSyntaxProvider, name) && FPrefixedAggregateNames->IndexOf(name) >= 0;
}

bool TvxBaseSQLContext::IsNameOfAggregate(const TSQLQualifiedName* name)
{
  if (!FAggregateNames)
    FillAggregateNamesCache();
  return !IsQuotedOutOfLists(FSyntaxProvider, name) && FAggregateNames->IndexOf(name) >= 0;
}

bool TvxBaseSQLContext::IsNameOfStarAggregate(const TSQLQualifiedName* name)
{
  if (!FStarAggregateNames)
    FillAggregateNamesCache();
  return !IsQuotedOutOfLists(FSyntaxProvider, name) && FStarAggregateNames->IndexOf(name) >= 0;
}

bool TvxBaseSQLContext::IsNameOfMultiparamAggregate(const TSQLQualifiedName* name)
{
  if (!FMultiparamAggregateNames)
    FillAggregateNamesCache();
  return !IsQuotedOutOfLists(FSyntaxProvider, name) && FMultiparamAggregateNames->IndexOf(name) >= 0;
}

bool TvxBaseSQLContext::IsNameOfBuiltinFunction(const TSQLQualifiedName* name)
{
  return IndexOfBuiltinFunctionName(name) >= 0;
}

const TSQLQualifiedName* TvxBaseSQLContext::ContainerDefaultDatabaseName() const
{
  if (!FMetadataContainer)
    return nullptr;
  const TSQLQualifiedName* name = FMetadataContainer->DefaultDatabaseName();
  // An empty default name is reported as null, so callers have a single case to test. The name
  // still belongs to the container.
  return TSQLQualifiedName::IsEmptyName(name) ? nullptr : name;
}

const TSQLIdentifiersCollection* TvxBaseSQLContext::ContainerDefaultSchemaNames() const
{
  if (!FMetadataContainer || FMetadataContainer->DefaultSchemaNames()->GetCount() == 0)
    return nullptr;
  return FMetadataContainer->DefaultSchemaNames();
}

const TSQLQualifiedNamesList* TvxBaseSQLContext::ContainerCustomAggregateNames() const
{
  if (!FMetadataContainer || FMetadataContainer->CustomAggregateFunctions()->Count() == 0)
    return nullptr;
  return &FMetadataContainer->CustomAggregateFunctions()->List();
}

bool TvxBaseSQLContext::IsNameOfCustomAggregate(const TSQLQualifiedName* name)
{
  const TSQLQualifiedNamesList* custom = ContainerCustomAggregateNames();
  if (!custom || custom->Count() == 0)
    return false;
  // Custom aggregates may be listed with more parts than the query writes: with dbo as a default
  // schema and no default database, f also finds dbo.f.
  std::unique_ptr<TSQLQualifiedNamesList> variants = CreateNameVariants(name);
  for (int i = 0; i < variants->Count(); ++i)
    if (custom->FindByName(variants->GetItems(i)) >= 0)
      return true;
  return false;
}

void TvxBaseSQLContext::AggregateNormalize(TSQLQualifiedName* name)
{
  if (!name)
    return;
  // One list stands for all four here, as they are filled and dropped together.
  if (!FStarAggregateNames)
    FillAggregateNamesCache();
  const bool listed = !IsQuotedOutOfLists(FSyntaxProvider, name);
  // The order of the lists matters: the first one that holds the name supplies the spelling, and
  // the rest are not searched.
  for (const TvxIndexedNamesList* list : {FPrefixedAggregateNames.get(), FAggregateNames.get(),
                                          FStarAggregateNames.get(), FMultiparamAggregateNames.get()}) {
    // A name kept out by its quotes skips the dialect's lists but still goes on to the custom
    // aggregates below.
    if (!listed)
      break;
    const int index = list->IndexOf(name);
    if (index >= 0) {
      name->Assign(list->List().GetItems(index));
      return;
    }
  }
  const TSQLQualifiedNamesList* custom = ContainerCustomAggregateNames();
  if (!custom || custom->Count() == 0)
    return;
  std::unique_ptr<TSQLQualifiedNamesList> variants = CreateNameVariants(name);
  // Every listed spelling is tried; the last one found wins.
  const TSQLQualifiedName* found = nullptr;
  for (int i = 0; i < variants->Count(); ++i)
    if (const int index = custom->FindByName(variants->GetItems(i)); index >= 0)
      found = custom->GetItems(index);
  // The name takes over the listed entry, parts included, so a bare f can become dbo.f. With no
  // match it is left unchanged.
  if (found)
    name->Assign(found);
}

void TvxBaseSQLContext::BuiltinFunctionNormalize(TSQLQualifiedName* name)
{
  if (!name)
    return;
  const int index = IndexOfBuiltinFunctionName(name);
  if (index < 0)
    return;
  name->Clear();
  // The index is used at once, with no call in between that could refill the list it points into.
  name->Assign(FBuiltinFunctionNames->List().GetItems(index));
}

std::unique_ptr<TSQLQualifiedNamesList> TvxBaseSQLContext::CreateNameVariants(const TSQLQualifiedName* name)
{
  auto variants = std::make_unique<TSQLQualifiedNamesList>(this);
  if (!name)
    return variants;
  std::unique_ptr<TastToken> object = ExtractNameFromFullName(name);
  std::unique_ptr<TastToken> schema = ExtractSchemaFromFullName(name);
  std::unique_ptr<TSQLQualifiedName> database = ExtractDatabaseFromFullName(name);
  // A database written in the name takes precedence; the container's default only fills the gap.
  // Both may be missing, and database is then null in the variants below.
  if (!database)
    if (const TSQLQualifiedName* defaultDatabase = ContainerDefaultDatabaseName())
      database = defaultDatabase->Clone(this);

  // database + schema (when given) + object name, innermost first.
  auto variant = [&](const TastToken* schemaPart) {
    auto result = NewNode<TSQLQualifiedName>(this);
    if (object)
      result->AddPrefix(CloneNode(object.get(), this));
    if (schemaPart)
      result->AddPrefix(CloneNode(schemaPart, this));
    result->AddPrefix(database.get());
    return result;
  };

  // The name as written is the first variant, whatever the dialect. With default database main and
  // default schemas s1 and s2, f gives f, main.s1.f and main.s2.f.
  variants->Add(name->Clone(this));
  if (!RequireSyntaxProvider().IsSupportSchemas()) {
    variants->Add(variant(nullptr));
  } else if (schema) {
    // A schema written in the name rules out the default ones: with default database main, dbo.f
    // gives dbo.f and main.dbo.f. Without a written or a default schema, only the name itself is
    // returned.
    variants->Add(variant(schema.get()));
  } else if (const TSQLIdentifiersCollection* schemas = ContainerDefaultSchemaNames()) {
    for (int i = 0; i < schemas->GetCount(); ++i)
      if (const TastTokenIdentifier* defaultSchema = schemas->GetItems(i))
        variants->Add(variant(defaultSchema));
  }
  return variants;
}

} // namespace vx
