/*
 * Narrows the SQL Server provider to the Compact edition. Version detection is reduced to storing
 * Auto, while the class's fixed parser version decides the grammar. Connections are recognised by
 * probing the Compact catalogue first, and row limits are read from and written to TOP alone, with
 * an offset refused by an exception.
 */
#include "dialects/mssqlce/TvxMSSQLCESyntaxProvider.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "dialects/mssql/TMSSQLSubDaderSelectExpressionExtender.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

TvxMSSQLCESyntaxProvider::TvxMSSQLCESyntaxProvider(QObject* owner) : TvxMSSQLSyntaxProvider(owner)
{
  // The Compact edition has one grammar level: its objects and relations are read without
  // detecting the version first.
  SetVersionDetectedBefore(VersionDetectedBefore() & ~unsigned(crObjects | crRelations));
  SetDaderToLoadFieldsTemplateDefault(QStringLiteral("select top (1) %0:s from %1:s a"));
}

// Asks the server nothing and ignores both arguments; the call goes through the inherited setter,
// so that method's rules for Auto apply.
void TvxMSSQLCESyntaxProvider::DoDetectServerVersion(TvxBaseMetadataProvider*, QObject*)
{
  SetServerVersion(svMSSQLAuto);
}

// Tries the more specific catalogue first and takes any definite answer, a refusal included. Only
// scsDontKnow passes the question on, first to the SQL Server catalogue and then to the base
// provider, skipping the override of the direct parent, if any.
TvxSyntaxSupportConectedServer
TvxMSSQLCESyntaxProvider::IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                   QObject* component)
{
  const TvxSyntaxSupportConectedServer answer =
      ProbeServerOfComponent(MSSQLCompactCatalogue(), metadataProvider, component);
  if (answer != scsDontKnow)
    return answer;
  const TvxSyntaxSupportConectedServer server =
      ProbeServerOfComponent(MSSQLCatalogue(), metadataProvider, component);
  return server != scsDontKnow ? server
                               : TvxBaseSyntaxProvider::IsSupportConnectedServer(metadataProvider, component);
}

const TvxServerCatalogue* TvxMSSQLCESyntaxProvider::ServerCatalogue() const
{
  return &MSSQLCompactCatalogue();
}

// Both texts are cleared up front, so they are empty whenever the result is false. SELECT TOP 10
// gives true, count "10" and an empty offset; a union of two SELECTs gives false, as no single TOP
// limits it.
bool TvxMSSQLCESyntaxProvider::GetDaderLimits(TSQLSelectStatement* statement, QString& offset,
                                              QString& count) const
{
  offset.clear();
  count.clear();
  auto* select = statement && statement->GetCount() == 1
                     ? dynamic_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0))
                     : nullptr;
  const auto* x = MSSQLSelectExtender(select);
  if (!x || !x->Top())
    return false;
  // A TOP without a readable row count still returns true, with count left empty.
  if (const auto* rows = dynamic_cast<const TSQLSubDaderTopRows*>(x->Top()); rows && rows->RowCount())
    count = ServerText(rows->RowCount());
  return true;
}

std::unique_ptr<TSQLSelectStatement>
TvxMSSQLCESyntaxProvider::TransformDaderLimits(TSQLSelectStatement* statement, const QString& offset,
                                               const QString& count) const
{
  if (!statement)
    return nullptr;
  // Dropping the offset would return the wrong rows without a word.
  if (!offset.isEmpty())
    throw Exception(QStringLiteral("%1 cannot skip rows: no offset can be applied").arg(ServerName()));
  // The new tree is prepared as a whole before it is returned, since TopOnly may have wrapped a
  // union in another SELECT.
  std::unique_ptr<TSQLSelectStatement> result = TopOnly(statement, count, false);
  result->PrepareAndFixupRecursive(nullptr);
  return result;
}

// constinit has the descriptor initialised at compile time, so code that runs during static
// initialisation can already read it.
constinit const TvxDialectDescriptor TvxMSSQLCESyntaxProvider::Dialect{&staticMetaObject, "mssqlce", "CE"};

} // namespace vx
