/*
 * Keeps one query, its union members and its WITH queries in step with a syntax tree, and turns
 * them back into SQL. SetSql parses and binds text, then LoadFromAST frees the old members, loads
 * the new ones and hands the query's ORDER BY to the rows of the first SELECT; CreateResultAST
 * goes the other way and takes that ORDER BY from the same rows. Edits to WITH items change the
 * syntax tree directly and then report the change upward. The result columns and a bound copy of
 * the result tree are held beside this; the copy is dropped when the SQL changes and built again
 * on demand. The list of union members and the active one are shared by loading, destruction and
 * the controls.
 */
#include "model/TvxSubDader.h"

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TastCloneSession.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataField.h"
#include "model/IvxUserInteraction.h"
#include "model/TvxDatasource.h"
#include "model/TvxDatasourceGroup.h"
#include "model/TvxPopupMenu.h"
#include "model/TvxSubSelectStatementProxy.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/engine/TvxLayout.h"

#include <algorithm>
#include <unordered_set>

namespace vx {

// ---- TvxSubQueriesList -----------------------------------------------------------------

int TvxSubQueriesList::IndexOf(const TvxSubDader* subDader) const
{
  const auto it = std::find(FItems.begin(), FItems.end(), subDader);
  // The distance from the start is the index; a query that is not in the list gives -1.
  return it == FItems.end() ? -1 : int(it - FItems.begin());
}

// Appends without looking for duplicates: the TvxSubDader constructor registers a query once with
// its parent and once with the engine, and DoDestroying takes both entries out again.
void TvxSubQueriesList::RegisterSubDader(TvxSubDader* subDader)
{
  FItems.push_back(subDader);
}

void TvxSubQueriesList::UnregisterSubDader(TvxSubDader* subDader)
{
  // Removes by pointer value and does nothing when the query is not in the list; the query itself
  // is not freed here.
  std::erase(FItems, subDader);
}

void TvxSubQueriesList::Collect(std::vector<TvxSubDader*>& list) const
{
  // Appends, so a caller can gather several lists into one.
  list.insert(list.end(), FItems.begin(), FItems.end());
}

// ---- Helpers ---------------------------------------------------------------------------

bool IsUnionTermEmpty(const TSQLSubDaderExpression* term)
{
  if (const auto* select = dynamic_cast<const TSQLSubDaderSelectExpression*>(term)) {
    const TSQLSelectItems* items = select->SelectItems();
    // No items, or a lone all-columns item, counts as no columns. "SELECT *" without FROM is
    // therefore empty, while "SELECT 1" or "SELECT * FROM t" is not.
    const bool noColumns =
        !items || items->GetCount() == 0 ||
        (items->GetCount() == 1 && dynamic_cast<TSQLSelectItemAllColumns*>(items->GetItems(0)));
    return noColumns && (!select->FromClause() || select->FromClause()->GetCount() == 0);
  }
  // A term that is neither a SELECT nor a bracketed group cannot be judged here and counts as not
  // empty.
  const auto* group = dynamic_cast<const TSQLSubDaderExpressions*>(term);
  if (!group)
    return false;
  // One member with content makes the group non-empty, at any depth of nesting; a group without
  // members passes the loop and is empty.
  for (int i = 0; i < group->GetCount(); ++i)
    if (!IsUnionTermEmpty(group->GetItems(i)))
      return false;
  return true;
}

// A null statement is empty. Otherwise it must have exactly one member, that member must be empty,
// and no WITH item may be present: a WITH item is content even when the SELECT below it is blank.
bool IsSubDaderEmpty(const TSQLSubSelectStatement* statement)
{
  if (!statement)
    return true;
  if (statement->GetCount() != 1)
    return false;
  if (statement->WithClause() && statement->WithClause()->GetCount() > 0)
    return false;
  return IsUnionTermEmpty(statement->GetItems(0));
}

// Builds a sub-query from the text the dialect gives for an empty FROM sub-query. The result is
// null when the context has no syntax provider or the text does not parse, so a caller has to
// check it.
std::unique_ptr<TSQLSubSelectStatement> EmptySubDaderAST(TvxBaseSQLContext* context)
{
  const TvxBaseSyntaxProvider* provider = context->SyntaxProvider();
  if (!provider)
    return nullptr;
  QString text = provider->GetSimpleEmptyFromSubquery().trimmed();
  // The outer brackets belong to the place in FROM, not to the SELECT that is parsed next. One
  // pair is taken off, and just when both ends have one.
  if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')))
    text = text.mid(1, text.size() - 2);
  try {
    std::unique_ptr<TSQLSelectStatement> parsed = context->ParseSelect(text);
    auto result = NewNode<TSQLSubSelectStatement>(context);
    // The parser returns a whole-query node, but a sub-query node is wanted, so the union members
    // change owner one by one. Extracting index 0 until the count is zero keeps their order.
    while (parsed->GetCount() > 0)
      result->Add(parsed->Extract(0));
    return result;
  } catch (const Exception&) {
    return nullptr;
  }
}

// Makes a short tab caption of SQL text. The keywords are shortened first and the length is
// measured afterwards: "SELECT a FROM t" becomes "SEL a FRM t", and a text still longer than 25
// characters is cut to 25 plus " ...", 29 in all. The replacement is case-sensitive, so lower-case
// keywords stay as they are.
QString ShortenCaption(const QString& sql)
{
  QString text = sql;
  text.replace(QStringLiteral("SELECT "), QStringLiteral("SEL "));
  text.replace(QStringLiteral(" FROM "), QStringLiteral(" FRM "));
  if (text.size() > 25)
    text = text.left(25) + QStringLiteral(" ...");
  return text;
}

namespace {

// With two or more members the ORDER BY sorts the result of the union and must stay on the
// statement. A SELECT that already has its own ORDER BY keeps it, and the statement's stays where
// it is.
void MoveOrderByIntoSingleSelect(TSQLSubSelectStatement& statement)
{
  if (!statement.OrderBy() || statement.GetCount() != 1)
    return;
  auto* select = dynamic_cast<TSQLSubDaderSelectExpression*>(statement.GetItems(0));
  if (select && !select->OrderBy())
    select->SetOrderBy(statement.ExtractOrderBy());
}

} // namespace

// A sub-query's ORDER BY left on its statement would bind its names in the enclosing
// query's scope, where "t.a" may find an outer datasource of table t instead of the
// sub-query's own.
void MoveOrderByIntoSingleSelects(TSQLSubSelectStatement& statement)
{
  // The statements are gathered before any clause is moved, so the walk does not run over a tree
  // that is changing under it.
  std::vector<TSQLSubSelectStatement*> statements;
  statement.TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    if (auto* nested = dynamic_cast<TSQLSubSelectStatement*>(node))
      statements.push_back(nested);
  });
  // Should the walk have reported the root as well, its second visit does no harm: a moved ORDER
  // BY is gone from the statement, and one that could not move is left again.
  statements.push_back(&statement);
  for (TSQLSubSelectStatement* each : statements)
    MoveOrderByIntoSingleSelect(*each);
}

