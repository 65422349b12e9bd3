// The SQL text path of the engine: text in and out, sleep mode, batches, the active
// query and the result tree with its statistics.
#include "model/engine/DaderEngine.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/TvxUiDispatcher.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "metadata/TvxMetadataContainer.h"
#include "model/TvxSubDader.h"
#include "model/TvxSubSelectStatementProxy.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/TvxDaderStatistics.h"
#include "model/engine/TvxLayout.h"

#include <algorithm>
#include <utility>

namespace vx {

namespace {

// Whether a column of the tree is bound to no source: only such a name can bind anew.
bool HasUnboundColumn(TastNode* tree)
{
  bool found = false;
  TraverseResultTree(tree, [&](TastNodeBase* node) {
    if (auto* column = found ? nullptr : dynamic_cast<TSQLObjectColumn*>(node))
      found = !column->Datasource();
  });
  return found;
}

} // namespace

void DaderEngine::TDaderDeleter::operator()(TvxDader* dader) const
{
  dader->Free();
}

// ---- SQL text in and out -----------------------------------------------------------------

QString DaderEngine::GetSql()
{
  if (FSleeping)
    return FSleepModeText;
  // The main query's own tree tells emptiness as well as the bound copy would, without
  // binding names again.
  auto* tree = dynamic_cast<TSQLSubSelectStatement*>(FDader->GetResultASTInternal());
  if (!tree || IsSubDaderEmpty(tree))
    return QString();
  return FDader->GetResultSQL(FSQLContext->SQLVavezarExpressionForServer());
}

void DaderEngine::SetSql(const QString& text)
{
  if (!LoadSql(text))
    return;
  // A one-part column binds in the order of the FROM clause as written, next to the
  // derived tables as written. The model may lay its FROM clause out anew, or write an
  // empty derived table in the dialect's empty form; its own text can then name the
  // column of a datasource that the model left it apart from, as the result tree, which
  // binds that text again, does. The model takes its own text's reading, so that the
  // text reads back as the same model.
  TastNode* own = FDader->GetResultASTInternal();
  if (!own || !HasUnboundColumn(own))
    return;
  const QString written = FDader->GetResultSQL(FSQLContext->SQLVavezarExpressionForServer());
  // Text the model wrote itself: a failure to read it keeps the model as loaded.
  auto handler = std::exchange(OnSQLError, nullptr);
  TryFinally(
      [&] {
        try {
          LoadSql(written);
        } catch (const EvxSQLError& e) {
          FLog.Error(QStringLiteral("The query's own text does not read back: ") + e.Message());
        }
      },
      [&] { OnSQLError = std::move(handler); });
}

bool DaderEngine::LoadSql(const QString& text)
{
  FLog.Debug(QStringLiteral("SetSyncSql: Sql = \"%1\"").arg(text));
  if (FAllowSleepMode && !text.trimmed().isEmpty() && !IsSelectStatement(text)) {
    SetSleepMode(true);
    SetSleepModeText(text);
    return false;
  }
  SetSleepMode(false);
  std::unique_ptr<TSQLSelectStatement> statement = ParseSQL(text);
  if (!statement)
    return false;
  TSQLVavezar* server = FSQLContext->SQLVavezarExpressionForServer();
  if (FDader->GetResultSQL(server) == statement->SimpleSQL(server))
    return false;
  BeginUpdate();
  FLoadingFromSQL = true;
  TryFinally(
      [&] {
        // The windows of the objects that come back keep their places.
        std::unique_ptr<TvxLayoutItem> layout =
            FDader->ControlsCreated() ? TvxLayout::GetLayout(FDader.get()) : nullptr;
        ClearInternal();
        FDader->LoadFromAST(std::move(statement));
        if (layout)
          TvxLayout::SetLayout(FDader.get(), layout.get());
        FDader->NotifySQLUpdatedRecursive();
      },
      [&] {
        FLoadingFromSQL = false;
        EndUpdate();
      });
  // The controls of the replaced model objects go after the current call.
  if (PendingControlsCount() > 0 && !FDestroyMessagePosted)
    PostDestroyContainedControlsMsg();
  return true;
}

std::unique_ptr<TSQLSelectStatement> DaderEngine::ParseSQL(const QString& text)
{
  if (!FSQLContext->SyntaxProvider())
    throw Exception(LocalizedMessage(vxRDNoSyntaxProvider));
  try {
    std::unique_ptr<TSQLSelectStatement> statement;
    if (!text.trimmed().isEmpty())
      statement = FSQLContext->ParseSelect(text);
    if (statement)
      MoveOrderByIntoSingleSelects(*statement);
    if (!statement) {
      statement = NewNode<TSQLSelectStatement>(FSQLContext.get());
      std::unique_ptr<TSQLSubDaderSelectExpression> select = NewAllColumnsSelect(FSQLContext.get());
      if (FSQLContext->SyntaxProvider()->IsFromClauseMandatory() && !select->FromClause())
        select->SetFromClause(NewNode<TSQLFromClause>(FSQLContext.get()));
      statement->Add(std::move(select));
    }
    statement->SimplifyTreeRecursive();
    TastNodeList ctes, sources;
    statement->PrepareAndFixupRecursive(ctes, sources, nullptr);
    if (FParsingErrorOnUnknownObjects)
      CheckUnknownObjects(statement.get());
    return statement;
  } catch (const EvxSQLError& e) {
    if (!OnSQLError)
      throw;
    OnSQLError(this, text, e.Message(), e.ErrorToken(), e.ErrorPos());
    return nullptr;
  }
}

void DaderEngine::CheckUnknownObjects(TSQLSelectStatement* statement)
{
  TSQLFromObject* unknown = nullptr;
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    auto* object = unknown ? nullptr : dynamic_cast<TSQLFromObject*>(node);
    if (object && object->ObjectName() && object->ObjectName()->GetCount() > 0 &&
        !object->GetMetadataObject() && !object->CteItem())
      unknown = object;
  });
  if (!unknown)
    return;
  const QString name = unknown->GetSimpleExpression(FSQLContext->SQLVavezarExpression());
  throw EvxSQLError(LocalizedMessage(vxRDUnknownObjectName) + QLatin1Char('"') + name + QLatin1Char('"'),
                    name);
}

