#include "model/TvxUnionSubDader.h"

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxPopupMenu.h"
#include "model/TvxSubDader.h"
#include "model/TvxSubSelectStatementProxy.h"
#include "model/engine/DaderEngine.h"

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
  FOrderBy.reset();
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
  WithBatch(this, [&] {
    TvxDaderBase::LoadFromAST(std::move(select));
    LoadSubQueries(FAST.get(), TvxSubDaderProxyFactory::Instance());
    NotifySQLUpdated();
  });
}

std::unique_ptr<TastNode> TvxUnionSubDader::CreateResultAST()
{
  return CloneNode(GetUnionSubDaderAST(), SQLContext());
}

std::unique_ptr<TSQLSubDaderSelectExpression> TvxUnionSubDader::GetResultDaderAST()
{
  return CloneNode(static_cast<TSQLSubDaderSelectExpression*>(GetResultASTInternal()), SQLContext());
}

// ---- SQL text --------------------------------------------------------------------------

void TvxUnionSubDader::SetSql(const QString& text)
{
  std::unique_ptr<TSQLSubDaderSelectExpression> select =
      text.trimmed().isEmpty() ? NewAllColumnsSelect(SQLContext()) : SQLContext()->ParseUnionSubDader(text);
  TastNodeList ctes, sources;
  GatherPrepareAndFixupContext(ctes, sources, false);
  select->PrepareAndFixupRecursive(ctes, sources, nullptr);
  select->SetUnionOperator(GetUnionOperator());
  select->SetUnionAll(GetUnionAllFlag());
  WithBatch(this, [&] {
    Clear();
    std::unique_ptr<TSQLOrderByClause> orderBy = select->ExtractOrderBy();
    LoadFromAST(std::move(select));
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

QString TvxUnionSubDader::GetOrderByClauseString()
{
  std::unique_ptr<TSQLOrderByClause> clause = GetOrderByClause();
  return clause ? clause->SimpleSQL(SQLContext()->SQLVavezarExpression()) : QString();
}

void TvxUnionSubDader::Clear()
{
  WithBatch(this, [&] {
    FOrderBy.reset();
    auto select = NewEmptySelect(SQLContext());
    select->SetUnionOperator(GetUnionOperator());
    select->SetUnionAll(GetUnionAllFlag());
    LoadFromAST(std::move(select));
    NotifySQLUpdatedRecursive();
  });
}

void TvxUnionSubDader::LoadOrderByListFromAST(std::unique_ptr<TSQLOrderByClause> clause, bool /*flag*/)
{
  WithBatch(this, [&] {
    FOrderBy = clause ? std::move(clause) : NewNode<TSQLOrderByClause>(SQLContext());
    NotifySQLUpdated();
  });
}

std::unique_ptr<TSQLOrderByClause> TvxUnionSubDader::GetOrderByClause() const
{
  if (!FOrderBy || FOrderBy->GetCount() == 0)
    return nullptr;
  return CloneNode(FOrderBy.get(), SQLContext());
}

// ---- FROM sources and their names ------------------------------------------------------

void TvxUnionSubDader::CollectFromSources(TastNodeList& list) const
{
  if (const TSQLSubDaderSelectExpression* select = GetUnionSubDaderAST())
    if (const TSQLFromGroup* from = select->FromClause())
      CollectLeafSources(from, list);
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
    TSQLSubDaderSelectExpression* select = GetUnionSubDaderAST();
    if (!select->FromClause())
      select->SetFromClause(NewNode<TSQLFromClause>(context));
    TSQLFromDader* added = derived.get();
    select->FromClause()->Add(std::move(derived));
    LoadSubQueries(added, TvxSubDaderProxyFactory::Instance());
    NotifySQLUpdated();
    return static_cast<TSQLFromSource*>(added);
  });
}

void TvxUnionSubDader::GatherPrepareAndFixupContext(TastNodeList& cteItems, TastNodeList& fromSources,
                                                    bool includeOwn)
{
  if (includeOwn) {
    TastNodeList own;
    CollectFromSources(own);
    fromSources.insert(fromSources.begin(), own.begin(), own.end());
  }
  if (OwnerObject())
    OwnerObject()->GatherPrepareAndFixupContext(cteItems, fromSources, true);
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
    TastNodeList ctes, sources;
    GatherPrepareAndFixupContext(ctes, sources, true);
    select->PrepareAndFixupRecursive(ctes, sources, nullptr);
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

} // namespace vx
