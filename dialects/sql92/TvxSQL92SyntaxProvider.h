#pragma once

#include "core/providers/TvxBaseSyntaxProvider.h"

namespace vx {

// ANSI SQL-92: the standard's SELECT statements, parsed with the SQL-92
// scanner and parser. Identifiers compare without regard to case.
class TvxSQL92SyntaxProvider : public TvxBaseSyntaxProvider {
  Q_OBJECT
  Q_PROPERTY(bool UseInformationSchema READ UseInformationSchema WRITE SetUseInformationSchema)

public:
  Q_INVOKABLE explicit TvxSQL92SyntaxProvider(QObject* owner = nullptr);

  // The inherited settings; from another SQL-92 provider also its identifier case
  // rule and UseInformationSchema.
  void Assign(const TPersistent* source) override;

  std::vector<int> GetStringTokenIds() const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  void GetUnionOperatorsList(QStringList& strings) const override;
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override { return QStringLiteral("ANSI SQL92"); }
  // False for the character and binary types whose size is written, true otherwise.
  bool IsFixedSizeType(const QString& typeName) const override;

  // Whether the catalogue is read through the INFORMATION_SCHEMA views. A plain
  // setting: read at each catalogue call, changing it notifies nobody.
  bool UseInformationSchema() const { return FUseInformationSchema; }
  void SetUseInformationSchema(bool value) { FUseInformationSchema = value; }

  // The INFORMATION_SCHEMA query of an object's fields (name, type, size,
  // precision, nullability, default and the primary-key column, null for the
  // columns outside the key), in column order. quotedDatabase prefixes the views
  // when given. The names are compared with the parameters :TABLE_CATALOG (only
  // withCatalog), :TABLE_SCHEMA and :TABLE_NAME, never pasted into the text.
  static QString InformationSchemaFieldsSQL(const QString& quotedDatabase, bool withCatalog);

  // With UseInformationSchema, the catalogue comes from the INFORMATION_SCHEMA views
  // as long as the server has them; otherwise, or when it has not, the base's way.
  void LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                           const TSQLQualifiedName* database) override;
  void LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                             const TSQLQualifiedName* database) override;
  void LoadFieldsForObjectFromServer(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataObject* object) override;
  std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseName(TvxBaseSQLContext* context,
                                                            TCustomConnection* connection) override;

protected:
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;

private:
  bool FUseInformationSchema = false;
};

} // namespace vx
