#pragma once

#include "core/providers/TvxBaseSyntaxProvider.h"

namespace vx {

// The Oracle dialect: its provider answers whether a connected server is Oracle; scanning and parsing come
// with its grammar.
class TvxOracleSyntaxProvider : public TvxBaseSyntaxProvider {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxOracleSyntaxProvider(QObject* owner = nullptr);

  // The server probe's answer; the inherited one when the probe does not know.
  TvxSyntaxSupportConectedServer IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                          QObject* component) override;
  // Raise: the dialect has no scanner and parser yet.
  std::vector<int> GetStringTokenIds() const override;

protected:
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
};

} // namespace vx
