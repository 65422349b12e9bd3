#include "model/engine/TvxEngineTextSync.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastRenderEquality.h"
#include "core/base/TvxUiDispatcher.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "model/TvxSubDader.h"
#include "model/TvxSubSelectStatementProxy.h"
#include "model/engine/DaderEngine.h"
#include "model/engine/TvxLayout.h"

#include <exception>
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

TvxEngineTextSync::TvxEngineTextSync(DaderEngine& engine) : FEngine(engine)
{
}

TvxEngineTextSync::~TvxEngineTextSync() = default;

// ---- Text in and out ---------------------------------------------------------------------

TSQLVavezar* TvxEngineTextSync::ServerVavezar() const
{
  return FEngine.FSQLContext->SQLVavezarExpressionForServer();
}

const QString& TvxEngineTextSync::WrittenText()
{
  TastNode* tree = FEngine.FDader->GetResultASTInternal();
  TSQLVavezar* server = ServerVavezar();
  // Handlers around each node's text may write text of their own.
  const bool keep = !server->HasNodeEvents();
  const std::uint64_t treeStamp = tree ? FEngine.FDader->ResultASTStamp() : 0;
  if (keep && FTextValid && FTextTreeStamp == treeStamp && FTextVavezar == server &&
      FTextOptionsStamp == server->OptionsStamp())
    return FText;
  FText = tree ? tree->SimpleSQL(server) : QString();
  FMatched.reset();
  FTextValid = keep;
  FTextTreeStamp = treeStamp;
  FTextVavezar = server;
  FTextOptionsStamp = server->OptionsStamp();
  return FText;
}

QString TvxEngineTextSync::Sql()
{
  if (FSleeping)
    return FSleepModeText;
  // The main query's own tree tells emptiness as well as the bound copy would, without
  // binding names again.
  auto* tree = dynamic_cast<TSQLSubSelectStatement*>(FEngine.FDader->GetResultASTInternal());
  if (!tree || IsSubDaderEmpty(tree))
    return QString();
  return WrittenText();
}

void TvxEngineTextSync::SetSql(const QString& text)
{
  if (!LoadSql(text))
    return;
  // A one-part column binds in the order of the FROM clause as written, next to the
  // derived tables as written. The model may lay its FROM clause out anew, or write an
  // empty derived table in the dialect's empty form; its own text can then name the
  // column of a datasource that the model left it apart from, as the result tree, which
  // binds that text again, does. The model takes its own text's reading, so that the
  // text reads back as the same model.
  TastNode* own = FEngine.FDader->GetResultASTInternal();
  if (!own || !HasUnboundColumn(own))
    return;
  const QString written = WrittenText();
  // Text the model wrote itself: a failure to read it keeps the model as loaded.
  auto handler = std::exchange(FEngine.OnSQLError, nullptr);
  TryFinally(
      [&] {
        try {
          LoadSql(written);
        } catch (const EvxSQLError& e) {
          FEngine.FLog.Error(QStringLiteral("The query's own text does not read back: ") + e.Message());
        }
      },
      [&] { FEngine.OnSQLError = std::move(handler); });
}

bool TvxEngineTextSync::LoadSql(const QString& text)
{
  FEngine.FLog.Debug(QStringLiteral("SetSyncSql: Sql = \"%1\"").arg(text));
  bool sleep = false;
  std::unique_ptr<TSQLSelectStatement> statement = ParseForLoad(text, sleep);
  if (sleep) {
    SetSleepMode(true);
    SetSleepModeText(text);
    return false;
  }
  if (!statement)
    return false;
  if (WritesWrittenText(statement))
    return false;
  DaderEngine& e = FEngine;
  e.BeginUpdate();
  FLoadingFromSQL = true;
  TryFinally(
      [&] {
        // The windows of the objects that come back keep their places.
        std::unique_ptr<TvxLayoutItem> layout =
            e.FDader->ControlsCreated() ? TvxLayout::GetLayout(e.FDader.get()) : nullptr;
        e.ClearInternal();
        e.FDader->LoadFromAST(std::move(statement));
        if (layout)
          TvxLayout::SetLayout(e.FDader.get(), layout.get());
        e.FDader->NotifySQLUpdatedRecursive();
      },
      [&] {
        FLoadingFromSQL = false;
        e.EndUpdate();
      });
  // The controls of the replaced model objects go after the current call.
  if (e.PendingControlsCount() > 0 && !e.IsDestroyContainedControlsMsgPosted())
    e.PostDestroyContainedControlsMsg();
  return true;
}