// ---- TvxSubDader -----------------------------------------------------------------------

TvxSubDader::TvxSubDader(TVorlexControlOwner* owner, DaderEngine* component) : TvxUnionGroup(owner, component)
{
  FRootDader = this;
  // A shared cell that points at this query. DoDestroying writes null into it, so whoever holds
  // the cell can tell that the query is gone without touching it.
  FSelf = std::make_shared<TvxSubDader*>(this);
  FAST = NewNode<TSQLSubSelectStatement>(SQLContext());
  FFields = std::make_unique<TvxMetadataFieldsList>(nullptr, SQLContext());
  FFields->OnUpdated().AddHandler<&TvxSubDader::FieldsUpdated>(this);
  // The nearest query up the owner chain is the parent. The owners between the two, such as a
  // union member, are not queries themselves, and the loop stays without a parent for the top
  // query.
  for (TVorlexControlOwner* o = owner; o; o = o->OwnerObject())
    if (auto* parent = dynamic_cast<TvxSubDader*>(o)) {
      FParentSubDader = parent;
      break;
    }
  if (FParentSubDader)
    FParentSubDader->RegisterSubDader(this);
  if (component)
    component->RegisterSubDader(this);
}

// The call is made in this class's own destructor because virtual calls made from a base
// destructor would no longer reach the overrides here.
TvxSubDader::~TvxSubDader()
{
  BeforeDestruction();
}

// Undoes the constructor while the object is still whole: the shared cell goes null first, then
// the registrations and the event handler go, and the base class runs after that.
void TvxSubDader::DoDestroying()
{
  *FSelf = nullptr;
  FBoundResultAST.reset();
  if (Component())
    Component()->UnregisterSubDader(this);
  if (FParentSubDader)
    FParentSubDader->UnregisterSubDader(this);
  FFields->OnUpdated().RemoveHandler<&TvxSubDader::FieldsUpdated>(this);
  TvxUnionGroup::DoDestroying();
  // Cleared after the base call, since UnionSubDaderDestroying leaves this list alone while the
  // query itself is being destroyed.
  FUnionSubQueries.clear();
  FActiveUnionSubDader = nullptr;
}

std::unique_ptr<TSQLSubSelectStatement> TvxSubDader::NewStatement() const
{
  return NewNode<TSQLSubSelectStatement>(SQLContext());
}

std::unique_ptr<TSQLSubSelectStatement> TvxSubDader::ParseStatement(const QString& text) const
{
  return SQLContext()->ParseSubDader(text);
}

// Takes ownership of the tree and replaces the present content. A tree that is not a statement is
// refused before anything has changed.
void TvxSubDader::LoadFromAST(std::unique_ptr<TSQLSubDaderExpression> ast)
{
  if (!dynamic_cast<TSQLSubSelectStatement*>(ast.get()))
    throw EInvalidOperation(QStringLiteral("%1 loads a statement only").arg(ClassName()));
  WithBatch(this, [&] {
    // Members of a previous statement would stand beside the new ones.
    while (GetCount() > 0)
      GetItems(GetCount() - 1)->Free();
    TvxDaderBase::LoadFromAST(std::move(ast));
    TSQLSubSelectStatement* statement = GetSubDaderAST();
    if (statement->WithClause())
      LoadSubQueries(statement->WithClause(), TvxSubDaderProxyFactory::Instance());
    LoadMembersFromAST();

    // Without a SELECT there are no rows to hold an ORDER BY, so loading ends here.
    TvxUnionSubDader* first = FirstSelect();
    if (!first)
      return;
    // A query of one SELECT of * from nothing is an empty query (empty text, the start of
    // a new one): a member added to it later is not written beside it.
    if (GetCount() == 1 && GetItems(0) == first)
      first->ForgetWrittenEmpty();
    TSQLSubDaderSelectExpression* select = first->GetUnionSubDaderAST();
    // The query's ORDER BY is edited through the rows of the first SELECT, wherever it was
    // written. In "SELECT a FROM t UNION SELECT b FROM u ORDER BY 1" it comes from the statement;
    // in a lone "SELECT a FROM t ORDER BY a" it may come from the SELECT. Extracting it removes it
    // from the node, so that CreateResultAST does not find it there a second time.
    if (statement->OrderBy()) {
      if (!select->OrderBy())
        first->LoadOrderByListFromAST(statement->ExtractOrderBy(), false);
      else // the SELECT keeps its own ORDER BY; the statement's is the one the model edits
        first->LoadOrderByListFromAST(statement->ExtractOrderBy(), true);
    } else if (select->OrderBy() && GetCount() == 1 && GetItems(0) == first)
      // The first SELECT is the whole query: its ORDER BY is the query's. A union
      // member's own ORDER BY (with its LIMIT) stays in the member, or it would sort
      // the union's rows instead of choosing the member's.
      first->LoadOrderByListFromAST(select->ExtractOrderBy(), true);
    else
      first->LoadOrderByListFromAST(nullptr, true);
  });
}

