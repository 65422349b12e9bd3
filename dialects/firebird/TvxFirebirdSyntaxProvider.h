#pragma once

#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

namespace vx {

// The Firebird dialect: its provider probes for Firebird and reads its catalogue; scanning and parsing
// come with its grammar.
class TvxFirebirdSyntaxProvider : public TvxCatalogueSyntaxProvider {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxFirebirdSyntaxProvider(QObject* owner = nullptr);

  // Raise: the dialect has no scanner and parser yet.
  std::vector<int> GetStringTokenIds() const override;

protected:
  const TvxServerCatalogue* ServerCatalogue() const override;
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
};

} // namespace vx
