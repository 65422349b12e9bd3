#pragma once

// What the universal dialect needs to know of the server behind a connection:
// how it quotes and folds identifiers, which join and expression forms it
// takes, and whether names carry databases and schemas. One stateless object
// per server kind; the universal provider asks the one in use.

#include "core/base/TPersistent.h"
#include "core/providers/TvxBaseSyntaxProvider.h"

#include <QObject>

#include <memory>

namespace vx {

class TCustomConnection;
class TSQLIdentifiersCollection;
class TSQLQualifiedName;
class TSQLQualifiedNamesList;
class TvxBaseMetadataProvider;
class TvxBaseSQLContext;
class TvxMetadataContainer;
class TvxMetadataFilter;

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

// The traits of one server kind, as data.
struct TvxServerTraits {
  TvxUniversalSyntaxServerType ServerType;
  TvxIdentCaseSensitivity IdentCaseSens = icsNonSensitive;
  bool ForceBinaryANSIJoins = false;
  bool SupportCrossJoin = true;
  bool UniversalExpressions = false;
  bool SupportDatabases = true;
  bool SupportSchemas = true;
  char16_t QuoteBegin = u'"';
  char16_t QuoteEnd = u'"';
};

// The server's catalogue functions, as data: a null entry declines without a query
// (scsDontKnow, null or false).
struct TvxServerCatalogue {
  TvxSyntaxSupportConectedServer (*IsSupportConnectedServer)(TvxBaseMetadataProvider*,
                                                             TCustomConnection*) = nullptr;
  std::unique_ptr<TSQLQualifiedName> (*GetDefaultDatabaseName)(TvxBaseSQLContext*,
                                                               TCustomConnection*) = nullptr;
  bool (*GetDefaultSchemaNames)(TvxBaseSQLContext*, TCustomConnection*, TSQLIdentifiersCollection*) = nullptr;
  bool (*GetDatabasesList)(TvxBaseSQLContext*, TCustomConnection*, TSQLQualifiedNamesList*) = nullptr;
  bool (*LoadMetadataObjects)(TvxBaseSQLContext*, TCustomConnection*, TvxMetadataContainer*,
                              const TvxMetadataFilter*, const TSQLQualifiedName*) = nullptr;
  bool (*LoadMetadataRelations)(TvxBaseSQLContext*, TCustomConnection*, TvxMetadataContainer*,
                                const TvxMetadataFilter*, const TSQLQualifiedName*) = nullptr;
};

class TvxServerDescriptor : public TPersistent {
public:
  virtual TvxIdentCaseSensitivity GetIdentCaseSens() const { return Traits().IdentCaseSens; }
  virtual bool IsForceBinaryANSIJoins() const { return Traits().ForceBinaryANSIJoins; }
  virtual bool IsSupportCrossJoin() const { return Traits().SupportCrossJoin; }
  virtual bool IsUniversalExpressions() const { return Traits().UniversalExpressions; }
  virtual bool IsSupportDatabases() const { return Traits().SupportDatabases; }
  virtual bool IsSupportSchemas() const { return Traits().SupportSchemas; }
  virtual QString GetQuoteBegin() const { return QString(QChar(Traits().QuoteBegin)); }
  virtual QString GetQuoteEnd() const { return QString(QChar(Traits().QuoteEnd)); }
  TvxUniversalSyntaxServerType ServerType() const { return Traits().ServerType; }

  // ---- Catalogue: each passes its arguments to the server's function unchanged ----
  virtual TvxSyntaxSupportConectedServer IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                                  TCustomConnection* connection) const;
  // A new name the caller owns, or null.
  virtual std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseName(TvxBaseSQLContext* context,
                                                                    TCustomConnection* connection) const;
  virtual bool GetDefaultSchemaNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TSQLIdentifiersCollection* names) const;
  virtual bool GetDatabasesList(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TSQLQualifiedNamesList* list) const;
  virtual bool LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                   const TSQLQualifiedName* database) const;
  virtual bool LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                     const TSQLQualifiedName* database) const;

protected:
  virtual const TvxServerTraits& Traits() const = 0;
  virtual const TvxServerCatalogue& Catalogue() const = 0;
};

#define VX_SERVER_DESCRIPTOR(Class)                                                                          \
  class Class : public TvxServerDescriptor {                                                                 \
  public:                                                                                                    \
    QString ClassName() const override { return QStringLiteral(#Class); }                                    \
                                                                                                             \
  protected:                                                                                                 \
    const TvxServerTraits& Traits() const override;                                                          \
    const TvxServerCatalogue& Catalogue() const override;                                                    \
  };

VX_SERVER_DESCRIPTOR(TvxUnknownServerDescriptor)
VX_SERVER_DESCRIPTOR(TvxMSSQLDescriptor)
VX_SERVER_DESCRIPTOR(TvxMSAccessDescriptor)
VX_SERVER_DESCRIPTOR(TvxMySQLDescriptor)
VX_SERVER_DESCRIPTOR(TvxOracleDescriptor)
VX_SERVER_DESCRIPTOR(TvxPostgreSQLDescriptor)
VX_SERVER_DESCRIPTOR(TvxFirebirdDescriptor)
VX_SERVER_DESCRIPTOR(TvxInterbaseDescriptor)
VX_SERVER_DESCRIPTOR(TvxDB2Descriptor)
VX_SERVER_DESCRIPTOR(TvxSybaseDescriptor)
VX_SERVER_DESCRIPTOR(TvxInformixDescriptor)
VX_SERVER_DESCRIPTOR(TvxSQLiteDescriptor)

#undef VX_SERVER_DESCRIPTOR

} // namespace vx