// Replaces the whole query by the text. Parsing and binding work on a detached statement, so text
// that does not parse raises before the present content is touched.
void TvxSubDader::SetSql(const QString& text)
{
  std::unique_ptr<TSQLSubSelectStatement> statement;
  if (!text.trimmed().isEmpty())
    statement = ParseStatement(text);
  else {
    // Blank text becomes a SELECT of all columns from nothing, the form that LoadFromAST
    // recognises as an empty query.
    statement = NewStatement();
    statement->Add(NewAllColumnsSelect(SQLContext()));
  }
  MoveOrderByIntoSingleSelects(*statement);
  BindInContext(statement.get(), false);

  DaderEngine* engine = Component();
  if (engine)
    engine->BeginUpdate();
  // The engine's update count has to go down again even when loading raises, or the engine would
  // stay in its update state.
  TryFinally(
      [&] {
        WithBatch(this, [&] {
          // The layout is read before the old content goes and put back once the new content is
          // there; after ClearInternal there would be nothing left to read it from.
          std::unique_ptr<TvxLayoutItem> layout = TvxLayout::GetLayout(this);
          ClearInternal();
          LoadFromAST(std::move(statement));
          NotifySQLUpdatedRecursive();
          TvxLayout::SetLayout(this, layout.get());
        });
      },
      [&] {
        if (engine)
          engine->EndUpdate();
      });
}

// Writes the result tree out as text; without a tree the text is empty.
QString TvxSubDader::GetSql()
{
  std::unique_ptr<TastNode> tree = GetResultAST();
  return tree ? tree->SimpleSQL(SQLContext()->SQLVavezarExpression()) : QString();
}

void TvxSubDader::Clear()
{
  WithBatch(this, [&] {
    TvxUnionGroup::Clear();
    // The WITH clause hangs on the statement node and not among the union members, so clearing the
    // group does not reach it.
    if (TSQLSubSelectStatement* statement = GetSubDaderAST())
      statement->SetWithClause(nullptr);
    NotifySQLUpdated();
  });
}

void TvxSubDader::ClearInternal()
{
  if (IsDestroying())
    return;
  // The active member is let go before the members are freed. The application may refuse this, and
  // then UnionSubDaderDestroying drops the member when its turn comes.
  SetActiveUnionSubquery(nullptr);
  Clear();
}

// The base class builds the union members; this adds what belongs to the query as a whole, the
// ORDER BY kept in the rows of the first SELECT, and tidies the WITH clause.
std::unique_ptr<TastNode> TvxSubDader::CreateResultAST()
{
  std::unique_ptr<TastNode> tree = TvxUnionGroup::CreateResultAST();
  auto* result = static_cast<TSQLSubSelectStatement*>(tree.get());
  if (!result)
    return tree;
  if (TvxUnionSubDader* first = FirstSelect())
    if (std::unique_ptr<TSQLOrderByClause> clause = first->GetOrderByClause()) {
      // With two members the pointer stays null and the clause goes on the statement, where it
      // sorts the union. The same happens for a single member that is a bracketed group.
      auto* select = result->GetCount() == 1
                         ? dynamic_cast<TSQLSubDaderSelectExpression*>(result->GetItems(0))
                         : nullptr;
      // A single SELECT carries the ORDER BY, unless it has one of its own already.
      if (select && !select->OrderBy())
        select->SetOrderBy(std::move(clause));
      else
        result->SetOrderBy(std::move(clause));
    }
  // A clause without items, as is left after the last one is deleted, must not reach the SQL text
  // as a bare WITH.
  if (result->WithClause() && result->WithClause()->GetCount() == 0)
    result->SetWithClause(nullptr);
  return tree;
}

// ---- The union tree as a whole ---------------------------------------------------------

TvxUnionSubDader* TvxSubDader::FirstSelect() const
{
  // Goes down the leftmost branch: for ((A UNION B) UNION C) it finds A. A group without members
  // on that branch ends the search with null. The cast relies on a member being either a SELECT or
  // a group.
  const TvxUnionGroup* group = this;
  while (group->GetCount() > 0) {
    TvxDaderBase* first = group->GetItems(0);
    if (auto* select = dynamic_cast<TvxUnionSubDader*>(first))
      return select;
    group = static_cast<TvxUnionGroup*>(first);
  }
  return nullptr;
}

bool TvxSubDader::IsDaderWithUnions() const
{
  // A single member that is a bracketed group counts as a union as well, because it may hold
  // several SELECTs.
  return GetCount() > 1 || (GetCount() == 1 && !dynamic_cast<TvxUnionSubDader*>(GetItems(0)));
}

