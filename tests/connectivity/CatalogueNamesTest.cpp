// Names that are no plain identifiers (spaces and mixed case, apostrophes, semicolons,
// backslashes) through every catalogue route of each real server: the dialect's own
// queries, the driver's table lists, the existence test and the metadata filter's masks.
// No name or mask may be read as SQL.
#include "DbServers.h"

#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/auto/TvxAutoSyntaxProvider.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "metadata/db/TParam.h"

using namespace vx;
using namespace vx::testdb;

namespace {

struct TNamesCase {
  const TServer* Server;
  // Tables of concurrent runs never meet.
  const char* Prefix;
  // Set for the session before anything is read.
  const char* SessionSetup;
  // The universal dialect set to this server instead of the detected dialect (for a
  // dialect that cannot parse yet); ustUnknown for detection.
  TvxUniversalSyntaxServerType Universal = ustUnknown;
};

void PrintTo(const TNamesCase& c, std::ostream* os)
{
  *os << c.Server->Name << (c.SessionSetup ? " (session set up)" : "");
}

const TNamesCase NamesCases[] = {
    {&Servers[0], "vx_cat_", nullptr},
    {&Servers[1], "vx_cat_", nullptr},
    {&Servers[2], "vx_cat_", nullptr},
    {&Servers[2], "vx_catn_", "set session sql_mode = concat(@@session.sql_mode, ',NO_BACKSLASH_ESCAPES')"},
    {&Servers[3], "vx_cat_", nullptr, ustFirebird},
};

// Table and column of each awkward name (a plain name in mixed case too, which servers
// that fold names keep only delimited); the last table's column refers to the first
// table, so that relations carry an awkward column name too.
struct TAwkward {
  const char* Table;
  const char* Column;
};
const TAwkward Awkward[] = {
    {"Mixed Case", "Mixed Col"},  {"MixedCase", "MixedCol"},  {"O'Brien", "O'Col"},
    {"back\\slash", "back\\col"}, {"semi;colon", "semi;col"},
};

class CatalogueNames : public testing::TestWithParam<TNamesCase> {
public:
  QObject owner;
  TvxRDdbExMetadataProvider* provider = new TvxRDdbExMetadataProvider(&owner);
  TvxAutoSyntaxProvider* detecting = new TvxAutoSyntaxProvider(&owner);
  TvxUniversalSyntaxProvider* universal = new TvxUniversalSyntaxProvider(&owner);
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;

  void TearDown() override
  {
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }

  QString Table(int i) const
  {
    return QString::fromLatin1(GetParam().Prefix) + QString::fromUtf8(Awkward[i].Table);
  }
  static QString Column(int i) { return QString::fromUtf8(Awkward[i].Column); }

  static void Exec(TSQLConnection& connection, const QString& sql)
  {
    connection.CreateDataSet()->PSExecuteStatement(sql, TParams());
  }
  void DropAll(TServerConnection& connection)
  {
    for (int i = int(std::size(Awkward)) - 1; i >= 0; --i) {
      try {
        Exec(*connection, QStringLiteral("drop table ") + connection.Quoted(Table(i)));
      } catch (const std::exception&) {
        // Not there: an earlier run cleaned up.
      }
    }
  }
  void CreateAll(TServerConnection& connection)
  {
    const int last = int(std::size(Awkward)) - 1;
    for (int i = 0; i <= last; ++i) {
      QString sql = QStringLiteral("create table ") + connection.Quoted(Table(i)) +
                    QStringLiteral(" (id integer not null primary key, ") + connection.Quoted(Column(i)) +
                    QStringLiteral(" integer");
      if (i == last)
        sql += QStringLiteral(", foreign key (") + connection.Quoted(Column(i)) +
               QStringLiteral(") references ") + connection.Quoted(Table(0)) + QStringLiteral(" (id)");
      Exec(*connection, sql + u')');
    }
  }

