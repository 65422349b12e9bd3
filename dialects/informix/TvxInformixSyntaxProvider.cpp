/*
 * Describes the Informix dialect to the rest of the library. The constructor registers the
 * extenders that hold the dialect's extra clauses, and NewScanner and NewParser supply the
 * matching pair that reads the text. The remaining overrides answer questions about names, types
 * and forms, mostly by adding to the inherited answer or replacing it. The server version is set
 * by hand, by Assign or by detection, and all three go through SetServerVersion.
 */
#include "dialects/informix/TvxInformixSyntaxProvider.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/VxNameLists.h"
#include "dialects/informix/INFORMIXParser.h"
#include "dialects/informix/INFORMIXScanner.h"
#include "dialects/informix/TinfExtenders.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "metadata/catalogue/TvxServerCatalogue.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "metadata/db/TCustomConnection.h"

namespace vx {

TvxInformixSyntaxProvider::TvxInformixSyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
  // Names the kinds of catalogue request that need the version to be known first.
  SetVersionDetectedBefore(crSchemas | crObjects | crRelations | crFields);
  // The parser actions and the row limit methods look for these extenders on the nodes. Without
  // the registration they would find none, and SKIP, FIRST and FOR clauses would be dropped
  // silently.
  RegisterExtender(&TSQLSubDaderSelectExpression::StaticClass(),
                   &TinfSQLSubDaderSelectExpressionExtender::StaticClass());
  RegisterExtender(&TSQLSelectStatement::StaticClass(), &TinfSQLSelectStatementExtender::StaticClass());
  SetIdentCaseSens(icsNonSensitive);
}

void TvxInformixSyntaxProvider::Assign(const TPersistent* source)
{
  TvxCatalogueSyntaxProvider::Assign(source);
  // The setter is used instead of the field so that a changed version is announced.
  if (const auto* other = dynamic_cast<const TvxInformixSyntaxProvider*>(source))
    SetServerVersion(other->ServerVersion());
}

void TvxInformixSyntaxProvider::SetServerVersion(TvxInformixVersion value)
{
  // An equal value returns before the notification, so detecting the same version again stays
  // silent.
  if (FServerVersion == value)
    return;
  FServerVersion = value;
  SendNotifications();
}

TvxInformixSyntaxProvider::TvxInformixVersion TvxInformixSyntaxProvider::VersionOfMajor(int major)
{
  switch (major) {
  case 8:
    return svInformixDS8;
  case 9:
    return svInformixDS9;
  case 10:
    return svInformixDS10;
  // Majors outside 8 to 10 end here, older ones included: 7 and 12 both give svInformixDS11.
  default:
    return svInformixDS11;
  }
}

void TvxInformixSyntaxProvider::DoDetectServerVersion(TvxBaseMetadataProvider* metadataProvider,
                                                      QObject* component)
{
  // The inherited step runs before the version is set. The cast yields null when the component is
  // no TCustomConnection, and that null is passed on to the catalogue.
  TvxCatalogueSyntaxProvider::DoDetectServerVersion(metadataProvider, component);
  SetServerVersion(VersionOfMajor(
      InformixCatalogue().CalcServerVersion(metadataProvider, qobject_cast<TCustomConnection*>(component))));
}

const TvxServerCatalogue* TvxInformixSyntaxProvider::ServerCatalogue() const
{
  return &InformixCatalogue();
}

std::unique_ptr<TvxBaseScanner> TvxInformixSyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<INFORMIXScanner>();
}

std::unique_ptr<TvxBaseParser> TvxInformixSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                    TvxBaseSQLContext* context) const
{
  return std::make_unique<INFORMIXParser>(scanner, context);
}

// ---- Dialect description ----

std::vector<int> TvxInformixSyntaxProvider::GetStringTokenIds() const
{
  // Only text in apostrophes is a string here; the scanner has a separate kind for quoted
  // identifiers.
  return {informix::_ASCIIStringLiteral};
}

void TvxInformixSyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetNames(list, {"Count"});
}

void TvxInformixSyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  // The list is emptied because the aggregates with one parameter are reported by
  // GetPrefixed1ParamAggregateNames.
  list.Clear();
}

void TvxInformixSyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetStandardAggregateNames(list, {"Range", "StdEv", "Variance"});
}

void TvxInformixSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  // The inherited names go in first and the Informix functions are added to them, so nothing in
  // the list is replaced.
  TvxCatalogueSyntaxProvider::GetBuiltinFunctionNames(list);
  // clang-format off
  for (const char* name :
       {"Abs", "Ceil", "Floor", "Mod", "Pow", "Power", "Root", "Round", "Trunc", "SqRt", "Exp", "LogN", "Log10",
        "Cos", "Sin", "Tan", "ASin", "ACos", "ATan", "ATan2", "Cardinality", "DBInfo", "Encrypt_AES",
        "Encrypt_TDES", "Decrypt_Char", "Decrypt_Binary", "GetHint", "Hex", "Length", "Char_Length",
        "Character_Length", "Octet_Length", "SecLabel_To_Char", "SecLabel_By_Comp", "SecLabel_By_Name",
        "FileToBlob", "FileToClob", "LoToFile", "LoCopy", "Date", "Day", "Month", "WeekDay", "Year", "Last_Day",
        "Extend", "MDY", "Add_Months", "Months_Between", "Next_Day", "To_Char", "To_Date", "To_Number", "ASCII",
        "Trim", "LTrim", "RTrim", "SubString", "SubStr", "Replace", "LPad", "RPad", "Upper", "Lower", "InitCap",
        "Format_Units", "Ifx_Allow_NewLine"})
    list.AddBuiltin(QString::fromLatin1(name));
  // clang-format on
}

QString TvxInformixSyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  // An empty key means that no standard form fits the object, and only then is the base class
  // asked.
  const QString key = StandardPropsFormKey(modelObject, QString());
  return key.isEmpty() ? TvxCatalogueSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

// An aggregate called with empty brackets is written with *.
const TvxRenderRewrites& TvxInformixSyntaxProvider::RenderRewrites() const
{
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid.
  static const TvxRenderRewrites rewrites = [] {
    TvxRenderRewrites r;
    r.StarInEmptyCall = true;
    return r;
  }();
  return rewrites;
}

bool TvxInformixSyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  // The whole name is compared without regard to case: VARCHAR is found and gives false, while
  // varchar(20) matches no entry and counts as fixed in size.
  for (const char* sized : {"char", "character", "nchar", "national char", "national character", "nvarchar",
                            "varchar", "char varying", "character varying"})
    if (typeName.compare(QLatin1String(sized), Qt::CaseInsensitive) == 0)
      return false;
  return true;
}

// ---- Catalogue ----

constinit const TvxDialectDescriptor TvxInformixSyntaxProvider::Dialect{&staticMetaObject, "informix", "If"};

} // namespace vx