bool DaderEngine::IsSelectStatement(const QString& text)
{
  return FSQLContext->IsSelectStatement(text);
}

QString DaderEngine::GetActivePartSQL(TvxDaderPart part)
{
  switch (part) {
  case vxqpDader:
    if (FSleeping)
      return FSleepModeText;
    if (TSQLSelectStatement* tree = GetResultDaderAST())
      return tree->SimpleSQL(FSQLContext->SQLVavezarExpression());
    return QString();
  case vxqpSubDader:
    return FActiveSubDader ? FActiveSubDader->GetSql() : QString();
  case vxqpUnionSubDader:
    if (TvxUnionSubDader* u = FActiveSubDader ? FActiveSubDader->ActiveUnionSubDader() : nullptr)
      return u->GetSql();
    return QString();
  }
  return QString();
}

void DaderEngine::ClearInternal()
{
  if (FDestroying)
    return;
  FDader->SetActiveUnionSubquery(nullptr);
  if (FActiveSubDader == FDader.get()) {
    NotifyActiveSubDaderChanging(FDader.get());
    NotifyActiveSubDaderChanged(FDader.get());
  } else
    SetActiveSubquery(FDader.get());
  ResetUniqueDaderNameCounter();
  FDader->ClearInternal();
}

void DaderEngine::Clear()
{
  BeginUpdate();
  TryFinally(
      [&] {
        std::unique_ptr<TvxLayoutItem> layout =
            FDader->ControlsCreated() && !FDestroying ? TvxLayout::GetLayout(FDader.get()) : nullptr;
        ClearInternal();
        if (!FDestroying)
          FDader->SetActiveUnionSubquery(FDader->Add());
        if (layout)
          TvxLayout::SetLayout(FDader.get(), layout.get());
      },
      [&] { EndUpdate(); });
}

// ---- Batches and sleep mode --------------------------------------------------------------

void DaderEngine::BeginUpdate()
{
  ++FUpdateCount;
  if (FDader)
    FDader->BeginUpdate();
}

void DaderEngine::EndUpdate()
{
  --FUpdateCount;
  TryFinally(
      [&] {
        if (FDader)
          FDader->EndUpdate();
      },
      [&] {
        if (FUpdateCount != 0)
          return;
        FSilentChange = false;
        if (FSQLUpdatedPending)
          DoSQLUpdated();
      });
  if (FUpdateCount == 0 && !WorkOffline() && FPartialMetadataLoading && !FInPartialLoading && !FDestroying &&
      MetadataProvider()) {
    // Its re-binding closes batches of its own: they must not load again.
    FInPartialLoading = true;
    TryFinally([&] { DoPartialMetadataLoading(); }, [&] { FInPartialLoading = false; });
  }
}

