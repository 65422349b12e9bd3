#include "core/ast/TastRenderEquality.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLExpressionPredicates.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLJoinKind.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TastMeaning.h"
#include "core/ast/TastNode.h"
#include "core/ast/TastToken.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "metadata/TvxMetadataField.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vx {

namespace {

// Prefixes of bound names are compared as trees of their own; a source whose prefix
// holds names bound to further sources nests no deeper than this.
constexpr int MaxPrefixDepth = 8;

// What the comparison reads of a node besides its children, by class: the classes it
// asks for, looked up once per class rather than up the class chain for every node.
enum TKind : unsigned {
  kToken = 1,
  kIdentifier = 2,
  // A token class whose meaning is its text alone: the text is compared as written.
  kPlainToken = 4,
  kExpressionAlias = 8,
  kObjectAlias = 16,
  kJoinInner = 32,
  kJoinOuter = 64,
  kIsOfType = 128,
  kSource = 256,
  kColumn = 512,
  kDatabaseObject = 1024,
};

unsigned KindOf(const TastNodeClass* cls)
{
  thread_local std::unordered_map<const TastNodeClass*, unsigned> kinds;
  auto [it, added] = kinds.try_emplace(cls, 0u);
  if (!added)
    return it->second;
  const struct {
    const TastNodeClass* Class;
    unsigned Kind;
  } table[] = {
      {&TastToken::StaticClass(), kToken},
      {&TastTokenIdentifier::StaticClass(), kIdentifier},
      {&TSQLAliasExpressionAlias::StaticClass(), kExpressionAlias},
      {&TSQLAliasObjectAlias::StaticClass(), kObjectAlias},
      {&TSQLJoinKindInner::StaticClass(), kJoinInner},
      {&TSQLJoinKindOuter::StaticClass(), kJoinOuter},
      {&TSQLExpressionIsOfType::StaticClass(), kIsOfType},
      {&TSQLFromSource::StaticClass(), kSource},
      {&TSQLObjectColumn::StaticClass(), kColumn},
      {&TSQLDatabaseObject::StaticClass(), kDatabaseObject},
  };
  for (const auto& entry : table)
    if (cls->InheritsFrom(entry.Class))
      it->second |= entry.Kind;
  for (const TastNodeClass* plain :
       {&TastToken::StaticClass(), &TastTokenSymbol::StaticClass(), &TastTokenKeyword::StaticClass(),
        &TastTokenBuiltin::StaticClass(), &TastTokenNumber::StaticClass(), &TastTokenString::StaticClass(),
        &TastTokenIdentifier::StaticClass()})
    if (cls == plain)
      it->second |= kPlainToken;
  return it->second;
}

class Comparer {
public:
  // The sources found to write alike prefixes are shared by the nested comparers.
  using TSourcePairs = std::vector<std::pair<const TSQLFromSource*, const TSQLFromSource*>>;
  Comparer(const TSQLVavezar& vavezar, int depth, TSourcePairs& alikeSources)
      : FVavezar(vavezar), FDepth(depth), FAlikeSources(alikeSources)
  {
  }

  bool Alike(const TastNodeBase* a, const TastNodeBase* b)
  {
    FPending.assign(1, {a, b});
    std::vector<std::pair<const TastNodeBase*, const TastNodeBase*>>& pending = FPending;
    while (!pending.empty()) {
      auto [x, y] = pending.back();
      pending.pop_back();
      if (x == y)
        continue;
      if (!x || !y || x->NodeClass() != y->NodeClass() || !FieldsAlike(x, y))
        return false;
      FChildrenA.clear();
      FChildrenB.clear();
      x->GetMyChildren(FChildrenA);
      y->GetMyChildren(FChildrenB);
      if (FChildrenA.size() != FChildrenB.size())
        return false;
      for (size_t i = 0; i < FChildrenA.size(); ++i)
        pending.emplace_back(FChildrenA[i], FChildrenB[i]);
    }
    return true;
  }

private:
  // a and b are of one class.
  bool FieldsAlike(const TastNodeBase* a, const TastNodeBase* b)
  {
    const TastNodeClass* cls = a->NodeClass();
    const unsigned kind = KindOf(cls);
    const auto both = [&](auto* type, auto&& alike) {
      using T = std::remove_pointer_t<decltype(type)>;
      return alike(static_cast<const T*>(a), static_cast<const T*>(b));
    };
    if (kind & kToken) {
      const bool caseMapped = FVavezar.KeywordFormat() != TvxKeywordFormat::akfFirstUpper &&
                              cls == &TastTokenKeyword::StaticClass();
      const auto* x = static_cast<const TastToken*>(a);
      const auto* y = static_cast<const TastToken*>(b);
      if (QString::compare(x->Token(), y->Token(), caseMapped ? Qt::CaseInsensitive : Qt::CaseSensitive) != 0)
        return false;
    }
    if (kind & kIdentifier) {
      const auto* x = static_cast<const TastTokenIdentifier*>(a);
      const auto* y = static_cast<const TastTokenIdentifier*>(b);
      if (x->CaseSensitive() != y->CaseSensitive() || x->ValidIdentifier() != y->ValidIdentifier())
        return false;
    }
    // Every other field a class writes is part of what it means.
    if (!(kind & kPlainToken)) {
      FMeaningA.Clear();
      FMeaningB.Clear();
      a->DescribeMeaning(FMeaningA);
      b->DescribeMeaning(FMeaningB);
      if (FMeaningA.Attributes() != FMeaningB.Attributes())
        return false;
    }
    // What the tree records of how it was written, as far as the options leave it
    // to the tree.
    const auto writesAs = [this](const auto* x, const auto* y) {
      return x->WritesAsKeyword(FVavezar) == y->WritesAsKeyword(FVavezar);
    };
    const auto writesKeyword = [this](const auto* x, const auto* y) {
      return x->WritesKeyword(FVavezar) == y->WritesKeyword(FVavezar);
    };
    if ((kind & kExpressionAlias) && !both((TSQLAliasExpressionAlias*)nullptr, writesAs))
      return false;
    if ((kind & kObjectAlias) && !both((TSQLAliasObjectAlias*)nullptr, writesAs))
      return false;
    if ((kind & kJoinInner) && !both((TSQLJoinKindInner*)nullptr, writesKeyword))
      return false;
    if ((kind & kJoinOuter) && !both((TSQLJoinKindOuter*)nullptr, writesKeyword))
      return false;
    if ((kind & kIsOfType) && static_cast<const TSQLExpressionIsOfType*>(a)->TypeKeyword() !=
                                  static_cast<const TSQLExpressionIsOfType*>(b)->TypeKeyword())
      return false;
    return BindingsAlike(a, b, kind);
  }

