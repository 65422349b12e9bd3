/*
 * Describes the InterBase dialect to the rest of the program: it supplies the scanner, parser and
 * catalogue, lists functions and operators, and reads and writes row limits. The limits live in
 * the ROWS clause held by the statement's extender, which the constructor registers.
 * GetDaderLimits turns that clause into an offset and a count as text, and TransformDaderLimits
 * does the reverse on a clone. The two are tied together by the sums they use: what the second
 * writes as offset + 1 TO offset + count, the first takes apart again.
 */
#include "dialects/interbase/TvxIBSyntaxProvider.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/VxNameLists.h"
#include "core/providers/TvxRenderRewrites.h"
#include "dialects/interbase/IBParser.h"
#include "dialects/interbase/IBScanner.h"
#include "dialects/interbase/TIBSQLSelectStatementExtender.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "metadata/catalogue/VxServerCatalogues.h"

#include <optional>

namespace vx {

namespace {

// Gives null both for a null statement and for one whose extender is of another class, so callers
// need a single test.
TIBSQLSelectStatementExtender* ExtenderOf(const TSQLSelectStatement* statement)
{
  return statement ? dynamic_cast<TIBSQLSelectStatementExtender*>(statement->Extender()) : nullptr;
}

// Accepts spaces around the number. Text such as ":n" or "1 + 1", or a number beyond 64 bits,
// gives no value, which sends GetDaderLimits on to its textual forms.
std::optional<qint64> IntegerOf(const QString& text)
{
  bool ok = false;
  const qint64 value = text.trimmed().toLongLong(&ok);
  return ok ? std::optional<qint64>(value) : std::nullopt;
}

// The operands of x + y, or null when the expression is no sum.
const TSQLExpressionOperatorBinary* Sum(const TSQLExpressionItem* e)
{
  const auto* b = dynamic_cast<const TSQLExpressionOperatorBinary*>(e);
  // Both operands are checked here, so a caller may use them without testing again.
  return b && b->Operator() && b->Operator()->Text() == u"+" && b->Operand() && b->RightOperand() ? b
                                                                                                  : nullptr;
}

std::unique_ptr<TSQLExpressionItem> Plus(TvxBaseSQLContext* context, std::unique_ptr<TSQLExpressionItem> left,
                                         std::unique_ptr<TSQLExpressionItem> right)
{
  // The new node takes ownership of both operands, so an expression needed in two sums has to be
  // parsed twice.
  auto b = NewNode<TSQLExpressionOperatorBinary>(context, std::move(left),
                                                 NewNode<TSQLOperator>(context, QStringLiteral("+")));
  b->SetRightOperand(std::move(right));
  return b;
}

// An expression as the server gets it.
QString ServerText(TSQLExpressionItem* e)
{
  // The expression must not be null; GetDaderLimits checks First and Second before it calls this.
  return e->SimpleSQL(e->Context()->SQLVavezarExpressionForServer());
}

// The largest row number the server counts: "to the last row".
constexpr const char* kLastRow = "9223372036854775807";

} // namespace

TvxIBSyntaxProvider::TvxIBSyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
  // ExtenderOf relies on the first pairing: on a statement without this extender GetDaderLimits
  // reports no limit and TransformDaderLimits adds none.
  RegisterExtender(&TSQLSelectStatement::StaticClass(), &TIBSQLSelectStatementExtender::StaticClass());
  RegisterExtender(&TSQLSubDaderSelectExpression::StaticClass(),
                   &TIBSQLSubDaderSelectExpressionExtender::StaticClass());
}

const TvxServerCatalogue* TvxIBSyntaxProvider::ServerCatalogue() const
{
  return &InterbaseCatalogue();
}

std::unique_ptr<TvxBaseScanner> TvxIBSyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<IBScanner>();
}

std::unique_ptr<TvxBaseParser> TvxIBSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                              TvxBaseSQLContext* context) const
{
  return std::make_unique<IBParser>(scanner, context);
}

std::vector<int> TvxIBSyntaxProvider::GetStringTokenIds() const
{
  return {ib::_ASCIIStringLiteral};
}

void TvxIBSyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetNames(list, {"Count"});
}

void TvxIBSyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  list.Clear();
}

void TvxIBSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  // The base list comes first and the dialect's names are added to it.
  TvxBaseSyntaxProvider::GetBuiltinFunctionNames(list);
  for (const char* name : {"Upper", "Gen_Id"})
    list.AddBuiltin(QString::fromLatin1(name));
}

void TvxIBSyntaxProvider::GetComparisonOperators(QStringList& strings) const
{
  // Assigns rather than appends, so operators already in the list are dropped.
  strings = QStringList{QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral(">"),
                        QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("!<"),
                        QStringLiteral("!>"), QStringLiteral("<>"), QStringLiteral("!=")};
}

QString TvxIBSyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  // The literal must match the key under which RegisterForms registers the dialog. An empty result
  // means the standard lookup has no form for this object, and the base class is asked.
  const QString key = StandardPropsFormKey(modelObject, QStringLiteral("TvxDaderPropsIbForm"));
  return key.isEmpty() ? TvxBaseSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

