#include "dialects/universal/TvxUniversalSyntaxProvider.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/base/VxException.h"
#include "core/providers/TvxSpacedTildeExtender.h"
#include "core/providers/VxSizedTypes.h"
#include "dialects/universal/UNIVERSALParser.h"
#include "dialects/universal/UNIVERSALScanner.h"

namespace vx {

namespace {

// The grammar's function list (universal.grm) is the one source of these names.
QStringList ReportedFunctions()
{
  QStringList names;
  for (const universal::Function& f : universal::Functions)
    if (f.Reported)
      names << QString::fromUtf16(f.Spelling);
  return names;
}

} // namespace

TvxUniversalSyntaxProvider::TvxUniversalSyntaxProvider(QObject* owner)
    : TvxBaseSyntaxProvider(owner), FBuiltinFunctionNames(ReportedFunctions())
{
  FDescriptors.push_back(std::make_unique<TvxMSSQLDescriptor>());
  FDescriptors.push_back(std::make_unique<TvxMSAccessDescriptor>());
  FDescriptors.push_back(std::make_unique<TvxMySQLDescriptor>());
  FDescriptors.push_back(std::make_unique<TvxOracleDescriptor>());
  FDescriptors.push_back(std::make_unique<TvxPostgreSQLDescriptor>());
  FDescriptors.push_back(std::make_unique<TvxFirebirdDescriptor>());
  FDescriptors.push_back(std::make_unique<TvxInterbaseDescriptor>());
  FDescriptors.push_back(std::make_unique<TvxDB2Descriptor>());
  FDescriptors.push_back(std::make_unique<TvxSybaseDescriptor>());
  FDescriptors.push_back(std::make_unique<TvxInformixDescriptor>());
  FDescriptors.push_back(std::make_unique<TvxSQLiteDescriptor>());
  FPreferredDescriptor = FDescriptors.front().get();
  FUnknownDescriptor = std::make_unique<TvxUnknownServerDescriptor>();
  FUsedDescriptor = FPreferredDescriptor;
  RegisterExtender(&TSQLExpressionOperatorPrefix::StaticClass(), &TvxSpacedTildeExtender::StaticClass());
}

TvxUniversalSyntaxProvider::~TvxUniversalSyntaxProvider()
{
  // Listeners told of the destruction may still ask for quotes and case rules.
  BeforeDestruction();
}

void TvxUniversalSyntaxProvider::Assign(const TPersistent* source)
{
  TvxBaseSyntaxProvider::Assign(source);
  if (const auto* other = dynamic_cast<const TvxUniversalSyntaxProvider*>(source)) {
    SetAutoDetectServer(other->AutoDetectServer());
    SetPreferredServer(other->GetPreferredServer());
    SetUsedServer(other->GetUsedServer());
  }
}

std::unique_ptr<TvxBaseScanner> TvxUniversalSyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<UNIVERSALScanner>();
}

std::unique_ptr<TvxBaseParser> TvxUniversalSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                     TvxBaseSQLContext* context) const
{
  return std::make_unique<UNIVERSALParser>(scanner, context);
}

std::vector<int> TvxUniversalSyntaxProvider::GetStringTokenIds() const
{
  return {universal::_ASCIIStringLiteral};
}

void TvxUniversalSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  TvxBaseSyntaxProvider::GetBuiltinFunctionNames(list);
  for (const QString& name : FBuiltinFunctionNames)
    list.AddBuiltin(name);
}

void TvxUniversalSyntaxProvider::GetUnionOperatorsList(QStringList& strings) const
{
  TvxBaseSyntaxProvider::GetUnionOperatorsList(strings);
  strings << QStringLiteral("Except") << QStringLiteral("Intersect");
}

bool TvxUniversalSyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  return !IsSizedTypeName(typeName);
}

void TvxUniversalSyntaxProvider::SetBuiltinFunctionNames(const QStringList& value)
{
  if (&value == &FBuiltinFunctionNames || value == FBuiltinFunctionNames)
    return;
  FBuiltinFunctionNames = value;
  BuiltinFunctionNamesChanged();
}

TvxServerDescriptor*
TvxUniversalSyntaxProvider::FindServerDescriptorByServerType(TvxUniversalSyntaxServerType serverType) const
{
  if (serverType == FUnknownDescriptor->ServerType())
    return FUnknownDescriptor.get();
  for (const auto& descriptor : FDescriptors)
    if (descriptor->ServerType() == serverType)
      return descriptor.get();
  throw Exception(
      QStringLiteral("TvxUniversalSyntaxProvider.FindServerDescriptorByServerType: unknown server type"));
}

void TvxUniversalSyntaxProvider::SetPreferredServer(TvxUniversalSyntaxServerType value)
{
  if (value != GetPreferredServer())
    FPreferredDescriptor = FindServerDescriptorByServerType(value);
}

void TvxUniversalSyntaxProvider::SetUsedServer(TvxUniversalSyntaxServerType value)
{
  if (value != GetUsedServer())
    FUsedDescriptor = FindServerDescriptorByServerType(value);
}

} // namespace vx