  // Names are written through their bindings: a column with its source's prefix and
  // its metadata field's alternative name or expression, an object with the name
  // its metadata gives.
  bool BindingsAlike(const TastNodeBase* a, const TastNodeBase* b, unsigned kind)
  {
    if ((kind & kSource) && static_cast<const TSQLFromSource*>(a)->GetMetadataObject() !=
                                static_cast<const TSQLFromSource*>(b)->GetMetadataObject())
      return false;
    if (kind & kColumn) {
      const auto* x = static_cast<const TSQLObjectColumn*>(a);
      const auto* y = static_cast<const TSQLObjectColumn*>(b);
      return FieldsWrittenAlike(x->MetadataField(), y->MetadataField()) &&
             PrefixAlike(x->Datasource(), y->Datasource());
    }
    if (kind & kDatabaseObject) {
      const auto* x = static_cast<const TSQLDatabaseObject*>(a);
      const auto* y = static_cast<const TSQLDatabaseObject*>(b);
      // A source's own name is compared with the source.
      const auto ownName = [](const TSQLDatabaseObject* name) {
        return name->Datasource() && name->Datasource()->SourceName() == name;
      };
      if (ownName(x) && ownName(y))
        return x->Datasource()->GetMetadataObject() == y->Datasource()->GetMetadataObject();
      return PrefixAlike(x->Datasource(), y->Datasource());
    }
    return true;
  }

  // A column reads of its field only its alternative name and, when virtual fields
  // are expanded, its expression; fields of derived tables are made anew for each tree.
  bool FieldsWrittenAlike(const TvxMetadataField* a, const TvxMetadataField* b) const
  {
    if (a == b)
      return true;
    const auto expanded = [this](const TvxMetadataField* field) {
      return field && FVavezar.ExpandVirtualFields() && field->IsVirtualCalculatedField();
    };
    const auto altName = [this](const TvxMetadataField* field) {
      return field && FVavezar.UseAltNames() ? field->GetAltName() : QString();
    };
    return !expanded(a) && !expanded(b) && altName(a) == altName(b);
  }

  // Whether the two sources write the same prefix for the names bound to them.
  bool PrefixAlike(const TSQLFromSource* a, const TSQLFromSource* b)
  {
    if (a == b)
      return true;
    if (!a || !b || a->NodeClass() != b->NodeClass() || a->GetMetadataObject() != b->GetMetadataObject() ||
        FDepth >= MaxPrefixDepth)
      return false;
    // Many names are bound to each source: its prefix is compared once.
    const std::pair<const TSQLFromSource*, const TSQLFromSource*> pair{a, b};
    if (std::find(FAlikeSources.begin(), FAlikeSources.end(), pair) != FAlikeSources.end())
      return true;
    Comparer nested(FVavezar, FDepth + 1, FAlikeSources);
    const TastNodeClass* cls = a->NodeClass();
    bool alike;
    // These write their alias, or for an object without one its name.
    if (cls == &TSQLFromObject::StaticClass())
      alike = nested.Alike(a->Alias(), b->Alias()) &&
              nested.Alike(static_cast<const TSQLFromObject*>(a)->ObjectName(),
                           static_cast<const TSQLFromObject*>(b)->ObjectName());
    else if (cls == &TSQLFromDader::StaticClass() || cls == &TSQLFromFunction::StaticClass())
      alike = nested.Alike(a->Alias(), b->Alias());
    else
      alike = nested.Alike(a, b);
    if (alike)
      FAlikeSources.push_back(pair);
    return alike;
  }

  const TSQLVavezar& FVavezar;
  int FDepth;
  TSourcePairs& FAlikeSources;
  std::vector<std::pair<const TastNodeBase*, const TastNodeBase*>> FPending;
  TastNodeList FChildrenA, FChildrenB;
  TastMeaning FMeaningA, FMeaningB;
};

} // namespace

bool RendersAlike(const TastNodeBase* a, const TastNodeBase* b, const TSQLVavezar& vavezar)
{
  Comparer::TSourcePairs alikeSources;
  return Comparer(vavezar, 0, alikeSources).Alike(a, b);
}

} // namespace vx
