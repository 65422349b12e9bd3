/*
 * Turns a parsed SELECT statement into an XML tree. The visitor calls EnterIntoNode for a node
 * before its children, and the TParam returned there comes back as the children's data, carrying
 * the element to write into and their role names. KindOf decides the form of a node, Describe adds
 * attributes and names its children, and a role given by the parent replaces the node's own
 * element name. Because elements are appended on entry, the visiting order is the document order,
 * which is why GetNodeChildren moves ORDER BY.
 */
#include "model/xml/TvxDaderXMLCreator.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLExpressionLogical.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLGroupByList.h"
#include "core/ast/TSQLJoinKind.h"
#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastToken.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/ast/TvxStats.h"
#include "core/base/VxException.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"

#include <utility>
#include <vector>

namespace vx {

namespace {

// What an entered node hands to its children: the element they write into and the
// names it gives some of them. A silent parameter stands for a value element, whose
// children write nothing.
class TParam : public TObject {
public:
  // A node without an element of its own puts its parent's element here, so its children write one
  // level up.
  TvxXmlNode Element;
  // The child pointers are compared by address and not owned.
  std::vector<std::pair<TastNodeBase*, QString>> Roles;
  bool Silent = false;

  // Ignores null, so callers can pass optional clauses without a test.
  void SetRole(TastNodeBase* child, const QString& role)
  {
    if (child)
      Roles.emplace_back(child, role);
  }
  // An empty string means that no role was given, and EnterIntoNode then falls back on the kind's
  // own name. If a child was added twice, the first role wins.
  QString RoleOf(const TastNodeBase* child) const
  {
    for (const auto& [node, role] : Roles)
      if (node == child)
        return role;
    return QString();
  }
};

// Needs a non-null kind, since an unknown class is reported by its ClassName. A new join class
// needs a branch here, or writing the XML stops with the exception.
QString JoinKindText(TastNodeBase* kind)
{
  if (dynamic_cast<TSQLJoinKindCross*>(kind))
    return QStringLiteral("cross");
  if (dynamic_cast<TSQLJoinKindInner*>(kind))
    return QStringLiteral("inner");
  if (dynamic_cast<TSQLJoinKindLeft*>(kind))
    return QStringLiteral("left");
  if (dynamic_cast<TSQLJoinKindRight*>(kind))
    return QStringLiteral("right");
  if (dynamic_cast<TSQLJoinKindFull*>(kind))
    return QStringLiteral("full");
  throw Exception(QStringLiteral("Don't know how to write join class: ") + kind->ClassName());
}

// How a node kind is written.
enum class TKind { Element, RoleOnly, Value, None };

// Name is empty for kinds that become an element just when the parent gives them a role, and for
// values. UsedObjects adds the lists of used objects and columns, Sql the attribute with the
// node's text; neither has an effect on a node that gets no element.
struct TKindInfo {
  TKind Kind = TKind::None;
  QString Name;
  bool UsedObjects = false;
  bool Sql = false;
};

// The first matching row wins: a SELECT statement is also a sub-select statement and
// a union chain, a FROM clause is also a FROM group.
TKindInfo KindOf(TastNodeBase* node)
{
  auto element = [](const char* name, bool used, bool sql) {
    return TKindInfo{TKind::Element, QString::fromLatin1(name), used, sql};
  };
  auto roleOnly = [](bool used, bool sql) { return TKindInfo{TKind::RoleOnly, QString(), used, sql}; };
  if (dynamic_cast<TSQLSelectStatement*>(node))
    return element("statement", true, true);
  if (dynamic_cast<TSQLSubSelectStatement*>(node))
    return element("subquery", true, true);
  if (dynamic_cast<TSQLSubDaderExpressions*>(node))
    return element("union_group", true, false);
  if (dynamic_cast<TSQLSubDaderSelectExpression*>(node))
    return element("union_subquery", true, true);
  if (dynamic_cast<TSQLSelectItems*>(node))
    return roleOnly(true, false);
  if (dynamic_cast<TSQLSelectItem*>(node))
    return element("select_item", true, true);
  if (dynamic_cast<TSQLExpressionItem*>(node))
    return roleOnly(true, true);
  if (dynamic_cast<TSQLAliasExpression*>(node) || dynamic_cast<TSQLAliasObjectAlias*>(node))
    return {TKind::Value, QString(), false, false};
  if (dynamic_cast<TSQLFromClause*>(node))
    return roleOnly(false, false);
  // Has to come before the from_item row, since a group also passes as a FROM source, as Describe
  // relies on.
  if (dynamic_cast<TSQLFromGroup*>(node))
    return element("from_group", false, false);
  if (dynamic_cast<TSQLJoinKind*>(node))
    return {TKind::Value, QString(), false, false};
  if (dynamic_cast<TSQLFromSource*>(node))
    return element("from_item", true, true);
  if (dynamic_cast<TSQLGroupByList*>(node) || dynamic_cast<TSQLOrderByClause*>(node) ||
      dynamic_cast<TSQLOrderByItem*>(node))
    return roleOnly(true, true);
  if (dynamic_cast<TSQLWithClause*>(node))
    return element("with_clause", false, false);
  if (dynamic_cast<TSQLWithClauseItem*>(node))
    return element("with_item", true, true);
  if (dynamic_cast<TastToken*>(node))
    return {TKind::Value, QString(), false, false};
  // An unlisted class leaves no element when it has no role; with one it gets an element without
  // the used lists and the sql attribute.
  return {};
}

// An alias without its token gives an empty string; the caller still writes the element when the
// alias has a role.
QString ValueText(TastNodeBase* node, TSQLVavezar* vavezar)
{
  if (auto* alias = dynamic_cast<TSQLAliasExpression*>(node))
    return alias->AliasToken() ? alias->AliasToken()->Token() : QString();
  if (auto* alias = dynamic_cast<TSQLAliasObjectAlias*>(node))
    return alias->Identifier() ? alias->Identifier()->Token() : QString();
  if (auto* token = dynamic_cast<TastToken*>(node))
    return token->Token();
  if (dynamic_cast<TSQLJoinKind*>(node))
    return JoinKindText(node);
  (void)vavezar;
  return QString();
}

// Appends up to three child elements in the order database, schema, name. Emptiness is tested on
// the unquoted text, so a part that is empty apart from its quotes is left out.
void AddObjectParts(TvxXmlNode element, TvxMetadataObject* object)
{
  const std::pair<const char*, QString> parts[] = {
      {"database", object->DatabaseStrNotQuoted().isEmpty() ? QString() : object->DatabaseStr()},
      {"schema", object->SchemaStrNotQuoted().isEmpty() ? QString() : object->SchemaStr()},
      {"name", object->NameStrNotQuoted().isEmpty() ? QString() : object->NameStr()}};
  for (const auto& [name, text] : parts)
    if (!text.isEmpty())
      element.AppendElement(QString::fromLatin1(name)).SetText(text);
}

// The name as written: a name bound to a FROM item would write that item's alias.
void AddObjectName(TvxXmlNode element, TvxMetadataObject* object, TSQLQualifiedName* writtenName,
                   TSQLVavezar* vavezar)
{
  // Metadata takes precedence over the written name and is the sole source of the separate parts.
  // With neither, the element stays without object_name.
  if (object) {
    element.SetAttribute(QStringLiteral("object_name"), object->FullName()->SimpleSQL(vavezar));
    AddObjectParts(element, object);
  } else if (writtenName) {
    QStringList parts;
    // The last part of the name is stored first, so the loop runs backwards: items 0, 1, 2 holding
    // t, s, d give d.s.t.
    for (int i = writtenName->GetCount() - 1; i >= 0; --i)
      parts << writtenName->GetItems(i)->Token();
    element.SetAttribute(QStringLiteral("object_name"), parts.join(QLatin1Char('.')));
  }
}

// Both lists are appended even when the node has no statistics, so an empty used_objects or
// used_columns element is normal. They come ahead of the children's elements, as this runs before
// the children are visited.
void AddUsedObjects(TvxXmlNode element, TastNode* node, TSQLVavezar* vavezar)
{
  TvxXmlNode objects = element.AppendElement(QStringLiteral("used_objects"));
  if (const TvxStatsObjects* used = node->UsedDatabaseObjects())
    for (int i = 0; i < used->GetCount(); ++i) {
      const TvxStatsObject* object = used->GetItems(i);
      AddObjectName(objects.AppendElement(QStringLiteral("used_object")), object->MetadataObject(),
                    object->ObjectName(), vavezar);
    }
  TvxXmlNode columns = element.AppendElement(QStringLiteral("used_columns"));
  if (const TvxStatsColumns* used = node->UsedDatabaseObjectColumns())
    for (int i = 0; i < used->GetCount(); ++i) {
      const TvxStatsColumn* column = used->GetItems(i);
      TvxXmlNode entry = columns.AppendElement(QStringLiteral("used_column"));
      TvxMetadataObject* object = column->MetadataObject();
      AddObjectName(entry, object, column->ObjectName(), vavezar);
      // The name of the metadata field is preferred; without a field the name written in the query
      // is used, and with neither the attribute is missing.
      TvxMetadataField* field = column->MetadataField();
      if (field)
        entry.SetAttribute(QStringLiteral("column_name"), field->Name()->SimpleSQL(vavezar));
      else if (column->ColumnName())
        entry.SetAttribute(QStringLiteral("column_name"), column->ColumnName()->SimpleSQL(vavezar));
      // Written for a column resolved to a field of a named object; a column known just by its
      // written name has the attribute alone.
      if (field && object && !object->NameStrNotQuoted().isEmpty())
        entry.AppendElement(QStringLiteral("column")).SetText(field->Name()->SimpleSQL(vavezar));
    }
}

// The attributes of a node and the names it gives its children.
void Describe(TastNodeBase* node, TParam& param, TvxXmlNode element, TSQLVavezar* vavezar)
{
  // A node without an element of its own only names its children.
  auto attribute = [&](const char* name, const QString& value) {
    if (element)
      element.SetAttribute(QString::fromLatin1(name), value);
  };
  // Returns at once, so a statement, although also a union chain, gets no union_operator.
  if (auto* statement = dynamic_cast<TSQLSubSelectStatement*>(node)) {
    param.SetRole(statement->OrderBy(), QStringLiteral("order_by_clause"));
    return;
  }
  // Kept apart from the alternatives below: a SELECT inside a union takes its operator here and
  // its clause roles in the next test.
  if (auto* chain = dynamic_cast<TSQLSubDaderExpression*>(node); chain) {
    const QString op = chain->GetSimpleUnionOperator(vavezar).trimmed();
    if (!op.isEmpty())
      attribute("union_operator", op);
  }
  if (auto* select = dynamic_cast<TSQLSubDaderSelectExpression*>(node)) {
    param.SetRole(select->SelectItems(), QStringLiteral("select_clause"));
    param.SetRole(select->FromClause(), QStringLiteral("from_clause"));
    param.SetRole(select->WhereClause(), QStringLiteral("where_clause"));
    param.SetRole(select->GroupBy(), QStringLiteral("group_by_clause"));
    param.SetRole(select->HavingClause(), QStringLiteral("having_clause"));
    param.SetRole(select->OrderBy(), QStringLiteral("order_by_clause"));
  } else if (auto* item = dynamic_cast<TSQLSelectItemExpression*>(node)) {
    attribute("type", QStringLiteral("expression"));
    param.SetRole(item->Expression(), QStringLiteral("expression"));
    param.SetRole(item->Alias(), QStringLiteral("expression_alias"));
  } else if (dynamic_cast<TSQLSelectItemAllTableColumns*>(node))
    attribute("type", QStringLiteral("all_object_columns"));
  else if (dynamic_cast<TSQLSelectItemAllColumns*>(node))
    attribute("type", QStringLiteral("all_columns"));
  else if (auto* logical = dynamic_cast<TSQLExpressionLogicalCollection*>(node)) {
    // The role goes to the operands, not to the collection. An AND of two operands that has no
    // role itself leaves no element and names both operands and, so they land side by side in the
    // parent's element. A collection that is not an OR counts as AND.
    const QString role = dynamic_cast<TSQLExpressionOr*>(node) ? QStringLiteral("or") : QStringLiteral("and");
    for (int i = 0; i < logical->GetCount(); ++i)
      param.SetRole(logical->GetItems(i), role);
  } else if (auto* negation = dynamic_cast<TSQLExpressionNot*>(node))
    param.SetRole(negation->Operand(), QStringLiteral("not"));
  else if (auto* parameter = dynamic_cast<TSQLExpressionParameter*>(node)) {
    param.SetRole(parameter->Prefix(), QStringLiteral("param_symbol"));
    param.SetRole(parameter->Name(), QStringLiteral("param_name"));
  } else if (auto* source = dynamic_cast<TSQLFromSource*>(node)) {
    // Set for a FROM group too, before the return below; alias and type are for the other sources.
    param.SetRole(source->JoinKind(), QStringLiteral("join_kind"));
    param.SetRole(source->JoinCondition(), QStringLiteral("join_expression"));
    if (dynamic_cast<TSQLFromGroup*>(node))
      return;
    param.SetRole(source->Alias(), QStringLiteral("object_alias"));
    if (dynamic_cast<TSQLFromObject*>(node)) {
      attribute("type", QStringLiteral("object"));
      // The element is tested here because AddObjectParts writes to it without a test of its own.
      if (TvxMetadataObject* object = source->GetMetadataObject(); object && element)
        AddObjectParts(element, object);
    } else if (auto* derived = dynamic_cast<TSQLFromDader*>(node)) {
      attribute("type", QStringLiteral("derived_table"));
      param.SetRole(derived->Statement(), QStringLiteral("derived_table"));
    } else if (dynamic_cast<TSQLFromFunction*>(node))
      attribute("type", QStringLiteral("function"));
  } else if (auto* groupBy = dynamic_cast<TSQLGroupByList*>(node)) {
    for (int i = 0; i < groupBy->GetCount(); ++i)
      param.SetRole(groupBy->GetItems(i), QStringLiteral("group_by_item"));
  } else if (auto* orderBy = dynamic_cast<TSQLOrderByClause*>(node)) {
    for (int i = 0; i < orderBy->GetCount(); ++i)
      param.SetRole(orderBy->GetItems(i), QStringLiteral("order_by_item"));
  } else if (auto* orderItem = dynamic_cast<TSQLOrderByItem*>(node)) {
    param.SetRole(orderItem->Expression(), QStringLiteral("expression"));
    // Another sort order leaves the attribute out, so a missing sort_type means not descending.
    if (orderItem->SortOrder() == TSQLOrderByOrders::obDesc)
      attribute("sort_type", QStringLiteral("desc"));
  } else if (auto* with = dynamic_cast<TSQLWithClauseItem*>(node)) {
    param.SetRole(with->Name(), QStringLiteral("with_name"));
    param.SetRole(with->Statement(), QStringLiteral("with_subquery"));
  }
}

} // namespace

TastNodeList TvxDaderXMLCreator::GetNodeChildren(TastNodeBase* node, TObject* state, TastNodeBase* parent,
                                                 TObject* data)
{
  TastNodeList children = TastNodeVisitor::GetNodeChildren(node, state, parent, data);
  // A statement's ORDER BY comes after its union members.
  if (auto* statement = dynamic_cast<TSQLSubSelectStatement*>(node); statement && statement->OrderBy())
    for (auto it = children.begin(); it != children.end(); ++it)
      if (*it == statement->OrderBy()) {
        // Erasing can invalidate the iterator, so the break has to stay. A list of a, ORDER BY, b
        // becomes a, b, ORDER BY.
        children.erase(it);
        children.push_back(statement->OrderBy());
        break;
      }
  return children;
}

// Decides in a fixed order: silence from above, then a value, then no element, then an element.
// The data has to be null, as for the root, or a TParam, since the cast is unchecked.
std::unique_ptr<TObject> TvxDaderXMLCreator::EnterIntoNode(TastNodeBase* node, TastNodeBase* /*parent*/,
                                                           TObject* data)
{
  auto* parentParam = static_cast<TParam*>(data);
  auto param = std::make_unique<TParam>();
  if (parentParam && parentParam->Silent) {
    // The value above is already written as text, so the silence passes down its whole subtree.
    param->Silent = true;
    return param;
  }
  const QString role = parentParam ? parentParam->RoleOf(node) : QString();
  const TKindInfo kind = KindOf(node);
  if (kind.Kind == TKind::Value) {
    param->Silent = true;
    // A value without a role writes nothing. A left join's kind, named by its source, becomes a
    // join_kind element with the text left.
    if (!role.isEmpty() && parentParam)
      parentParam->Element.AppendElement(role).SetText(ValueText(node, FVavezar));
    return param;
  }
  // The role wins over the kind's name, but the kind still governs the sql attribute and the used
  // lists. A FROM clause has no name of its own and becomes from_clause through its role.
  const QString name = role.isEmpty() ? kind.Name : role;
  auto* ast = dynamic_cast<TastNode*>(node);
  // A class that is not a TastNode gets no element either, as the SQL text and the statistics
  // below are taken from a TastNode.
  if (name.isEmpty() || !ast) {
    // No element of its own; its children write into the parent's, still named.
    param->Element = parentParam ? parentParam->Element : FDocument.AsNode();
    Describe(node, *param, TvxXmlNode(), FVavezar);
    return param;
  }
  if (parentParam)
    param->Element = parentParam->Element.AppendElement(name);
  else {
    // Without a parent parameter this is the root, so it becomes the document element and carries
    // the schema attributes.
    param->Element = FDocument.CreateDocumentElement(name);
    param->Element.SetAttribute(QStringLiteral("xmlns:xsi"),
                                QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    param->Element.SetAttribute(QStringLiteral("xsi:noNamespaceSchemaLocation"),
                                QStringLiteral("/schemas/dader.xsd"));
  }
  if (kind.UsedObjects)
    AddUsedObjects(param->Element, ast, FVavezar);
  // The text covers the whole node, so nested elements repeat parts of what their ancestors hold.
  if (kind.Sql)
    param->Element.SetAttribute(QStringLiteral("sql"), ast->SimpleSQL(FVavezar));
  // Runs after the used lists, so the database, schema and name elements of a FROM object follow
  // them; moving the call would change the element order.
  Describe(node, *param, param->Element, FVavezar);
  return param;
}

// Fills the caller's document and returns nothing. The statement matches the first row of KindOf
// and has no role, so the root element is named statement.
void CreateDaderXML(TSQLSelectStatement* statement, TSQLVavezar* vavezar, TvxXmlDocument& document)
{
  TvxDaderXMLCreator creator(document, vavezar);
  creator.Visit(statement, nullptr);
}

} // namespace vx
