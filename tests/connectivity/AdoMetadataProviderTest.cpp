// The ODBC metadata provider on the real servers: its own catalogue route (schema rowsets
// from the ODBC catalogue functions) gives the same metadata as the Qt SQL backend, through
// its dialect, gives for the same database.
#include "BackendServers.h"

#include "connectivity/ado/TvxADOMetadataProvider.h"
#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/log/TvxLogHelper.h"
#include "core/log/TvxStringsLogger.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataParameter.h"
#include "metadata/TvxMetadataProvidersList.h"
#include "metadata/db/EDatabaseError.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"

using namespace vx;
using namespace vx::testdb;

namespace {

TvxBaseSyntaxProvider* NewDialect(const TServer& server, QObject* owner)
{
  // QByteArray makes the comparisons go by text, not by pointer. Any name other than these two
  // gets the SQLite dialect, so a new server needs its own branch here. The owner deletes the
  // returned dialect.
  const QByteArray name(server.Name);
  if (name == "PostgreSQL")
    return new TvxPGSQLSyntaxProvider(owner);
  if (name == "MariaDB")
    return new TvxMYSQLSyntaxProvider(owner);
  return new TvxSQLiteSyntaxProvider(owner);
}

// One loaded container per backend, on its own context.
struct TLoad {
  TvxBaseSQLContext Context;
  std::unique_ptr<TvxMetadataContainer> Container;
  TLoad(TvxBaseSyntaxProvider* dialect, TvxBaseMetadataProvider* provider)
  {
    // The dialect and the provider are set first, so the container is built on a context that
    // already has both. The context gets only a raw pointer to the container, which this struct
    // owns.
    Context.SetSyntaxProvider(dialect);
    Context.SetMetadataProvider(provider);
    Container = std::make_unique<TvxMetadataContainer>(&Context);
    Context.SetMetadataContainer(Container.get());
  }
  ~TLoad()
  {
    // The context lets go of the container before it is destroyed, so it never points to a deleted
    // one. The dialect and the provider are only detached: they belong to the test's owner object,
    // which outlives this struct.
    Context.SetMetadataContainer(nullptr);
    Container.reset();
    Context.SetMetadataProvider(nullptr);
    Context.SetSyntaxProvider(nullptr);
  }
};

QString NamesText(const TvxMetadataQualifiedNamesList* names)
{
  // The order of the names is kept, so the columns of a composite key must match in sequence too:
  // "c,d" differs from "d,c".
  QStringList parts;
  for (int i = 0; i < names->Count(); ++i)
    parts << names->Items(i)->GetQualifiedNameWithoutQuotes().toLower();
  return parts.join(u',');
}

// The user objects of the fixture with their fields (name, nullability, key) and the
// relations of each, one line each, sorted.
QStringList Digest(TvxMetadataContainer& container, const std::function<void(TvxMetadataObject*)>& loadFields)
{
  QStringList lines;
  for (int i = 0; i < container.Count(); ++i) {
    // Names are put in lower case throughout, so that backends that report a different case still
    // give equal lines.
    TvxMetadataObject* object = container.Items(i);
    const QString schema = object->Schema() ? object->Schema()->Token().toLower() : QString();
    if (object->System() || schema == u"pg_catalog" || schema == u"information_schema")
      continue;
    const QString name = object->NameStrNotQuoted().toLower();
    if (IsPassingTestName(name) || IsPassingTestName(schema))
      continue;
    // Cuts the 11 characters of "TvxMetadata" from the class name: a TvxMetadataTable named
    // customers gets the head "Table customers".
    const QString head = object->ClassName().mid(11) + u' ' + name;
    // The Qt SQL backend's dialects list no procedures: they are checked apart.
    if (dynamic_cast<TvxMetadataProcedure*>(object))
      continue;
    // The caller chooses how fields are loaded, which is where the two backends differ. This must
    // run before Fields() is read below.
    loadFields(object);
    // Drivers guess the nullability of a view's columns differently.
    const bool view = dynamic_cast<TvxMetadataView*>(object) != nullptr;
    for (int f = 0; f < object->Fields()->Count(); ++f) {
      TvxMetadataField* field = object->Fields()->Items(f);
      // A required column gives "Table customers . name not null"; a key column gets " key" at the
      // end. For a view the " not null" part is left out whatever the driver said.
      lines << QStringLiteral("%1 . %2%3%4")
                   .arg(head, field->NameStrNotQuoted().toLower(),
                        field->Nullable() || view ? QString() : QStringLiteral(" not null"),
                        field->PrimaryKey() ? QStringLiteral(" key") : QString());
    }
    for (int r = 0; r < object->OwnRelations()->Count(); ++r) {
      TvxMetadataRelation* relation = object->OwnRelations()->Items(r);
      if (relation->Inverted())
        continue;
      // A two-column key makes a single line, such as "Table parent (c,d) -> vxtest.child (p,q)".
      // The driver gaps in the test below are matched against this exact text, so a change of
      // format must be made there too.
      lines << QStringLiteral("%1 (%2) -> %3 (%4)")
                   .arg(head, NamesText(relation->ChildFields()),
                        relation->ChildTable()->GetQualifiedNameWithoutQuotes().toLower(),
                        NamesText(relation->KeyFields()));
    }
  }
  // Sorting makes the result independent of the order in which a backend lists its objects.
  lines.sort();
  return lines;
}

class AdoMetadataProvider : public testing::TestWithParam<TBackendServer> {
protected:
  // Declared before the provider, whose initializer takes its address; as the parent it also
  // deletes the provider.
  QObject owner;
  TvxADOMetadataProvider* provider = new TvxADOMetadataProvider(&owner);
};

TEST_P(AdoMetadataProvider, LoadsWhatTheQtSqlBackendLoads)
{
  VX_CONNECT_BACKEND_OR_SKIP(connection, GetParam());
  TADOConnection* odbc = connection.Odbc();
  provider->SetConnection(odbc);
  TvxBaseSyntaxProvider* dialect = NewDialect(GetParam().Server, &owner);

  // The ODBC side calls the provider's own methods directly instead of going through the
  // container, so that the catalogue functions are what is tested and not the dialect's queries.
  TLoad viaOdbc(dialect, provider);
  provider->LoadMetadataObjects(&viaOdbc.Context, odbc, viaOdbc.Container.get(), nullptr, nullptr);
  // Relations are loaded after the objects because Digest reads them from the objects already in
  // the container.
  provider->LoadMetadataRelations(&viaOdbc.Context, odbc, viaOdbc.Container.get(), nullptr, nullptr);
  const QStringList odbcDigest = Digest(*viaOdbc.Container, [&](TvxMetadataObject* object) {
    provider->LoadFieldsForObjectFromDriver(&viaOdbc.Context, odbc, object);
  });

  auto* qtProvider = new TvxRDdbExMetadataProvider(&owner);
  qtProvider->SetConnection(&connection.QtConnection());
  // Gets a dialect instance of its own, so the two contexts share no dialect object.
  TLoad viaQt(NewDialect(GetParam().Server, &owner), qtProvider);
  viaQt.Container->LoadMetadataByFilter(nullptr, nullptr);
  const QStringList qtDigest =
      Digest(*viaQt.Container, [](TvxMetadataObject* object) { object->LoadFieldsOnDemand(nullptr); });

  // The digests are compared line by line in both directions, so a failure names the exact field
  // or relation and the side that has it.
  for (const QString& line : odbcDigest)
    EXPECT_TRUE(qtDigest.contains(line)) << "only through ODBC: " << line.toStdString();
  // The MariaDB driver reports only the foreign keys that reference a primary key.
  const QStringList driverGaps{QStringLiteral("Table parent (c,d) -> vxtest.child (p,q)")};
  for (const QString& line : qtDigest) {
    if (QByteArray(GetParam().Server.Name) == "MariaDB" && driverGaps.contains(line))
      continue;
    EXPECT_TRUE(odbcDigest.contains(line)) << "only through Qt SQL: " << line.toStdString();
  }
  // The procedures come from SQLProcedures.
  if (GetParam().Server.Env) {
    // Env is null for SQLite, which has no procedures to look for. Digest leaves procedures out,
    // so the container itself is searched.
    bool found = false;
    for (int i = 0; i < viaOdbc.Container->Count(); ++i)
      found = found || (dynamic_cast<TvxMetadataProcedure*>(viaOdbc.Container->Items(i)) &&
                        viaOdbc.Container->Items(i)->NameStrNotQuoted() == u"add_customer");
    EXPECT_TRUE(found);
  }
  // Two empty digests would pass both loops above; this known line proves that something was
  // loaded.
  EXPECT_TRUE(odbcDigest.contains(u"Table customers . name not null"));
}

// The servers: SQLite has neither procedures nor a session to lose.
class AdoMetadataProviderOnServers : public AdoMetadataProvider {};

TEST_P(AdoMetadataProviderOnServers, ProcedureParametersComeFromTheDriver)
{
  VX_CONNECT_BACKEND_OR_SKIP(connection, GetParam());
  provider->SetConnection(connection.Odbc());
  TLoad load(NewDialect(GetParam().Server, &owner), provider);
  provider->LoadMetadataObjects(&load.Context, connection.Odbc(), load.Container.get(), nullptr, nullptr);
  TvxMetadataProcedure* procedure = nullptr;
  // Stops at the first match. An object of that name that is no procedure casts to null, and the
  // search goes on.
  for (int i = 0; i < load.Container->Count() && !procedure; ++i)
    if (load.Container->Items(i)->NameStrNotQuoted().compare(u"add_customer", Qt::CaseInsensitive) == 0)
      procedure = dynamic_cast<TvxMetadataProcedure*>(load.Container->Items(i));
  ASSERT_TRUE(procedure);
  provider->LoadParamsForProcedureFromDriver(&load.Context, connection.Odbc(), procedure);
  TvxMetadataParametersList* parameters = procedure->Parameters();
  // MariaDB's procedure has an output parameter too.
  ASSERT_GE(parameters->Count(), 2);
  // The list must keep the order of the declaration, as the parameters are checked by position.
  // The count is asserted first so that Items(0) and Items(1) exist.
  EXPECT_EQ(parameters->Items(0)->NameStr().toLower(), u"p_id");
  EXPECT_EQ(parameters->Items(0)->FieldType(), TFieldType::ftInteger);
  EXPECT_EQ(parameters->Items(0)->ParamType(), TParamType::ptInput);
  EXPECT_EQ(parameters->Items(1)->NameStr().toLower(), u"p_name");
}

// The server ends the session in the middle of a load: the error names what happened and
// what was loaded before stays whole.
TEST_P(AdoMetadataProviderOnServers, ALostConnectionGivesAClearErrorAndAConsistentContainer)
{
  VX_CONNECT_BACKEND_OR_SKIP(connection, GetParam());
  TADOConnection* odbc = connection.Odbc();
  provider->SetConnection(odbc);
  // The test keeps its own share of the logger, so that it can read the lines after the provider
  // has written them.
  auto logger = std::make_shared<TvxStringsLogger>();
  provider->SetLogger(logger);
  TLoad load(NewDialect(GetParam().Server, &owner), provider);
  provider->LoadMetadataObjects(&load.Context, odbc, load.Container.get(), nullptr, nullptr);
  // Remembered to show at the end that the failed loads neither added nor removed an object.
  const int objects = load.Container->Count();
  ASSERT_GT(objects, 0);

  const bool pg = QByteArray(GetParam().Server.Env) == "PG";
  // Both functions return the id of the session that calls them, so the query has to run over the
  // ODBC connection that is to be ended, and before it is ended.
  auto id = OpenQuery(*odbc, pg ? QStringLiteral("select pg_backend_pid()")
                                : QStringLiteral("select connection_id()"));
  const QString session = id->Fields(0).AsString();
  // The Qt SQL connection is a separate session on the same server, so it can end the ODBC one and
  // stay alive itself.
  TSQLConnection& killer = connection.QtConnection();
  killer.Open();
  auto kill = killer.CreateDataSet();
  kill->PSExecuteStatement(pg ? QStringLiteral("select pg_terminate_backend(%1)").arg(session)
                              : QStringLiteral("kill %1").arg(session),
                           TParams());

  // The container is already filled in memory, so this search works although the session is gone.
  // The field load below is the first provider call to meet the dead connection.
  TvxMetadataObject* customers = nullptr;
  for (int i = 0; i < load.Container->Count() && !customers; ++i)
    if (load.Container->Items(i)->NameStrNotQuoted() == u"customers")
      customers = load.Container->Items(i);
  ASSERT_TRUE(customers);
  // Stays empty when nothing is thrown, so the check after the catch also fails if the loss goes
  // unnoticed. Only EDatabaseError is caught; another exception type would fail the test.
  QString message;
  try {
    provider->LoadFieldsForObjectFromDriver(&load.Context, odbc, customers);
  } catch (const EDatabaseError& e) {
    message = e.Message();
  }
  EXPECT_FALSE(message.isEmpty());
  // The wording depends on the driver, so the name of the failed catalogue function or a mention
  // of the connection or the server will do.
  EXPECT_TRUE(message.contains(u"SQLColumns") || message.contains(u"connection", Qt::CaseInsensitive) ||
              message.contains(u"server", Qt::CaseInsensitive))
      << message.toStdString();
  // Relations fail quietly into the log; nothing half-made stays.
  provider->LoadMetadataRelations(&load.Context, odbc, load.Container.get(), nullptr, nullptr);
  EXPECT_EQ(load.Container->Count(), objects);
  EXPECT_EQ(customers->OwnRelations()->Count(), 0);
  // The method's name in the log shows that the relation load really failed and was recorded, and
  // did not just find no relations.
  EXPECT_TRUE(logger->Lines().join(u'\n').contains(u"ADOMetadataProvider.LoadMetadataRelations"));
  // The password never reaches the log.
  EXPECT_FALSE(logger->Lines().join(u'\n').contains(odbc->Password()));
}

INSTANTIATE_TEST_SUITE_P(Servers, AdoMetadataProvider, testing::ValuesIn(OdbcServers), BackendServerName);
// Rows 1 and 2 are PostgreSQL and MariaDB, so this depends on the order of OdbcServers. The
// derived fixture is a suite of its own: the comparison test of the base fixture is not run again
// for it.
INSTANTIATE_TEST_SUITE_P(Servers, AdoMetadataProviderOnServers,
                         testing::Values(OdbcServers[1], OdbcServers[2]), BackendServerName);

// A plain TEST, as it opens no connection and needs no server settings.
TEST(AdoMetadataProviderSetup, RegisteredAndMakesItsOwnConnection)
{
  RegisterADOMetadataProvider();
  const QMetaObject* cls = MetadataProvidersList().FindClassByClassName("TvxADOMetadataProvider");
  // Asserted and not just expected, because CreateProvider() and the static_cast below rely on
  // this being the exact class.
  ASSERT_EQ(cls, &TvxADOMetadataProvider::staticMetaObject);
  std::unique_ptr<TvxBaseMetadataProvider> provider(TvxMetadataProvidersList::CreateProvider(cls));
  EXPECT_EQ(provider->GetConnectionDescription(), "ADO Connection");
  EXPECT_EQ(static_cast<TvxADOMetadataProvider*>(provider.get())->CommandTimeout(), 30);
  // Until now the provider was given no connection; this call must make one, and of the ODBC type.
  provider->CreateAndBindInternalConnectionObj();
  EXPECT_TRUE(qobject_cast<TADOConnection*>(provider->GetConnection()));
}

} // namespace
