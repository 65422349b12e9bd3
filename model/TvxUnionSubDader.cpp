#include "model/TvxUnionSubDader.h"

#include "core/ast/TastCloneSession.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataObject.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/VxLogicalTransforms.h"
#include "metadata/TvxMetadataField.h"
#include "model/IvxUserInteraction.h"
#include "model/TvxDatasource.h"
#include "model/TvxLink.h"
#include "model/TvxPopupMenu.h"
#include "model/TvxSelectList.h"
#include "model/options/TvxAddObjectFormOptions.h"
#include "model/options/TvxDesignerOptions.h"
#include "model/TvxSubDader.h"
#include "model/TvxSubSelectStatementProxy.h"
#include "model/VxFreePlace.h"
#include "model/engine/DaderEngine.h"
#include "model/engine/TvxLayout.h"

#include <algorithm>
#include <unordered_map>

namespace vx {

namespace {

void CollectLeafSources(const TSQLFromGroup* group, TastNodeList& list)
{
  for (int i = 0; i < group->GetCount(); ++i) {
    TSQLFromSource* source = group->GetItems(i);
    if (auto* nested = dynamic_cast<TSQLFromGroup*>(source))
      CollectLeafSources(nested, list);
    else
      list.push_back(source);
  }
}

} // namespace

TvxUnionSubDader::TvxUnionSubDader(TvxSubDader* owner, DaderEngine* component)
    : TvxDaderBase(owner, component)
{
  owner->RegisterUnionSubDader(this);
  FSelectList = new TvxSelectList(this, component);
}

TvxUnionSubDader::~TvxUnionSubDader()
{
  BeforeDestruction();
}

void TvxUnionSubDader::DoDestroying()
{
  if (FRootDader)
    FRootDader->UnionSubDaderDestroying(this);
  TvxDaderBase::DoDestroying();
}

// ---- Loading and the result tree -------------------------------------------------------

void TvxUnionSubDader::LoadFromAST(std::unique_ptr<TSQLSubDaderExpression> ast)
{
  if (!dynamic_cast<TSQLSubDaderSelectExpression*>(ast.get()))
    throw EInvalidOperation(QStringLiteral("%1 loads a single SELECT only").arg(ClassName()));
  LoadFromAST(std::unique_ptr<TSQLSubDaderSelectExpression>(
      static_cast<TSQLSubDaderSelectExpression*>(ast.release())));
}

void TvxUnionSubDader::LoadFromAST(std::unique_ptr<TSQLSubDaderSelectExpression> select)
{
  // A new member has no select items at all; a text writes at least "*".
  FWrittenEmpty = select && select->SelectItems() && select->SelectItems()->GetCount() > 0 &&
                  IsUnionTermEmpty(select.get());
  WithBatch(this, [&] {
    TvxDaderBase::LoadFromAST(std::move(select));
    TSQLSubDaderSelectExpression* ast = GetUnionSubDaderAST();
    // The rows make their own sub-queries of what they take over.
    std::unique_ptr<TSQLSelectItems> items = ast ? ast->ExtractSelectItems() : nullptr;
    std::unique_ptr<TSQLGroupByList> groupBy = ast ? ast->ExtractGroupBy() : nullptr;
    std::unique_ptr<TSQLExpressionItem> having = ast ? ast->ExtractHavingClause() : nullptr;
    LoadSubQueries(FAST.get(), TvxSubDaderProxyFactory::Instance());
    LoadDatasources();
    FSelectList->LoadSelectListFromAST(std::move(items));
    FSelectList->StartConditionsLoading();
    FSelectList->LoadGroupByListFromAST(std::move(groupBy));
    if (std::unique_ptr<TSQLExpressionItem> where = ast ? ast->ExtractWhereClause() : nullptr)
      FSelectList->LoadConditionFromAST(std::move(where), ctWhere);
    if (having)
      FSelectList->LoadConditionFromAST(std::move(having), ctHaving);
    FSelectList->FinalizeLoading();
    NotifySQLUpdated();
  });
}

void TvxUnionSubDader::LoadDatasources()
{
  if (FTopGroup)
    FTopGroup->Free();
  FTopGroup = new TvxDatasourceGroup(this, Component());
  TSQLSubDaderSelectExpression* select = GetUnionSubDaderAST();
  if (!select)
    return;
  if (std::unique_ptr<TSQLFromGroup> from = select->ExtractFromClause())
    FTopGroup->LoadFromAST(std::move(from));
  // An ON condition may name any datasource of the clause.
  FTopGroup->LoadJoins();
  if (SQLContext()->SyntaxProvider() && (!Component() || Component()->LoadJoinsFromWhereClause()))
    select->SetWhereClause(FTopGroup->LoadWhereJoins(select->ExtractWhereClause()));
  FTopGroup->UpdateChecks();
}

namespace {

// The datasources' FROM nodes and their copies in a result tree.
class TSourceCopies : public TastCloneMap {
public:
  TastNodeBase* Find(const TastNodeBase* original) const override
  {
    const auto it = Copies.find(original);
    return it == Copies.end() ? nullptr : it->second;
  }
  std::unordered_map<const TastNodeBase*, TastNodeBase*> Copies;
};

} // namespace

std::unique_ptr<TastNode> TvxUnionSubDader::CreateResultAST()
{
  std::unique_ptr<TSQLSubDaderSelectExpression> select = CloneNode(GetUnionSubDaderAST(), SQLContext());
  if (select && FTopGroup) {
    // A derived table's query or a sub-query in a condition may have changed without
    // the FROM nodes hearing of it; they are cheap to build again.
    FTopGroup->DestroyCachedResultASTs();
    for (int i = 0; i < FTopGroup->GetChildCount(); ++i)
      FTopGroup->GetChild(i)->DestroyCachedResultASTs();
    std::unique_ptr<TastNode> from = FTopGroup->TakeResultAST();
    select->SetFromClause(std::unique_ptr<TSQLFromGroup>(static_cast<TSQLFromGroup*>(from.release())));
    select->SetWhereClause(FTopGroup->AddWhereJoinConditions(FSelectList->GetConditionTree({ctWhere})));
    // Names are bound to the datasources' own FROM nodes; the result tree answers
    // for itself, so they move onto the copies it holds (same order, same shape).
    std::unique_ptr<TastNode> items = FSelectList->TakeResultAST();
    select->SetSelectItems(std::unique_ptr<TSQLSelectItems>(static_cast<TSQLSelectItems*>(items.release())));
    select->SetGroupBy(FSelectList->GetGroupByTree());
    select->SetHavingClause(FSelectList->GetConditionTree({ctHaving}));
    TastNodeList copies;
    if (select->FromClause())
      CollectLeafSources(select->FromClause(), copies);
    const std::vector<TvxDatasource*> datasources = FTopGroup->GetDatasources();
    TSourceCopies map;
    for (size_t i = 0; i < datasources.size() && i < copies.size(); ++i)
      if (datasources[i]->DatasourceAST())
        map.Copies.emplace(datasources[i]->DatasourceAST(), copies[i]);
    // One walk moves every reference; a walk per datasource made large designs slow.
    if (!map.Copies.empty()) {
      select->RemapClonedReferences(map);
      select->TraverseASTTreeDepthFirst([&map](TastNodeBase* node) { node->RemapClonedReferences(map); });
    }
  }
  return select;
}

std::unique_ptr<TSQLSubDaderSelectExpression> TvxUnionSubDader::GetResultDaderAST()
{
  auto* tree = static_cast<TSQLSubDaderSelectExpression*>(GetResultASTInternal());
  // As GetResultAST: the sub-queries' names bound to this SELECT's FROM nodes move onto
  // their copies.
  TastCloneFollowModelObjects follow(!TvxKeepSubDaderReferences::Active());
  return CloneNode(tree, SQLContext());
}

// ---- SQL text --------------------------------------------------------------------------

void TvxUnionSubDader::SetSql(const QString& text)
{
  std::unique_ptr<TSQLSubDaderSelectExpression> select =
      text.trimmed().isEmpty() ? NewAllColumnsSelect(SQLContext()) : SQLContext()->ParseUnionSubDader(text);
  BindInContext(select.get(), false);
  select->SetUnionOperator(GetUnionOperator());
  select->SetUnionAll(GetUnionAllFlag());
  WithBatch(this, [&] {
    std::unique_ptr<TvxLayoutItem> layout = TvxLayout::GetLayout(this);
    Clear();
    std::unique_ptr<TSQLOrderByClause> orderBy = select->ExtractOrderBy();
    LoadFromAST(std::move(select));
    if (text.trimmed().isEmpty())
      ForgetWrittenEmpty();
    TvxLayout::SetLayout(this, layout.get());
    if (orderBy)
      LoadOrderByListFromAST(std::move(orderBy), true);
    NotifySQLUpdatedRecursive();
  });
}

QString TvxUnionSubDader::GetSql()
{
  std::unique_ptr<TSQLSubDaderSelectExpression> select = GetResultDaderAST();
  if (!select)
    return QString();
  if (!select->OrderBy())
    select->SetOrderBy(GetOrderByClause());
  return select->SimpleSQL(SQLContext()->SQLVavezarExpression());
}

QString TvxUnionSubDader::ClauseString(TastNode* (*part)(TSQLSubDaderSelectExpression*))
{
  auto* select = static_cast<TSQLSubDaderSelectExpression*>(GetResultASTInternal());
  TastNode* node = select ? part(select) : nullptr;
  return node ? node->SimpleSQL(SQLContext()->SQLVavezarExpression()) : QString();
}

QString TvxUnionSubDader::GetSelectListString()
{
  return ClauseString([](TSQLSubDaderSelectExpression* s) -> TastNode* { return s->SelectItems(); });
}

QString TvxUnionSubDader::GetFromClauseString()
{
  return ClauseString([](TSQLSubDaderSelectExpression* s) -> TastNode* { return s->FromClause(); });
}

QString TvxUnionSubDader::GetWhereClauseString()
{
  return ClauseString([](TSQLSubDaderSelectExpression* s) -> TastNode* { return s->WhereClause(); });
}

QString TvxUnionSubDader::GetGroupByClauseString()
{
  return ClauseString([](TSQLSubDaderSelectExpression* s) -> TastNode* { return s->GroupBy(); });
}

QString TvxUnionSubDader::GetHavingClauseString()
{
  return ClauseString([](TSQLSubDaderSelectExpression* s) -> TastNode* { return s->HavingClause(); });
}

QString TvxUnionSubDader::GetOrderByClauseString()
{
  std::unique_ptr<TSQLOrderByClause> clause = GetOrderByClause();
  return clause ? clause->SimpleSQL(SQLContext()->SQLVavezarExpression()) : QString();
}

void TvxUnionSubDader::Clear()
{
  WithBatch(this, [&] {
    auto select = NewEmptySelect(SQLContext());
    select->SetUnionOperator(GetUnionOperator());
    select->SetUnionAll(GetUnionAllFlag());
    LoadFromAST(std::move(select));
    NotifySQLUpdatedRecursive();
  });
}

void TvxUnionSubDader::LoadOrderByListFromAST(std::unique_ptr<TSQLOrderByClause> clause, bool flag)
{
  WithBatch(this, [&] {
    FSelectList->LoadOrderByListFromAST(std::move(clause), flag);
    NotifySQLUpdated();
  });
}

std::unique_ptr<TSQLOrderByClause> TvxUnionSubDader::GetOrderByClause() const
{
  return FSelectList->GetOrderByClause();
}

// ---- FROM sources and their names ------------------------------------------------------

void TvxUnionSubDader::CollectFromSources(TastNodeList& list) const
{
  for (TvxDatasource* datasource : GetDatasources())
    if (datasource->DatasourceAST())
      list.push_back(datasource->DatasourceAST());
}

std::vector<TvxDatasource*> TvxUnionSubDader::GetDatasources() const
{
  return FTopGroup ? FTopGroup->GetDatasources() : std::vector<TvxDatasource*>();
}

std::vector<TSQLFromObject*> TvxUnionSubDader::FromObjectsOfCte(const TSQLWithClauseItem* item) const
{
  std::vector<TSQLFromObject*> result;
  if (!item)
    return result;
  TastNodeList sources;
  CollectFromSources(sources);
  for (TastNodeBase* source : sources)
    if (auto* object = dynamic_cast<TSQLFromObject*>(source); object && object->CteItem() == item)
      result.push_back(object);
  return result;
}

std::unique_ptr<TastTokenIdentifier>
TvxUnionSubDader::GetFromSourceBaseName(const TSQLFromSource* source) const
{
  TvxBaseSQLContext* context = SQLContext();
  if (source->Alias() && source->Alias()->Identifier())
    return CloneNode(source->Alias()->Identifier(), context);
  if (TvxMetadataObject* object = source->GetMetadataObject(); object && object->Name())
    return CloneNode(object->Name(), context);
  if (auto* fromObject = dynamic_cast<const TSQLFromObject*>(source)) {
    if (fromObject->CteItem() && fromObject->CteItem()->Name())
      return CloneNode(fromObject->CteItem()->Name(), context);
    const TSQLDatabaseObject* name = fromObject->ObjectName();
    if (name && name->GetCount() > 0) {
      // The object's own name comes first; database and schema follow.
      const TastToken* own = name->GetItems(0);
      if (auto* identifier = dynamic_cast<const TastTokenIdentifier*>(own))
        return CloneNode(identifier, context);
      return NewNode<TastTokenIdentifier>(context, own->Token());
    }
  }
  return nullptr;
}

bool TvxUnionSubDader::IsUniqueAlias(const TastTokenIdentifier* name) const
{
  TastNodeList sources;
  CollectFromSources(sources);
  for (TastNodeBase* source : sources) {
    std::unique_ptr<TastTokenIdentifier> base = GetFromSourceBaseName(static_cast<TSQLFromSource*>(source));
    if (base && base->Token().compare(name->Token(), Qt::CaseInsensitive) == 0)
      return false;
  }
  return true;
}

std::unique_ptr<TastTokenIdentifier> TvxUnionSubDader::CreateUniqueAlias(const QString& baseText) const
{
  for (int n = 0;; ++n) {
    auto name = NewNode<TastTokenIdentifier>(SQLContext(), n == 0 ? baseText : baseText + QString::number(n));
    if (IsUniqueAlias(name.get()))
      return name;
  }
}

TSQLFromSource* TvxUnionSubDader::AddSubDaderEvent()
{
  TvxBaseSQLContext* context = SQLContext();
  return WithBatch(this, [&] {
    auto body = NewNode<TSQLSubSelectStatement>(context);
    body->Add(NewEmptySelect(context));
    auto derived = NewNode<TSQLFromDader>(context, std::move(body));
    std::unique_ptr<TastTokenIdentifier> alias =
        Component() ? Component()->CreateUniqueDaderName() : CreateUniqueAlias(QStringLiteral("Dader"));
    derived->SetAlias(NewNode<TSQLAliasObjectAlias>(context, std::move(alias)));
    LoadSubQueries(derived.get(), TvxSubDaderProxyFactory::Instance());
    TvxDatasource* added = AddDatasourceHelper(std::move(derived));
    return added ? added->DatasourceAST() : nullptr;
  });
}

std::vector<TSQLWithClauseItem*> TvxUnionSubDader::GetUsableCTEs() const
{
  std::vector<TSQLWithClauseItem*> result;
  DaderEngine* engine = Component();
  TvxSubDader* main = engine ? engine->Dader() : nullptr;
  const TSQLWithClause* with =
      main && main->GetSubDaderAST() ? main->GetSubDaderAST()->WithClause() : nullptr;
  if (!with)
    return result;
  TvxSubDader* root = GetRootDader();
  int count = with->GetCount();
  if (root && root->IsSubDaderCTE()) {
    const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
    const bool recursive = provider && provider->IsSupportRecursiveCTE() && root->FirstSelect() != this;
    count = std::min(count, with->IndexOf(root->SubDaderCTEItemAST()) + (recursive ? 1 : 0));
  }
  for (int i = 0; i < count; ++i)
    result.push_back(with->GetItems(i));
  return result;
}

TvxDatasource* TvxUnionSubDader::AddNewCTEEvent()
{
  DaderEngine* engine = Component();
  if (!engine)
    return nullptr;
  std::unique_ptr<TastTokenIdentifier> name = engine->CreateUniqueDaderName();
  TvxSubDader* root = GetRootDader();
  TSQLWithClauseItem* item =
      root && root->IsSubDaderCTE()
          ? engine->Dader()->InsertNewCTE(root->SubDaderCTEIndex(), nullptr, name.get())
          : engine->Dader()->AddNewCTE(nullptr, name.get());
  return item ? AddExistingCTEEvent(item) : nullptr;
}

TvxDatasource* TvxUnionSubDader::AddExistingCTEEvent(const TSQLWithClauseItem* item)
{
  if (!item || !item->Name())
    return nullptr;
  TvxBaseSQLContext* context = SQLContext();
  auto name = NewNode<TSQLQualifiedName>(context);
  name->AddName(CloneNode<TastToken>(item->Name(), context));
  // The alias is made from the name's text, not its rendering: "[my q]" would gain its
  // number outside the brackets.
  std::unique_ptr<TastTokenIdentifier> alias =
      IsUniqueAlias(item->Name()) ? nullptr : CreateUniqueAlias(item->Name()->Token());
  return AddObject(name.get(), alias.get());
}

void TvxUnionSubDader::AddObjectEvent()
{
  if (IvxUserInteraction* interaction = Component() ? Component()->UserInteraction() : nullptr)
    interaction->ShowAddObjectForm();
}

void TvxUnionSubDader::GatherContextUpward(TastNodeList& cteItems, TastNodeList* reversedSources,
                                           bool includeOwn)
{
  if (includeOwn && reversedSources) {
    TastNodeList own;
    CollectFromSources(own);
    reversedSources->insert(reversedSources->end(), own.rbegin(), own.rend());
    NoteGatheredContextEntries(own.size());
  }
  if (OwnerObject())
    OwnerObject()->GatherContextUpward(cteItems, reversedSources, true);
}

void TvxUnionSubDader::CollectVisibleDatasources(std::vector<TvxDatasource*>& list)
{
  if (FTopGroup) {
    const std::vector<TvxDatasource*> own = FTopGroup->GetDatasources();
    list.insert(list.end(), own.rbegin(), own.rend());
  }
  TvxDaderBase::CollectVisibleDatasources(list);
}

// ---- Controls --------------------------------------------------------------------------

IvxUnionSubDaderControl* TvxUnionSubDader::GetIUnionPage() const
{
  return dynamic_cast<IvxUnionSubDaderControl*>(GetUnionPage());
}

IvxUnionSubDaderNavButtonControl* TvxUnionSubDader::GetIUnionButton() const
{
  return dynamic_cast<IvxUnionSubDaderNavButtonControl*>(GetUnionButton());
}

// ---- Union gestures --------------------------------------------------------------------

bool TvxUnionSubDader::UnionsAllowed() const
{
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  return provider &&
         (FRootDader->GetIsSubDader() ? provider->IsSupportSubDaderUnions() : provider->IsSupportUnions());
}

bool TvxUnionSubDader::BracketsAllowed() const
{
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  return provider && (FRootDader->GetIsSubDader() ? provider->IsSupportSubDaderBracketsInUnions()
                                                  : provider->IsSupportBracketsInUnions());
}

void TvxUnionSubDader::MoveLeftEvent()
{
  TvxUnionGroup* group = FParentDader;
  TvxSubDader* root = FRootDader;
  const int at = group->IndexOf(this);
  if (at == 0) {
    if (!group->ParentDader())
      return;
    SetUnionOperatorFull(group->GetUnionOperatorFull());
    group->RemoveFromBegin(this);
    group->FreeIfEmpty();
  } else if (auto* before = dynamic_cast<TvxUnionGroup*>(group->GetItems(at - 1))) {
    before->AddToEnd(this);
  } else {
    WithBatch(group, [&] {
      // The member that becomes second takes the operator that stood between the two.
      if (at == 1)
        group->GetItems(0)->SetUnionOperatorFull(GetUnionOperatorFull());
      group->Move(at, at - 1);
      root->UpdateUnionSubQueriesOrder();
    });
  }
  root->RequestAlignUnionNavbar();
}

void TvxUnionSubDader::MoveRightEvent()
{
  TvxUnionGroup* group = FParentDader;
  TvxSubDader* root = FRootDader;
  const int at = group->IndexOf(this);
  if (at + 1 < group->GetCount()) {
    TvxDaderBase* next = group->GetItems(at + 1);
    if (auto* nextGroup = dynamic_cast<TvxUnionGroup*>(next)) {
      if (nextGroup->GetCount() > 0)
        nextGroup->GetItems(0)->SetUnionOperatorFull(nextGroup->GetUnionOperatorFull());
      nextGroup->AddToBegin(this);
    } else
      WithBatch(group, [&] {
        if (at == 0)
          SetUnionOperatorFull(next->GetUnionOperatorFull());
        group->Move(at, at + 1);
        root->UpdateUnionSubQueriesOrder();
      });
  } else {
    if (!group->ParentDader())
      return;
    group->RemoveFromEnd(this);
    group->FreeIfEmpty();
  }
  root->RequestAlignUnionNavbar();
}

void TvxUnionSubDader::BracketsEvent()
{
  WithBatch(this, [&] {
    TvxUnionGroup* group = FParentDader;
    const int at = group->IndexOf(this);
    TvxUnionGroup* brackets = group->AddGroup();
    group->Move(group->IndexOf(brackets), at);
    SetParentDader(brackets);
    brackets->SetUnionOperatorFull(GetUnionOperatorFull());
  });
}

void TvxUnionSubDader::NewEvent()
{
  TvxUnionGroup* group = FParentDader;
  WithBatch(group, [&] { FRootDader->SetActiveUnionSubquery(group->Add()); });
}

void TvxUnionSubDader::CopyToNewEvent()
{
  TvxUnionGroup* group = FParentDader;
  WithBatch(group, [&] {
    TvxUnionSubDader* copy = group->Add();
    std::unique_ptr<TSQLSubDaderSelectExpression> select = GetResultDaderAST();
    select->RestoreColumnPrefixRecursive(true);
    BindInContext(select.get(), true);
    copy->LoadFromAST(std::move(select));
    FRootDader->SetActiveUnionSubquery(copy);
  });
}

void TvxUnionSubDader::RemoveEvent()
{
  TvxUnionGroup* group = FParentDader;
  Free();
  if (group)
    group->FreeIfEmpty();
}

TvxPopupMenu* TvxUnionSubDader::GetPopupMenu(IvxDesignerControl* forControl)
{
  if (!Component() || !FParentDader)
    return nullptr;
  DaderEngine& engine = *Component();
  const bool nested = FParentDader != FRootDader;
  const int at = FParentDader->IndexOf(this);
  engine.PopupMenuStart();
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxMoveLeft), [this](TvxMenuItem&) { MoveLeftEvent(); }, false, false,
      nested || at > 0);
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxMoveRight), [this](TvxMenuItem&) { MoveRightEvent(); }, false, false,
      nested || at + 1 < FParentDader->GetCount());
  engine.PopupMenuAddItem(nullptr, QStringLiteral("-"), {}, false, false, true);
  CreateUnionPopupMenu(nullptr);
  engine.PopupMenuCompleted(this, forControl);
  return &engine.PopupMenu();
}