void TvxSubDader::RegisterUnionSubDader(TvxUnionSubDader* unionSubDader)
{
  // The first member to register becomes active directly, without the notifications that
  // SetActiveUnionSubquery sends.
  if (!FActiveUnionSubDader)
    FActiveUnionSubDader = unionSubDader;
  FUnionSubQueries.push_back(unionSubDader);
}

void TvxSubDader::UnregisterUnionSubDader(TvxUnionSubDader* unionSubDader)
{
  std::erase(FUnionSubQueries, unionSubDader);
}

// Brings the list of members into the order in which the SELECTs stand in the union tree. An empty
// tree leaves the list as it is.
void TvxSubDader::UpdateUnionSubQueriesOrder()
{
  if (GetCount() == 0)
    return;
  const std::vector<TvxUnionSubDader*> order = GetUnionSubQueriesList();
  if (order == FUnionSubQueries)
    return;
  // The usual case, the same members: the list becomes the tree's order at once
  // instead of a search per member.
  if (order.size() == FUnionSubQueries.size()) {
    // Equal sizes alone do not prove equal members: A, B and A, C both have two. The set check
    // decides whether the tree's list may simply replace this one.
    const std::unordered_set<TvxUnionSubDader*> known(FUnionSubQueries.begin(), FUnionSubQueries.end());
    if (std::all_of(order.begin(), order.end(), [&](TvxUnionSubDader* u) { return known.contains(u); })) {
      FUnionSubQueries = order;
      return;
    }
  }
  // The members differ, so those known to both are moved to their place in the tree and the others
  // are pushed back. With the list X, B, A and the tree A, B, the first step gives A, X, B and the
  // second A, B, X.
  int counter = 0;
  for (TvxUnionSubDader* u : order) {
    const auto it = std::find(FUnionSubQueries.begin(), FUnionSubQueries.end(), u);
    if (it != FUnionSubQueries.end() && it - FUnionSubQueries.begin() != counter) {
      FUnionSubQueries.erase(it);
      // The counter also counts tree members that are not in the list, so it can lie past the end.
      // If the list holds just A and A is third in the tree, the list is empty after the erase and
      // position 2 is clamped to 0.
      FUnionSubQueries.insert(
          FUnionSubQueries.begin() + std::min<ptrdiff_t>(counter, ptrdiff_t(FUnionSubQueries.size())), u);
    }
    ++counter;
  }
}

// Called for a member that is going away, so that neither the list nor the active pointer keeps
// it. While the whole query is destroyed no successor is chosen and the application is not told.
void TvxSubDader::UnionSubDaderDestroying(TvxUnionSubDader* unionSubDader)
{
  if (IsDestroying()) {
    if (FActiveUnionSubDader == unionSubDader)
      FActiveUnionSubDader = nullptr;
    return;
  }
  const auto it = std::find(FUnionSubQueries.begin(), FUnionSubQueries.end(), unionSubDader);
  if (it == FUnionSubQueries.end())
    return;
  // The neighbour to the right takes over, or the one to the left for the last member: in A, B, C,
  // freeing B gives C and freeing C gives B. A sole member has no successor.
  TvxUnionSubDader* next = nullptr;
  if (FUnionSubQueries.size() > 1)
    next = it + 1 != FUnionSubQueries.end() ? *(it + 1) : *(it - 1);
  DaderEngine* engine = Component();
  const bool isActiveSubDader = engine && engine->ActiveSubDader() == this;
  if (FActiveUnionSubDader == unionSubDader) {
    // The freed one cannot stay active: the application hears of it, but cannot refuse.
    if (isActiveSubDader)
      engine->NotifyActiveUnionSubDaderChanging(nullptr);
    // Set to null before the successor is activated, so that SetActiveUnionSubquery does not reach
    // for the page of the member being freed. If the application refuses the successor, no member
    // is active, rather than a dead one.
    FActiveUnionSubDader = nullptr;
    if (isActiveSubDader)
      engine->NotifyActiveUnionSubDaderChanged(unionSubDader);
  }
  SetActiveUnionSubquery(next);
  UnregisterUnionSubDader(unionSubDader);
}

// Switches the active member; null is allowed and leaves none active. The application is asked and
// told just when this query is the engine's active one, and a refusal leaves pages and pointer
// unchanged.
void TvxSubDader::SetActiveUnionSubquery(TvxUnionSubDader* unionSubDader)
{
  if (unionSubDader == FActiveUnionSubDader)
    return;
  DaderEngine* engine = Component();
  const bool isActiveSubDader = engine && engine->ActiveSubDader() == this;
  if (isActiveSubDader && !engine->NotifyActiveUnionSubDaderChanging(unionSubDader))
    return;
  // The new page is shown before the old one is hidden, so a switch between two members does not
  // pass through a state with neither visible.
  if (unionSubDader && ControlsCreated() && unionSubDader->GetUnionPage())
    unionSubDader->GetUnionPage()->SetVisible(true);
  TvxUnionSubDader* previous = FActiveUnionSubDader;
  if (previous && previous->GetUnionPage())
    previous->GetUnionPage()->SetVisible(false);
  // Stored before the notification, so a handler that asks for the active member gets the new one;
  // the previous one is passed along.
  FActiveUnionSubDader = unionSubDader;
  if (isActiveSubDader)
    engine->NotifyActiveUnionSubDaderChanged(previous);
  if (unionSubDader)
    UpdateActiveUnionSubDaderControls();
}

