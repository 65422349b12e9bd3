// The SQL text path of the engine: text in and out, sleep mode and batches (handed to
// the text sync), the active query and the result tree with its statistics.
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
#include "model/engine/TvxEngineTextSync.h"
#include "model/engine/TvxLayout.h"

#include <algorithm>
#include <utility>

namespace vx {

// The main query is given up through its Free method instead of a plain delete; the smart pointer
// that owns it uses this deleter.
void DaderEngine::TDaderDeleter::operator()(TvxDader* dader) const
{
  dader->Free();
}

// ---- SQL text in and out -----------------------------------------------------------------

QString DaderEngine::GetSql()
{
  return FTextSync->Sql();
}

void DaderEngine::SetSql(const QString& text)
{
  FTextSync->SetSql(text);
}

// Gives the caller a tree of his own; the engine keeps no pointer to it.
std::unique_ptr<TSQLSelectStatement> DaderEngine::ParseSQL(const QString& text)
{
  return FTextSync->Parse(text);
}

bool DaderEngine::IsSelectStatement(const QString& text)
{
  return FSQLContext->IsSelectStatement(text);
}

QString DaderEngine::GetActivePartSQL(TvxDaderPart part)
{
  // In sleep mode the held text is answered for the whole query, and no tree is asked for.
  // Otherwise the text is written from the result tree. A part that does not exist, such as a
  // union sub-query when no query is active, gives an empty string.
  switch (part) {
  case vxqpDader:
    if (SleepMode())
      return SleepModeText();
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

// Empties the main query and makes it the active one. The active union sub-query is let go first,
// so that nothing points at a member that is about to be removed. During destruction nothing is
// done.
void DaderEngine::ClearInternal()
{
  if (FDestroying)
    return;
  FDader->SetActiveUnionSubquery(nullptr);
  // SetActiveSubquery returns at once when the query is already active, so in that case the two
  // notifications are sent by hand; the listeners hear of the change either way, and the answer to
  // the first one is not used.
  if (FActiveSubDader == FDader.get()) {
    NotifyActiveSubDaderChanging(FDader.get());
    NotifyActiveSubDaderChanged(FDader.get());
  } else
    SetActiveSubquery(FDader.get());
  ResetUniqueDaderNameCounter();
  FDader->ClearInternal();
}

// Empties the query and leaves it usable: a new union sub-query is added and made active. The
// layout of the controls is taken before the clearing and put back after the new member exists,
// and only if there are controls to take it from.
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
  FTextSync->BeginUpdate();
}

void DaderEngine::EndUpdate()
{
  FTextSync->EndUpdate();
  // Closing the last open batch is the moment for partial loading. Of two nested batches the inner
  // one ends with IsUpdating still true and loads nothing; the outer one loads, if the engine is
  // online, has a provider and is not being destroyed.
  if (!IsUpdating() && !WorkOffline() && FPartialMetadataLoading && !FInPartialLoading && !FDestroying &&
      MetadataProvider()) {
    // Its re-binding closes batches of its own: they must not load again.
    FInPartialLoading = true;
    TryFinally([&] { DoPartialMetadataLoading(); }, [&] { FInPartialLoading = false; });
  }
}

bool DaderEngine::IsUpdating() const
{
  return FTextSync->IsUpdating();
}

// The flag falls before the text sync is told, so whatever it does in reply already finds the
// engine loaded.
void DaderEngine::Loaded()
{
  FLoading = false;
  FTextSync->Loaded();
}

bool DaderEngine::SleepMode() const
{
  return FTextSync->Sleeping();
}

const QString& DaderEngine::SleepModeText() const
{
  return FTextSync->SleepModeText();
}

void DaderEngine::SetSleepMode(bool value)
{
  FTextSync->SetSleepMode(value);
}

void DaderEngine::SleepModeOn()
{
  FTextSync->SleepModeOn();
}

void DaderEngine::SleepModeOff()
{
  FTextSync->SleepModeOff();
}

void DaderEngine::SetSleepModeText(const QString& text)
{
  FTextSync->SetSleepModeText(text);
}

void DaderEngine::SQLUpdated()
{
  FTextSync->SQLUpdated();
}

// ---- The result tree ---------------------------------------------------------------------

TSQLSelectStatement* DaderEngine::GetResultDaderAST()
{
  // The tree is built on first demand and kept until it is declared invalid. The result may still
  // be null when the main query yields no select statement; the next call then tries again.
  if (!FResultDaderAST)
    GenerateResultDaderAST();
  return FResultDaderAST.get();
}

// The statistics are calculated from this tree, so the two are always dropped together. The engine
// owns the tree, and pointers handed out earlier end here.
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
  // The type is tested before ownership moves. Anything but a select statement, null included, is
  // freed with the local pointer and the result stays empty.
  if (!dynamic_cast<TSQLSelectStatement*>(tree.get()))
    return;
  FResultDaderAST.reset(static_cast<TSQLSelectStatement*>(tree.release()));
  // Column prefixes are restored before the fixup, which starts from empty lists of common table
  // expressions and sources.
  FResultDaderAST->RestoreColumnPrefixRecursive(true);
  TastNodeList ctes, sources;
  FResultDaderAST->PrepareAndFixupRecursive(ctes, sources, nullptr);
}

TvxDaderStatistics* DaderEngine::GetDaderStatistics()
{
  // The tree comes first because generating it marks the statistics invalid; tested the other way
  // round, Valid could still speak for the old tree.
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
    // The passes are repeated until one reports 0. A pass that returns 2, then 1, then 0 means
    // three rounds in all.
    while (tree->CalcStatisticsRecursive() > 0) {
    }
  }
  FStatistics->ReloadStatistics(tree);
}