bool TvxEngineTextSync::WritesWrittenText(std::unique_ptr<TSQLSelectStatement>& statement)
{
  const QString& written = WrittenText();
  // A statement written as one that wrote the query's text writes that text too.
  if (FMatched && RendersAlike(FMatched.get(), statement.get(), *ServerVavezar()))
    return true;
  if (statement->SimpleSQL(ServerVavezar()) != written)
    return false;
  FMatched = std::move(statement);
  return true;
}

std::unique_ptr<TSQLSelectStatement> TvxEngineTextSync::ParseForLoad(const QString& text, bool& sleep)
{
  TvxBaseSQLContext& context = *FEngine.FSQLContext;
  if (!context.SyntaxProvider())
    throw Exception(LocalizedMessage(vxRDNoSyntaxProvider));
  const bool mayRead = !text.trimmed().isEmpty();
  std::unique_ptr<TSQLSelectStatement> statement;
  std::exception_ptr error;
  try {
    bool notSelect = false;
    if (mayRead && FEngine.FAllowSleepMode)
      statement = context.ParseSelect(text, notSelect);
    else if (mayRead)
      statement = context.ParseSelect(text);
    if (notSelect) {
      sleep = true;
      return nullptr;
    }
  } catch (...) {
    // Reported once the engine is awake, as for a statement read to its end.
    error = std::current_exception();
  }
  SetSleepMode(false);
  try {
    if (error)
      std::rethrow_exception(error);
    return Complete(std::move(statement));
  } catch (const EvxSQLError& e) {
    if (!ReportParseError(text, e))
      throw;
    return nullptr;
  }
}

std::unique_ptr<TSQLSelectStatement> TvxEngineTextSync::Parse(const QString& text)
{
  TvxBaseSQLContext& context = *FEngine.FSQLContext;
  if (!context.SyntaxProvider())
    throw Exception(LocalizedMessage(vxRDNoSyntaxProvider));
  try {
    std::unique_ptr<TSQLSelectStatement> statement;
    if (!text.trimmed().isEmpty())
      statement = context.ParseSelect(text);
    return Complete(std::move(statement));
  } catch (const EvxSQLError& e) {
    if (!ReportParseError(text, e))
      throw;
    return nullptr;
  }
}

std::unique_ptr<TSQLSelectStatement>
TvxEngineTextSync::Complete(std::unique_ptr<TSQLSelectStatement> statement)
{
  TvxBaseSQLContext* context = FEngine.FSQLContext.get();
  if (statement)
    MoveOrderByIntoSingleSelects(*statement);
  if (!statement) {
    statement = NewNode<TSQLSelectStatement>(context);
    std::unique_ptr<TSQLSubDaderSelectExpression> select = NewAllColumnsSelect(context);
    if (context->SyntaxProvider()->IsFromClauseMandatory() && !select->FromClause())
      select->SetFromClause(NewNode<TSQLFromClause>(context));
    statement->Add(std::move(select));
  }
  statement->SimplifyTreeRecursive();
  TastNodeList ctes, sources;
  statement->PrepareAndFixupRecursive(ctes, sources, nullptr);
  if (FEngine.FParsingErrorOnUnknownObjects)
    CheckUnknownObjects(statement.get());
  return statement;
}