TvxPopupMenu* TvxUnionSubDader::GetPopupMenuWA(IvxDesignerControl* forControl)
{
  if (!Component())
    return nullptr;
  DaderEngine& engine = *Component();
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  engine.PopupMenuStart();
  if (engine.AddObjectFormOptions()->Enabled())
    engine.PopupMenuAddItem(
        nullptr, LocalizedMessage(vxAddObject), [this](TvxMenuItem&) { AddObjectEvent(); }, false, false,
        true);
  const TvxSubDader* query = GetRootDader();
  const bool derived =
      provider && (query && query->GetIsSubDader() ? provider->IsSupportSubDaderDerivedTables()
                                                   : provider->IsSupportDerivedTables());
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxAddSubDader), [this](TvxMenuItem&) { AddSubDaderEvent(); }, false, false,
      derived);
  if (provider && provider->IsSupportCTE()) {
    TvxMenuItem* cteMenu =
        engine.PopupMenuAddItem(nullptr, LocalizedMessage(vxAddCTE), {}, false, false, true);
    engine.PopupMenuAddItem(
        cteMenu, LocalizedMessage(vxAddNewCTE), [this](TvxMenuItem&) { AddNewCTEEvent(); }, false, false,
        true);
    for (TSQLWithClauseItem* item : GetUsableCTEs())
      engine.PopupMenuAddItem(
          cteMenu, item->Name() ? item->Name()->SimpleSQL(SQLContext()->SQLVavezarExpression()) : QString(),
          [this, item](TvxMenuItem&) { AddExistingCTEEvent(item); }, false, false, true);
  }
  TvxMenuItem* unionMenu =
      engine.PopupMenuAddItem(nullptr, LocalizedMessage(vxUnionSubMenu), {}, false, false, true);
  CreateUnionPopupMenu(unionMenu);
  const bool editable = provider && !provider->GetEditPropsFormKey(this).isEmpty();
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxRDEdit), [this](TvxMenuItem&) { EditPropsEvent(); }, true, false, editable);
  engine.PopupMenuCompleted(this, forControl);
  return &engine.PopupMenu();
}

