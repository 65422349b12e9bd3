/*
 * Supplies the SQL:2003 dialect on top of the SQL-92 provider: its own scanner and parser, string
 * token kinds, function names and the TABLE(...) wrapper of a stored procedure. The wrapper comes
 * in two forms, as text around a finished call and as a pair of writer calls that bracket a call
 * written between them. The provider's methods delegate to free functions, so other dialects can
 * reuse the names and the wrapper without deriving from this class.
 */
#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/builder/TSQLVavezar.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "dialects/sql2003/SQL2003Parser.h"
#include "dialects/sql2003/SQL2003Scanner.h"

namespace vx {

TvxSQL2003SyntaxProvider::TvxSQL2003SyntaxProvider(QObject* owner) : TvxSQL92SyntaxProvider(owner)
{
}

std::unique_ptr<TvxBaseScanner> TvxSQL2003SyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<SQL2003Scanner>();
}

std::unique_ptr<TvxBaseParser> TvxSQL2003SyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                   TvxBaseSQLContext* context) const
{
  return std::make_unique<SQL2003Parser>(scanner, context);
}

std::vector<int> TvxSQL2003SyntaxProvider::GetStringTokenIds() const
{
  return {sql2003::_CharacterStringLiteral, sql2003::_NationalStringLiteral, sql2003::_UnicodeStringLiteral,
          sql2003::_BinaryStringLiteral};
}

void AppendSQL2003BuiltinFunctionNames(TSQLQualifiedNamesList& list)
{
  // The grammar's function list (sql2003.grm) is the one source of these names.
  for (const sql2003::Function& f : sql2003::Functions)
    if (f.Reported)
      list.AddBuiltin(QString::fromUtf16(f.Spelling));
}

void TvxSQL2003SyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  // Calls the root provider rather than the SQL-92 parent, so the names of the SQL-92 grammar are
  // not added and the SQL:2003 list takes their place.
  TvxBaseSyntaxProvider::GetBuiltinFunctionNames(list);
  AppendSQL2003BuiltinFunctionNames(list);
}

QString SQL2003TableFunctionText(const QString& call)
{
  return QStringLiteral("TABLE(") + call + QLatin1Char(')');
}

// Must be paired with EndSQL2003TableFunction, which writes the closing bracket once the call is
// written.
void BeginSQL2003TableFunction(TSQLVavezar* vavezar)
{
  vavezar->WriteKeyword(u"Table");
  vavezar->WriteSymbol(u"(");
}

void EndSQL2003TableFunction(TSQLVavezar* vavezar)
{
  vavezar->WriteSymbol(u")");
}

QString TvxSQL2003SyntaxProvider::CreateWrapperForStoredProc(const QString& call) const
{
  return SQL2003TableFunctionText(call);
}

void TvxSQL2003SyntaxProvider::BeginBuildWrapperForStoredProc(TSQLVavezar* vavezar,
                                                              TSQLVavezarSelectFormat*) const
{
  BeginSQL2003TableFunction(vavezar);
}

void TvxSQL2003SyntaxProvider::EndBuildWrapperForStoredProc(TSQLVavezar* vavezar,
                                                            TSQLVavezarSelectFormat*) const
{
  EndSQL2003TableFunction(vavezar);
}

// constinit has the descriptor built at compile time, so static initialisers elsewhere can read it
// whatever order they run in.
constinit const TvxDialectDescriptor TvxSQL2003SyntaxProvider::Dialect{&staticMetaObject, "sql2003", "03"};

} // namespace vx