bool TvxEngineTextSync::ReportParseError(const QString& text, const EvxSQLError& error)
{
  if (!FEngine.OnSQLError)
    return false;
  FEngine.OnSQLError(&FEngine, text, error.Message(), error.ErrorToken(), error.ErrorPos());
  return true;
}

void TvxEngineTextSync::CheckUnknownObjects(TSQLSelectStatement* statement)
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
  const QString name = unknown->GetSimpleExpression(FEngine.FSQLContext->SQLVavezarExpression());
  throw EvxSQLError(LocalizedMessage(vxRDUnknownObjectName) + QLatin1Char('"') + name + QLatin1Char('"'),
                    name);
}

// ---- Batches -----------------------------------------------------------------------------

void TvxEngineTextSync::BeginUpdate()
{
  ++FUpdateCount;
  if (FEngine.FDader)
    FEngine.FDader->BeginUpdate();
}

void TvxEngineTextSync::EndUpdate()
{
  --FUpdateCount;
  TryFinally(
      [&] {
        if (FEngine.FDader)
          FEngine.FDader->EndUpdate();
      },
      [&] {
        if (FUpdateCount != 0)
          return;
        FSilentChange = false;
        if (FSQLUpdatedPending)
          DoSQLUpdated();
      });
}

void TvxEngineTextSync::Loaded()
{
  if (FSQLUpdatedPending && FUpdateCount == 0)
    DoSQLUpdated();
}

// ---- Sleep mode --------------------------------------------------------------------------

void TvxEngineTextSync::SetSleepMode(bool value)
{
  if (value == FSleeping)
    return;
  if (value)
    FEngine.SleepModeOn();
  else
    FEngine.SleepModeOff();
}

void TvxEngineTextSync::SleepModeOn()
{
  FSleeping = true;
  if (FEngine.OnSleep)
    FEngine.OnSleep(&FEngine);
}

void TvxEngineTextSync::SleepModeOff()
{
  FSleeping = false;
  FSleepModeText.clear();
  if (FEngine.OnWake)
    FEngine.OnWake(&FEngine);
}

void TvxEngineTextSync::SetSleepModeText(const QString& text)
{
  if (text == FSleepModeText)
    return;
  FSilentChange = true;
  FEngine.BeginUpdate();
  TryFinally(
      [&] {
        FEngine.Clear();
        FSleepModeText = text;
        SQLUpdated();
      },
      [&] { FEngine.EndUpdate(); });
}

// ---- Change notification -----------------------------------------------------------------

void TvxEngineTextSync::SQLUpdated()
{
  if (FEngine.FDestroying)
    return;
  bool allow = true;
  if (FSleeping && !FSilentChange && FEngine.OnWakeDader)
    FEngine.OnWakeDader(&FEngine, allow);
  // The tree is stale whatever the answer; a refused change is undone below.
  FEngine.SetResultDaderASTInvalid();
  InvalidateText();
  if (allow) {
    if (!FSilentChange)
      SetSleepMode(false);
    DoSQLUpdated();
  } else if (FSleeping && FEngine.FUiDispatcher)
    FEngine.FUiDispatcher->Post([this, alive = FEngine.FAlive] {
      if (*alive)
        SilentClearSQL();
    });
}

void TvxEngineTextSync::DoSQLUpdated()
{
  // Inside a batch the model may report several times; the application hears it
  // once, and nothing while a stored form is read.
  if (FUpdateCount > 0 || FEngine.FLoading) {
    FSQLUpdatedPending = true;
    return;
  }
  FSQLUpdatedPending = false;
  if (FEngine.OnSQLUpdated)
    FEngine.OnSQLUpdated(&FEngine);
  FEngine.OnSQLUpdatedEvent.Fire(&FEngine);
}

void TvxEngineTextSync::SilentClearSQL()
{
  FSilentChange = true;
  FEngine.BeginUpdate();
  TryFinally([&] { FEngine.Clear(); }, [&] { FEngine.EndUpdate(); });
}

} // namespace vx