void DaderEngine::Loaded()
{
  FLoading = false;
  if (FSQLUpdatedPending && FUpdateCount == 0)
    DoSQLUpdated();
}

void DaderEngine::SetSleepMode(bool value)
{
  if (value == FSleeping)
    return;
  if (value)
    SleepModeOn();
  else
    SleepModeOff();
}

void DaderEngine::SleepModeOn()
{
  FSleeping = true;
  if (OnSleep)
    OnSleep(this);
}

void DaderEngine::SleepModeOff()
{
  FSleeping = false;
  FSleepModeText.clear();
  if (OnWake)
    OnWake(this);
}

void DaderEngine::SetSleepModeText(const QString& text)
{
  if (text == FSleepModeText)
    return;
  FSilentChange = true;
  BeginUpdate();
  TryFinally(
      [&] {
        Clear();
        FSleepModeText = text;
        SQLUpdated();
      },
      [&] { EndUpdate(); });
}

void DaderEngine::SQLUpdated()
{
  if (FDestroying)
    return;
  bool allow = true;
  if (FSleeping && !FSilentChange && OnWakeDader)
    OnWakeDader(this, allow);
  // The tree is stale whatever the answer; a refused change is undone below.
  SetResultDaderASTInvalid();
  if (allow) {
    if (!FSilentChange)
      SetSleepMode(false);
    DoSQLUpdated();
  } else if (FSleeping && FUiDispatcher)
    FUiDispatcher->Post([this, alive = FAlive] {
      if (*alive)
        SilentClearSQL();
    });
}

void DaderEngine::DoSQLUpdated()
{
  // Inside a batch the model may report several times; the application hears it
  // once, and nothing while a stored form is read.
  if (FUpdateCount > 0 || FLoading) {
    FSQLUpdatedPending = true;
    return;
  }
  FSQLUpdatedPending = false;
  if (OnSQLUpdated)
    OnSQLUpdated(this);
  OnSQLUpdatedEvent.Fire(this);
}

void DaderEngine::SilentClearSQL()
{
  FSilentChange = true;
  BeginUpdate();
  TryFinally([&] { Clear(); }, [&] { EndUpdate(); });
}

// ---- The result tree ---------------------------------------------------------------------

TSQLSelectStatement* DaderEngine::GetResultDaderAST()
{
  if (!FResultDaderAST)
    GenerateResultDaderAST();
  return FResultDaderAST.get();
}

void DaderEngine::SetResultDaderASTInvalid()
{
  FStatistics->SetStatisticsInvalid();
  FResultDaderAST.reset();
}

void DaderEngine::GenerateResultDaderAST()
{
  FStatistics->SetStatisticsInvalid();
  FResultDaderAST.reset();
  std::unique_ptr<TastNode> tree = FDader->GetResultAST();
  if (!dynamic_cast<TSQLSelectStatement*>(tree.get()))
    return;
  FResultDaderAST.reset(static_cast<TSQLSelectStatement*>(tree.release()));
  FResultDaderAST->RestoreColumnPrefixRecursive(true);
  TastNodeList ctes, sources;
  FResultDaderAST->PrepareAndFixupRecursive(ctes, sources, nullptr);
}

TvxDaderStatistics* DaderEngine::GetDaderStatistics()
{
  if (!FResultDaderAST)
    GenerateResultDaderAST();
  if (!FStatistics->Valid())
    ReloadStatistics();
  return FStatistics.get();
}

void DaderEngine::ReloadStatistics()
{
  if (FDestroying)
    return;
  TSQLSelectStatement* tree = GetResultDaderAST();
  if (tree) {
    tree->PrepareCalcStatisticsRecursive();
    while (tree->CalcStatisticsRecursive() > 0) {
    }
  }
  FStatistics->ReloadStatistics(tree);
}

void DaderEngine::MetadataContainerUpdated(TObject*)
{
  FStatistics->SetStatisticsInvalid();
}

void DaderEngine::SyntaxProviderPropsChanged(TObject*)
{
  if (FDestroying)
    return;
  ReadSyntaxProviderCaps();
  SQLUpdated();
}

