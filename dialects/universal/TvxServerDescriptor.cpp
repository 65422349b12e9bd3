#include "dialects/universal/TvxServerDescriptor.h"

namespace vx {

namespace {

// Columns: server, case rule, two-source joins, cross join, universal
// expressions, databases, schemas, quotes.
constexpr bool T = true;
constexpr bool F = false;

const TvxServerTraits kUnknown{ustUnknown};
const TvxServerTraits kMSSQL{ustMSSQL, icsNonSensitive, F, T, F, T, T, u'[', u']'};
const TvxServerTraits kMSAccess{ustMSAccess, icsNonSensitive, T, F, T, F, F, u'[', u']'};
const TvxServerTraits kMySQL{ustMySQL, icsSensitiveUpperCase, F, T, T, T, F, u'`', u'`'};
const TvxServerTraits kOracle{ustOracle, icsSensitiveUpperCase, F, T, F, F, T};
const TvxServerTraits kPostgreSQL{ustPostgreSQL, icsSensitiveLowerCase, F, T, T, T, T};
const TvxServerTraits kFirebird{ustFirebird, icsSensitiveUpperCase, F, F, F, F, F};
const TvxServerTraits kInterbase{ustInterbase, icsSensitiveUpperCase, F, F, F, F, F};
const TvxServerTraits kDB2{ustDB2, icsSensitiveUpperCase};
const TvxServerTraits kSybase{ustSybase, icsNonSensitive, F, T, F, T, T, u'[', u']'};
const TvxServerTraits kInformix{ustInformix, icsSensitiveUpperCase};
const TvxServerTraits kSQLite{ustSQLite, icsSensitiveUpperCase, F, T, F, F, F};

} // namespace

const TvxServerTraits& TvxUnknownServerDescriptor::Traits() const { return kUnknown; }
const TvxServerTraits& TvxMSSQLDescriptor::Traits() const { return kMSSQL; }
const TvxServerTraits& TvxMSAccessDescriptor::Traits() const { return kMSAccess; }
const TvxServerTraits& TvxMySQLDescriptor::Traits() const { return kMySQL; }
const TvxServerTraits& TvxOracleDescriptor::Traits() const { return kOracle; }
const TvxServerTraits& TvxPostgreSQLDescriptor::Traits() const { return kPostgreSQL; }
const TvxServerTraits& TvxFirebirdDescriptor::Traits() const { return kFirebird; }
const TvxServerTraits& TvxInterbaseDescriptor::Traits() const { return kInterbase; }
const TvxServerTraits& TvxDB2Descriptor::Traits() const { return kDB2; }
const TvxServerTraits& TvxSybaseDescriptor::Traits() const { return kSybase; }
const TvxServerTraits& TvxInformixDescriptor::Traits() const { return kInformix; }
const TvxServerTraits& TvxSQLiteDescriptor::Traits() const { return kSQLite; }

} // namespace vx