void TvxUnionSubDader::CreateUnionPopupMenu(TvxMenuItem* parent)
{
  DaderEngine& engine = *Component();
  const bool unions = UnionsAllowed();
  engine.PopupMenuAddItem(
      parent, LocalizedMessage(vxRDNewUnionSubDader), [this](TvxMenuItem&) { NewEvent(); }, false, false,
      unions);
  engine.PopupMenuAddItem(
      parent, LocalizedMessage(vxRDCopyToNewUnionSubDader), [this](TvxMenuItem&) { CopyToNewEvent(); }, false,
      false, unions);
  engine.PopupMenuAddItem(
      parent, LocalizedMessage(vxRDEncloseInBrackets), [this](TvxMenuItem&) { BracketsEvent(); }, false,
      false, BracketsAllowed());
  engine.PopupMenuAddItem(
      parent, LocalizedMessage(vxRDRemove), [this](TvxMenuItem&) { RemoveEvent(); }, false, false,
      FRootDader->UnionSubQueries().size() > 1);
}

// ---- Adding datasources ----------------------------------------------------------------

TvxDatasource* TvxUnionSubDader::AddDatasourceHelper(std::unique_ptr<TSQLFromSource> source, QPoint pos)
{
  TvxBaseSQLContext* context = SQLContext();
  if (!context->SyntaxProvider())
    throw Exception(LocalizedMessage(vxRDNoSyntaxProvider));
  auto bind = [&] {
    source->RestoreColumnPrefixRecursive(true);
    BindInContext(source.get(), true);
  };
  bind();
  std::unique_ptr<TastTokenIdentifier> base = GetFromSourceBaseName(source.get());
  if (!base || !IsUniqueAlias(base.get())) {
    QString baseText;
    TvxMetadataObject* object = source->GetMetadataObject();
    if (object && !object->AltName().isEmpty())
      baseText = object->AltName();
    else if (base)
      baseText = base->Token();
    else
      baseText =
          dynamic_cast<TSQLFromDader*>(source.get()) ? QStringLiteral("Dader") : QStringLiteral("Object");
    source->SetAlias(NewNode<TSQLAliasObjectAlias>(context, CreateUniqueAlias(baseText)));
  }
  DaderEngine* engine = Component();
  if (engine && engine->OnBeforeAddDatasource) {
    bool allow = true;
    engine->OnBeforeAddDatasource(engine, this, source, allow, pos);
    if (!allow || !source)
      return nullptr;
    bind();
  }
  TvxDatasource* datasource = WithBatch(FTopGroup, [&]() -> TvxDatasource* {
    TvxDatasource* created;
    if (dynamic_cast<TSQLFromObject*>(source.get()))
      created = new TvxDataSourceObject(FTopGroup, FTopGroup, engine);
    else if (dynamic_cast<TSQLFromDader*>(source.get()))
      created = new TvxDatasourceDader(FTopGroup, FTopGroup, engine);
    else
      created = new TvxDatasource(FTopGroup, FTopGroup, engine);
    FTopGroup->Add(created);
    created->LoadFromAST(std::move(source));
    created->SetLeft(pos.x());
    created->SetTop(pos.y());
    created->UpdateChecks();
    return created;
  });
  if (ControlsCreated() && datasource->CanCreateControls())
    datasource->CreateControl();
  if (engine && engine->OnAfterAddDatasource)
    engine->OnAfterAddDatasource(engine, this, datasource);
  return datasource;
}

