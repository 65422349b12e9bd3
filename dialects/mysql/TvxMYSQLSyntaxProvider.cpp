#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"

#include "dialects/mysql/MYSQLParser.h"
#include "dialects/mysql/MYSQLScanner.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "metadata/db/TCustomConnection.h"

namespace vx {

TvxMYSQLSyntaxProvider::TvxMYSQLSyntaxProvider(QObject* owner) : TvxBaseSyntaxProvider(owner)
{
  SetIdentCaseSens(TvxIdentCaseSensitivity::icsNonSensitive);
}

void TvxMYSQLSyntaxProvider::Assign(const TPersistent* source)
{
  TvxBaseSyntaxProvider::Assign(source);
  if (const auto* other = dynamic_cast<const TvxMYSQLSyntaxProvider*>(source)) {
    SetServerVersion(other->GetServerVersion());
    SetAnsiQuotes(other->AnsiQuotes());
  }
}

void TvxMYSQLSyntaxProvider::SetAnsiQuotes(bool value)
{
  if (FAnsiQuotes == value)
    return;
  FAnsiQuotes = value;
  SendNotifications();
}

namespace {

// A two-digit field as written after a point: 10, 20 ... 90 as one digit, 1 to
// 9 padded to two, 0 and the rest as they are.
QString FieldText(int field)
{
  if (field > 9 && field % 10 == 0)
    return QString::number(field / 10);
  if (field > 0 && field < 10)
    return QLatin1Char('0') + QString::number(field);
  return QString::number(field);
}

} // namespace

QString TvxMYSQLSyntaxProvider::ServerVersionText(int value)
{
  QString text = QString::number(value / 10000) + QLatin1Char('.') + FieldText(value % 10000 / 100);
  if (const int patch = value % 100)
    text += QLatin1Char('.') + FieldText(patch);
  return text;
}

QString TvxMYSQLSyntaxProvider::GetServerVersion() const
{
  return ServerVersionText(FServerVersion);
}

void TvxMYSQLSyntaxProvider::SetServerVersion(const QString& text)
{
  SetServerVersionInt(ParseServerVersionMySQL(text));
}

void TvxMYSQLSyntaxProvider::SetServerVersionInt(int value)
{
  if (FServerVersion == value)
    return;
  FServerVersion = value;
  SendNotifications();
}

void TvxMYSQLSyntaxProvider::DoDetectServerVersion(TvxBaseMetadataProvider* metadataProvider,
                                                   QObject* component)
{
  TvxBaseSyntaxProvider::DoDetectServerVersion(metadataProvider, component);
  SetServerVersionInt(CalcServerVersionMYSQL(metadataProvider, qobject_cast<TCustomConnection*>(component)));
}

TvxSyntaxSupportConectedServer
TvxMYSQLSyntaxProvider::IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                 QObject* component)
{
  const TvxSyntaxSupportConectedServer answer =
      IsConnectedServerIsMySQL(metadataProvider, qobject_cast<TCustomConnection*>(component));
  if (answer == scsDontKnow)
    return TvxBaseSyntaxProvider::IsSupportConnectedServer(metadataProvider, component);
  return answer;
}

std::vector<int> TvxMYSQLSyntaxProvider::GetStringTokenIds() const
{
  return {mysql::_ASCIIStringLiteral};
}

bool TvxMYSQLSyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  for (const char* sized : {"char", "varchar", "binary", "varbinary"})
    if (typeName.compare(QLatin1String(sized), Qt::CaseInsensitive) == 0)
      return false;
  return true;
}

std::unique_ptr<TvxBaseScanner> TvxMYSQLSyntaxProvider::NewScanner() const
{
  if (FAnsiQuotes)
    return TvxBaseScanner::Create<MYSQLANSIScanner>();
  return TvxBaseScanner::Create<MYSQLScanner>();
}

std::unique_ptr<TvxBaseParser> TvxMYSQLSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                 TvxBaseSQLContext* context) const
{
  return std::make_unique<MYSQLParser>(scanner, context);
}

} // namespace vx
