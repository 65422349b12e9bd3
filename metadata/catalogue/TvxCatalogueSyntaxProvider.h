#pragma once

// A dialect whose server has a catalogue table: each catalogue request goes to the
// table's function first and, when that declines, to the inherited way (the
// metadata provider's own reading).

#include "core/providers/TvxBaseSyntaxProvider.h"

namespace vx {

struct TvxServerCatalogue;

class TvxCatalogueSyntaxProvider : public TvxBaseSyntaxProvider {
  Q_OBJECT

public:
  explicit TvxCatalogueSyntaxProvider(QObject* owner = nullptr);

  // The table's probe; the inherited answer when it does not know.
  TvxSyntaxSupportConectedServer IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                          QObject* component) override;
  void GetDatabasesList(TvxBaseSQLContext* context, TCustomConnection* connection,
                        TSQLQualifiedNamesList* list) override;
  void GetSchemasList(TvxBaseSQLContext* context, TCustomConnection* connection,
                      TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database) override;
  void LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                           const TSQLQualifiedName* database) override;
  void LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                             const TSQLQualifiedName* database) override;
  // The fields, then the relations the table reads per table.
  void LoadMetadataForTable(TvxBaseSQLContext* context, TCustomConnection* connection,
                            TvxMetadataTable* table) override;
  void LoadFieldsForObjectFromServer(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataObject* object) override;
  void LoadParamsForProcedureFromServer(TvxBaseSQLContext* context, TCustomConnection* connection,
                                        TvxMetadataProcedure* procedure) override;
  std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseName(TvxBaseSQLContext* context,
                                                            TCustomConnection* connection) override;
  void GetDefaultSchemaNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TSQLIdentifiersCollection* schemas) override;

protected:
  // The server's table; null when the dialect reads no catalogue of its own.
  virtual const TvxServerCatalogue* ServerCatalogue() const = 0;
  // The version the fields query is written for; 0 for dialects that keep none.
  virtual int CatalogueServerVersion() const { return 0; }
};

} // namespace vx
