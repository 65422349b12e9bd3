// The Informix provider's own catalogue statement (the columns of an object) on a
// scripted connection: the exact text, its bound names, the version asked first, and
// the COLTYPE codes decoded into type names and null flags.
#include "VxTestSupport.h"

#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "dialects/informix/TvxInformixSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "metadata/db/TScriptedConnection.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// The provider's version query as the script expects it; a catalogue load sends it just while
// version detection is on.
const QString VersionSQL = QStringLiteral("select first 1 dbinfo('version', 'major') from systables");

// Wires a context to the provider, a metadata provider and a container, with a scripted connection
// in place of a server. A test queues the statements it expects, loads an object's fields, then
// checks that the script reports no failure and has nothing left over.
class INFORMIXCatalogue : public ::testing::Test {
protected:
  void SetUp() override
  {
    metadata->SetConnection(connection);
    context.SetSyntaxProvider(&informix);
    context.SetMetadataProvider(metadata);
    // The container is made from the context, so the context gets both providers first.
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
  }
  void TearDown() override
  {
    // The context lets go of the container before reset destroys it, so it holds no dangling
    // pointer in between.
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }
  // Queues one fields statement with its two bound names and its answer; call it before the load
  // that sends the statement. In rows the first line names the columns, with a type after a colon,
  // and each further line is one row, its values parted by bars.
  void ExpectFields(const QString& owner, const QString& name, const QString& rows)
  {
    script->Expect(InformixFieldsSQL())
        .WithParams({TParam("OWNER", TFieldType::ftString, TParamType::ptInput, owner),
                     TParam("TABNAME", TFieldType::ftString, TParamType::ptInput, name)})
        .Returns(rows);
  }

  // Declared first and so destroyed last: the connection and the metadata provider below are
  // created with it as parent and outlive the context and the container.
  QObject owner;
  std::shared_ptr<TSqlScript> script = std::make_shared<TSqlScript>();
  TScriptedConnection* connection = new TScriptedConnection(script, &owner);
  TvxBaseMetadataProvider* metadata = new TvxBaseMetadataProvider(&owner);
  TvxInformixSyntaxProvider informix;
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;
};

// Every type code the catalogue knows, with and without the not-null bit; the bits
// above the low byte other than 0x100 change nothing.
TEST_F(INFORMIXCatalogue, ColumnTypeCodesDecodeIntoTypesAndNullFlags)
{
  // With detection off the load sends no version query, so the script needs the fields statement
  // alone.
  informix.SetDetectServerVersion(false);
  // The index is the type code: names[0] is Char, names[6] Serial, names[21] List.
  const char* const names[] = {"Char",    "Smallint", "Integer",  "Float", "Smallfloat", "Decimal",
                               "Serial",  "Date",     "Money",    "Null",  "Datetime",   "Byte",
                               "Text",    "Varchar",  "Interval", "NChar", "NVarchar",   "Int8",
                               "Serial8", "Set",      "Multiset", "List"};
  struct Code {
    int coltype;
    const char* type;
    bool nullable;
  };
  std::vector<Code> codes;
  // Each code goes in twice, plain and with bit 0x100, which marks the column not null: 6 is a
  // nullable Serial, 262 (0x106) one that is not.
  for (int code = 0; code < 22; ++code) {
    codes.push_back({code, names[code], true});
    codes.push_back({code | 0x100, names[code], false});
  }
  // The low byte picks the type: 0x200 | 2 is 514 and still a nullable Integer, 0x700 | 5 a
  // Decimal that is not null. The codes 22, 40 and 255 lie past the table and give an empty name,
  // yet their null flag is still read.
  for (const Code extra : {Code{262, "Serial", false}, Code{13, "Varchar", true}, Code{40, "", true},
                           Code{22, "", true}, Code{255 | 0x100, "", false}, Code{0x200 | 2, "Integer", true},
                           Code{0x600 | 0x100 | 5, "Decimal", false}})
    codes.push_back(extra);
  QString rows = QStringLiteral("COLNAME | COLTYPE:Integer | COLLENGTH:Integer");
  // Row i stands for codes[i], so the second row reads "c1 | 256 | 4"; the checks below rely on
  // the fields keeping this order.
  for (std::size_t i = 0; i < codes.size(); ++i)
    rows += QStringLiteral("\nc%1 | %2 | 4").arg(i).arg(codes[i].coltype);
  // The dotted name is split, so owner and table are bound as two values.
  TvxMetadataObject* object = container->AddTable(QStringLiteral("informix.orders"));
  ExpectFields(QStringLiteral("informix"), QStringLiteral("orders"), rows);
  informix.LoadFieldsForObjectFromServer(&context, connection, object);
  // An assertion that stops the test, since the loop below indexes the fields by the size of
  // codes.
  ASSERT_EQ(object->Fields()->Count(), int(codes.size()));
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const TvxMetadataField* field = object->Fields()->Items(int(i));
    EXPECT_EQ(field->FieldTypeName(), QLatin1String(codes[i].type)) << codes[i].coltype;
    EXPECT_EQ(field->Nullable(), codes[i].nullable) << codes[i].coltype;
  }
  EXPECT_EQ(InformixColumnTypeName(262), QStringLiteral("Serial"));
  EXPECT_EQ(script->Failure(), QString());
  EXPECT_EQ(script->Remaining(), 0);
}

