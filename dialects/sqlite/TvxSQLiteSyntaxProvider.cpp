/*
 * Describes SQLite to the rest of the library: which scanner, parser and extenders to use, which
 * functions and operators exist, and how row limits are read and changed. The constructor's
 * extender registrations are what the limit methods depend on, because LIMIT is stored in a
 * statement's extender and not in the statement. Reading a limit works on the statement itself;
 * changing one works on a clone that the caller receives.
 */
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/VxNameLists.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "dialects/sqlite/SQLiteActions.h"
#include "dialects/sqlite/SQLiteParser.h"
#include "dialects/sqlite/SQLiteScanner.h"
#include "dialects/sqlite/TSQLtSubSelectStatementExtender.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/VxLoadMetadataHelpers.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "metadata/db/TCustomConnection.h"
#include "metadata/db/TDataSet.h"

namespace vx {

namespace {

// Gives null for a null statement, for one without an extender and for one whose extender is of
// another class, so callers need just one test.
TSQLtSubSelectStatementExtender* LimitOf(const TSQLSelectStatement* statement)
{
  return statement ? dynamic_cast<TSQLtSubSelectStatementExtender*>(statement->Extender()) : nullptr;
}

} // namespace

TvxSQLiteSyntaxProvider::TvxSQLiteSyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
  SetIdentCaseSens(TvxIdentCaseSensitivity::icsNonSensitive);
  // The extender for the top statement derives from the one for sub-selects, so LimitOf finds the
  // limit of either through one cast. A sort item needs its own extender to carry COLLATE.
  RegisterExtender(&TSQLSubSelectStatement::StaticClass(), &TSQLtSubSelectStatementExtender::StaticClass());
  RegisterExtender(&TSQLSelectStatement::StaticClass(), &TSQLtSelectStatementExtender::StaticClass());
  RegisterExtender(&TSQLOrderByItem::StaticClass(), &TSQLOrderByItemExtender::StaticClass());
}

std::unique_ptr<TvxBaseScanner> TvxSQLiteSyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<SQLiteScanner>();
}

std::unique_ptr<TvxBaseParser> TvxSQLiteSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                  TvxBaseSQLContext* context) const
{
  return std::make_unique<SQLiteParser>(scanner, context);
}

std::vector<int> TvxSQLiteSyntaxProvider::GetStringTokenIds() const
{
  return {sqlite::_ASCIIStringLiteral};
}

void TvxSQLiteSyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetNames(list, {"Count"});
}

void TvxSQLiteSyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  // Clearing matters because the list belongs to the caller and could still hold names from an
  // earlier use.
  list.Clear();
}

void TvxSQLiteSyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetStandardAggregateNames(list, {"Group_Concat", "Total"});
}

void TvxSQLiteSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  // The base class fills in its names first; the SQLite names are then added to them.
  TvxBaseSyntaxProvider::GetBuiltinFunctionNames(list);
  // clang-format off
  for (const char* name :
       {"Date", "Time", "DateTime", "JulianDay", "StrfTime", "Abs", "Changes", "Coalesce", "Glob", "IfNull", "Hex",
        "Last_Insert_Rowid", "Length", "Like", "Load_Extension", "Lower", "LTrim", "Max", "Min", "NullIf", "Quote",
        "Random", "RandomBlob", "Replace", "Round", "RTrim", "SoundEx", "SQLite_CompileOption_Get",
        "SQLite_CompileOption_Used", "SQLite_Source_Id", "SQLite_Version", "SubStr", "Total_Changes", "Trim",
        "TypeOf", "Upper", "ZeroBlob"})
    list.AddBuiltin(QString::fromLatin1(name));
  // clang-format on
}