// The result tree is kept here; only the statistics and the written text are given up.
void DaderEngine::MetadataContainerUpdated(TObject*)
{
  FStatistics->SetStatisticsInvalid();
  // Names may be written from their metadata (alternative names, virtual fields).
  FTextSync->InvalidateText();
}

void DaderEngine::SyntaxProviderPropsChanged(TObject*)
{
  if (FDestroying)
    return;
  // The capabilities are read again before the update goes out, so the listeners work with the new
  // syntax.
  ReadSyntaxProviderCaps();
  SQLUpdated();
}

// ---- The active query --------------------------------------------------------------------

void DaderEngine::UnregisterSubDader(TvxSubDader* subDader)
{
  // The query leaves the registry first, so handlers called below no longer find it there. It must
  // still be alive, because the last notification asks it for its active union sub-query. When the
  // main query itself goes, no query is active afterwards.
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
  // A refusal counts only outside of loading from SQL; during a load the handlers are asked but
  // the switch goes on. After a refusal the old page is activated again, so the visible page
  // matches the active query.
  if (!NotifyActiveSubDaderChanging(subDader) && !FTextSync->LoadingFromSQL()) {
    if (IvxSubDaderControl* page = FActiveSubDader ? FActiveSubDader->GetIDaderPage() : nullptr)
      page->Activate();
    return;
  }
  TvxSubDader* previous = FActiveSubDader;
  // Set before any page is activated: if the activation calls back with the same query, the first
  // test ends that call.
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

// Asks the handler, fires the event, and then asks for the union sub-query that would become
// active with the query. A refusal at either level refuses the whole change. The event is fired
// even when the handler has refused.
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
  // During destruction every change is granted without asking anyone.
  return FDestroying || DoActiveUnionSubDaderChanging(unionSubDader);
}

bool DaderEngine::DoActiveUnionSubDaderChanging(TvxUnionSubDader* unionSubDader)
{
  bool allow = true;
  if (OnActiveUnionSubDaderChanging)
    OnActiveUnionSubDaderChanging(this, unionSubDader, allow);
  // At this level the event follows only a consent, so its listeners do not hear of a refused
  // change.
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

// Queries in registry order, and within each query its members in their own order. The pointers
// are not owned by the list.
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
  // Walks up from the query and puts each parent in front, so the outermost comes first. For B
  // inside A inside M the list grows from B to A, B and then M, A, B. The query itself is
  // included, and null gives an empty list.
  for (TvxSubDader* s = subDader; s; s = s->ParentSubDader())
    list.insert(list.begin(), s);
  return list;
}

} // namespace vx