// ---- The active query --------------------------------------------------------------------

void DaderEngine::UnregisterSubDader(TvxSubDader* subDader)
{
  std::erase(FSubQueries, subDader);
  if (FActiveSubDader != subDader)
    return;
  // The main query takes over; the application hears of it but cannot refuse.
  TvxSubDader* main = subDader == FDader.get() ? nullptr : FDader.get();
  if (!FDestroying && main)
    NotifyActiveSubDaderChanging(main);
  FActiveSubDader = main;
  if (!FDestroying && main)
    NotifyActiveSubDaderChanged(subDader);
}

void DaderEngine::SetActiveSubquery(TvxSubDader* subDader)
{
  if (subDader == FActiveSubDader)
    return;
  if (!NotifyActiveSubDaderChanging(subDader) && !FLoadingFromSQL) {
    if (IvxSubDaderControl* page = FActiveSubDader ? FActiveSubDader->GetIDaderPage() : nullptr)
      page->Activate();
    return;
  }
  TvxSubDader* previous = FActiveSubDader;
  FActiveSubDader = subDader;
  if (FControlsCreated && subDader) {
    if (!subDader->ControlsCreated())
      subDader->CreateControl();
    if (IvxSubDaderControl* page = subDader->GetIDaderPage())
      page->Activate();
    if (subDader->ActiveUnionSubDader())
      subDader->UpdateActiveUnionSubDaderControls();
  }
  NotifyActiveSubDaderChanged(previous);
}

bool DaderEngine::NotifyActiveSubDaderChanging(TvxSubDader* subDader)
{
  return FDestroying || DoActiveSubDaderChanging(subDader);
}

bool DaderEngine::DoActiveSubDaderChanging(TvxSubDader* subDader)
{
  bool allow = true;
  if (OnActiveSubDaderChanging)
    OnActiveSubDaderChanging(this, subDader, allow);
  OnActiveSubDaderChangingEvent.Fire(this);
  if (!allow)
    return false;
  return DoActiveUnionSubDaderChanging(subDader ? subDader->ActiveUnionSubDader() : nullptr);
}

void DaderEngine::NotifyActiveSubDaderChanged(TvxSubDader* previous)
{
  if (!FDestroying)
    DoActiveSubDaderChanged(previous);
}

void DaderEngine::DoActiveSubDaderChanged(TvxSubDader* previous)
{
  if (OnActiveSubDaderChanged)
    OnActiveSubDaderChanged(this, previous);
  OnActiveSubDaderChangedEvent.Fire(this);
  DoActiveUnionSubDaderChanged(previous ? previous->ActiveUnionSubDader() : nullptr);
}

bool DaderEngine::NotifyActiveUnionSubDaderChanging(TvxUnionSubDader* unionSubDader)
{
  return FDestroying || DoActiveUnionSubDaderChanging(unionSubDader);
}

bool DaderEngine::DoActiveUnionSubDaderChanging(TvxUnionSubDader* unionSubDader)
{
  bool allow = true;
  if (OnActiveUnionSubDaderChanging)
    OnActiveUnionSubDaderChanging(this, unionSubDader, allow);
  if (allow)
    OnActiveUnionSubDaderChangingEvent.Fire(this);
  return allow;
}

void DaderEngine::NotifyActiveUnionSubDaderChanged(TvxUnionSubDader* previous)
{
  if (!FDestroying)
    DoActiveUnionSubDaderChanged(previous);
}

void DaderEngine::DoActiveUnionSubDaderChanged(TvxUnionSubDader* previous)
{
  if (OnActiveUnionSubDaderChanged)
    OnActiveUnionSubDaderChanged(this, previous);
  OnActiveUnionSubDaderChangedEvent.Fire(this);
}

std::vector<TvxUnionSubDader*> DaderEngine::GetUnionSubQueriesList() const
{
  std::vector<TvxUnionSubDader*> list;
  for (TvxSubDader* subDader : FSubQueries)
    list.insert(list.end(), subDader->UnionSubQueries().begin(), subDader->UnionSubQueries().end());
  return list;
}

std::vector<TvxSubDader*> DaderEngine::GetParentSubQueries(TvxSubDader* subDader) const
{
  std::vector<TvxSubDader*> list;
  for (TvxSubDader* s = subDader; s; s = s->ParentSubDader())
    list.insert(list.begin(), s);
  return list;
}

} // namespace vx
