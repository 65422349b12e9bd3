#pragma once

#include "core/providers/TvxBaseSyntaxProvider.h"
#include "dialects/universal/TvxServerDescriptor.h"

#include <memory>
#include <vector>

namespace vx {

struct TvxDialectDescriptor;

// The universal dialect: a SELECT dialect general enough for many servers. It
// parses with the universal scanner and parser and has capabilities of its own;
// what depends on the real server (quotes, identifier case, join forms, names
// with databases and schemas) comes from the server descriptor in use.
class TvxUniversalSyntaxProvider : public TvxBaseSyntaxProvider {
  Q_OBJECT
  Q_PROPERTY(QStringList BuiltinFunctionNames READ BuiltinFunctionNames WRITE SetBuiltinFunctionNames)
  Q_PROPERTY(vx::TvxUniversalServerTypes::TvxUniversalSyntaxServerType PreferredServer READ GetPreferredServer
                 WRITE SetPreferredServer)
  Q_PROPERTY(bool AutoDetectServer READ AutoDetectServer WRITE SetAutoDetectServer)
  // Read by libraries that must not depend on the dialects (the connectivity backends).
  Q_PROPERTY(vx::TvxUniversalServerTypes::TvxUniversalSyntaxServerType UsedServer READ GetUsedServer STORED false)

public:
  Q_INVOKABLE explicit TvxUniversalSyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;
  ~TvxUniversalSyntaxProvider() override;

  // The inherited settings; from another universal provider also AutoDetectServer,
  // the preferred and the used server (not the built-in function names).
  void Assign(const TPersistent* source) override;

  // Read from the descriptor in use; the inherited setter stores a value this
  // getter does not report.
  TvxIdentCaseSensitivity GetIdentCaseSens() const override { return FUsedDescriptor->GetIdentCaseSens(); }
  QString GetQuoteBegin() const override { return FUsedDescriptor->GetQuoteBegin(); }
  QString GetQuoteEnd() const override { return FUsedDescriptor->GetQuoteEnd(); }
  // Universal text is read by servers that fold names either way: under a case rule
  // that folds nothing, a quoted name in mixed case, which either fold would change,
  // still keeps its quotes.
  bool IsCaseKeptByQuotes(const QString& text) const override;
  std::vector<int> GetStringTokenIds() const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  void GetUnionOperatorsList(QStringList& strings) const override;

  bool IsSupportANSIJoins() const override { return true; }
  bool IsForceBinaryANSIJoins() const override { return FUsedDescriptor->IsForceBinaryANSIJoins(); }
  bool IsSupportOracleJoins() const override { return false; }
  bool IsSupportTransactSQLJoins() const override { return false; }
  bool IsSupportCrossJoin() const override { return FUsedDescriptor->IsSupportCrossJoin(); }
  bool IsUniversalExpressions() const override { return FUsedDescriptor->IsUniversalExpressions(); }
  bool IsSupportAllTableFieldsSelection() const override { return true; }
  bool IsSupportViews() const override { return true; }
  bool IsSupportProcedures() const override { return true; }
  bool IsSupportSynonyms() const override { return true; }
  bool IsSupportUnions() const override { return true; }
  bool IsSupportBracketsInUnions() const override { return true; }
  bool IsSupportDerivedTables() const override { return true; }
  bool IsSupportCTE() const override { return false; }
  bool IsSupportSubDaderUnions() const override { return true; }
  bool IsSupportSubDaderBracketsInUnions() const override { return true; }
  bool IsSupportSubDaderDerivedTables() const override { return true; }
  bool IsSupportSubDaderCTE() const override { return false; }
  bool IsSupportDatabases() const override { return FUsedDescriptor->IsSupportDatabases(); }
  bool IsSupportSchemas() const override { return FUsedDescriptor->IsSupportSchemas(); }
  bool IsOuterKeywordInLinksMandatory() const override { return true; }
  bool IsInnerKeywordInLinksMandatory() const override { return true; }
  bool IsAsKeywordInExpressionAliasMandatory() const override { return true; }
  bool IsAsKeywordInObjectAliasMandatory() const override { return false; }
  QString GetUpperCaseFunctionName() const override { return QStringLiteral("upper"); }
  QString ServerName() const override { return QStringLiteral("Universal Syntax"); }
  // False for the character and binary types whose size is written, true otherwise.
  bool IsFixedSizeType(const QString& typeName) const override;

  const QStringList& BuiltinFunctionNames() const { return FBuiltinFunctionNames; }
  void SetBuiltinFunctionNames(const QStringList& value);
  bool AutoDetectServer() const { return FAutoDetectServer; }
  void SetAutoDetectServer(bool value) { FAutoDetectServer = value; }

  TvxUniversalSyntaxServerType GetPreferredServer() const { return FPreferredDescriptor->ServerType(); }
  // Changes the preferred descriptor only; the one in use stays.
  void SetPreferredServer(TvxUniversalSyntaxServerType value);
  TvxUniversalSyntaxServerType GetUsedServer() const { return FUsedDescriptor->ServerType(); }
  void SetUsedServer(TvxUniversalSyntaxServerType value);
  TvxServerDescriptor* UsedDescriptor() const { return FUsedDescriptor; }
  // Raises for a type outside the enumeration.
  TvxServerDescriptor* FindServerDescriptorByServerType(TvxUniversalSyntaxServerType serverType) const;

  // ---- Detection: only a descriptor whose probe answers scsSupport is taken ----
  // The preferred descriptor without a query when the context's metadata provider
  // cannot run SQL; else the preferred, the used, then the others in order; the
  // unknown server when none supports it.
  TvxServerDescriptor* DetectServerInternal(TvxBaseSQLContext* context, TCustomConnection* connection) const;
  // What detection finds; the descriptor in use stays.
  TvxUniversalSyntaxServerType DetectServer(TvxBaseSQLContext* context, TCustomConnection* connection) const;
  void RedetectServer(TvxBaseSQLContext* context, TCustomConnection* connection);

  // ---- Catalogue: the descriptor in use, else the metadata provider ----
  // These two first detect the server again (or, with detection off, return to the
  // preferred one); the others keep the descriptor in use.
  void GetDatabasesList(TvxBaseSQLContext* context, TCustomConnection* connection,
                        TSQLQualifiedNamesList* list) override;
  void LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                           const TSQLQualifiedName* database) override;
  void LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                             const TSQLQualifiedName* database) override;
  std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseName(TvxBaseSQLContext* context,
                                                            TCustomConnection* connection) override;
  void GetDefaultSchemaNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TSQLIdentifiersCollection* schemas) override;

protected:
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner, TvxBaseSQLContext* context) const override;

private:
  // Detection again when it is on, else back to the preferred server.
  void PrepareServer(TvxBaseSQLContext* context, TCustomConnection* connection);

  QStringList FBuiltinFunctionNames;
  bool FAutoDetectServer = true;
  TvxServerDescriptor* FUsedDescriptor = nullptr;
  std::unique_ptr<TvxServerDescriptor> FUnknownDescriptor;
  TvxServerDescriptor* FPreferredDescriptor = nullptr;
  // One of each server kind, in probing order.
  std::vector<std::unique_ptr<TvxServerDescriptor>> FDescriptors;
};

} // namespace vx
