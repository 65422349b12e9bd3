/*
 * Holds one join condition of a query, placed in FROM or in WHERE, and keeps the line drawn for it
 * in step. SetLinkParamsInternal takes the expression, rebuilds the datasource lists, decides
 * whether the condition is simple (two columns of two datasources), and derives ends, side types
 * and cardinality from that. Side type changes go through SetJoinKindClass, which writes to the
 * owner's join kind for a FROM link and into the expression for a WHERE link. Datasources are held
 * as plain pointers, so a replaced or dying one must be reported through the Notify methods.
 */
#include "model/TvxLink.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLExpressionLogical.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "model/TvxDatasource.h"
#include "model/TvxPopupMenu.h"
#include "model/TvxSubSelectStatementProxy.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxDesignerOptions.h"

#include <algorithm>

namespace vx {

namespace {

TvxDatasource* DatasourceOfColumn(const TastNodeBase* node)
{
  auto* column = dynamic_cast<const TSQLObjectColumn*>(node);
  return column ? ModelDatasourceOf(column->Datasource()) : nullptr;
}

// The two datasources of a condition on exactly two distinct columns of two different
// datasources, in the order written; false otherwise.
bool TwoColumnDatasources(TSQLExpressionItem* expression, TvxDatasource*& first, TvxDatasource*& second,
                          TastNodeList* columns = nullptr)
{
  TastNodeList list;
  TvxLink::GetReferencedColumns(expression, list);
  // GetReferencedColumns counts equal column texts once, so "a.x = b.y or a.x > b.y" still has two
  // columns, while "a.x = b.y and a.z = 1" has three and fails.
  if (list.size() != 2)
    return false;
  first = DatasourceOfColumn(list[0]);
  second = DatasourceOfColumn(list[1]);
  if (columns)
    *columns = list;
  return first && second && first != second;
}

// The FROM nodes that node refers to.
bool References(const TastNodeBase* node, const TSQLFromSource* source)
{
  if (!node || !source)
    return false;
  TastNodeList list;
  node->GetReferencedDatasourcesRecursive(list);
  return std::find(list.begin(), list.end(), source) != list.end();
}

// Unlike References, this wants every source under the node to be the given one. The empty list is
// refused explicitly, because all_of is true for it.
bool ReferencesExactly(const TastNodeBase* node, const TSQLFromSource* source)
{
  if (!node || !source)
    return false;
  TastNodeList list;
  node->GetReferencedDatasourcesRecursive(list);
  return !list.empty() && std::all_of(list.begin(), list.end(), [&](TastNodeBase* n) { return n == source; });
}

// A name of one identifier that a field matches by name or by alternative name.
bool FieldMatches(const TvxBaseSQLContext* context, const TvxMetadataField* field,
                  const TSQLQualifiedName* name)
{
  // A qualified name such as t.id has more than one part and does not match. The name is compared
  // by the rules of the SQL context, the alternative name as plain text, and an empty alternative
  // name matches nothing.
  if (!field || !name || name->GetCount() != 1)
    return false;
  if (context->IsQualifiedNamesEqual(field->Name(), name))
    return true;
  const QString alt = field->AltName();
  return !alt.isEmpty() && alt == name->GetItems(0)->Token();
}

// Null when the object, its field list or the name is missing, or when no field has that name;
// FieldMatches accepts that null.
TvxMetadataField* FieldOf(const TvxMetadataObject* object, const TSQLQualifiedName* name)
{
  TvxMetadataFieldsList* fields = object ? object->Fields() : nullptr;
  const int at = fields && name ? fields->FindFieldByName(name) : -1;
  return at >= 0 ? fields->Items(at) : nullptr;
}

TVorlexLinkCardinality CardinalityOf(TvxMetadataRelationCardinality cardinality)
{
  switch (cardinality) {
  case TvxMetadataRelationCardinality::mrcOne:
    return vrlcOne;
  case TvxMetadataRelationCardinality::mrcMany:
    return vrlcMany;
  default:
    return vrlcUnknown;
  }
}

} // namespace

TvxLink::TvxLink(TvxDatasourceGroup* group, DaderEngine* component)
    : TVorlexControlOwner(group->TopGroup(), group, component)
{
  // Goes through the setter so that the link is registered with the group and the group's joins
  // are marked for reordering.
  SetDatasourceGroup(group);
}

TvxLink::~TvxLink()
{
  // Called while the object is still a TvxLink; once the base destructor runs, virtual calls no
  // longer reach this class.
  BeforeDestruction();
}

void TvxLink::DoDestroying()
{
  // The link leaves its group before the base class tears down, so the group keeps no pointer to a
  // dying link.
  SetDatasourceGroup(nullptr);
  TVorlexControlOwner::DoDestroying();
}

// Moves the link between groups: it is unregistered from the old one first, then registered with
// the new one. Null only detaches. A group that is being destroyed is not asked to reorder.
void TvxLink::SetDatasourceGroup(TvxDatasourceGroup* group)
{
  if (group == FGroup)
    return;
  TvxDatasourceGroup* old = FGroup;
  if (old) {
    old->UnregisterLink(this);
    // A link freed on its own (Delete, the menu's Remove) changes its group's joins too.
    if (!old->IsDestroying() && !old->TopGroup()->IsDestroying())
      old->NotifyReorderNeeded();
  }
  FGroup = group;
  if (group) {
    group->RegisterLink(this);
    if (!group->IsDestroying())
      group->NotifyReorderNeeded();
    SetUpdateParent(group);
  }
}

// ---- Expression ----------------------------------------------------------------------------

QString TvxLink::GetLinkExpressionString() const
{
  return FLinkExpression ? FLinkExpression->SimpleSQL(SQLContext()->SQLVavezarExpression()) : QString();
}

void TvxLink::SetLinkExpression(std::unique_ptr<TSQLExpressionItem> expression)
{
  // The argument already is the held expression. It is released because the unique_ptr would
  // otherwise delete the object that FLinkExpression still owns.
  if (expression.get() == FLinkExpression.get()) {
    (void)expression.release();
    return;
  }
  WithBatch(this, [&] {
    // Owner and place stay as they were; only the condition changes, and the link no longer counts
    // as new.
    SetLinkParamsInternal(FOwnerDatasource, std::move(expression), false, FPlace);
    NotifySQLUpdated();
  });
  Realign();
}

// Parses the text as a condition and installs it. Text that gives no expression leaves the current
// condition untouched.
void TvxLink::SetLinkExpressionString(const QString& text)
{
  std::unique_ptr<TSQLExpressionItem> expression = SQLContext()->ParseLogicalExpression(text);
  if (!expression)
    return;
  TastNodeList ctes, sources;
  GatherPrepareAndFixupContext(ctes, sources, true);
  if (FGroup && FGroup->UnionSubDader())
    FGroup->UnionSubDader()->GatherPrepareAndFixupContext(ctes, sources, true);
  // Columns of freshly parsed text must be tied to the query's sources before the expression is
  // installed, because SetLinkParamsInternal finds the ends through the datasource behind each
  // column.
  expression->PrepareAndFixupRecursive(ctes, sources, nullptr);
  SetLinkExpression(std::move(expression));
}

// Turns "a.id *= b.id" and "a.id =* b.id" into "a.id = b.id" throughout the condition, also below
// AND and OR, using its own stack in place of recursion. A null condition is allowed.
void TvxLink::RemoveOuterJoinComparisonMarks(TastNodeBase* condition)
{
  std::vector<TastNodeBase*> pending{condition};
  while (!pending.empty()) {
    TastNodeBase* node = pending.back();
    pending.pop_back();
    // Subqueries are left alone: their comparisons belong to their own joins, not to this link.
    if (!node || node->IsSubSelectStatement() || dynamic_cast<TSQLSubSelectStatementProxy*>(node))
      continue;
    if (auto* binary = dynamic_cast<TSQLExpressionOperatorBinary*>(node); binary && binary->Operator()) {
      const QString op = binary->Operator()->Text();
      if (op == QLatin1String("*=") || op == QLatin1String("=*"))
        binary->Operator()->SetText(QStringLiteral("="));
    }
    TastNodeList children;
    node->GetMyChildren(children);
    pending.insert(pending.end(), children.begin(), children.end());
  }
}

// Loads the link's whole state from an expression. The order matters: the lists need the
// expression, the simple test needs the lists, and types and cardinality need the ends and fields.
TvxLink* TvxLink::SetLinkParamsInternal(TvxDatasourceBase* owner,
                                        std::unique_ptr<TSQLExpressionItem> expression, bool isNew,
                                        TVorlexLinkPlace place)
{
  FNew = isNew;
  FPlace = place;
  FLinkExpression = std::move(expression);
  // In FROM the join kind states which side is outer, so the condition must not state it a second
  // time.
  if (FPlace == lpFrom)
    RemoveOuterJoinComparisonMarks(FLinkExpression.get());
  FSimple = false;
  FOwnerDatasource = owner;
  LoadDatasourcesList(owner);
  SetLeftDatasource(nullptr);
  SetRightDatasource(nullptr);
  FLeftField.reset();
  FRightField.reset();
  // Number of nodes at this group's level that the condition touches, the owner included. A
  // condition that spans three of them cannot be simple.
  const size_t level = FSameLevelDatasources.size();
  TvxDatasource* first = nullptr;
  TvxDatasource* second = nullptr;
  TastNodeList columns;
  if (FLinkExpression && level >= 1 && level <= 2 &&
      TwoColumnDatasources(FLinkExpression.get(), first, second, &columns)) {
    bool keep = true;
    if (owner && FGroup) {
      // The left end must stand before the owner and the right end inside it. For "a join b on b.x
      // = a.y" with owner b, the columns come as b, a and are swapped, so left is a and right is
      // b. If neither order fits, the link is not simple.
      if (FGroup->ContainsDatasourceBefore(second, owner) && owner->ContainsDatasource(first, true)) {
        std::swap(first, second);
        std::swap(columns[0], columns[1]);
      } else if (!(FGroup->ContainsDatasourceBefore(first, owner) && owner->ContainsDatasource(second, true)))
        keep = false;
    }
    if (keep) {
      FSimple = true;
      SetLeftDatasource(first);
      SetRightDatasource(second);
      // The link keeps copies of the names, as the columns themselves remain part of the
      // expression.
      FLeftField = CloneNode(static_cast<TSQLQualifiedName*>(columns[0]), SQLContext());
      FRightField = CloneNode(static_cast<TSQLQualifiedName*>(columns[1]), SQLContext());
      if (FPlace == lpFrom)
        for (TvxDatasource* end : {first, second}) {
          // Clears the outer marks on the columns, and also the stars of a top "*=*", which
          // RemoveOuterJoinComparisonMarks does not handle.
          SetOraclePlusForDatasource(end, false);
          SetWhereLinkTypeTransactSQL(ltInner, end);
        }
    }
  }
  // Both ends are still null here for a link that is not simple, so its type comes from the
  // owner's join kind or from column marks, not from a star operator.
  CalcLeftTypeInternal();
  CalcRightTypeInternal();
  if (FSimple)
    CalcCardinality();
  else {
    ResetCardinality();
    // Without two clear columns the ends are chosen by position and by neighbouring links, so that
    // the line still has somewhere to start and end.
    RecalcSideDatasources();
  }
  return this;
}

// Appends the referenced columns to the list, keeping the first of those with the same quoted
// text. With at most one column there is nothing to compare, so no SQL is generated.
void TvxLink::GetReferencedColumns(TSQLExpressionItem* expression, TastNodeList& list)
{
  if (!expression)
    return;
  TastNodeList all;
  expression->GetReferencedColumnsRecursive(all);
  if (all.size() <= 1) {
    list.insert(list.end(), all.begin(), all.end());
    return;
  }
  TSQLVavezar* vavezar = expression->Context()->SQLVavezarExpressionQuoted();
  QStringList texts;
  for (TastNodeBase* node : all) {
    const QString text = static_cast<TastNode*>(node)->SimpleSQL(vavezar);
    if (texts.contains(text))
      continue;
    texts << text;
    list.push_back(node);
  }
}

// Tells beforehand whether SetLinkParamsInternal could orient the expression for this item: one
// column before the item in its group and the other inside it, in either order.
bool TvxLink::CanLoadExpressionAsSimpleLink(const TvxDatasourceBase* item, TSQLExpressionItem* expression)
{
  TvxDatasource* first = nullptr;
  TvxDatasource* second = nullptr;
  const TvxDatasourceGroup* group = item ? item->Group() : nullptr;
  if (!expression || !group || !TwoColumnDatasources(expression, first, second))
    return false;
  return (group->ContainsDatasourceBefore(first, item) && item->ContainsDatasource(second, true)) ||
         (group->ContainsDatasourceBefore(second, item) && item->ContainsDatasource(first, true));
}

// The WHERE counterpart has no owner to orient by. It asks for a binary operator at the top and
// for two different sources that both belong to the group's own subquery, so a column of an
// enclosing query is refused.
bool TvxLink::CanLoadExpressionAsSimpleWhereLink(const TvxDatasourceGroup* group,
                                                 TSQLExpressionItem* expression)
{
  TSQLExpressionOperatorBinary* top = expression ? ExpressionGetTompostBinaryOperator(expression) : nullptr;
  TvxDatasource* first = nullptr;
  TvxDatasource* second = nullptr;
  if (!top || !group || !TwoColumnDatasources(top, first, second))
    return false;
  return first->DatasourceAST() != second->DatasourceAST() &&
         first->UnionSubDader() == second->UnionSubDader() &&
         first->UnionSubDader() == group->UnionSubDader();
}

// ---- Datasource lists ----------------------------------------------------------------------

void TvxLink::LoadDatasourcesList(TvxDatasourceBase* owner)
{
  // Each datasource is listed once, in the order it is first met. Sources without a datasource in
  // the model are left out.
  FReferencedDatasources.clear();
  if (FLinkExpression) {
    TastNodeList sources;
    FLinkExpression->GetReferencedDatasourcesRecursive(sources);
    for (TastNodeBase* source : sources)
      if (TvxDatasource* datasource = ModelDatasourceOf(source))
        if (std::find(FReferencedDatasources.begin(), FReferencedDatasources.end(), datasource) ==
            FReferencedDatasources.end())
          FReferencedDatasources.push_back(datasource);
  }
  RecalcSameLevelDatasources(owner);
}

// Maps the referenced datasources to the direct items of this group: a datasource stands for
// itself if it is a direct item, otherwise for the nested group that holds it. In a group [a, (b,
// c), d], a condition on a and c gives a and (b, c), which is two nodes.
void TvxLink::RecalcSameLevelDatasources(TvxDatasourceBase* owner)
{
  if (!FLinkExpression || !FGroup)
    return;
  FSameLevelDatasources.clear();
  auto add = [this](TvxDatasourceBase* node) {
    if (std::find(FSameLevelDatasources.begin(), FSameLevelDatasources.end(), node) ==
        FSameLevelDatasources.end())
      FSameLevelDatasources.push_back(node);
  };
  // The owner comes first and counts even if the condition does not mention it.
  if (owner)
    add(owner);
  std::vector<TvxDatasource*> leftOver;
  for (auto it = FReferencedDatasources.rbegin(); it != FReferencedDatasources.rend(); ++it) {
    if (FGroup->IndexOf(*it) >= 0)
      add(*it);
    else
      leftOver.push_back(*it);
  }
  for (int i = 0; i < FGroup->GetCount() && !leftOver.empty(); ++i) {
    auto* nested = dynamic_cast<TvxDatasourceGroup*>(FGroup->GetItems(i));
    if (!nested)
      continue;
    const size_t before = leftOver.size();
    // Datasources found in this nested group are taken out, so the loop can stop early once all
    // have been placed.
    std::erase_if(leftOver, [&](TvxDatasource* d) { return nested->ContainsDatasource(d, true); });
    if (leftOver.size() != before)
      add(nested);
  }
}

// Chooses the ends of a link that is not simple. The right end is looked for in the owner and the
// left end among the items before it; simple links return at once because their columns already
// fix both ends.
void TvxLink::RecalcSideDatasources()
{
  if (FSimple || !FGroup)
    return;
  TvxDatasourceBase* owner = FOwnerDatasource;
  std::vector<TvxDatasource*> own;
  std::vector<TvxDatasource*> before;
  if (auto* ownerGroup = dynamic_cast<TvxDatasourceGroup*>(owner))
    ownerGroup->GetDatasources(own);
  // Without an owner the whole group counts as standing before.
  const int at = owner ? FGroup->IndexOf(owner) : FGroup->GetCount();
  for (int i = 0; i < at; ++i)
    FGroup->GetItems(i)->GetDatasources(before);
  std::vector<TvxDatasource*> rightCandidates;
  std::vector<TvxDatasource*> leftCandidates;
  for (TvxDatasource* d : FReferencedDatasources)
    (owner && owner->ContainsDatasource(d, true) ? rightCandidates : leftCandidates).push_back(d);
  // An owner that is a single datasource is the right end itself, whether or not the condition
  // mentions it.
  if (owner && !dynamic_cast<TvxDatasourceGroup*>(owner))
    rightCandidates = {static_cast<TvxDatasource*>(owner)};
  auto contains = [](const std::vector<TvxDatasource*>& list, TvxDatasource* d) {
    return std::find(list.begin(), list.end(), d) != list.end();
  };
  std::vector<TvxDatasource*> ownLinked;
  std::vector<TvxDatasource*> beforeLinked;
  // Collects the ends of simple links that already run from the earlier items into an owner group,
  // in whichever direction they were stored. These ends are preferred below, so the line runs
  // beside the existing ones.
  for (TvxLink* link : FGroup->Links()) {
    if (!link->IsSimple() || link == this)
      continue;
    TvxDatasource* l = link->LeftDatasource();
    TvxDatasource* r = link->RightDatasource();
    if (contains(own, r) && contains(before, l)) {
      ownLinked.push_back(r);
      beforeLinked.push_back(l);
    } else if (contains(own, l) && contains(before, r)) {
      ownLinked.push_back(l);
      beforeLinked.push_back(r);
    }
  }
  // Prefers a candidate that is also linked, then the first candidate, then the first linked one.
  // Candidates b, c with c linked give c; with nothing linked they give b; no candidates and c
  // linked gives c.
  auto firstIn = [&](const std::vector<TvxDatasource*>& candidates,
                     const std::vector<TvxDatasource*>& linked) -> TvxDatasource* {
    for (TvxDatasource* d : candidates)
      if (contains(linked, d))
        return d;
    if (!candidates.empty())
      return candidates.front();
    return linked.empty() ? nullptr : linked.front();
  };
  TvxDatasource* right = firstIn(rightCandidates, ownLinked);
  if (!right && !own.empty())
    right = own.front();
  TvxDatasource* left = firstIn(leftCandidates, beforeLinked);
  // Nothing in the condition points to the left, so take the last same-level node other than the
  // owner, or else the item just before the owner, and use the first datasource inside it. The
  // left end stays null when there is none.
  if (!left) {
    TvxDatasourceBase* fallback = nullptr;
    for (TvxDatasourceBase* node : FSameLevelDatasources)
      if (node != owner && (!fallback || FGroup->IndexOf(node) > FGroup->IndexOf(fallback)))
        fallback = node;
    if (!fallback && at > 0)
      fallback = FGroup->GetItems(at - 1);
    if (fallback) {
      std::vector<TvxDatasource*> inside;
      fallback->GetDatasources(inside);
      left = inside.empty() ? nullptr : inside.front();
    }
  }
  SetLeftDatasource(left);
  SetRightDatasource(right);
}

void TvxLink::SetLeftDatasource(TvxDatasource* datasource)
{
  FLeftDatasource = datasource;
}

void TvxLink::SetRightDatasource(TvxDatasource* datasource)
{
  FRightDatasource = datasource;
}

// Puts the new datasource wherever the old one was held: the lists, the ends, the owner, and the
// column references inside the expression. The expression is rewritten only if both have a syntax
// node.
void TvxLink::NotifyDatasourceReplacedInternal(TvxDatasource* oldDatasource, TvxDatasource* newDatasource)
{
  std::replace(FReferencedDatasources.begin(), FReferencedDatasources.end(), oldDatasource, newDatasource);
  std::replace(FSameLevelDatasources.begin(), FSameLevelDatasources.end(),
               static_cast<TvxDatasourceBase*>(oldDatasource),
               static_cast<TvxDatasourceBase*>(newDatasource));
  if (FLinkExpression && oldDatasource->DatasourceAST() && newDatasource->DatasourceAST())
    FLinkExpression->ReplaceReferencesToDatasourceRecursive(oldDatasource->DatasourceAST(),
                                                            newDatasource->DatasourceAST());
  if (FLeftDatasource == oldDatasource)
    FLeftDatasource = newDatasource;
  if (FRightDatasource == oldDatasource)
    FRightDatasource = newDatasource;
  if (FOwnerDatasource == oldDatasource)
    FOwnerDatasource = newDatasource;
  // The new datasource may stand for another metadata object, so the relation has to be looked up
  // again.
  CalcCardinality();
  Realign();
}

// Returns true when the link cannot stand without this datasource. On false the link stays, with
// new ends chosen if one of them was lost.
bool TvxLink::NotifyDatasourceDestroyingInternal(TvxDatasource* datasource)
{
  if (std::find(FReferencedDatasources.begin(), FReferencedDatasources.end(), datasource) !=
      FReferencedDatasources.end())
    return true;
  // A link that is not simple can belong to a datasource its condition does not mention, so the
  // owner is tested separately.
  if (!FSimple && FOwnerDatasource == datasource)
    return true;
  if (FGroup) {
    const int at = FGroup->IndexOf(datasource);
    // Only one item would be left in the group, with nothing to join it to.
    if (at >= 0 && FGroup->GetCount() == 2)
      return true;
    // The owner would become the first item, with nothing before it to join to.
    if (at == 0 && FGroup->GetCount() > 1 && FOwnerDatasource == FGroup->GetItems(1))
      return true;
  }
  // An end that goes is drawn elsewhere.
  if (datasource == FLeftDatasource || datasource == FRightDatasource) {
    if (datasource == FLeftDatasource)
      FLeftDatasource = nullptr;
    if (datasource == FRightDatasource)
      FRightDatasource = nullptr;
    // Removed before the ends are chosen again, otherwise the fallback in RecalcSideDatasources
    // could pick the dying datasource from this list.
    std::erase(FSameLevelDatasources, static_cast<TvxDatasourceBase*>(datasource));
    RecalcSideDatasources();
    Realign();
  }
  return false;
}

// ---- Side types ----------------------------------------------------------------------------

bool TvxLink::IsSupportOuterJoins() const
{
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  if (!provider)
    return false;
  if (FPlace == lpFrom)
    return provider->IsSupportANSIJoins();
  // A WHERE join marks its outer side in the old notation, which ANSI joins do not give.
  if (provider->IsSupportOracleJoins())
    return true;
  if (!provider->IsSupportTransactSQLJoins())
    return false;
  // The star notation exists only around "=", so a comparison such as "a.x > b.y" cannot be made
  // outer here.
  TSQLExpressionOperatorBinary* top = ExpressionGetTompostBinaryOperator(FLinkExpression.get());
  const QString op = top && top->Operator() ? top->Operator()->Text() : QString();
  return op == QLatin1String("=") || op == QLatin1String("*=") || op == QLatin1String("=*");
}

// Works out from the SQL whether all rows of the left end are kept. A FROM link takes it from the
// owner's join kind and is inner if there is none; a WHERE link looks at column marks first, then
// at the star operator.
void TvxLink::CalcLeftTypeInternal()
{
  FLeftType = ltInner;
  if (FPlace == lpFrom) {
    const TSQLJoinKind* kind = FOwnerDatasource ? FOwnerDatasource->GetJoinKind() : nullptr;
    FLeftType = kind && kind->IsLeftOuter() ? ltOuter : ltInner;
    return;
  }
  TastNodeList columns;
  if (FLinkExpression)
    FLinkExpression->GetReferencedColumnsRecursive(columns);
  for (TastNodeBase* node : columns) {
    auto* column = static_cast<TSQLObjectColumn*>(node);
    TvxDatasource* owner = ModelDatasourceOf(column->Datasource());
    // The mark sits on the side with optional rows. A marked column inside the owner, the right
    // side, therefore makes the left side outer.
    if (column->OuterJoinMark() && FOwnerDatasource && FOwnerDatasource->ContainsDatasource(owner, true)) {
      FLeftType = ltOuter;
      return;
    }
  }
  TSQLExpressionOperatorBinary* top = ExpressionGetTompostBinaryOperator(FLinkExpression.get());
  if (!top || !top->Operator() || !FLeftDatasource)
    return;
  const QString op = top->Operator()->Text();
  const TSQLFromSource* end = FLeftDatasource->DatasourceAST();
  // The star stands next to the operand whose rows are all kept. The left end may be written on
  // either side, so with left end a both "a.x *= b.y" and "b.y =* a.x" make it outer. An operand
  // that mixes sources does not count.
  if ((op == QLatin1String("*=") && ReferencesExactly(top->Operand(), end)) ||
      (op == QLatin1String("=*") && ReferencesExactly(top->RightOperand(), end)))
    FLeftType = ltOuter;
}

// Mirror of CalcLeftTypeInternal: the join kind is asked for right outer, and the mark has to be
// on a column outside the owner.
void TvxLink::CalcRightTypeInternal()
{
  FRightType = ltInner;
  if (FPlace == lpFrom) {
    const TSQLJoinKind* kind = FOwnerDatasource ? FOwnerDatasource->GetJoinKind() : nullptr;
    FRightType = kind && kind->IsRightOuter() ? ltOuter : ltInner;
    return;
  }
  TastNodeList columns;
  if (FLinkExpression)
    FLinkExpression->GetReferencedColumnsRecursive(columns);
  for (TastNodeBase* node : columns) {
    auto* column = static_cast<TSQLObjectColumn*>(node);
    TvxDatasource* owner = ModelDatasourceOf(column->Datasource());
    if (column->OuterJoinMark() && !(FOwnerDatasource && FOwnerDatasource->ContainsDatasource(owner, true))) {
      FRightType = ltOuter;
      return;
    }
  }
  TSQLExpressionOperatorBinary* top = ExpressionGetTompostBinaryOperator(FLinkExpression.get());
  if (!top || !top->Operator() || !FRightDatasource)
    return;
  const QString op = top->Operator()->Text();
  const TSQLFromSource* end = FRightDatasource->DatasourceAST();
  // The same star test for the right end: "a.x =* b.y" with right end b makes it outer.
  if ((op == QLatin1String("*=") && ReferencesExactly(top->Operand(), end)) ||
      (op == QLatin1String("=*") && ReferencesExactly(top->RightOperand(), end)))
    FRightType = ltOuter;
}

// The two side types together name one join kind, so the other side has to be taken into account.
// With the right side already outer, ltOuter gives a full join and ltInner a right join.
void TvxLink::SetLeftType(TVorlexLinkSideType type)
{
  const bool rightOuter = FRightType == ltOuter;
  if (type == ltOuter)
    SetJoinKindClass(rightOuter ? &TSQLJoinKindFull::StaticClass() : &TSQLJoinKindLeft::StaticClass());
  else
    SetJoinKindClass(rightOuter ? &TSQLJoinKindRight::StaticClass() : &TSQLJoinKindInner::StaticClass());
}

// The same combination seen from the right: with the left side outer, ltOuter gives a full join
// and ltInner a left join.
void TvxLink::SetRightType(TVorlexLinkSideType type)
{
  const bool leftOuter = FLeftType == ltOuter;
  if (type == ltOuter)
    SetJoinKindClass(leftOuter ? &TSQLJoinKindFull::StaticClass() : &TSQLJoinKindRight::StaticClass());
  else
    SetJoinKindClass(leftOuter ? &TSQLJoinKindLeft::StaticClass() : &TSQLJoinKindInner::StaticClass());
}

// Applies a join kind to the link. In FROM it is passed to the owner, which holds the kind; in
// WHERE it is written into the condition as column marks or stars. A null class means inner.
void TvxLink::SetJoinKindClass(const TastNodeClass* nodeClass)
{
  if (FPlace == lpFrom) {
    if (FOwnerDatasource)
      FOwnerDatasource->SetJoinKindClass(nodeClass);
    return;
  }
  // Marks need one column at each end, which only a simple link has.
  if (!FSimple)
    return;
  const bool kindLeft = nodeClass && nodeClass->InheritsFrom(&TSQLJoinKindLeft::StaticClass());
  const bool kindRight = nodeClass && nodeClass->InheritsFrom(&TSQLJoinKindRight::StaticClass());
  const bool kindFull = nodeClass && nodeClass->InheritsFrom(&TSQLJoinKindFull::StaticClass());
  // An outer side that the link cannot express falls back to inner, so asking for a full join may
  // give a one-sided one.
  const bool left = (kindLeft || kindFull) && LeftTypeSupportOuter();
  const bool right = (kindRight || kindFull) && RightTypeSupportOuter();
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  WithBatch(this, [&] {
    // Column marks are tried first, so a provider that supports both notations gets marks and no
    // stars.
    if (provider && provider->IsSupportOracleJoins()) {
      FLeftType = left ? ltOuter : ltInner;
      FRightType = right ? ltOuter : ltInner;
      // The mark sits on the side whose rows are optional.
      SetOraclePlusForDatasource(FLeftDatasource, right);
      SetOraclePlusForDatasource(FRightDatasource, left);
    } else if (provider && provider->IsSupportTransactSQLJoins()) {
      FLeftType = left ? ltOuter : ltInner;
      FRightType = right ? ltOuter : ltInner;
      // Unlike the column mark, the star goes to the side that keeps all its rows, so each end
      // gets its own type and not the opposite one.
      SetWhereLinkTypeTransactSQL(FLeftType, FLeftDatasource);
      SetWhereLinkTypeTransactSQL(FRightType, FRightDatasource);
    } else {
      // Neither notation is available: the link becomes inner and marks left in the condition are
      // removed.
      FLeftType = FRightType = ltInner;
      for (TvxDatasource* end : {FLeftDatasource, FRightDatasource}) {
        SetWhereLinkTypeTransactSQL(ltInner, end);
        SetOraclePlusForDatasource(end, false);
      }
    }
    NotifySQLUpdated();
  });
  Realign();
}

// Changes the mark on every column of this datasource in the whole condition, not only in the top
// comparison. Without a datasource or a condition nothing happens.
void TvxLink::SetOraclePlusForDatasource(const TvxDatasource* datasource, bool flag)
{
  if (!datasource || !FLinkExpression)
    return;
  TastNodeList columns;
  FLinkExpression->GetReferencedColumnsRecursive(columns);
  for (TastNodeBase* node : columns)
    if (auto* column = static_cast<TSQLObjectColumn*>(node);
        column->Datasource() == datasource->DatasourceAST())
      column->SetOuterJoinMark(flag);
}

void TvxLink::SetWhereLinkTypeTransactSQL(TVorlexLinkSideType type, const TvxDatasource* datasource)
{
  TSQLExpressionOperatorBinary* top = ExpressionGetTompostBinaryOperator(FLinkExpression.get());
  if (!top || !top->Operand() || !top->Operator() || !datasource)
    return;
  QString op = top->Operator()->Text();
  const QChar star(u'*');
  // The marks are stars around "=" only (*=, =*, *=*): a star that belongs to another
  // operator (PostgreSQL's ~* and !~*) is no mark, and an inner link must not take it away.
  QStringView bare(op);
  if (bare.startsWith(star))
    bare = bare.mid(1);
  if (bare.endsWith(star))
    bare.chop(1);
  // Any other operator stays as it is.
  if (bare != u"=")
    return;
  const TSQLFromSource* source = datasource->DatasourceAST();
  // Only the star beside the operand that names this datasource is changed, so each end needs its
  // own call. For "a.x = b.y", making a outer gives "*=", making b outer as well gives "*=*", and
  // setting a back to inner leaves "=*".
  if (References(top->Operand(), source)) {
    if (type == ltOuter && !op.startsWith(star))
      op.prepend(star);
    else if (type == ltInner && op.startsWith(star))
      op.remove(0, 1);
  }
  if (References(top->RightOperand(), source)) {
    if (type == ltOuter && !op.endsWith(star))
      op.append(star);
    else if (type == ltInner && op.endsWith(star))
      op.chop(1);
  }
  top->Operator()->SetText(op);
}

// Exchanges everything stored by side. The expression is not touched, so the SQL text stays the
// same.
void TvxLink::FlipLink()
{
  std::swap(FLeftDatasource, FRightDatasource);
  std::swap(FLeftType, FRightType);
  std::swap(FLeftField, FRightField);
  std::swap(FLeftCardinality, FRightCardinality);
  // Runs after the swap, so the fields already hold the new ends. With left a, right b and owner
  // b, the ends are now b and a, and the owner becomes a, again the right end.
  FOwnerDatasource = FOwnerDatasource == FLeftDatasource ? FRightDatasource : FLeftDatasource;
}

// Renews the same-level list but neither ends, types nor cardinality; those keep their values
// until they are calculated again.
void TvxLink::SetOwnerDatasourceInternal(TvxDatasourceBase* owner)
{
  FOwnerDatasource = owner;
  RecalcSameLevelDatasources(owner);
}

// Follows a regrouping in which an item of this level goes into a group. If the group is already
// listed, the item is just dropped, so the list has no duplicates: with [a, b], moving a gives [g,
// b], and then moving b gives [g].
void TvxLink::MoveDatasourceIntoGroup(TvxDatasourceBase* item, TvxDatasourceGroup* group)
{
  const auto at = std::find(FSameLevelDatasources.begin(), FSameLevelDatasources.end(), item);
  if (at != FSameLevelDatasources.end()) {
    if (std::find(FSameLevelDatasources.begin(), FSameLevelDatasources.end(), group) !=
        FSameLevelDatasources.end())
      FSameLevelDatasources.erase(at);
    else
      *at = group;
  }
  if (FOwnerDatasource == item)
    FOwnerDatasource = group;
}

// ---- Cardinality ---------------------------------------------------------------------------

TvxMetadataRelation* TvxLink::GetRelation(bool* leftHoldsKey) const
{
  // Cleared first, so the caller has a defined answer on each path that returns null.
  if (leftHoldsKey)
    *leftHoldsKey = false;
  // The fields are set only for simple links, so other links have no relation.
  if (!FLeftDatasource || !FRightDatasource || !FLeftField || !FRightField)
    return nullptr;
  TvxMetadataObject* left = FLeftDatasource->GetMetadataObject();
  TvxMetadataObject* right = FRightDatasource->GetMetadataObject();
  TvxMetadataContainer* container = Component() ? SQLContext()->MetadataContainer() : nullptr;
  if (!left || !right || !container)
    return nullptr;
  TvxBaseSQLContext* context = SQLContext();
  // Looks through the holder's relations for one whose child table is the given child and whose
  // fields are the two joined columns.
  auto search = [&](TvxMetadataObject* holder, TvxMetadataObject* child, const TSQLQualifiedName* keyName,
                    const TSQLQualifiedName* childName) -> TvxMetadataRelation* {
    TvxMetadataRelationsList* relations = holder->Relations();
    for (int i = 0; relations && i < relations->Count(); ++i) {
      TvxMetadataRelation* relation = relations->Items(i);
      if (container->FindTableByFullName(relation->ChildTable()) != child)
        continue;
      // The link compares one pair of columns, so a relation over several fields cannot be matched
      // by it.
      if (relation->KeyFields()->Count() != 1 || relation->ChildFields()->Count() != 1)
        continue;
      if (FieldMatches(context, FieldOf(holder, relation->KeyFields()->Items(0)), keyName) &&
          FieldMatches(context, FieldOf(child, relation->ChildFields()->Items(0)), childName))
        return relation;
    }
    return nullptr;
  };
  // The left end is tried as the holder of the relation first, then the right end with the field
  // names exchanged. If both would match, the left one wins.
  if (TvxMetadataRelation* relation = search(left, right, FLeftField.get(), FRightField.get())) {
    if (leftHoldsKey)
      *leftHoldsKey = true;
    return relation;
  }
  return search(right, left, FRightField.get(), FLeftField.get());
}

void TvxLink::CalcCardinality()
{
  // Without a matching relation both ends stay unknown, and nothing of an earlier relation is
  // kept.
  ResetCardinality();
  // Which end matched the key field decides, not which object holds the relation: a
  // table joined to itself holds it at both ends.
  bool leftHolds = false;
  TvxMetadataRelation* relation = GetRelation(&leftHolds);
  if (!relation)
    return;
  const TVorlexLinkCardinality key = CardinalityOf(relation->KeyCardinality());
  const TVorlexLinkCardinality child = CardinalityOf(relation->ChildCardinality());
  // With key "one", child "many" and the key field on the left, left is one and right is many. An
  // inverted relation then swaps them to many and one.
  FLeftCardinality = leftHolds ? key : child;
  FRightCardinality = leftHolds ? child : key;
  if (relation->Inverted())
    std::swap(FLeftCardinality, FRightCardinality);
}

void TvxLink::ResetCardinality()
{
  FLeftCardinality = vrlcUnknown;
  FRightCardinality = vrlcUnknown;
}

// ---- Line ----------------------------------------------------------------------------------

IvxLinkControl* TvxLink::GetILinkControl() const
{
  // Null if the first control is not a link line or there is none, so callers test the result.
  return dynamic_cast<IvxLinkControl*>(GetControls(0));
}

// Does nothing while the link has no line, so the model can call it after each change without
// asking whether it is shown.
void TvxLink::Realign()
{
  if (IvxLinkControl* line = GetILinkControl())
    line->Realign();
}

// ---- The line's menu --------------------------------------------------------------------

TvxPopupMenu* TvxLink::GetPopupMenu(IvxDesignerControl* forControl)
{
  DaderEngine* engine = Component();
  if (!engine || engine->LinkOptions()->LinkManipulations() == lmDeny)
    return nullptr;
  engine->PopupMenuStart();
  engine->PopupMenuAddItem(
      nullptr, LocalizedMessage(vxRDRemove), [this](TvxMenuItem&) { RemoveEvent(); }, false, false, true);
  engine->PopupMenuAddItem(nullptr, QStringLiteral("-"), {}, false, false, true);
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  // The two entries are offered only where an outer side can be written: in FROM, or in WHERE when
  // the provider knows one of the old notations.
  if (FPlace == lpFrom ||
      (provider && (provider->IsSupportOracleJoins() || provider->IsSupportTransactSQLJoins()))) {
    auto caption = [](const TvxDatasource* datasource) {
      // An end may be null when no datasource was found for it; the caption then has an empty
      // name.
      return LocalizedMessage(vxRDSelectAllRowsFrom, {datasource ? datasource->Caption() : QString()});
    };
    // Ticked while the left side is outer; choosing a ticked entry makes the side inner again.
    engine->PopupMenuAddItem(
        nullptr, caption(FLeftDatasource), [this](TvxMenuItem&) { SelectAllRowsFromLeft(); }, false,
        FLeftType == ltOuter, true);
    engine->PopupMenuAddItem(
        nullptr, caption(FRightDatasource), [this](TvxMenuItem&) { SelectAllRowsFromRight(); }, false,
        FRightType == ltOuter, true);
    engine->PopupMenuAddItem(nullptr, QStringLiteral("-"), {}, false, false, true);
  }
  engine->PopupMenuAddItem(
      nullptr, LocalizedMessage(vxRDEdit), [this](TvxMenuItem&) { EditPropsEvent(); }, true, false, true);
  engine->PopupMenuCompleted(this, forControl);
  return &engine->PopupMenu();
}

void TvxLink::SelectAllRowsFromLeft()
{
  SelectAllRowsFrom(true);
}

void TvxLink::SelectAllRowsFromRight()
{
  SelectAllRowsFrom(false);
}

// Switches "all rows" for one side on or off. Both public methods lead here, so the two sides
// follow the same rules.
void TvxLink::SelectAllRowsFrom(bool left)
{
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  WithBatch(this, [&] {
    const TVorlexLinkSideType own = left ? FLeftType : FRightType;
    if (own == ltOuter) {
      left ? SetLeftType(ltInner) : SetRightType(ltInner);
      // Leaves only the lambda; the notification and Realign below still run.
      return;
    }
    // Both ends outer is a full join, which only FROM links of some dialects can be.
    const bool fullJoins = FPlace == lpFrom && provider && provider->IsSupportFullANSIJoin() &&
                           provider->IsSupportRightANSIJoin();
    // The other side is set back first, because SetLeftType and SetRightType would otherwise
    // combine the two outer sides into a full join. Without a provider, full joins count as
    // unsupported.
    if (!fullJoins)
      left ? SetRightType(ltInner) : SetLeftType(ltInner);
    left ? SetLeftType(ltOuter) : SetRightType(ltOuter);
  });
  // For a FROM link SetJoinKindClass returns before its own NotifySQLUpdated, so the subquery is
  // told here.
  if (FGroup && FGroup->UnionSubDader())
    FGroup->UnionSubDader()->NotifySQLUpdated();
  Realign();
}

} // namespace vx
