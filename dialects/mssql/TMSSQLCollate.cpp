#include "dialects/mssql/TMSSQLCollate.h"

#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"
#include "core/context/TvxBaseSQLContext.h"

namespace vx {

VX_AST_CLASS_IMPL(TMSSQLCollate)
VX_AST_CLASS_IMPL(TSQLFromFullTextDader)
VX_AST_CLASS_IMPL(TMSSQLFromBuiltInFunction)
VX_AST_CLASS_IMPL(TSQLComputeItem)
VX_AST_CLASS_IMPL(TSQLComputeClause)

void TMSSQLCollate::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"Collate");
  vavezar->Space(3);
  BuildOptional(CollationName(), vavezar, format);
}

// No spaces inside the brackets: ContainsTable(t,*,'word'). The searched table is written by
// its own name: once the model binds the name to this source, its plain rendering would be
// the source's alias.
void TMSSQLFromBuiltInFunction::BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Apart from the name: @@name is one token, a system variable.
  vavezar->WriteSymbol(u"@@");
  vavezar->Space(3);
  TSQLFromBuiltInFunction::BuildExpression(vavezar, format);
}

void TSQLFromFullTextDader::BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(FunctionKeyword(), vavezar, format);
  vavezar->WriteSymbol(u"(");
  if (ObjectName())
    ObjectName()->BuildQualifiedNameNamesFull(vavezar, format);
  vavezar->WriteSymbol(u",");
  if (SearchColumn())
    SearchColumn()->BuildSQL(vavezar, format);
  else
    vavezar->WriteSymbol(u"*");
  vavezar->WriteSymbol(u",");
  BuildOptional(SearchCondition(), vavezar, format);
  if (TopCount()) {
    vavezar->WriteSymbol(u",");
    TopCount()->BuildSQL(vavezar, format);
  }
  vavezar->WriteSymbol(u")");
}

// The aggregate takes the spelling of the list that knows it (sum is written Sum).
void TSQLComputeItem::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (FunctionName()) {
    if (TvxBaseSQLContext* context = Context())
      context->AggregateNormalize(FunctionName());
    FunctionName()->BuildSQL(vavezar, format);
  }
  vavezar->WriteSymbol(u"(");
  BuildOptional(Argument(), vavezar, format);
  vavezar->WriteSymbol(u")");
}

void TSQLComputeClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"Compute");
  vavezar->Space(3);
  vavezar->AddIndent(format ? format->IndentInPart() : 0);
  BuildCommaList(this, vavezar, format);
  if (ByList()) {
    vavezar->Space(3);
    vavezar->WriteKeyword(u"By");
    vavezar->Space(3);
    BuildCommaList(ByList(), vavezar, format);
  }
  vavezar->EndIndent();
}

} // namespace vx