void TvxSubDader::UpdateActiveUnionSubDaderControls()
{
  TvxUnionSubDader* active = FActiveUnionSubDader;
  // Both the query's and the member's controls have to exist; during loading one may be there
  // without the other.
  if (!active || !ControlsCreated() || !active->ControlsCreated())
    return;
  if (IvxUnionSubDaderNavButtonControl* button = active->GetIUnionButton())
    button->SetActive(true);
  if (IvxDesignerControl* page = active->GetUnionPage())
    page->SetVisible(true);
}

void TvxSubDader::RequestAlignUnionNavbar()
{
  if (IvxSubDaderControl* page = ControlsCreated() ? GetIDaderPage() : nullptr)
    page->AlignUnionNavBar();
}

// ---- Caption ---------------------------------------------------------------------------

QString TvxSubDader::GetCaption()
{
  QString caption;
  // The first case that applies wins: main query, WITH item name, alias of the derived table, and
  // last the shortened SQL. An alias with an empty name falls through to the SQL.
  if (GetIsMainDader())
    caption = LocalizedMessage(vxRDMainDader);
  else if (FCTEItemAST && FCTEItemAST->Name())
    caption = QStringLiteral("CTE: ") + FCTEItemAST->Name()->Token();
  else if (FDerivedTableAST && FDerivedTableAST->Alias() && FDerivedTableAST->Alias()->Identifier() &&
           !FDerivedTableAST->Alias()->Identifier()->Token().isEmpty())
    caption = FDerivedTableAST->Alias()->Identifier()->Token();
  else
    caption = ShortenCaption(GetResultSQL());
  // The application's handler runs after the choice, whichever case supplied the caption.
  if (Component() && Component()->OnGetTabHeaderText)
    Component()->OnGetTabHeaderText(Component(), this, caption);
  return caption;
}

void TvxSubDader::UpdateCaption()
{
  if (IvxSubDaderControl* page = ControlsCreated() ? GetIDaderPage() : nullptr)
    page->SetCaption(GetCaption());
}

void TvxSubDader::DoAfterUpdated()
{
  TvxUnionGroup::DoAfterUpdated();
  // The caption may be made from the SQL itself, so it is refreshed after an update and not just
  // after a rename.
  UpdateCaption();
}

IvxSubDaderControl* TvxSubDader::GetIDaderPage() const
{
  // Null when there is no page or the page does not offer this interface, which is why callers
  // test the result.
  return dynamic_cast<IvxSubDaderControl*>(GetDaderPage());
}

bool TvxSubDader::CanCreateControls() const
{
  return (Component() && Component()->ControlsCreated()) || TvxUnionGroup::CanCreateControls();
}

// ---- Result columns --------------------------------------------------------------------

void TvxSubDader::DoSQLChanged()
{
  // The bound copy describes the SQL before the change; BoundResultAST makes a new one when it is
  // next asked for.
  FBoundResultAST.reset();
}

// Returns the result tree with its names bound, built on first use and kept until the SQL changes.
// The pointer belongs to this object and must not be held across a change. During destruction
// nothing new is built, so the result can be null.
TSQLSubSelectStatement* TvxSubDader::BoundResultAST()
{
  if (FBoundResultAST || IsDestroying())
    return FBoundResultAST.get();
  auto* tree = dynamic_cast<TSQLSubSelectStatement*>(GetResultASTInternal());
  if (!tree)
    return nullptr;
  std::unique_ptr<TSQLSubSelectStatement> copy;
  {
    // The queries below are bound already, each in its own place.
    TvxKeepSubDaderReferences keep(true);
    TastCloneSessionPause outsideCopy;
    // Binding alters the tree, so it works on a copy and leaves the result tree that others read
    // as it was.
    copy = CloneNode(tree, SQLContext());
  }
  copy->RestoreColumnPrefixRecursive(true);
  // A sub-query may refer to sources of the query around it, so the owner binds it; the top query
  // has no owner and binds within itself.
  if (OwnerObject())
    OwnerObject()->BindInContext(copy.get(), true);
  else
    BindInContext(copy.get(), false);
  // Stored after binding has succeeded, so an exception leaves no half-bound tree behind.
  FBoundResultAST = std::move(copy);
  NoteDerivedStateBuilt();
  return FBoundResultAST.get();
}

TSQLSubDaderSelectExpression* TvxSubDader::BoundFirstSelect()
{
  TSQLSubSelectStatement* tree = BoundResultAST();
  return tree ? tree->FirstUnionSubDader() : nullptr;
}

// Takes over new result columns and tells whether anything changed. Name, type and type name are
// compared position by position, so the same columns in another order count as a change. An equal
// list returns early and starts no update.
bool TvxSubDader::UpdateFields(const TvxMetadataFieldsList& fields)
{
  // Comparing the counts first also keeps the loop from reading past the end of the shorter list.
  bool same = FFields->Count() == fields.Count();
  for (int i = 0; same && i < fields.Count(); ++i) {
    const auto* a = static_cast<const TvxMetadataField*>(FFields->Items(i));
    const auto* b = static_cast<const TvxMetadataField*>(fields.Items(i));
    same = a->NameStr() == b->NameStr() && a->FieldType() == b->FieldType() &&
           a->FieldTypeName() == b->FieldTypeName();
  }
  if (same)
    return false;
  FFields->BeginUpdate();
  TryFinally(
      [&] {
        FFields->Assign(&fields);
        DestroyCachedResultASTs();
      },
      [&] { FFields->EndUpdate(); });
  return true;
}