TvxDatasource* TvxUnionSubDader::EnsureVisible(TvxDatasource* datasource)
{
  if (datasource && GetIUnionPage() && datasource->GetControls(0))
    GetIUnionPage()->EnsureDatasourceVisible(datasource->GetControls(0));
  return datasource;
}

TvxDatasource* TvxUnionSubDader::AddObjectAt(const QString& nameText, QPoint pos, const QString& aliasText)
{
  if (!SQLContext()->SyntaxProvider())
    throw Exception(LocalizedMessage(vxRDNoSyntaxProvider));
  return EnsureVisible(AddDatasourceHelper(SQLContext()->CreateSQLFromObject(nameText, aliasText), pos));
}

TvxDatasource* TvxUnionSubDader::AddObject(const QString& nameText, const QString& aliasText)
{
  return AddObjectAt(nameText, QPoint(), aliasText);
}

TvxDatasource* TvxUnionSubDader::AddObjectAt(const TSQLQualifiedName* name, QPoint pos,
                                             const TastTokenIdentifier* alias)
{
  if (!name)
    throw Exception(LocalizedMessage(vxRDBadObjectName));
  return EnsureVisible(AddDatasourceHelper(SQLContext()->CreateSQLFromObject(name, alias), pos));
}

TvxDatasource* TvxUnionSubDader::AddObject(const TSQLQualifiedName* name, const TastTokenIdentifier* alias)
{
  return AddObjectAt(name, QPoint(), alias);
}

