// Filling a metadata container from the database through the SQL context.
#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/db/TCustomConnection.h"

namespace vx {

// Loads in one pass: the settings are logged, the flags set, the providers checked, then objects,
// relations and custom aggregate names are fetched inside a single batch update. An exception from
// one of the three calls skips those after it.
void TvxMetadataContainer::LoadMetadataByFilter(TCustomConnection* connection,
                                                const TvxMetadataFilter* filter,
                                                const TSQLQualifiedName* database)
{
  // Logging runs before the provider checks, so the context is tested for null here and a missing
  // connection is logged as "Nil".
  TvxBaseSQLContext* context = SQLContext();
  if (context && context->LogHelper().IsActive()) {
    TvxLogHelper& log = context->LogHelper();
    log.Info(
        QStringLiteral("TvxMetadataContainer.LoadMetadataByFilter: using AConnection: %s"),
        {connection ? QString::fromLatin1(connection->metaObject()->className()) : QStringLiteral("Nil")});
    log.Info(QStringLiteral("TvxMetadataContainer.LoadMetadataByFilter: using filter"));
    if (filter)
      for (int i = 0; i < filter->Count(); ++i)
        log.Persistent(*filter->Items(i));
  }
  // Drops an abort request left from earlier, which would otherwise stop this load at its first
  // object.
  SetMetadataLoadingAborted(false);
  SetMetadataLoaded(true);
  // The abort flag is cleared on success and on error alike, but not between the three calls, so
  // an abort raised during the objects is still visible to the relations.
  TryFinally(
      [&] {
        CheckSyntaxProvider();
        CheckMetadataProvider();
        InBatchUpdate(*this, [&] {
          context->LoadMetadataObjects(connection, this, filter, database);
          context->LoadMetadataRelations(connection, this, filter, database);
          context->LoadMetadataCustomAggregateNames(connection, this, database);
        });
      },
      [&] { SetMetadataLoadingAborted(false); });
}

void TvxMetadataContainer::LoadMetadataByFilter(const TvxMetadataFilter* filter,
                                                const TSQLQualifiedName* database)
{
  // Must come before the next line, which reads the connection through the provider.
  CheckMetadataProvider();
  LoadMetadataByFilter(SQLContext()->MetadataProvider()->GetConnection(), filter, database);
}

void TvxMetadataContainer::LoadMetadataByMask(const QString& objectMask, const QString& schemaMask,
                                              const TSQLQualifiedName* database, bool caseSensitive)
{
  SetMetadataLoaded(true);
  // The temporary filter lives until the end of this statement, so the raw pointer stays valid for
  // the whole load.
  LoadMetadataByFilter(MakeMaskFilter(objectMask, schemaMask, caseSensitive).get(), database);
}

void TvxMetadataContainer::LoadMetadataByMask(const QString& objectMask, const QString& schemaMask,
                                              const QString& databaseText, bool caseSensitive)
{
  CheckSyntaxProvider();
  // Unreadable text raises here, before any flag changes or loading starts.
  std::unique_ptr<TSQLQualifiedName> database = ParseDatabaseText(databaseText);
  LoadMetadataByMask(objectMask, schemaMask, database.get(), caseSensitive);
}

void TvxMetadataContainer::LoadFields(TCustomConnection* connection)
{
  InBatchUpdate(*this, [&] {
    // Count() is read again on each pass, so objects appended while fields load are visited too.
    for (int i = 0; i < Count(); ++i) {
      TvxMetadataObject* object = Items(i);
      if (!object->GetFields()->Loaded())
        object->LoadFields(connection);
    }
  });
}

} // namespace vx
