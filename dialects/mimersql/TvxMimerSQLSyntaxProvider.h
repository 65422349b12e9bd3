#pragma once

#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

namespace vx {

struct TvxDialectDescriptor;

// Mimer SQL: the SQL:2003 grammar without common table expressions, EXCEPT and
// INTERSECT, null ordering, OVERLAPS, REF types and the TABLE( ) wrapper, parsed with
// the Mimer SQL scanner and parser. Identifiers ignore case; names have schemas but no
// database. It offers no query-properties dialog.
class TvxMimerSQLSyntaxProvider : public TvxCatalogueSyntaxProvider {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxMimerSQLSyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  std::vector<int> GetStringTokenIds() const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  bool IsSupportSchemas() const override { return true; }
  // The link and datasource dialogs; a union sub-query has none.
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override { return QStringLiteral("Mimer SQL"); }
  // Null always: the server has no default database, and nobody is asked.
  std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseName(TvxBaseSQLContext* context,
                                                            TCustomConnection* connection) override;
  // False for the character, national character and binary types whose size is written.
  bool IsFixedSizeType(const QString& typeName) const override;
  // DISTINCT after UNION is read and not written: it is the default.
  const TvxRenderRewrites& RenderRewrites() const override;

protected:
  const TvxServerCatalogue* ServerCatalogue() const override;
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
};

} // namespace vx
