#pragma once

#include "core/providers/TvxBaseSyntaxProvider.h"

namespace vx {

struct TvxDialectDescriptor;

// ANSI SQL-89: the oldest standard's SELECT statements, parsed with the SQL-89 scanner
// and parser. The dialect has no join syntax, so links between tables are written as
// comma-separated sources plus WHERE conditions. Metadata comes from the metadata
// provider (no catalogue queries of its own); detection never picks it. Links and
// datasources have their dialogs; there is no query-properties dialog.
class TvxSQL89SyntaxProvider : public TvxBaseSyntaxProvider {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxSQL89SyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  std::vector<int> GetStringTokenIds() const override;
  bool IsSupportANSIJoins() const override { return false; }
  bool IsSupportCrossJoin() const override { return false; }
  bool IsSupportSchemas() const override { return true; }
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override { return QStringLiteral("ANSI SQL89"); }
  // False for the character and binary types whose size is written, true otherwise.
  bool IsFixedSizeType(const QString& typeName) const override;

protected:
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
};

} // namespace vx
