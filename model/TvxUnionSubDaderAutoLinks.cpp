// The links a SELECT draws by itself when an object is added: from the foreign keys
// that the metadata knows, and between fields of equal names. Every proposal passes the
// component's OnLinkCreating veto and every link made is announced by OnLinkCreated.

#include "model/TvxUnionSubDader.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLExpressionItem.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "model/TvxDatasource.h"
#include "model/TvxLink.h"
#include "model/TvxSubSelectStatementProxy.h"
#include "model/engine/DaderEngine.h"

namespace vx {

namespace {

// The object a synonym stands for, followed a bounded number of times so that a cycle
// of synonyms ends.
TvxMetadataObject* ResolveSynonyms(TvxMetadataObject* object)
{
  // A null object, or a synonym that refers to nothing, comes back unchanged, because the loop
  // stops as soon as there is no further object to follow. A cycle gives whichever object the
  // twentieth step reaches, so callers may only compare the result and must still expect null.
  for (int i = 0; i < 20; ++i) {
    auto* synonym = dynamic_cast<TvxMetadataSynonym*>(object);
    TvxMetadataObject* referenced = synonym ? synonym->ReferencedObject() : nullptr;
    if (!referenced)
      break;
    object = referenced;
  }
  return object;
}

// Null when the datasource has no field list, when name is null or when the list lacks the name.
// In the first two cases the index stays -1, which is also what keeps the last line from touching
// a null list.
TvxMetadataField* FieldNamed(const TvxDatasource* datasource, const TSQLQualifiedName* name)
{
  TvxMetadataFieldsList* fields = datasource->GetFields();
  const int at = fields && name ? fields->FindFieldByName(name) : -1;
  return at >= 0 ? fields->Items(at) : nullptr;
}

// From the datasource up to the top group, reversed: top group first, the datasource last.
std::vector<TvxDatasourceBase*> ChainOf(TvxDatasourceBase* datasource)
{
  // The top group comes first so that two chains of the same SELECT can be compared index by index
  // from the front. A null datasource gives an empty chain.
  std::vector<TvxDatasourceBase*> chain;
  for (TvxDatasourceBase* node = datasource; node; node = node->Group())
    chain.insert(chain.begin(), node);
  return chain;
}

} // namespace

// Walks both chains from the top group down past the groups they share; the first entries that
// differ are two members of the same group, and the link goes to the one standing later there.
// With chains top, G, A and top, B the shared length is 1, so G and B are compared: B takes the
// condition if it follows G, otherwise the whole group G does.
std::vector<TvxLink*> TvxUnionSubDader::AddLinksFromExpression(TvxDatasource* datasource1,
                                                               TvxDatasource* datasource2,
                                                               std::unique_ptr<TSQLExpressionItem> condition)
{
  const std::vector<TvxDatasourceBase*> chain1 = ChainOf(datasource1);
  const std::vector<TvxDatasourceBase*> chain2 = ChainOf(datasource2);
  size_t common = 0;
  while (common < chain1.size() && common < chain2.size() && chain1[common] == chain2[common])
    ++common;
  // The index stays inside both chains except when one is used up, as when both arguments are the
  // same datasource. Both members are then null and the call ends in the exception below.
  TvxDatasourceBase* member1 = common < chain1.size() ? chain1[common] : nullptr;
  TvxDatasourceBase* member2 = common < chain2.size() ? chain2[common] : nullptr;
  TvxDatasourceBase* later = member2 ? member2 : member1;
  // Positions are only compared when both members exist and have a group, since IndexOf is asked
  // of that group. On any other path the choice made above stands.
  if (member1 && member2 && member1->Group() &&
      member1->Group()->IndexOf(member1) > member2->Group()->IndexOf(member2))
    later = member1;
  if (!later)
    throw Exception(QStringLiteral("Links need two datasources of the SELECT"));
  return later->AddLinksFromExpression(std::move(condition));
}

std::vector<TvxLink*> TvxUnionSubDader::AddLinksFromExpression(TvxDatasource* datasource1,
                                                               TvxDatasource* datasource2,
                                                               const QString& conditionText)
{
  std::unique_ptr<TSQLExpressionItem> condition = SQLContext()->ParseLogicalExpression(conditionText);
  if (!condition)
    throw Exception(Format(LocalizedMessage(vxRDBadExpression), {conditionText}));
  // Binding and loading the sub-queries must come before the call below, which moves the condition
  // away and leaves this pointer empty. A text that does not parse has already raised an
  // exception, so nothing is added for it.
  datasource2->BindInContext(condition.get(), true);
  LoadSubQueries(condition.get(), TvxSubDaderProxyFactory::Instance());
  return AddLinksFromExpression(datasource1, datasource2, std::move(condition));
}

std::vector<TvxDataSourceObject*> TvxUnionSubDader::OtherObjectDatasources(const TvxDatasource* except) const
{
  std::vector<TvxDataSourceObject*> list;
  // Only the very datasource passed as except is left out, by pointer. A second instance of the
  // same table stays in the list, which lets a relation of a table to itself link the two
  // instances.
  for (TvxDatasource* datasource : GetDatasources())
    if (auto* object = dynamic_cast<TvxDataSourceObject*>(datasource); object && object != except)
      list.push_back(object);
  return list;
}

// False covers both a veto by the handler and an AddLink that made nothing; OnLinkCreated fires
// only after a link exists. The component is used without a check, so callers must have tested
// Component() first.
bool TvxUnionSubDader::ProposeLink(TvxDatasource* from, const TSQLQualifiedName* fromField, TvxDatasource* to,
                                   const TSQLQualifiedName* toField, TvxMetadataRelation* relation)
{
  DaderEngine* component = Component();
  bool allow = true;
  // The handler gets metadata fields, not names, and either may be null when the field list does
  // not know the name. The relation is null for links proposed by equal field names.
  if (component->OnLinkCreating)
    component->OnLinkCreating(component, this, from, FieldNamed(from, fromField), to, FieldNamed(to, toField),
                              relation, allow);
  if (!allow)
    return false;
  TvxLink* link = AddLink(from, fromField, to, toField);
  if (!link)
    return false;
  if (component->OnLinkCreated)
    component->OnLinkCreated(component, link);
  return true;
}

int TvxUnionSubDader::AddRelationLinks(TvxDataSourceObject* from, TvxDataSourceObject* to)
{
  TvxBaseSQLContext* context = SQLContext();
  TvxMetadataContainer* container = context->MetadataContainer();
  // Relations are read from the key side's metadata object, so without a container, or with an
  // object it does not know, there is nothing to link and the result is 0.
  TvxMetadataObject* key = container ? container->FindObjectByFullName(from->GetDatabaseObject()) : nullptr;
  TvxMetadataRelationsList* relations = key ? key->Relations() : nullptr;
  if (!relations)
    return 0;
  TvxMetadataObject* child = container->FindObjectByFullName(to->GetDatabaseObject());
  int count = 0;
  for (int r = 0; r < relations->Count(); ++r) {
    TvxMetadataRelation* relation = relations->Items(r);
    // The child is compared by its full name in the metadata when it is found there, and
    // otherwise, or as well, by the name written in the SELECT.
    const bool matches =
        (child && context->IsQualifiedNamesEqual(child->FullName(), relation->ChildTable())) ||
        context->IsQualifiedNamesEqual(to->GetDatabaseObject(), relation->ChildTable());
    if (!matches)
      continue;
    // The relation itself counts, so a match gives a nonzero result even if every link is refused;
    // AddFKLinksForObject relies on that. One relation with two accepted field pairs returns 3.
    ++count;
    // A relation that names no key fields joins on the primary key; the datasource's
    // list is the object's, loaded when first asked.
    std::vector<const TSQLQualifiedName*> keyNames;
    if (relation->KeyFields()->Count() > 0) {
      for (int i = 0; i < relation->KeyFields()->Count(); ++i)
        keyNames.push_back(relation->KeyFields()->Items(i));
    } else if (TvxMetadataFieldsList* fields = from->GetFields() ? from->GetFields() : key->Fields()) {
      for (int i = 0; i < fields->Count(); ++i)
        if (fields->Items(i)->PrimaryKey())
          keyNames.push_back(fields->Items(i)->Name());
    }
    // Key and child fields are paired by position, and the surplus of the longer list is dropped:
    // two key fields against one child field propose a single link.
    const int pairs = std::min(int(keyNames.size()), relation->ChildFields()->Count());
    for (int i = 0; i < pairs; ++i)
      if (ProposeLink(from, keyNames[size_t(i)], to, relation->ChildFields()->Items(i), relation))
        ++count;
  }
  return count;
}

int TvxUnionSubDader::AddFKLinksForObject(TvxDataSourceObject* datasource)
{
  if (!Component() || !datasource)
    return 0;
  return WithBatch(datasource, [&] {
    int result = 0;
    // A list taken before linking, from which matched objects are erased. With A, B and C where
    // only B matches as a child, the second loop tries just A and C as the key side.
    std::vector<TvxDataSourceObject*> others = OtherObjectDatasources(datasource);
    // The new object as the key side first; an object matched so is not tried the
    // other way round, even when every link was refused.
    for (auto it = others.begin(); it != others.end();) {
      const int count = AddRelationLinks(datasource, *it);
      result += count;
      it = count > 0 ? others.erase(it) : it + 1;
    }
    for (TvxDataSourceObject* other : others)
      result += AddRelationLinks(other, datasource);
    return result;
  });
}

int TvxUnionSubDader::AddIdenticalFieldsLinksForObject(TvxDataSourceObject* datasource)
{
  if (!Component() || !datasource)
    return 0;
  TvxMetadataObject* object = ResolveSynonyms(datasource->GetMetadataObject());
  return WithBatch(datasource, [&] {
    int result = 0;
    for (TvxDataSourceObject* other : OtherObjectDatasources(datasource)) {
      // Another instance of the same table is not joined on all its fields.
      if (object && ResolveSynonyms(other->GetMetadataObject()) == object)
        continue;
      TvxMetadataFieldsList* fields = other->GetFields();
      TvxMetadataFieldsList* ownFields = datasource->GetFields();
      for (int i = 0; fields && ownFields && i < fields->Count(); ++i) {
        TvxMetadataField* field = fields->Items(i);
        const int at = ownFields->FindFieldByName(field->Name());
        if (at < 0)
          continue;
        const TSQLQualifiedName* same = ownFields->Items(at)->Name();
        // Both directions are checked because a foreign key link may already join the same fields
        // with either datasource on the left; proposing it again would double the join.
        if (FindLink(other, field->Name(), datasource, same) ||
            FindLink(datasource, same, other, field->Name()))
          continue;
        if (ProposeLink(other, field->Name(), datasource, same, nullptr))
          ++result;
      }
    }
    return result;
  });
}

} // namespace vx