// Runs when the result columns of this query change. If the query is the body of a WITH item, its
// columns become the columns of that item.
void TvxSubDader::FieldsUpdated(TObject* /*sender*/)
{
  if (!FCTEItemAST || !FCTEItemAST->ResultFields())
    return;
  TvxMetadataFieldsList* cteFields = FCTEItemAST->ResultFields();
  cteFields->BeginUpdate();
  TryFinally(
      [&] {
        cteFields->Assign(FFields.get());
        // The WITH item's column names rename the fields, adding fields for extra names.
        if (const TastAliasExpressionsList* names = FCTEItemAST->ColumnNames())
          for (int i = 0; i < names->GetCount(); ++i) {
            auto* alias = dynamic_cast<TSQLAliasExpression*>(names->GetItems(i));
            if (!alias)
              continue;
            // For WITH c(x, y) over a body with one column a, the first field is shown as x and a
            // second field is added for y. The index also counts entries skipped above, so later
            // names keep their positions.
            TvxMetadataField* field = i < cteFields->Count()
                                          ? static_cast<TvxMetadataField*>(cteFields->Items(i))
                                          : cteFields->Add();
            field->SetNameAlias(alias);
          }
      },
      [&] { cteFields->EndUpdate(); });
}

// ---- Binding context -------------------------------------------------------------------

void TvxSubDader::CollectVisibleDatasources(std::vector<TvxDatasource*>& list)
{
  // The union sub-query that loaded the FROM clause owns the derived table's query.
  auto* loader = dynamic_cast<TvxUnionSubDader*>(OwnerObject());
  // Finds the datasource that stands for this query in the FROM clause around it. Null when the
  // query is no derived table or its loader has no FROM group, and then the owner's answer is
  // used.
  TvxDatasourceBase* holder = FDerivedTableAST && loader && loader->FromGroup()
                                  ? loader->FromGroup()->FindDatasourceByAST(FDerivedTableAST)
                                  : nullptr;
  if (auto* datasource = dynamic_cast<TvxDatasource*>(holder)) {
    datasource->CollectVisibleDatasources(list);
    // A derived table does not see itself, but what its datasource sees may include that very
    // datasource.
    std::erase(list, datasource);
    return;
  }
  TVorlexControlOwner::CollectVisibleDatasources(list);
}

void TvxSubDader::CollectVisibleCte(TastNodeList& list) const
{
  TastNodeList own;
  if (const TSQLSubSelectStatement* statement = GetSubDaderAST())
    if (const TSQLWithClause* with = statement->WithClause())
      for (int i = 0; i < with->GetCount(); ++i)
        own.push_back(with->GetItems(i));
  // Own items go in front of those already gathered: a, b put before x give a, b, x. They are
  // collected in a separate list first because inserting them one at a time at the front would
  // reverse them.
  list.insert(list.begin(), own.begin(), own.end());
  TVorlexControlOwner::CollectVisibleCte(list);
}

// Here own items go to the end, before the owner is asked, so inner WITH items precede outer ones.
// The query adds no sources itself and just passes that list on.
void TvxSubDader::GatherContextUpward(TastNodeList& cteItems, TastNodeList* reversedSources, bool includeOwn)
{
  if (includeOwn)
    if (const TSQLSubSelectStatement* statement = GetSubDaderAST())
      if (const TSQLWithClause* with = statement->WithClause())
        for (int i = 0; i < with->GetCount(); ++i)
          cteItems.push_back(with->GetItems(i));
  if (OwnerObject())
    OwnerObject()->GatherContextUpward(cteItems, reversedSources, includeOwn);
}

// ---- Common table expressions ----------------------------------------------------------

TSQLWithClause* TvxSubDader::SubDaderCTEClauseAST() const
{
  if (!FCTEItemAST)
    return nullptr;
  // The clause is taken from the topmost query, reached through the parent links, and not from the
  // query directly above. For a query that is no WITH item the result is null, and
  // SubDaderCTEIndex then gives -1.
  const TvxSubDader* main = this;
  while (main->FParentSubDader)
    main = main->FParentSubDader;
  return main->GetSubDaderAST() ? main->GetSubDaderAST()->WithClause() : nullptr;
}

int TvxSubDader::SubDaderCTEIndex() const
{
  const TSQLWithClause* with = SubDaderCTEClauseAST();
  return with ? with->IndexOf(FCTEItemAST) : -1;
}

TSQLWithClauseItem* TvxSubDader::AddNewCTE(const QString& sqlText, const QString& nameText)
{
  return InsertNewCTE(-1, sqlText, nameText);
}

// Both texts are parsed before the tree is touched, so a syntax error leaves the query unchanged.
// A negative index means append, which also asks for the names in the body to be bound.
TSQLWithClauseItem* TvxSubDader::InsertNewCTE(int index, const QString& sqlText, const QString& nameText)
{
  std::unique_ptr<TSQLSubSelectStatement> statement = SQLContext()->ParseSubDader(sqlText);
  std::unique_ptr<TastTokenIdentifier> name = SQLContext()->ParseIdentifierQuoteIfNeed(nameText);
  return NewCTE(index, statement.get(), name.get(), index < 0);
}

TSQLWithClauseItem* TvxSubDader::AddNewCTE(const TSQLSubSelectStatement* statement,
                                           const TastTokenIdentifier* name)
{
  return NewCTE(-1, statement, name, true);
}

TSQLWithClauseItem* TvxSubDader::InsertNewCTE(int index, const TSQLSubSelectStatement* statement,
                                              const TastTokenIdentifier* name)
{
  return NewCTE(index, statement, name, false);
}

