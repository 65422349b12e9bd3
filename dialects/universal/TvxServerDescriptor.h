#pragma once

// What the universal dialect needs to know of the server behind a connection:
// the server's traits and catalogue functions, read from its catalogue table. One
// stateless object per server kind; the universal provider asks the one in use.

#include "core/base/TPersistent.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/catalogue/TvxServerCatalogue.h"

#include <QObject>

#include <memory>

namespace vx {

// Holds the server-type enumeration so that published properties can store it
// by name.
class TvxUniversalServerTypes {
  Q_GADGET
public:
  // The order is stored: it is the ordinal of PreferredServer.
  enum TvxUniversalSyntaxServerType : int {
    ustMSSQL,
    ustMSAccess,
    ustMySQL,
    ustOracle,
    ustPostgreSQL,
    ustFirebird,
    ustInterbase,
    ustDB2,
    ustSybase,
    ustInformix,
    ustSQLite,
    ustUnknown
  };
  Q_ENUM(TvxUniversalSyntaxServerType)
};
using TvxUniversalSyntaxServerType = TvxUniversalServerTypes::TvxUniversalSyntaxServerType;
using enum TvxUniversalServerTypes::TvxUniversalSyntaxServerType;

class TvxServerDescriptor : public TPersistent {
public:
  // The descriptor answers with the catalogue's entries, less those it declines:
  // a null catalogue is a server the universal dialect knows nothing of.
  struct TDeclines {
    bool DefaultDatabaseName = false;
    bool DatabasesList = false;
    bool MetadataRelations = false;
  };
  TvxServerDescriptor(TvxUniversalSyntaxServerType serverType, QString className,
                      const TvxServerCatalogue* catalogue, TDeclines declines);

  QString ClassName() const override { return FClassName; }
  TvxUniversalSyntaxServerType ServerType() const { return FServerType; }

  TvxIdentCaseSensitivity GetIdentCaseSens() const { return FCatalogue.Traits.IdentCaseSens; }
  bool IsForceBinaryANSIJoins() const { return FCatalogue.Traits.ForceBinaryANSIJoins; }
  bool IsSupportCrossJoin() const { return FCatalogue.Traits.SupportCrossJoin; }
  bool IsUniversalExpressions() const { return FCatalogue.Traits.UniversalExpressions; }
  bool IsSupportDatabases() const { return FCatalogue.Traits.SupportDatabases; }
  bool IsSupportSchemas() const { return FCatalogue.Traits.SupportSchemas; }
  QString GetQuoteBegin() const { return QString(QChar(FCatalogue.Traits.QuoteBegin)); }
  QString GetQuoteEnd() const { return QString(QChar(FCatalogue.Traits.QuoteEnd)); }

  // ---- Catalogue: each passes its arguments to the server's function unchanged ----
  TvxSyntaxSupportConectedServer IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                          TCustomConnection* connection) const;
  // A new name the caller owns, or null.
  std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseName(TvxBaseSQLContext* context,
                                                            TCustomConnection* connection) const;
  bool GetDefaultSchemaNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TSQLIdentifiersCollection* names) const;
  bool GetDatabasesList(TvxBaseSQLContext* context, TCustomConnection* connection,
                        TSQLQualifiedNamesList* list) const;
  bool LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                           const TSQLQualifiedName* database) const;
  bool LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                             const TSQLQualifiedName* database) const;

private:
  TvxUniversalSyntaxServerType FServerType;
  QString FClassName;
  TvxServerCatalogue FCatalogue;
};

} // namespace vx