void TvxSQLiteSyntaxProvider::GetComparisonOperators(QStringList& strings) const
{
  strings =
      QStringList{QStringLiteral("="), QStringLiteral("=="), QStringLiteral("<>"), QStringLiteral("!="),
                  QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<"),  QStringLiteral("<=")};
}

QString TvxSQLiteSyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  // An empty key means that the standard lookup has no form for this object, and the base class
  // then decides.
  const QString key = StandardPropsFormKey(modelObject, QStringLiteral("TvxDaderPropsSQLiteForm"));
  return key.isEmpty() ? TvxBaseSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

// ---- Catalogue ----

const TvxServerCatalogue* TvxSQLiteSyntaxProvider::ServerCatalogue() const
{
  return &SQLiteCatalogue();
}

// ---- Row limits ----

bool TvxSQLiteSyntaxProvider::GetDaderLimits(TSQLSelectStatement* statement, QString& offset,
                                             QString& count) const
{
  // Both results are emptied before the null test, so a caller that ignores the return value does
  // not read old text.
  offset.clear();
  count.clear();
  if (!statement)
    return false;
  // A statement without LIMIT still returns true with both texts empty: limits are supported, but
  // none is set. LIMIT alone fills the count, and the offset is filled only for a TSQLOffsetLimit
  // node.
  if (const TSQLtSubSelectStatementExtender* x = LimitOf(statement); x && x->Limit()) {
    count = QString::number(x->Limit()->LimitCount());
    if (const auto* both = dynamic_cast<const TSQLOffsetLimit*>(x->Limit()))
      offset = QString::number(both->LimitOffset());
  }
  return true;
}

std::unique_ptr<TSQLSelectStatement>
TvxSQLiteSyntaxProvider::TransformDaderLimits(TSQLSelectStatement* statement, const QString& offset,
                                              const QString& count) const
{
  if (!statement)
    return nullptr;
  // The caller's statement keeps its limit, since the changes below are made to the clone.
  std::unique_ptr<TSQLSelectStatement> clone = CloneNode(statement, statement->Context());
  clone->RestoreColumnPrefixRecursive(true);
  if (TSQLtSubSelectStatementExtender* x = LimitOf(clone.get())) {
    // The old limit goes first, so empty count and offset texts together mean "remove the limit".
    x->SetLimit(nullptr);
    // SQLite takes OFFSET only after LIMIT: an offset alone gets the largest count the
    // limit holds, so that the rows after it are all returned.
    if (!count.isEmpty() || !offset.isEmpty()) {
      // With count "" and offset "20", rows is 2147483647 and the new node holds that count with
      // offset 20. With count "10" and no offset, a plain TSQLLimit holding 10 is made.
      const std::int32_t rows = count.isEmpty() ? INT32_MAX : actions::ToInt32(count);
      std::unique_ptr<TSQLLimit> limit;
      if (!offset.isEmpty()) {
        auto both = NewNode<TSQLLimitOffset>(clone->Context());
        both->SetLimitCount(rows);
        both->SetLimitOffset(actions::ToInt32(offset));
        limit = std::move(both);
      } else {
        limit = NewNode<TSQLLimit>(clone->Context());
        limit->SetLimitCount(rows);
      }
      // The extender takes ownership of the new node.
      x->SetLimit(std::move(limit));
    }
  }
  // The fixup comes last, so it sees the tree with its final limit.
  clone->PrepareAndFixupRecursive(nullptr);
  return clone;
}

// LIMIT and OFFSET are written as numbers.
const TvxRenderRewrites& TvxSQLiteSyntaxProvider::RenderRewrites() const
{
  // Built once, on the first call; the returned reference stays valid because the object is
  // static.
  static const TvxRenderRewrites rewrites = [] {
    TvxRenderRewrites r;
    r.NumbersAfter = {QStringLiteral("LIMIT"), QStringLiteral("OFFSET")};
    return r;
  }();
  return rewrites;
}

// Constant initialization makes the descriptor ready before dynamic initializers run, so code that
// runs at start-up can read it.
constinit const TvxDialectDescriptor TvxSQLiteSyntaxProvider::Dialect{&staticMetaObject, "sqlite", "Li"};

} // namespace vx