// The server's generation is asked once, before the first catalogue statement; the
// names go in as parameters, so an apostrophe in one cannot end the string.
TEST_F(INFORMIXCatalogue, VersionIsDetectedOnceAndNamesAreBound)
{
  // The double quotes are SQL quoting and do not belong to the name: the value bound is O'Neil,
  // apostrophe included.
  TvxMetadataObject* first = container->AddTable(QStringLiteral("sales.\"O'Neil\""));
  TvxMetadataObject* second = container->AddTable(QStringLiteral("t"));
  script->Expect(VersionSQL).Returns(u"V\n7");
  ExpectFields(QStringLiteral("sales"), QStringLiteral("O'Neil"),
               QStringLiteral("COLNAME | COLTYPE:Integer | COLLENGTH:Integer\nid | 262 | 4"));
  // A table without an owner is asked for with an empty OWNER, and an answer with no rows is
  // valid.
  ExpectFields(QString(), QStringLiteral("t"),
               QStringLiteral("COLNAME | COLTYPE:Integer | COLLENGTH:Integer"));
  informix.LoadFieldsForObjectFromServer(&context, connection, first);
  EXPECT_EQ(informix.ServerVersion(), TvxInformixSyntaxProvider::svInformixDS8);
  // Detection switches itself off once it has run, which is why the second load sends no version
  // query.
  EXPECT_FALSE(informix.GetDetectServerVersion());
  informix.LoadFieldsForObjectFromServer(&context, connection, second);
  ASSERT_EQ(first->Fields()->Count(), 1);
  EXPECT_FALSE(first->Fields()->Items(0)->Nullable());
  EXPECT_EQ(script->Failure(), QString());
  EXPECT_EQ(script->Remaining(), 0);

  // A server that does not answer is taken for the newest generation.
  informix.SetServerVersion(TvxInformixSyntaxProvider::svInformixDS9);
  // The version was just set to svInformixDS9, so the svInformixDS11 expected below must come from
  // the failed detection and not from an earlier value.
  informix.SetDetectServerVersion(true);
  // A failed version query does not end the load: the fields statement is still expected after it.
  script->Expect(VersionSQL).Fails("Routine (dbinfo) can not be resolved.");
  ExpectFields(QString(), QStringLiteral("t"),
               QStringLiteral("COLNAME | COLTYPE:Integer | COLLENGTH:Integer"));
  informix.LoadFieldsForObjectFromServer(&context, connection, second);
  EXPECT_EQ(informix.ServerVersion(), TvxInformixSyntaxProvider::svInformixDS11);
  EXPECT_EQ(script->Failure(), QString());
  EXPECT_EQ(script->Remaining(), 0);
}

} // namespace