// The common path of adding and inserting. Statement and name are cloned, so the caller keeps its
// own; the new item belongs to the WITH clause and the returned pointer is a view of it.
TSQLWithClauseItem* TvxSubDader::NewCTE(int index, const TSQLSubSelectStatement* statement,
                                        const TastTokenIdentifier* name, bool bindNames)
{
  return WithBatch(this, [&] {
    TvxBaseSQLContext* context = SQLContext();
    auto item = NewNode<TSQLWithClauseItem>(context);
    item->SetName(CloneNode(name, context));
    std::unique_ptr<TSQLSubSelectStatement> body;
    if (statement) {
      body = CloneNode(statement, context);
      if (bindNames) {
        // Both context lists start empty, so the body is bound without any outer WITH items or
        // sources handed to it.
        TastNodeList ctes, sources;
        body->PrepareAndFixupRecursive(ctes, sources, nullptr);
      }
    } else {
      // Without a statement the item gets a blank SELECT, so that it still has a body to edit.
      body = NewNode<TSQLSubSelectStatement>(context);
      body->Add(NewEmptySelect(context));
    }
    item->SetStatement(std::move(body));
    TSQLSubSelectStatement* node = GetSubDaderAST();
    if (!node->WithClause())
      node->SetWithClause(NewNode<TSQLWithClause>(context));
    // Taken now because the owning pointer is empty after the move below.
    TSQLWithClauseItem* added = item.get();
    // With two items present, index 1 inserts before the second, while 2 or -1 appends.
    if (index < 0 || index >= node->WithClause()->GetCount())
      node->WithClause()->Add(std::move(item));
    else
      node->WithClause()->Insert(index, std::move(item));
    // The item is already in the tree when its query is loaded, so the new query finds it in the
    // clause.
    LoadSubQueries(added, TvxSubDaderProxyFactory::Instance());
    NotifySQLUpdated();
    return added;
  });
}

bool TvxSubDader::IsUniqueCTEName(const TastTokenIdentifier* name) const
{
  const TSQLSubSelectStatement* node = GetSubDaderAST();
  const TSQLWithClause* with = node ? node->WithClause() : nullptr;
  if (!with)
    return true;
  // Looks at the WITH clause of this query alone; names declared in queries around or below it are
  // not compared.
  for (int i = 0; i < with->GetCount(); ++i)
    if (SQLContext()->CompareTokens(with->GetItems(i)->Name(), name) == 0)
      return false;
  return true;
}

std::unique_ptr<TastTokenIdentifier> TvxSubDader::CreateUniqueCTEName(const QString& baseText) const
{
  // Tries the plain name, then the name with 1, 2 and so on: if "cte" and "cte1" are taken, the
  // result is "cte2". The loop ends at the first free name, so the result is not null.
  for (int n = 0;; ++n) {
    auto name = NewNode<TastTokenIdentifier>(SQLContext(), n == 0 ? baseText : baseText + QString::number(n));
    if (IsUniqueCTEName(name.get()))
      return name;
  }
}

// The new name must differ from the names in the WITH clause, and must not clash in any SELECT of
// the engine's queries that reads this item without an alias.
bool TvxSubDader::CanRenameCTETo(const TastTokenIdentifier* name)
{
  if (const TSQLWithClause* with = SubDaderCTEClauseAST())
    for (int i = 0; i < with->GetCount(); ++i)
      if (SQLContext()->CompareIdentifiers(with->GetItems(i)->Name(), name) == 0)
        return false;
  if (!Component())
    return true;
  for (TvxSubDader* query : Component()->SubQueries())
    if (!CanRenameCTEFromUnionGroup(query, name))
      return false;
  return true;
}

bool TvxSubDader::CanRenameCTEFromUnionGroup(TvxUnionGroup* group, const TastTokenIdentifier* name)
{
  // Goes through nested groups down to the SELECTs; the first objection ends the search.
  for (int i = 0; i < group->GetCount(); ++i) {
    TvxDaderBase* member = group->GetItems(i);
    if (auto* select = dynamic_cast<TvxUnionSubDader*>(member)) {
      if (!CanRenameCTEFromUnionSubDader(select, name))
        return false;
    } else if (!CanRenameCTEFromUnionGroup(static_cast<TvxUnionGroup*>(member), name))
      return false;
  }
  return true;
}

bool TvxSubDader::CanRenameCTEFromUnionSubDader(TvxUnionSubDader* unionSubDader,
                                                const TastTokenIdentifier* name)
{
  // A source without an alias is known in its SELECT by the item's name, so the new name has to be
  // free there; with "FROM c x" the visible name x stays. One source without an alias settles it,
  // since the question is the same for the others.
  for (TSQLFromObject* object : unionSubDader->FromObjectsOfCte(FCTEItemAST))
    if (!object->Alias())
      return unionSubDader->IsUniqueAlias(name);
  return true;
}

// Renames without checking; CanRenameCTETo has to be asked first. The references are found through
// the item node and not through its name, so changing the name first does not lose them.
void TvxSubDader::RenameCTE(const TastTokenIdentifier* name)
{
  if (!FCTEItemAST)
    return;
  DaderEngine* engine = Component();
  if (engine)
    engine->BeginUpdate();
  TryFinally(
      [&] {
        FCTEItemAST->SetName(CloneNode(name, SQLContext()));
        if (engine)
          for (TvxSubDader* query : engine->SubQueries())
            RenameCTEInUnionGroup(query, name);
        // The item is declared at the top and may be read anywhere below, so the change is
        // reported from the topmost query down.
        TvxSubDader* main = this;
        while (main->FParentSubDader)
          main = main->FParentSubDader;
        main->NotifySQLUpdatedRecursive();
      },
      [&] {
        if (engine)
          engine->EndUpdate();
      });
}

