#pragma once

#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

namespace vx {

struct TvxDialectDescriptor;

// ANSI SQL-92: the standard's SELECT statements, parsed with the SQL-92
// scanner and parser. Identifiers compare without regard to case.
class TvxSQL92SyntaxProvider : public TvxCatalogueSyntaxProvider {
  Q_OBJECT
  Q_PROPERTY(bool UseInformationSchema READ UseInformationSchema WRITE SetUseInformationSchema)

public:
  Q_INVOKABLE explicit TvxSQL92SyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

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
  // The dialect is never detected by the information schema's probe.
  TvxSyntaxSupportConectedServer IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                          QObject* component) override;

  // Whether the catalogue is read through the INFORMATION_SCHEMA views. A plain
  // setting: read at each catalogue call, changing it notifies nobody.
  bool UseInformationSchema() const { return FUseInformationSchema; }
  void SetUseInformationSchema(bool value) { FUseInformationSchema = value; }

protected:
  // With UseInformationSchema, the catalogue comes from the INFORMATION_SCHEMA views
  // as long as the server has them; otherwise, or when it has not, the base's way.
  const TvxServerCatalogue* ServerCatalogue() const override;
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;

private:
  bool FUseInformationSchema = false;
};

} // namespace vx
