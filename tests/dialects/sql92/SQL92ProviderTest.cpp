/*
 * Holds the SQL-92 syntax provider to fixed expectations: its answers about identifiers, schemas,
 * operators, functions and keywords, the copying of its settings, the dialog key it picks for a
 * model object, and the text of its catalogue query. Most tests build a provider on the stack and
 * compare what it returns with literals, so a change of wording or order in the dialect fails
 * here. Two tests go further out: one creates the provider through the global registry, the other
 * parses and renders a statement with it.
 */
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/sql92/SQL92Tokens.h"
#include "dialects/sql92/TvxSQL92SyntaxProvider.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "metadata/db/VxSqlParams.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(SQL92Provider, AnswersOfTheDialect)
{
  TvxSQL92SyntaxProvider p;
  EXPECT_EQ(p.GetIdentCaseSens(), icsNonSensitive);
  EXPECT_FALSE(p.UseInformationSchema());
  EXPECT_EQ(p.ServerName(), "ANSI SQL92");
  EXPECT_EQ(p.IsSupportConnectedServer(nullptr, nullptr), scsDontKnow);
  EXPECT_TRUE(p.IsSupportDatabases());
  EXPECT_TRUE(p.IsSupportSchemas());

  // The list goes in with an entry already in it. Equality with exactly four operators shows that
  // the call replaces the content instead of appending to it.
  QStringList ops;
  ops << QStringLiteral("left over");
  p.GetUnionOperatorsList(ops);
  EXPECT_EQ(ops, (QStringList{"Union", "Union All", "Except", "Intersect"}));

  // Declared before the list that is built on it, so the context is destroyed after the list.
  TvxBaseSQLContext context;
  TSQLQualifiedNamesList names(&context);
  p.GetBuiltinFunctionNames(names);
  QStringList builtins;
  for (int i = 0; i < names.Count(); ++i)
    builtins << names.GetItems(i)->GetQualifiedNameWithoutQuotes();
  EXPECT_EQ(builtins,
            (QStringList{"Position", "Char_Length", "Character_Length", "Octet_Length", "Bit_Length",
                         "Extract", "SubString", "Upper", "Lower", "Convert", "Translate", "Trim",
                         "Current_Time", "Current_Timestamp", "NullIf", "Coalesce"}));

  const QStringList keywords = p.GetKeywords();
  // An assertion that ends the test, so first() below is not reached with an empty list.
  ASSERT_EQ(keywords.size(), 226);
  EXPECT_EQ(keywords.first(), "avg");
  // The scanner's keyword table without the ODBC words and ~, in its order.
  int previous = 0;
  for (const QString& w : keywords) {
    const int kind = sql92::KeywordKind(w);
    // Strictly rising kinds rule out both a wrong order and a duplicate. A word the table lacks
    // gives -1 and fails here too, since previous starts at 0.
    EXPECT_GT(kind, previous) << w.toStdString();
    EXPECT_LT(kind, sql92::_comment0) << w.toStdString();
    previous = kind;
  }

  // The whole name decides: "national character" has a variable size, while "national" alone
  // counts as fixed, as does varchar2, which is no SQL-92 type.
  for (const char* name : {"national character", "NChar", "VARBINARY", "char varying"})
    EXPECT_FALSE(p.IsFixedSizeType(QString::fromLatin1(name))) << name;
  for (const char* name : {"integer", "date", "varchar2", "national"})
    EXPECT_TRUE(p.IsFixedSizeType(QString::fromLatin1(name))) << name;
}

TEST(SQL92Provider, AssignCopiesTheCaseRuleAndTheCatalogueSwitch)
{
  TvxSQL92SyntaxProvider a, b;
  // Both values differ from those of a fresh provider, which the test above finds to be
  // icsNonSensitive and false, so b can only have them from Assign.
  a.SetIdentCaseSens(icsSensitiveUpperCase);
  a.SetUseInformationSchema(true);
  b.Assign(&a);
  EXPECT_EQ(b.GetIdentCaseSens(), icsSensitiveUpperCase);
  EXPECT_TRUE(b.UseInformationSchema());
  // A published property, so it streams with the form.
  const QMetaObject* mo = b.metaObject();
  const int index = mo->indexOfProperty("UseInformationSchema");
  // indexOfProperty gives -1 for an unknown name; stopping here keeps that index out of property()
  // below.
  ASSERT_GE(index, 0);
  EXPECT_TRUE(mo->property(index).write(&b, false));
  EXPECT_FALSE(b.UseInformationSchema());
}