TvxDatasource* TvxUnionSubDader::AddObjectAt(TvxMetadataObject* object, QPoint pos, const QString& aliasText)
{
  if (!SQLContext()->SyntaxProvider())
    throw Exception(LocalizedMessage(vxRDNoSyntaxProvider));
  std::unique_ptr<TastTokenIdentifier> alias =
      aliasText.isEmpty() ? nullptr : SQLContext()->ParseIdentifierQuoteIfNeed(aliasText);
  return EnsureVisible(AddDatasourceHelper(SQLContext()->CreateSQLFromObject(object, alias.get()), pos));
}

TvxDatasource* TvxUnionSubDader::AddObject(TvxMetadataObject* object, const QString& aliasText)
{
  return AddObjectAt(object, QPoint(), aliasText);
}

TvxDatasource* TvxUnionSubDader::AddFKLinks(TvxDatasource* datasource)
{
  if (auto* object = dynamic_cast<TvxDataSourceObject*>(datasource)) {
    AddFKLinksForObject(object);
    if (Component() && Component()->LinkOptions()->CreateLinksByIdenticalFieldNames())
      AddIdenticalFieldsLinksForObject(object);
  }
  return datasource;
}

TvxDatasource* TvxUnionSubDader::AddObjectWithFKAt(const QString& nameText, QPoint pos,
                                                   const QString& aliasText)
{
  return WithBatch(this, [&] { return AddFKLinks(AddObjectAt(nameText, pos, aliasText)); });
}

