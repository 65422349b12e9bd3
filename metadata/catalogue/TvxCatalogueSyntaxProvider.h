#pragma once

// A dialect whose server has a catalogue table: each catalogue request goes to the
// table's function first and, when that declines, to the inherited way (the
// metadata provider's own reading). A dialect whose queries depend on the server's
// version names the requests that read the version first.

#include "core/providers/TvxBaseSyntaxProvider.h"

namespace vx {

struct TvxServerCatalogue;

class TvxCatalogueSyntaxProvider : public TvxBaseSyntaxProvider {
  Q_OBJECT

public:
  // The catalogue requests, as flags.
  enum TCatalogueRequest : unsigned {
    crDatabases = 0x01,
    crDefaultDatabase = 0x02,
    crSchemas = 0x04,
    crDefaultSchemas = 0x08,
    crObjects = 0x10,
    crRelations = 0x20,
    crFields = 0x40,
  };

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

  // The requests (TCatalogueRequest flags) that detect the server's version before they
  // run, when DetectServerVersion is on; none unless the dialect says so.
  unsigned VersionDetectedBefore() const { return FVersionDetectedBefore; }
  void SetVersionDetectedBefore(unsigned requests) { FVersionDetectedBefore = requests; }
  // Detects the server's version now, when DetectServerVersion is on.
  void DetectStep(TvxBaseSQLContext* context, TCustomConnection* connection);

private:
  void DetectBefore(TCatalogueRequest request, TvxBaseSQLContext* context, TCustomConnection* connection);

  unsigned FVersionDetectedBefore = 0;
};

} // namespace vx
