/*
 * Reads and writes SQL with one general grammar and picks at run time whose catalogue functions
 * answer metadata requests. The constructor builds the server descriptors; FPreferredDescriptor
 * and FUsedDescriptor are plain pointers to two of them, possibly the same one. Listing databases
 * and loading objects first go through PrepareServer, which settles the used descriptor by
 * detection or by preference. Relations and default names take the descriptor already in use.
 * Where a descriptor has no answer, the call passes on to the base provider.
 */
#include "dialects/universal/TvxUniversalSyntaxProvider.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxSpacedTildeExtender.h"
#include "core/providers/VxQuotedIdentifier.h"
#include "core/providers/VxSizedTypes.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "dialects/universal/UNIVERSALParser.h"
#include "dialects/universal/UNIVERSALScanner.h"
#include "metadata/catalogue/VxServerCatalogues.h"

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

// The built-in names start as the functions the grammar reports and can be replaced later. The
// order of the add calls matters twice: the first server becomes the default, and detection tries
// the remaining candidates in this order.
TvxUniversalSyntaxProvider::TvxUniversalSyntaxProvider(QObject* owner)
    : TvxBaseSyntaxProvider(owner), FBuiltinFunctionNames(ReportedFunctions())
{
  const auto add = [this](TvxUniversalSyntaxServerType type, const char* className,
                          const TvxServerCatalogue& catalogue, TvxServerDescriptor::TDeclines declines = {}) {
    // The descriptor copies the catalogue, so the pointer is needed only during construction. Each
    // descriptor is allocated separately, so growth of the vector does not move it and plain
    // pointers to it stay valid.
    FDescriptors.push_back(
        std::make_unique<TvxServerDescriptor>(type, QString::fromLatin1(className), &catalogue, declines));
  };
  add(ustMSSQL, "TvxMSSQLDescriptor", MSSQLCatalogue());
  add(ustMSAccess, "TvxMSAccessDescriptor", MSAccessCatalogue());
  add(ustMySQL, "TvxMySQLDescriptor", MySQLCatalogue());
  add(ustOracle, "TvxOracleDescriptor", OracleCatalogue());
  add(ustPostgreSQL, "TvxPostgreSQLDescriptor", PostgreSQLCatalogue());
  add(ustFirebird, "TvxFirebirdDescriptor", FirebirdCatalogue());
  add(ustInterbase, "TvxInterbaseDescriptor", InterbaseCatalogue());
  add(ustDB2, "TvxDB2Descriptor", DB2Catalogue());
  add(ustSybase, "TvxSybaseDescriptor", SybaseCatalogue());
  add(ustInformix, "TvxInformixDescriptor", InformixCatalogue());
  // SQLite names its databases without a query, yet the universal dialect takes
  // them from the metadata provider; it reads foreign keys per table, not all at once
  // as the SQLite dialect does.
  add(ustSQLite, "TvxSQLiteDescriptor", SQLiteCatalogue(),
      {.DefaultDatabaseName = true, .DatabasesList = true, .MetadataRelations = true});
  // MSSQL, added first, is both preferred and used until a setter or detection changes that. The
  // two pointers own nothing.
  FPreferredDescriptor = FDescriptors.front().get();
  // Kept outside FDescriptors because it is the result when no server matches, not a candidate in
  // the search. FindServerDescriptorByServerType therefore has to check it separately.
  FUnknownDescriptor = std::make_unique<TvxServerDescriptor>(
      ustUnknown, QStringLiteral("TvxUnknownServerDescriptor"), nullptr, TvxServerDescriptor::TDeclines{});
  FUsedDescriptor = FPreferredDescriptor;
  RegisterExtender(&TSQLExpressionOperatorPrefix::StaticClass(), &TvxSpacedTildeExtender::StaticClass());
}

// The call belongs in this destructor, while the descriptors still exist and virtual calls still
// reach this class. By the time the base destructor runs, both are gone.
TvxUniversalSyntaxProvider::~TvxUniversalSyntaxProvider()
{
  // Listeners told of the destruction may still ask for quotes and case rules.
  BeforeDestruction();
}