TvxDatasource* TvxUnionSubDader::AddObjectWithFK(const QString& nameText, const QString& aliasText)
{
  return AddObjectWithFKAt(nameText, QPoint(), aliasText);
}

TvxDatasource* TvxUnionSubDader::AddObjectWithFKAt(const TSQLQualifiedName* name, QPoint pos,
                                                   const TastTokenIdentifier* alias)
{
  return WithBatch(this, [&] { return AddFKLinks(AddObjectAt(name, pos, alias)); });
}

TvxDatasource* TvxUnionSubDader::AddObjectWithFK(const TSQLQualifiedName* name,
                                                 const TastTokenIdentifier* alias)
{
  return AddObjectWithFKAt(name, QPoint(), alias);
}

TvxDatasource* TvxUnionSubDader::AddFromExpressionAt(const QString& text, QPoint pos,
                                                     const QString& aliasText)
{
  std::unique_ptr<TSQLFromSource> source = SQLContext()->ParseDatasource(text);
  if (!source)
    throw Exception(LocalizedMessage(vxRDBadFromObjectExpression));
  std::unique_ptr<TastTokenIdentifier> alias =
      aliasText.isEmpty() ? nullptr : SQLContext()->ParseIdentifierQuoteIfNeed(aliasText);
  return AddFromExpressionAt(std::move(source), pos, alias.get());
}

TvxDatasource* TvxUnionSubDader::AddFromExpression(const QString& text, const QString& aliasText)
{
  return AddFromExpressionAt(text, QPoint(), aliasText);
}

TvxDatasource* TvxUnionSubDader::AddFromExpressionAt(std::unique_ptr<TSQLFromSource> source, QPoint pos,
                                                     const TastTokenIdentifier* alias)
{
  TvxBaseSQLContext* context = SQLContext();
  if (!source || !Component() || !context->SyntaxProvider())
    return nullptr;
  if (alias)
    source->SetAlias(NewNode<TSQLAliasObjectAlias>(context, CloneNode(alias, context)));
  LoadSubQueries(source.get(), TvxSubDaderProxyFactory::Instance());
  return AddDatasourceHelper(std::move(source), pos);
}

