#pragma once

#include "core/providers/TvxBaseSyntaxProvider.h"

namespace vx {

// The SQL-89 dialect: registered in its place, never chosen by detection (it keeps the inherited answer);
// scanning and parsing come with its grammar.
class TvxSQL89SyntaxProvider : public TvxBaseSyntaxProvider {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxSQL89SyntaxProvider(QObject* owner = nullptr);

  // Raise: the dialect has no scanner and parser yet.
  std::vector<int> GetStringTokenIds() const override;

protected:
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
};

} // namespace vx
