#include "dialects/access/TvxMSAccessSyntaxProvider.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxRenderRewrites.h"
#include "core/providers/VxNameLists.h"
#include "core/utils/VxHelpers.h"
#include "dialects/access/ACCESSActions.h"
#include "dialects/access/ACCESSParser.h"
#include "dialects/access/ACCESSScanner.h"
#include "dialects/access/TAccessSubDaderSelectExpressionExtender.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "metadata/catalogue/VxServerCatalogues.h"

#include <QDateTime>

namespace vx {

namespace {

TAccessSubDaderSelectExpressionExtender* AccessExtender(TSQLSubDaderExpression* expression)
{
  return expression ? dynamic_cast<TAccessSubDaderSelectExpressionExtender*>(expression->Extender())
                    : nullptr;
}

TSQLSubDaderSelectExpression* SingleSelectBlock(TSQLSubSelectStatement* statement)
{
  return statement->GetCount() == 1 ? dynamic_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0))
                                    : nullptr;
}

} // namespace

TvxMSAccessSyntaxProvider::TvxMSAccessSyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
  SetIdentCaseSens(TvxIdentCaseSensitivity::icsNonSensitive);
  RegisterExtender(&TSQLSubDaderSelectExpression::StaticClass(),
                   &TAccessSubDaderSelectExpressionExtender::StaticClass());
  SetDaderToLoadFieldsTemplateDefault(QStringLiteral("select top 1 {0} from {1} a"));
}

void TvxMSAccessSyntaxProvider::Assign(const TPersistent* source)
{
  TvxCatalogueSyntaxProvider::Assign(source);
  if (const auto* other = dynamic_cast<const TvxMSAccessSyntaxProvider*>(source)) {
    SetServerVersion(other->FServerVersion);
    FLoadQueriesWithParameters = other->FLoadQueriesWithParameters;
    FLoadLinkedTables = other->FLoadLinkedTables;
  }
}

void TvxMSAccessSyntaxProvider::SetServerVersion(TvxRDServerVersionMSAccess value)
{
  FServerVersion = value;
  SendNotifications();
}

void TvxMSAccessSyntaxProvider::SetBracketsInComplexJoinMandatory(bool value)
{
  if (FBracketsInComplexJoinMandatory == value)
    return;
  FBracketsInComplexJoinMandatory = value;
  SendNotifications();
}

std::unique_ptr<TvxBaseScanner> TvxMSAccessSyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<ACCESSScanner>();
}

std::unique_ptr<TvxBaseParser> TvxMSAccessSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                    TvxBaseSQLContext* context) const
{
  return std::make_unique<ACCESSParser>(scanner, context);
}

void TvxMSAccessSyntaxProvider::SetParserParams(TvxBaseParser& parser) const
{
  TvxCatalogueSyntaxProvider::SetParserParams(parser);
  parser.SetVersion(FServerVersion == TvxRDServerVersionMSAccess::svMSJET3 ? 3 : 4);
}

const TvxServerCatalogue* TvxMSAccessSyntaxProvider::ServerCatalogue() const
{
  return &MSAccessCatalogue();
}

std::vector<int> TvxMSAccessSyntaxProvider::GetStringTokenIds() const
{
  return {access::_ASCIIStringLiteral};
}

void TvxMSAccessSyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetNames(list, {"Count"});
}

void TvxMSAccessSyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetStandardAggregateNames(list);
}

void TvxMSAccessSyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  list.Clear();
}

// Rank, then the names the grammar reads as built-in functions, in its order
// but for Trim, which stands by Trim$.
void TvxMSAccessSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  TvxCatalogueSyntaxProvider::GetBuiltinFunctionNames(list);
  list.AddBuiltin(QStringLiteral("Rank"));
  const QStringList& spellings = jet::BuiltinFunctionSpellings();
  for (const QString& name : spellings) {
    if (name == QLatin1String("Trim"))
      continue;
    if (name == QLatin1String("Trim$"))
      list.AddBuiltin(QStringLiteral("Trim"));
    list.AddBuiltin(name);
  }
}

void TvxMSAccessSyntaxProvider::GetComparisonOperators(QStringList& strings) const
{
  strings = QStringList{QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral(">"),
                        QStringLiteral(">="), QStringLiteral("<"),  QStringLiteral("<=")};
}

bool TvxMSAccessSyntaxProvider::IsValidIdent(const QString& text) const
{
  return text.startsWith(u'[') || !text.contains(u'_');
}

const TvxRenderRewrites& TvxMSAccessSyntaxProvider::RenderRewrites() const
{
  // Name parts read with "!" between them are written with ".".
  static const TvxRenderRewrites rewrites = [] {
    TvxRenderRewrites r;
    r.Synonyms = {{QStringLiteral("!"), QStringLiteral(".")}};
    return r;
  }();
  return rewrites;
}

QString TvxMSAccessSyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  const QString key = StandardPropsFormKey(modelObject, QStringLiteral("TvxDaderPropsAccessForm"));
  return key.isEmpty() ? TvxCatalogueSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

// ---- INTO and row limits ----

bool TvxMSAccessSyntaxProvider::IsUnionSubDaderWithInto(TSQLSubDaderExpression* expression)
{
  const TAccessSubDaderSelectExpressionExtender* x = AccessExtender(expression);
  return x && x->Into();
}

bool TvxMSAccessSyntaxProvider::IsDaderWithIntoClause(TSQLSelectStatement* statement) const
{
  if (!statement)
    return false;
  return TvxCatalogueSyntaxProvider::IsDaderWithIntoClause(statement) ||
         IsUnionSubDaderWithInto(statement->FirstUnionSubDader());
}

