// Filter masks that hold quotes and backslashes load exactly the tables they name on
// servers that read backslashes in string literals as escapes (PostgreSQL without
// standard-conforming strings, MariaDB by default): no mask is read as SQL, and a mask
// ending in a backslash matches that backslash.
#include "DbServers.h"

#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/db/TParam.h"

using namespace vx;
using namespace vx::testdb;

namespace {

// Creates four awkwardly named tables on a server, loads metadata through one table mask at a time
// and compares the names that come back. A case pairs a server with an optional statement for its
// session; that statement has to run on the connection the provider later loads through, because
// the setting lasts only for the session. The fixture holds a provider and both dialects, and the
// test body picks the dialect, creates the tables and calls Load once per mask.
struct TMasksCase {
  const TServer* Server;
  // Run first in the session.
  const char* SessionSetup;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is reported by
// its server's name instead of as raw bytes.
void PrintTo(const TMasksCase& c, std::ostream* os)
{
  *os << c.Server->Name;
}

// The test compares these addresses with &Servers[1] to choose the dialect and takes MySQL
// otherwise, so a server of another kind needs a branch there too.
const TMasksCase MasksCases[] = {
    {&Servers[1], "set standard_conforming_strings = off"},
    {&Servers[2], nullptr},
};

const QString Prefix = QStringLiteral("vx_mask_");
// "end\" and "end" differ only in the last backslash, so a mask that lost its backslash on the way
// would load the wrong one of the two.
const char* const Tables[] = {"x\\' or 1=1 --", "end\\", "end", "plain"};

class MetadataFilterMasks : public testing::TestWithParam<TMasksCase> {
public:
  // Parent of the provider and the dialects. Declared first, it is destroyed last, after the
  // context and the container that refer to them.
  QObject owner;
  TvxRDdbExMetadataProvider* provider = new TvxRDdbExMetadataProvider(&owner);
  TvxPGSQLSyntaxProvider* postgresql = new TvxPGSQLSyntaxProvider(&owner);
  TvxMYSQLSyntaxProvider* mysql = new TvxMYSQLSyntaxProvider(&owner);
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;

  void TearDown() override
  {
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }
  static void Exec(TSQLConnection& connection, const QString& sql)
  {
    connection.CreateDataSet()->PSExecuteStatement(sql, TParams());
  }
  static void DropAll(TServerConnection& connection)
  {
    // Each drop has its own try, so one missing table does not keep the others from being dropped.
    for (const char* table : Tables) {
      try {
        Exec(*connection,
             QStringLiteral("drop table ") + connection.Quoted(Prefix + QString::fromUtf8(table)));
      } catch (const std::exception&) {
        // Not there: an earlier run cleaned up.
      }
    }
  }
  // The tables of this test that a load with the one object mask gives.
  QStringList Load(const QString& mask)
  {
    // A new container for each mask, so that names loaded by the previous one cannot appear in
    // this result.
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
    TvxMetadataFilter filter;
    TvxMetadataFilterItem* item = filter.Add();
    item->SetApplyFor(MetadataFilterKindBit(TvxMetadataFilterApplyFor::mfTables));
    item->SetObjectMask(mask);
    container->LoadMetadataByFilter(&filter, nullptr);
    QStringList names;
    for (int i = 0; i < container->Count(); ++i)
      if (dynamic_cast<TvxMetadataTable*>(container->Items(i)) &&
          container->Items(i)->NameStrNotQuoted().startsWith(Prefix))
        names << container->Items(i)->NameStrNotQuoted().mid(Prefix.size());
    // The expected lists are compared element by element, so the order the server returned must
    // not matter.
    names.sort();
    return names;
  }
};

TEST_P(MetadataFilterMasks, LoadExactlyTheTablesTheyName)
{
  VX_CONNECT_OR_SKIP(connection, *GetParam().Server);
  connection->Open();
  if (GetParam().SessionSetup)
    Exec(*connection, QString::fromUtf8(GetParam().SessionSetup));
  DropAll(connection);
  // Drops the tables also when a create or a load throws; declared after the connection, it is
  // destroyed while that is still there.
  struct TCleanUp {
    TServerConnection& Connection;
    ~TCleanUp() { DropAll(Connection); }
  } cleanUp{connection};
  for (const char* table : Tables)
    Exec(*connection, QStringLiteral("create table ") + connection.Quoted(Prefix + QString::fromUtf8(table)) +
                          QStringLiteral(" (id integer)"));
  context.SetSyntaxProvider(GetParam().Server == &Servers[1] ? static_cast<TvxBaseSyntaxProvider*>(postgresql)
                                                             : static_cast<TvxBaseSyntaxProvider*>(mysql));
  context.SetMetadataProvider(provider);
  provider->SetConnection(connection.get());

  // With only its quote doubled, the first mask would become x\'' or 1=1 --: the backslash takes
  // one quote, the other ends the literal and the rest runs as SQL. "%\" matches "end\" alone, as
  // the first name ends in "--". The last mask must match nothing, not even "plain".
  const struct {
    const char* Mask;
    QStringList Names;
  } cases[] = {
      {"x\\' or 1=1 --", {"x\\' or 1=1 --"}},
      {"end\\", {"end\\"}},
      {"%\\", {"end\\"}},
      {"e_d", {"end"}},
      {"plain' or '1'='1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Mask);
    EXPECT_EQ(Load(Prefix + QString::fromUtf8(c.Mask)), c.Names);
  }
}

INSTANTIATE_TEST_SUITE_P(Servers, MetadataFilterMasks, testing::ValuesIn(MasksCases),
                         [](const testing::TestParamInfo<TMasksCase>& info) {
                           return info.param.Server->Name;
                         });

} // namespace