void TvxUniversalSyntaxProvider::Assign(const TPersistent* source)
{
  TvxBaseSyntaxProvider::Assign(source);
  if (const auto* other = dynamic_cast<const TvxUniversalSyntaxProvider*>(source)) {
    // The servers are copied by type, not by pointer: each setter finds the matching descriptor of
    // this object, so neither provider points into the other. A source of another class leaves
    // these settings unchanged.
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

bool TvxUniversalSyntaxProvider::IsCaseKeptByQuotes(const QString& text) const
{
  if (IsIdentifiersCaseSensitive())
    return TvxBaseSyntaxProvider::IsCaseKeptByQuotes(text);
  // The text has to change under both foldings, which means it mixes cases. "Abc" does, whereas
  // "ABC" and "abc" each change under one folding and stay the same under the other.
  return ChangesWhenFolded(text, true) && ChangesWhenFolded(text, false);
}

std::vector<int> TvxUniversalSyntaxProvider::GetStringTokenIds() const
{
  return {universal::_ASCIIStringLiteral};
}

void TvxUniversalSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  // The base names are followed by the current list, which is the grammar's own until
  // SetBuiltinFunctionNames replaces it.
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
  // Passing the list itself, or one with equal contents, ends here without a notification. The
  // comparison is exact, so another order or letter case counts as a change.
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
  // Reached when the type matches neither the unknown descriptor nor a listed one. The setters
  // assign only after a successful search, so the exception leaves their pointer as it was.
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

// ---- Detection ----

TvxServerDescriptor* TvxUniversalSyntaxProvider::DetectServerInternal(TvxBaseSQLContext* context,
                                                                      TCustomConnection* connection) const
{
  // Without a context, a metadata provider or the ability to run SQL, the server cannot be asked,
  // and the preferred one is taken on trust.
  TvxBaseMetadataProvider* provider = context ? context->MetadataProvider() : nullptr;
  if (!provider || !provider->GetCanExecSQL())
    return FPreferredDescriptor;
  const auto supports = [&](const TvxServerDescriptor* descriptor) {
    // An answer of "don't know" counts as no, so a server must recognise the connection positively
    // to be chosen.
    return descriptor->IsSupportConnectedServer(provider, connection) == scsSupport;
  };
  // The likeliest servers are asked first, and the search stops at the first match. With MySQL
  // preferred and Oracle in use, the order is MySQL, Oracle, MSSQL, MSAccess, PostgreSQL and so
  // on; the loop skips the two already asked.
  if (supports(FPreferredDescriptor))
    return FPreferredDescriptor;
  if (FUsedDescriptor != FPreferredDescriptor && supports(FUsedDescriptor))
    return FUsedDescriptor;
  for (const auto& descriptor : FDescriptors)
    if (descriptor.get() != FPreferredDescriptor && descriptor.get() != FUsedDescriptor &&
        supports(descriptor.get()))
      return descriptor.get();
  // A search that asked all candidates in vain ends as unknown, not as preferred, so the base
  // provider then handles the catalogue calls.
  return FUnknownDescriptor.get();
}

TvxUniversalSyntaxServerType TvxUniversalSyntaxProvider::DetectServer(TvxBaseSQLContext* context,
                                                                      TCustomConnection* connection) const
{
  // Reports the type without storing it; RedetectServer is the call that changes the descriptor in
  // use.
  return DetectServerInternal(context, connection)->ServerType();
}

void TvxUniversalSyntaxProvider::RedetectServer(TvxBaseSQLContext* context, TCustomConnection* connection)
{
  FUsedDescriptor = DetectServerInternal(context, connection);
}

void TvxUniversalSyntaxProvider::PrepareServer(TvxBaseSQLContext* context, TCustomConnection* connection)
{
  // With detection on, the server is asked anew on each call, since the connection may differ from
  // the last one. With it off, the used server is set back to the preferred one, which overrides
  // an earlier SetUsedServer.
  if (FAutoDetectServer)
    RedetectServer(context, connection);
  else
    SetUsedServer(GetPreferredServer());
}

// ---- Catalogue ----

void TvxUniversalSyntaxProvider::GetDatabasesList(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                  TSQLQualifiedNamesList* list)
{
  // Must come first, because it may change FUsedDescriptor, which the next line reads.
  PrepareServer(context, connection);
  if (!FUsedDescriptor->GetDatabasesList(context, connection, list))
    TvxBaseSyntaxProvider::GetDatabasesList(context, connection, list);
}

void TvxUniversalSyntaxProvider::LoadMetadataObjects(TvxBaseSQLContext* context,
                                                     TCustomConnection* connection,
                                                     TvxMetadataContainer* container,
                                                     const TvxMetadataFilter* filter,
                                                     const TSQLQualifiedName* database)
{
  PrepareServer(context, connection);
  if (!FUsedDescriptor->LoadMetadataObjects(context, connection, container, filter, database))
    TvxBaseSyntaxProvider::LoadMetadataObjects(context, connection, container, filter, database);
}

void TvxUniversalSyntaxProvider::LoadMetadataRelations(TvxBaseSQLContext* context,
                                                       TCustomConnection* connection,
                                                       TvxMetadataContainer* container,
                                                       const TvxMetadataFilter* filter,
                                                       const TSQLQualifiedName* database)
{
  // Uses the descriptor as it stands, with no detection of its own, so the result depends on the
  // last call that set it.
  if (!FUsedDescriptor->LoadMetadataRelations(context, connection, container, filter, database))
    TvxBaseSyntaxProvider::LoadMetadataRelations(context, connection, container, filter, database);
}

std::unique_ptr<TSQLQualifiedName>
TvxUniversalSyntaxProvider::GetDefaultDatabaseName(TvxBaseSQLContext* context, TCustomConnection* connection)
{
  // A name that is found passes to the caller, who owns it. Null means the descriptor has no
  // function for this or found no name, and the base is asked.
  if (std::unique_ptr<TSQLQualifiedName> name = FUsedDescriptor->GetDefaultDatabaseName(context, connection))
    return name;
  return TvxBaseSyntaxProvider::GetDefaultDatabaseName(context, connection);
}

void TvxUniversalSyntaxProvider::GetDefaultSchemaNames(TvxBaseSQLContext* context,
                                                       TCustomConnection* connection,
                                                       TSQLIdentifiersCollection* schemas)
{
  // The base receives the same collection when the descriptor returns false.
  if (!FUsedDescriptor->GetDefaultSchemaNames(context, connection, schemas))
    TvxBaseSyntaxProvider::GetDefaultSchemaNames(context, connection, schemas);
}

// Needs no code at start-up: the address of the meta-object and the two texts are constants, so
// other static objects can read it early.
constinit const TvxDialectDescriptor TvxUniversalSyntaxProvider::Dialect{&staticMetaObject, "universal", "U"};

} // namespace vx