bool TvxMSAccessSyntaxProvider::GetDaderLimits(TSQLSelectStatement* statement, QString& offset,
                                               QString& count) const
{
  offset.clear();
  count.clear();
  if (!statement)
    return false;
  TvxBaseSQLContext* context = statement->Context();
  const auto text = [context](TastNode* node) {
    return node ? node->SimpleSQL(context->SQLVavezarExpressionForServer()) : QString();
  };
  const auto standard = [&](TSQLSubSelectStatement* s) {
    if (!s->ResultOffset() && !s->FetchFirst())
      return false;
    if (s->ResultOffset())
      offset = text(s->ResultOffset()->Offset());
    if (s->FetchFirst())
      count = text(s->FetchFirst()->RowCount());
    return true;
  };
  if (standard(statement))
    return true;
  TSQLSubDaderSelectExpression* select = SingleSelectBlock(statement);
  if (!select)
    return false;
  if (select->ResultOffset() || select->FetchFirst()) {
    if (select->ResultOffset())
      offset = text(select->ResultOffset()->Offset());
    if (select->FetchFirst())
      count = text(select->FetchFirst()->RowCount());
    return true;
  }
  const TAccessSubDaderSelectExpressionExtender* x = AccessExtender(select);
  if (!x || !x->TopRows())
    return false;
  count = text(x->TopRows()->RowCount());
  return true;
}

std::unique_ptr<TSQLSelectStatement>
TvxMSAccessSyntaxProvider::TransformDaderLimits(TSQLSelectStatement* statement, const QString& /*offset*/,
                                                const QString& count) const
{
  if (!statement)
    return nullptr;
  TvxBaseSQLContext* context = statement->Context();
  std::unique_ptr<TSQLSelectStatement> clone = CloneNode(statement, context);
  clone->RestoreColumnPrefixRecursive(true);
  if (!SingleSelectBlock(clone.get())) {
    // TOP limits one SELECT block: SELECT TOP n * FROM (union) q.
    auto inner = NewNode<TSQLSubSelectStatement>(context);
    while (clone->GetCount() > 0)
      inner->Add(clone->Extract(0));
    inner->SetOrderBy(clone->ExtractOrderBy());
    std::unique_ptr<TSQLSubSelectStatement> wrapped = WrapDader(std::move(inner));
    clone = NewNode<TSQLSelectStatement>(context);
    clone->Add(wrapped->Extract(0));
  }
  if (TAccessSubDaderSelectExpressionExtender* x = AccessExtender(SingleSelectBlock(clone.get()))) {
    x->SetTop(nullptr);
    if (!count.isEmpty())
      if (std::unique_ptr<TSQLExpressionItem> rows = context->ParseExpression(count)) {
        auto top = NewNode<TSQLSubDaderTopRows>(context);
        top->SetRowCount(std::move(rows));
        x->SetTop(std::move(top));
      }
  }
  clone->PrepareAndFixupRecursive(nullptr);
  return clone;
}

// ---- Dates ----

QString TvxMSAccessSyntaxProvider::GetDateString(const QDate& value) const
{
  return QuoteDateLiteral(value.toString(QStringLiteral("yyyy-MM-dd")));
}

QString TvxMSAccessSyntaxProvider::GetTimeString(const QTime& value) const
{
  return QuoteDateLiteral(value.toString(QStringLiteral("HH:mm:ss")));
}

QString TvxMSAccessSyntaxProvider::GetDateTimeString(const QDateTime& value) const
{
  if (value.time() == QTime(0, 0))
    return GetDateString(value.date());
  return QuoteDateLiteral(value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

QString TvxMSAccessSyntaxProvider::QuoteDateLiteral(const QString& text) const
{
  return u'#' + text + u'#';
}

QString TvxMSAccessSyntaxProvider::GetDateStringValue(TSQLExpressionItem* expression)
{
  const auto* constant = dynamic_cast<const TSQLExpressionConstant*>(ExpressionRemoveBrackets(expression));
  if (!constant || constant->GetCount() != 1)
    return QString();
  const auto* string = dynamic_cast<const TastTokenString*>(constant->GetItems(0));
  if (!string || string->Token().size() < 2)
    return QString();
  const QString& text = string->Token();
  // '...' and "..." undouble their quote; #...# has none to undouble.
  if (text.startsWith(u'#'))
    return text.mid(1, text.size() - 2);
  if (text.startsWith(u'"'))
    return text.mid(1, text.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
  return SQLUnquoteString(text);
}

QString TvxMSAccessSyntaxProvider::GetDate(TSQLExpressionItem* expression) const
{
  const QString value = GetDateStringValue(expression);
  return value.isEmpty() ? TvxCatalogueSyntaxProvider::GetDate(expression) : value;
}

QString TvxMSAccessSyntaxProvider::GetTime(TSQLExpressionItem* expression) const
{
  const QString value = GetDateStringValue(expression);
  return value.isEmpty() ? TvxCatalogueSyntaxProvider::GetTime(expression) : value;
}

QString TvxMSAccessSyntaxProvider::GetDateTime(TSQLExpressionItem* expression) const
{
  const QString value = GetDateStringValue(expression);
  return value.isEmpty() ? TvxCatalogueSyntaxProvider::GetDateTime(expression) : value;
}

constinit const TvxDialectDescriptor TvxMSAccessSyntaxProvider::Dialect{&staticMetaObject, "access", "Ac"};

} // namespace vx
