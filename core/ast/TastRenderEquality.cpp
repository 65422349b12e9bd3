#include "core/ast/TastRenderEquality.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLExpressionPredicates.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLJoinKind.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TastMeaning.h"
#include "core/ast/TastNode.h"
#include "core/ast/TastNodeCast.h"
#include "core/ast/TastToken.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "metadata/TvxMetadataField.h"

#include <utility>
#include <vector>

namespace vx {

namespace {

// Prefixes of bound names are compared as trees of their own; a source whose prefix
// holds names bound to further sources nests no deeper than this.
constexpr int MaxPrefixDepth = 8;

// The token classes whose meaning is their text alone: their text is compared as
// written instead.
bool IsPlainToken(const TastNodeClass* cls)
{
  return cls == &TastToken::StaticClass() || cls == &TastTokenSymbol::StaticClass() ||
         cls == &TastTokenKeyword::StaticClass() || cls == &TastTokenBuiltin::StaticClass() ||
         cls == &TastTokenNumber::StaticClass() || cls == &TastTokenString::StaticClass() ||
         cls == &TastTokenIdentifier::StaticClass();
}

template <class T> bool Both(const TastNodeBase* a, const TastNodeBase* b, const T*& x, const T*& y)
{
  x = NodeAs<T>(a);
  y = NodeAs<T>(b);
  return x && y;
}

class Comparer {
public:
  Comparer(const TSQLVavezar& vavezar, int depth) : FVavezar(vavezar), FDepth(depth) {}

  bool Alike(const TastNodeBase* a, const TastNodeBase* b)
  {
    std::vector<std::pair<const TastNodeBase*, const TastNodeBase*>> pending{{a, b}};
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
  bool FieldsAlike(const TastNodeBase* a, const TastNodeBase* b)
  {
    const TastNodeClass* cls = a->NodeClass();
    if (const TastToken * x, *y; Both(a, b, x, y)) {
      const bool caseMapped = FVavezar.KeywordFormat() != TvxKeywordFormat::akfFirstUpper &&
                              cls == &TastTokenKeyword::StaticClass();
      if (QString::compare(x->Token(), y->Token(), caseMapped ? Qt::CaseInsensitive : Qt::CaseSensitive) != 0)
        return false;
    }
    if (const TastTokenIdentifier * x, *y; Both(a, b, x, y))
      if (x->CaseSensitive() != y->CaseSensitive() || x->ValidIdentifier() != y->ValidIdentifier())
        return false;
    // Every other field a class writes is part of what it means.
    if (!IsPlainToken(cls)) {
      FMeaningA.Clear();
      FMeaningB.Clear();
      a->DescribeMeaning(FMeaningA);
      b->DescribeMeaning(FMeaningB);
      if (FMeaningA.Attributes() != FMeaningB.Attributes())
        return false;
    }
    // What the tree records of how it was written, as far as the options leave it
    // to the tree.
    if (const TSQLAliasExpressionAlias * x, *y; Both(a, b, x, y))
      if (x->WritesAsKeyword(FVavezar) != y->WritesAsKeyword(FVavezar))
        return false;
    if (const TSQLAliasObjectAlias * x, *y; Both(a, b, x, y))
      if (x->WritesAsKeyword(FVavezar) != y->WritesAsKeyword(FVavezar))
        return false;
    if (const TSQLJoinKindInner * x, *y; Both(a, b, x, y))
      if (x->WritesKeyword(FVavezar) != y->WritesKeyword(FVavezar))
        return false;
    if (const TSQLJoinKindOuter * x, *y; Both(a, b, x, y))
      if (x->WritesKeyword(FVavezar) != y->WritesKeyword(FVavezar))
        return false;
    if (const TSQLExpressionIsOfType * x, *y; Both(a, b, x, y))
      if (x->TypeKeyword() != y->TypeKeyword())
        return false;
    return BindingsAlike(a, b);
  }

  // Names are written through their bindings: a column with its source's prefix and
  // its metadata field's alternative name or expression, an object with the name
  // its metadata gives.
  bool BindingsAlike(const TastNodeBase* a, const TastNodeBase* b)
  {
    if (const TSQLFromSource * x, *y; Both(a, b, x, y))
      if (x->GetMetadataObject() != y->GetMetadataObject())
        return false;
    if (const TSQLObjectColumn * x, *y; Both(a, b, x, y))
      return FieldsWrittenAlike(x->MetadataField(), y->MetadataField()) &&
             PrefixAlike(x->Datasource(), y->Datasource());
    if (const TSQLDatabaseObject * x, *y; Both(a, b, x, y)) {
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
    Comparer nested(FVavezar, FDepth + 1);
    const TastNodeClass* cls = a->NodeClass();
    // These write their alias, or for an object without one its name.
    if (cls == &TSQLFromObject::StaticClass())
      return nested.Alike(a->Alias(), b->Alias()) &&
             nested.Alike(static_cast<const TSQLFromObject*>(a)->ObjectName(),
                          static_cast<const TSQLFromObject*>(b)->ObjectName());
    if (cls == &TSQLFromDader::StaticClass() || cls == &TSQLFromFunction::StaticClass())
      return nested.Alike(a->Alias(), b->Alias());
    return nested.Alike(a, b);
  }

  const TSQLVavezar& FVavezar;
  int FDepth;
  TastNodeList FChildrenA, FChildrenB;
  TastMeaning FMeaningA, FMeaningB;
};

} // namespace

bool RendersAlike(const TastNodeBase* a, const TastNodeBase* b, const TSQLVavezar& vavezar)
{
  return Comparer(vavezar, 0).Alike(a, b);
}

} // namespace vx