void TvxSubDader::RenameCTEInUnionGroup(TvxUnionGroup* group, const TastTokenIdentifier* name)
{
  for (int i = 0; i < group->GetCount(); ++i) {
    TvxDaderBase* member = group->GetItems(i);
    if (auto* select = dynamic_cast<TvxUnionSubDader*>(member))
      RenameCTEInUnionSubDader(select, name);
    else
      RenameCTEInUnionGroup(static_cast<TvxUnionGroup*>(member), name);
  }
}

void TvxSubDader::RenameCTEInUnionSubDader(TvxUnionSubDader* unionSubDader, const TastTokenIdentifier* name)
{
  if (!FCTEItemAST)
    return;
  for (TSQLFromObject* object : unionSubDader->FromObjectsOfCte(FCTEItemAST))
    WithBatch(unionSubDader, [&] {
      // The reference gets a new one-part name. An alias on the source is left alone, so columns
      // written with that alias still fit.
      auto objectName = NewNode<TSQLDatabaseObject>(SQLContext());
      objectName->AddName(CloneNode(name, SQLContext()));
      object->SetObjectName(std::move(objectName));
      unionSubDader->NotifySQLUpdated();
    });
}

void TvxSubDader::RenameCTEEvent()
{
  if (!FCTEItemAST || !Component() || !Component()->UserInteraction())
    return;
  const QString current = FCTEItemAST->Name() ? FCTEItemAST->Name()->Token() : QString();
  const std::optional<QString> answer = Component()->UserInteraction()->InputText(
      LocalizedMessage(vxRDCteRenameCaption), LocalizedMessage(vxRDCteRenameEnterNewName), current);
  // No answer means that the user cancelled, which is different from an empty answer; the latter
  // raises.
  if (!answer)
    return;
  if (answer->isEmpty())
    throw Exception(LocalizedMessage(vxRDCteRenameNewNameCannotBeEmpty));
  // Must come before the conflict check: CanRenameCTETo compares with the item's own name too and
  // would refuse an unchanged one.
  if (*answer == current)
    return;
  std::unique_ptr<TastTokenIdentifier> name = SQLContext()->ParseIdentifierQuoteIfNeed(*answer);
  if (!CanRenameCTETo(name.get()))
    throw Exception(LocalizedMessage(vxRDCteRenameNewNameConflict, {*answer}));
  RenameCTE(name.get());
}

void TvxSubDader::RemoveCTEEvent()
{
  if (!FCTEItemAST || !Component() || !Component()->UserInteraction())
    return;
  if (!Component()->UserInteraction()->Confirm(LocalizedMessage(vxRDDeleteCTE),
                                               LocalizedMessage(vxRDCteRemoveConfirm)))
    return;
  TSQLWithClause* with = SubDaderCTEClauseAST();
  // Clause and index are looked up again after the question, and a query no longer in the clause
  // is left alone.
  const int index = SubDaderCTEIndex();
  if (!with || index < 0)
    return;
  // Found before the deletion, because deleting the item frees this object. The code that follows
  // uses local variables and no member of this query.
  TvxSubDader* main = this;
  while (main->FParentSubDader)
    main = main->FParentSubDader;
  DaderEngine* engine = Component();
  engine->BeginUpdate();
  TryFinally(
      [&] {
        // Frees the item's proxy, and this query with it.
        with->Delete(index);
        main->NotifySQLUpdatedRecursive();
      },
      [&] { engine->EndUpdate(); });
}

// Only a query that is the body of a WITH item has a menu; others get null. The menu belongs to
// the engine, and its actions hold a plain pointer to this query, so they must not run after it is
// gone.
TvxPopupMenu* TvxSubDader::GetPopupMenu(IvxDesignerControl* forControl)
{
  if (!FCTEItemAST || !Component())
    return nullptr;
  DaderEngine& engine = *Component();
  engine.PopupMenuStart();
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxRDDeleteCTE), [this](TvxMenuItem&) { RemoveCTEEvent(); }, false, false,
      true);
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxRDRenameCTE), [this](TvxMenuItem&) { RenameCTEEvent(); }, false, false,
      true);
  engine.PopupMenuCompleted(this, forControl);
  return &engine.PopupMenu();
}

// ---- TvxDader --------------------------------------------------------------------------

TvxDader::TvxDader(DaderEngine* component) : TvxSubDader(nullptr, component)
{
  // Replaces the sub-query statement made by the base constructor. GetDaderAST casts without a
  // check and relies on the root being of this type.
  FAST = NewNode<TSQLSelectStatement>(SQLContext());
}

TvxDader::~TvxDader()
{
  BeforeDestruction();
}

TSQLSelectStatement* TvxDader::GetDaderAST() const
{
  return static_cast<TSQLSelectStatement*>(FAST.get());
}

// With ParseStatement, this lets the inherited SetSql work on a whole-query node for blank text
// and for real text, which keeps the cast in GetDaderAST valid.
std::unique_ptr<TSQLSubSelectStatement> TvxDader::NewStatement() const
{
  return NewNode<TSQLSelectStatement>(SQLContext());
}

std::unique_ptr<TSQLSubSelectStatement> TvxDader::ParseStatement(const QString& text) const
{
  return SQLContext()->ParseSelect(text);
}

// The top query tells the engine once its own update work is done; during destruction the engine
// is left alone.
void TvxDader::DoAfterUpdated()
{
  TvxSubDader::DoAfterUpdated();
  if (!IsDestroying() && Component())
    Component()->SQLUpdated();
}

} // namespace vx