const TvxRenderRewrites& TvxIBSyntaxProvider::RenderRewrites() const
{
  // Built once, on the first call, and kept for the life of the program, so the returned reference
  // stays valid.
  static const TvxRenderRewrites rewrites = [] {
    TvxRenderRewrites r;
    r.Synonyms = {{QStringLiteral("BY"), QStringLiteral("TO")}};
    return r;
  }();
  return rewrites;
}

bool TvxIBSyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  // The whole name must match, whatever its case: "VarChar" gives false, "integer" gives true.
  for (const char* sized : {"char", "character", "nchar", "national char", "national character", "varchar",
                            "char varying", "character varying"})
    if (typeName.compare(QLatin1String(sized), Qt::CaseInsensitive) == 0)
      return false;
  return true;
}

// ---- Row limits ----

bool TvxIBSyntaxProvider::GetDaderLimits(TSQLSelectStatement* statement, QString& offset,
                                         QString& count) const
{
  // Cleared first, so a false return leaves both texts empty instead of holding the caller's old
  // values.
  offset.clear();
  count.clear();
  const TIBSQLSelectStatementExtender* x = ExtenderOf(statement);
  const TSQLSubDaderRowsClause* rows = x ? x->RowsClause() : nullptr;
  if (!rows || rows->Percent() || !rows->First())
    return false;
  const QString first = ServerText(rows->First());
  // ROWS n has no second bound: n is the count and the offset stays empty.
  if (!rows->Second()) {
    count = first;
    return true;
  }
  const QString last = ServerText(rows->Second());
  const std::optional<qint64> a = IntegerOf(first);
  const std::optional<qint64> b = IntegerOf(last);
  // With two plain integers the result is computed: ROWS 11 TO 20 gives offset 10 and count 10.
  if (a && b) {
    offset = QString::number(*a - 1);
    count = QString::number(*b - *a + 1);
    return true;
  }
  // ROWS o + 1 TO o + c, as written back by TransformDaderLimits.
  const TSQLExpressionOperatorBinary* from = Sum(rows->First());
  const TSQLExpressionOperatorBinary* to = Sum(rows->Second());
  // If the first bound is o + 1, the offset is o. A second bound of o + c then gives c as the
  // count, the left operands being compared as server text; ROWS 10 + 1 TO 10 + 5 reads as offset
  // 10, count 5. For any other second bound the count is a difference, so ROWS o + 1 TO 20 gives
  // (20) - (o).
  if (from && ServerText(from->RightOperand()) == u"1") {
    offset = ServerText(from->Operand());
    if (to && ServerText(to->Operand()) == offset)
      count = ServerText(to->RightOperand());
    else
      count = QStringLiteral("(%1) - (%2)").arg(last, offset);
    return true;
  }
  // The rest is put together as text, with brackets to keep the operands whole: ROWS 5 TO :n gives
  // offset 4 and count (:n) - (5) + 1.
  offset = a ? QString::number(*a - 1) : QStringLiteral("(%1) - 1").arg(first);
  count = QStringLiteral("(%1) - (%2) + 1").arg(last, first);
  return true;
}

std::unique_ptr<TSQLSelectStatement> TvxIBSyntaxProvider::TransformDaderLimits(TSQLSelectStatement* statement,
                                                                               const QString& offset,
                                                                               const QString& count) const
{
  if (!statement)
    return nullptr;
  // All changes go to the clone, so the caller's statement keeps its own ROWS clause.
  std::unique_ptr<TSQLSelectStatement> clone = CloneNode(statement, statement->Context());
  clone->RestoreColumnPrefixRecursive(true);
  TvxBaseSQLContext* context = clone->Context();
  // ROWS stands after the whole statement, a union included: no wrapping is needed,
  // and the server has no derived tables to wrap into.
  if (TIBSQLSelectStatementExtender* x = ExtenderOf(clone.get())) {
    // The old clause goes first, so empty offset and count together simply remove the limit.
    x->SetRowsClause(nullptr);
    if (!offset.isEmpty() || !count.isEmpty()) {
      auto rows = NewNode<TSQLSubDaderRowsClause>(context);
      if (offset.isEmpty()) {
        rows->SetFirst(context->ParseExpression(count));
      } else {
        // Offset 10 with count 5 becomes ROWS 10 + 1 TO 10 + 5, which is rows 11 to 15. The sums
        // are left unevaluated because either text may be an expression, and because
        // GetDaderLimits looks for this shape.
        rows->SetFirst(
            Plus(context, context->ParseExpression(offset), context->ParseExpression(QStringLiteral("1"))));
        rows->SetSecond(count.isEmpty() ? context->ParseExpression(QString::fromLatin1(kLastRow))
                                        : Plus(context, context->ParseExpression(offset),
                                               context->ParseExpression(count)));
      }
      x->SetRowsClause(std::move(rows));
    }
  }
  // Runs last, when the new clause is already part of the tree.
  clone->PrepareAndFixupRecursive(nullptr);
  return clone;
}

// constinit makes this a compile-time initialisation, so static initialisers elsewhere can use the
// descriptor whatever order they run in.
constinit const TvxDialectDescriptor TvxIBSyntaxProvider::Dialect{&staticMetaObject, "interbase", "IB"};

} // namespace vx