  // The object of exactly that name (no folding), or null.
  TvxMetadataObject* Find(const QString& name) const
  {
    for (int i = 0; i < container->Count(); ++i)
      if (container->Items(i)->NameStrNotQuoted() == name)
        return container->Items(i);
    return nullptr;
  }
  static QStringList FieldNames(TvxMetadataObject* object)
  {
    object->LoadFieldsOnDemand(nullptr);
    QStringList names;
    for (int i = 0; i < object->Fields()->Count(); ++i)
      names << object->Fields()->Items(i)->NameStrNotQuoted().toLower();
    return names;
  }
  // Every table is listed and its fields load, with the names exactly as created.
  void ExpectAllListedWithFields(const char* route)
  {
    for (int i = 0; i < int(std::size(Awkward)); ++i) {
      SCOPED_TRACE(route + std::string(": ") + Table(i).toStdString());
      TvxMetadataObject* object = Find(Table(i));
      ASSERT_TRUE(object);
      EXPECT_EQ(FieldNames(object), QStringList({QStringLiteral("id"), Column(i).toLower()}));
    }
  }
};

TEST_P(CatalogueNames, AreListedLoadedAndTestedAsNames)
{
  VX_CONNECT_OR_SKIP(connection, *GetParam().Server);
  connection->Open();
  if (GetParam().SessionSetup)
    Exec(*connection, QString::fromUtf8(GetParam().SessionSetup));
  DropAll(connection);
  CreateAll(connection);
  struct TCleanUp {
    CatalogueNames& Test;
    TServerConnection& Connection;
    ~TCleanUp()
    {
      // A fresh session: the server may still hold the tables for the old one's statements.
      Connection->Close();
      Connection->Open();
      Test.DropAll(Connection);
    }
  } cleanUp{*this, connection};

  if (GetParam().Universal == ustUnknown) {
    context.SetSyntaxProvider(detecting);
  } else {
    universal->SetPreferredServer(GetParam().Universal);
    universal->SetAutoDetectServer(false);
    context.SetSyntaxProvider(universal);
  }
  context.SetMetadataProvider(provider);
  container = std::make_unique<TvxMetadataContainer>(&context);
  context.SetMetadataContainer(container.get());
  provider->SetConnection(connection.get());

  // The dialect's own catalogue queries, relations included.
  container->LoadMetadataByFilter(nullptr, nullptr);
  if (GetParam().Universal == ustUnknown) {
    ASSERT_TRUE(detecting->IsSyntaxProviderDetected());
  }
  ExpectAllListedWithFields("dialect");
  if (GetParam().Server != &Servers[0]) {
    // SQLite reads its keys per table, not with the list.
    const int last = int(std::size(Awkward)) - 1;
    QStringList relations;
    for (TvxMetadataRelation* relation : container->GetRelations())
      if (relation->ChildNameStrNotQuoted() == Table(last) && relation->ChildFields()->Count() > 0)
        relations << relation->ChildFields()->Items(0)->GetQualifiedNameWithoutQuotes();
    EXPECT_EQ(relations, QStringList{Column(last)});
  }

  // The driver's table lists, the route taken when the dialect cannot list.
  container->Clear();
  provider->TvxRDdbExMetadataProvider::LoadMetadataObjects(&context, connection.get(), container.get(),
                                                           nullptr, nullptr);
  ExpectAllListedWithFields("driver");

  for (int i = 0; i < int(std::size(Awkward)); ++i)
    EXPECT_TRUE(context.IsTableExists(connection.get(), Table(i))) << Table(i).toStdString();
  const char* notTables[] = {
      "vx_cat_no_such_table",        "x' OR '1'='1",
      "customers where 1=0 or 1=1",  "customers; drop table customers",
      "customers\" where \"1\"=\"1", "customers` where `1`=`1",
  };
  for (const char* text : notTables)
    EXPECT_FALSE(context.IsTableExists(connection.get(), QString::fromUtf8(text))) << text;
  EXPECT_TRUE(context.IsTableExists(connection.get(), QStringLiteral("customers")))
      << "a plain name still works";
}

INSTANTIATE_TEST_SUITE_P(Servers, CatalogueNames, testing::ValuesIn(NamesCases),
                         [](const testing::TestParamInfo<TNamesCase>& info) {
                           return std::string(info.param.Server->Name) +
                                  (info.param.SessionSetup ? "NoBackslashEscapes" : "");
                         });

// Filter masks that hold quotes and backslashes load exactly the tables they name on
// servers that read backslashes in string literals as escapes (PostgreSQL without
// standard-conforming strings, MariaDB by default); a mask ending in a backslash
// matches that backslash.
const TNamesCase MasksCases[] = {
    {&Servers[1], "vx_mask_", "set standard_conforming_strings = off"},
    {&Servers[2], "vx_mask_", nullptr},
};

const char* const MaskTables[] = {"x\\' or 1=1 --", "end\\", "end", "plain"};

class MetadataFilterMasks : public CatalogueNames {
public:
  QString MaskTable(const char* name) const
  {
    return QString::fromLatin1(GetParam().Prefix) + QString::fromUtf8(name);
  }
  void DropMaskTables(TServerConnection& connection)
  {
    for (const char* table : MaskTables) {
      try {
        Exec(*connection, QStringLiteral("drop table ") + connection.Quoted(MaskTable(table)));
      } catch (const std::exception&) {
        // Not there: an earlier run cleaned up.
      }
    }
  }
  // The tables of this test that a load with the one object mask gives, prefix cut.
  QStringList Load(const QString& mask)
  {
    context.SetMetadataContainer(nullptr);
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
    TvxMetadataFilter filter;
    TvxMetadataFilterItem* item = filter.Add();
    item->SetApplyFor(MetadataFilterKindBit(TvxMetadataFilterApplyFor::mfTables));
    item->SetObjectMask(QString::fromLatin1(GetParam().Prefix) + mask);
    container->LoadMetadataByFilter(&filter, nullptr);
    QStringList names;
    const QString prefix = QString::fromLatin1(GetParam().Prefix);
    for (int i = 0; i < container->Count(); ++i)
      if (dynamic_cast<TvxMetadataTable*>(container->Items(i)) &&
          container->Items(i)->NameStrNotQuoted().startsWith(prefix))
        names << container->Items(i)->NameStrNotQuoted().mid(prefix.size());
    names.sort();
    return names;
  }
};

TEST_P(MetadataFilterMasks, LoadExactlyTheTablesTheyName)
{
  VX_CONNECT_OR_SKIP(connection, *GetParam().Server);
  connection->Open();
  Exec(*connection, QString::fromUtf8(GetParam().SessionSetup ? GetParam().SessionSetup : "select 1"));
  DropMaskTables(connection);
  struct TCleanUp {
    MetadataFilterMasks& Test;
    TServerConnection& Connection;
    ~TCleanUp() { Test.DropMaskTables(Connection); }
  } cleanUp{*this, connection};
  for (const char* table : MaskTables)
    Exec(*connection, QStringLiteral("create table ") + connection.Quoted(MaskTable(table)) +
                          QStringLiteral(" (id integer)"));
  context.SetSyntaxProvider(detecting);
  context.SetMetadataProvider(provider);
  provider->SetConnection(connection.get());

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
    EXPECT_EQ(Load(QString::fromUtf8(c.Mask)), c.Names);
  }
}

INSTANTIATE_TEST_SUITE_P(Servers, MetadataFilterMasks, testing::ValuesIn(MasksCases),
                         [](const testing::TestParamInfo<TNamesCase>& info) {
                           return info.param.Server->Name;
                         });

} // namespace
