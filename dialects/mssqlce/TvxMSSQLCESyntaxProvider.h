#pragma once

#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"

namespace vx {

// The SQL Server Compact dialect: its provider probes for SQL Server Compact and reads its
// catalogue; scanning and parsing come with its grammar.
class TvxMSSQLCESyntaxProvider : public TvxMSSQLSyntaxProvider {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxMSSQLCESyntaxProvider(QObject* owner = nullptr);

  // The SQL Server Compact probe's answer; the SQL Server dialect's answer when it does not know.
  TvxSyntaxSupportConectedServer IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                          QObject* component) override;

protected:
  const TvxServerCatalogue* ServerCatalogue() const override;
};

} // namespace vx