TvxDatasource* TvxUnionSubDader::AddFromExpression(std::unique_ptr<TSQLFromSource> source,
                                                   const TastTokenIdentifier* alias)
{
  return AddFromExpressionAt(std::move(source), QPoint(), alias);
}

TvxDatasourceDader* TvxUnionSubDader::ConvertDatasourceToDerivedTable(TvxDatasource* datasource)
{
  if (!datasource || datasource->UnionSubDader() != this || !datasource->DatasourceAST())
    return nullptr;
  TvxBaseSQLContext* context = SQLContext();
  return WithBatch(FTopGroup, [&]() -> TvxDatasourceDader* {
    std::unique_ptr<TastNode> tree = datasource->GetResultAST();
    std::unique_ptr<TSQLFromSource> inner(static_cast<TSQLFromSource*>(tree.release()));
    // The join belongs to the derived table that takes the old place, not to its only item.
    std::unique_ptr<TSQLJoinKind> joinKind = inner->ExtractJoinKind();
    inner->SetJoinCondition(nullptr);
    inner->RestoreColumnPrefixRecursive(true);
    datasource->BindInContext(inner.get(), true);

    std::unique_ptr<TSQLSubDaderSelectExpression> select = NewEmptySelect(context);
    select->FromClause()->Add(std::move(inner));
    auto body = NewNode<TSQLSubSelectStatement>(context);
    body->Add(std::move(select));
    auto derived = NewNode<TSQLFromDader>(context, std::move(body));
    std::unique_ptr<TastTokenIdentifier> alias =
        Component() ? Component()->CreateUniqueDaderName() : CreateUniqueAlias(QStringLiteral("Dader"));
    derived->SetAlias(NewNode<TSQLAliasObjectAlias>(context, std::move(alias)));
    LoadSubQueries(derived.get(), TvxSubDaderProxyFactory::Instance());
    auto* added = static_cast<TvxDatasourceDader*>(
        AddDatasourceHelper(std::move(derived), QPoint(datasource->GetLeft(), datasource->GetTop())));
    if (!added)
      return nullptr;
    // Into the old one's place, so that the FROM order and its links' owners stay.
    TvxDatasourceGroup* group = datasource->Group();
    added->SetGroup(group);
    group->ExtractInternal(added);
    group->InsertInternal(group->IndexOf(datasource), added);
    added->SetFromSourceJoinKind(std::move(joinKind));
    NotifyDatasourceReplaced(datasource, added);
    datasource->Free();
    NotifySQLUpdatedRecursive();
    return added;
  });
}

std::vector<TvxDataSourceObject*> TvxUnionSubDader::FindTablesByDBName(const TSQLQualifiedName* name) const
{
  return FTopGroup ? FTopGroup->FindTablesByDBName(name) : std::vector<TvxDataSourceObject*>();
}

void TvxUnionSubDader::NotifyDatasourceReplacedInternal(TvxDatasource* oldDatasource,
                                                        TvxDatasource* newDatasource)
{
  if (FAST && oldDatasource->DatasourceAST() && newDatasource->DatasourceAST())
    FAST->ReplaceReferencesToDatasourceRecursive(oldDatasource->DatasourceAST(),
                                                 newDatasource->DatasourceAST());
}

// ---- Links -----------------------------------------------------------------------------

bool TvxUnionSubDader::HaveAnsiJoins() const
{
  std::vector<TvxLink*> links;
  if (FTopGroup)
    FTopGroup->GetLinksRecursive(links);
  return std::any_of(links.begin(), links.end(), [](TvxLink* link) { return link->Place() == lpFrom; });
}

bool TvxUnionSubDader::HaveWhereJoins() const
{
  std::vector<TvxLink*> links;
  if (FTopGroup)
    FTopGroup->GetLinksRecursive(links);
  return std::any_of(links.begin(), links.end(), [](TvxLink* link) { return link->Place() == lpWhere; });
}

bool TvxUnionSubDader::UseANSIJoins() const
{
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  if (!provider)
    return true;
  if (!provider->IsSupportANSIJoins())
    return false;
  if (HaveAnsiJoins())
    return true;
  if ((provider->IsSupportOracleJoins() || provider->IsSupportTransactSQLJoins()) && HaveWhereJoins())
    return false;
  return !(Component() && Component()->LinkOptions()->CreateWhereJoinsByDefault());
}

TvxLink* TvxUnionSubDader::FinishLink(TvxLink* link)
{
  if (link && ControlsCreated() && link->CanCreateControls())
    link->CreateControl();
  if (IvxLinkControl* line = link ? link->GetILinkControl() : nullptr)
    line->Realign();
  return link;
}

TvxLink* TvxUnionSubDader::AddLink(TvxDatasource* datasource1, const TSQLQualifiedName* field1,
                                   TvxDatasource* datasource2, const TSQLQualifiedName* field2)
{
  return AddLink(datasource1, field1, datasource2, field2, UseANSIJoins() ? lpFrom : lpWhere);
}