// Model objects of the three kinds the generic dialogs edit, by class name; real
// datasources are subclasses.
struct TvxLink : TObject {};
struct TvxDatasource : TObject {};
// The subclass case: it has to get the same dialog key as its base TvxDatasource.
struct TvxDatasourceDader : TvxDatasource {};
struct TvxUnionSubDader : TObject {};
struct TvxOther : TObject {};

TEST(SQL92Provider, PropertiesDialogKeys)
{
  TvxSQL92SyntaxProvider p;
  TvxLink link;
  TvxDatasource datasource;
  TvxDatasourceDader derivedTable;
  TvxUnionSubDader unionSubDader;
  TvxOther other;
  EXPECT_EQ(p.GetEditPropsFormKey(&link), "TvxLinkPropsForm");
  EXPECT_EQ(p.GetEditPropsFormKey(&datasource), "TvxDatasourcePropsForm");
  EXPECT_EQ(p.GetEditPropsFormKey(&derivedTable), "TvxDatasourcePropsForm");
  EXPECT_EQ(p.GetEditPropsFormKey(&unionSubDader), "TvxDaderPropsForm");
  // An object of none of the three kinds and a null pointer both give an empty key. QString
  // compares null and empty as equal, so either passes.
  EXPECT_EQ(p.GetEditPropsFormKey(&other), QString());
  EXPECT_EQ(p.GetEditPropsFormKey(nullptr), QString());
}

TEST(SQL92Provider, InformationSchemaFieldsQuery)
{
  const QString plain = SQL92FieldsSQL(QString(), false);
  EXPECT_TRUE(
      plain.startsWith("select c.TABLE_CATALOG, c.TABLE_SCHEMA, c.TABLE_NAME, c.COLUMN_NAME, c.DATA_TYPE, "
                       "c.CHARACTER_MAXIMUM_LENGTH, c.NUMERIC_PRECISION, c.IS_NULLABLE, c.COLUMN_DEFAULT, "
                       "ccu.COLUMN_NAME as PRIMARY_KEY from INFORMATION_SCHEMA.COLUMNS c left join "
                       "(INFORMATION_SCHEMA.TABLE_CONSTRAINTS tc"));
  // Names are bound, never pasted into the text.
  EXPECT_TRUE(plain.endsWith(
      "where c.TABLE_SCHEMA=:TABLE_SCHEMA and c.TABLE_NAME=:TABLE_NAME order by c.ORDINAL_POSITION"));
  // These are the two parameters a caller has to bind for this form; the engine test binds the
  // same two.
  EXPECT_EQ(SqlParamNames(plain), QStringList({"TABLE_SCHEMA", "TABLE_NAME"}));
  // A database whose name needs quotes prefixes the views quoted and is compared unquoted.
  const QString other = SQL92FieldsSQL("\"My Db\"", true);
  // The comparison is literal, down to the two blanks after "inner join".
  EXPECT_TRUE(
      other.contains("from \"My Db\".INFORMATION_SCHEMA.COLUMNS c left join (\"My Db\".INFORMATION_SCHEMA"
                     ".TABLE_CONSTRAINTS tc inner join  \"My Db\".INFORMATION_SCHEMA.KEY_COLUMN_USAGE"));
  // With a database given, TABLE_CATALOG comes as a third parameter, ahead of the other two.
  EXPECT_EQ(SqlParamNames(other), QStringList({"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME"}));
}

TEST(SQL92Provider, RegisteredAfterTheUniversalDialect)
{
  TvxSyntaxProvidersList& list = SyntaxProvidersList();
  // Guards GetItems(1) below against a list that is too short.
  ASSERT_GE(list.GetCount(), 2);
  // The registry holds meta-objects, so comparing addresses identifies the class without creating
  // an instance.
  EXPECT_EQ(list.GetItems(1), &TvxSQL92SyntaxProvider::staticMetaObject);
  QObject owner;
  TvxBaseSyntaxProvider* made = TvxSyntaxProvidersList::CreateProvider(list.GetItems(1), &owner);
  EXPECT_EQ(made->ServerName(), "ANSI SQL92");
}

TEST(SQL92Provider, ParsesThroughTheContext)
{
  TvxSQL92SyntaxProvider p;
  TvxStatementChecker checker(&p);
  // The temporary tree lives until the end of the full expression, so the raw pointer is valid
  // throughout Render. The blank after ~ has to survive, because the scanner reads "~a" as a
  // single identifier.
  EXPECT_EQ(
      checker.Render(checker.Parse(QStringLiteral("select ~ a, \"x y\" from t left join u on 1=1")).get()),
      "Select ~ a,\n  \"x y\"\nFrom t\n  Left Join u On 1 = 1");
}

} // namespace