TvxLink* TvxUnionSubDader::AddLink(TvxDatasource* datasource1, const TSQLQualifiedName* field1,
                                   TvxDatasource* datasource2, const TSQLQualifiedName* field2,
                                   TVorlexLinkPlace place)
{
  TvxBaseSQLContext* context = SQLContext();
  // A column of the datasource, bound to its field when the datasource has one of that name.
  auto column = [&](TvxDatasource* datasource, const TSQLQualifiedName* field) {
    auto result = NewNode<TSQLObjectColumn>(context);
    result->Assign(field);
    if (TSQLFromSource* source = datasource->DatasourceAST()) {
      result->SetDatasource(source);
      if (TvxMetadataFieldsList* fields = source->FieldsList()) {
        const int at = fields->FindFieldByName(field);
        if (at >= 0) {
          result->Assign(fields->Items(at)->Name());
          result->SetMetadataField(fields->Items(at));
        }
      }
    }
    return NewNode<TSQLExpressionColumn>(context, std::move(result));
  };
  auto condition = NewNode<TSQLExpressionOperatorBinary>(context, column(datasource1, field1),
                                                         QStringLiteral("="), column(datasource2, field2));
  return FinishLink(FTopGroup->AddLinkAST(nullptr, std::move(condition), true, place));
}

TvxLink* TvxUnionSubDader::AddLink(TvxDatasource* datasource1, const QString& field1Text,
                                   TvxDatasource* datasource2, const QString& field2Text)
{
  return AddLink(datasource1, field1Text, datasource2, field2Text, UseANSIJoins() ? lpFrom : lpWhere);
}

TvxLink* TvxUnionSubDader::AddLink(TvxDatasource* datasource1, const QString& field1Text,
                                   TvxDatasource* datasource2, const QString& field2Text,
                                   TVorlexLinkPlace place)
{
  auto parse = [this](const QString& text) {
    std::unique_ptr<TSQLQualifiedName> name = SQLContext()->ParseQualifiedNameQuoteIfNeed(text);
    if (!name || name->GetCount() == 0)
      throw Exception(Format(LocalizedMessage(vxRDBadFieldName), {text}));
    return name;
  };
  std::unique_ptr<TSQLQualifiedName> field1 = parse(field1Text);
  std::unique_ptr<TSQLQualifiedName> field2 = parse(field2Text);
  return AddLink(datasource1, field1.get(), datasource2, field2.get(), place);
}

TvxLink* TvxUnionSubDader::AddLink(TvxDatasource* datasource1, TvxDatasource* datasource2,
                                   const QString& conditionText)
{
  return AddLink(datasource1, datasource2, conditionText, UseANSIJoins() ? lpFrom : lpWhere);
}

TvxLink* TvxUnionSubDader::AddLink(TvxDatasource* datasource1, TvxDatasource* datasource2,
                                   const QString& conditionText, TVorlexLinkPlace place)
{
  std::unique_ptr<TSQLExpressionItem> condition = SQLContext()->ParseLogicalExpression(conditionText);
  if (!condition)
    throw Exception(Format(LocalizedMessage(vxRDBadExpression), {conditionText}));
  return AddLink(datasource1, datasource2, place, std::move(condition));
}

TvxLink* TvxUnionSubDader::AddLink(TvxDatasource* /*datasource1*/, TvxDatasource* /*datasource2*/,
                                   TVorlexLinkPlace place, std::unique_ptr<TSQLExpressionItem> condition)
{
  // The linked datasources come from the condition itself.
  condition->RestoreColumnPrefixRecursive(true);
  BindInContext(condition.get(), true);
  LoadSubQueries(condition.get(), TvxSubDaderProxyFactory::Instance());
  return FinishLink(FTopGroup->AddLinkAST(nullptr, std::move(condition), true, place));
}

TvxLink* TvxUnionSubDader::FindLink(const TvxDatasource* left, const TSQLQualifiedName* leftField,
                                    const TvxDatasource* right, const TSQLQualifiedName* rightField) const
{
  return FTopGroup ? FTopGroup->FindLink(left, leftField, right, rightField) : nullptr;
}

// ---- Placement of new windows ----------------------------------------------------------

QPoint TvxUnionSubDader::FindPos(const TvxDatasource* datasource) const
{
  const TvxDesignPaneOptions* options = Component() ? Component()->DesignPaneOptions() : nullptr;
  const int horzMargin = options ? options->LayoutHorzMargin() : 20;
  const int vertMargin = options ? options->LayoutVertMargin() : 10;
  const int horzInterval = options ? options->LayoutHorzInterval() : 60;
  const int vertInterval = options ? options->LayoutVertInterval() : 20;
  const IvxUnionSubDaderControl* page = GetIUnionPage();
  const int width = page ? page->DesignPaneClientWidth() : 800;
  // Any window's edge is a candidate line; the pane's width (at least 500 when narrow)
  // bounds the rows, a bottom line one million below the 32-bit limit the columns.
  std::vector<qint64> vert{0, width >= 300 ? width : 500};
  std::vector<qint64> horz{0, 2146483647};
  std::vector<TvxPlaceRect> occupied;
  const std::vector<TvxDatasource*> all = GetDatasources();
  for (const TvxDatasource* d : all) {
    const TvxPlaceRect r{d->GetLeft(), d->GetTop(), qint64(d->GetLeft()) + d->GetWidth(),
                         qint64(d->GetTop()) + d->GetHeight()};
    vert.push_back(r.Left);
    vert.push_back(r.Right);
    horz.push_back(r.Top);
    horz.push_back(r.Bottom);
    if (d != datasource)
      occupied.push_back(r);
  }
  // The area searched holds the window and the intervals to its left and above it.
  const qint64 needWidth = qint64(datasource ? datasource->GetWidth() : 0) + horzInterval;
  const qint64 needHeight = qint64(datasource ? datasource->GetHeight() : 0) + vertInterval;
  if (const auto corner = FindFreeCorner(std::move(vert), std::move(horz), occupied, needWidth, needHeight)) {
    const auto [x, y] = *corner;
    return QPoint(int(x + (x <= 0 ? horzMargin : horzInterval)),
                  int(y + (y <= 0 ? vertMargin : vertInterval)));
  }
  return QPoint(horzMargin, vertMargin);
}

} // namespace vx
