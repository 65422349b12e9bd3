// The criteria of a select item: loading them from WHERE and HAVING, and the text a
// user types in a criteria cell, which becomes a condition without its left operand.

#include "model/TvxSelectItem.h"

#include "core/ast/TSQLExpressionLogical.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLExpressionPredicates.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/utils/VxFieldTypes.h"
#include "core/utils/VxHelpers.h"
#include "metadata/TvxMetadataField.h"
#include "model/TvxDatasource.h"
#include "model/TvxSelectList.h"
#include "model/TvxSubSelectStatementProxy.h"
#include "model/TvxUnionSubDader.h"

#include <QRegularExpression>

namespace vx {

namespace {

using UExpr = std::unique_ptr<TSQLExpressionItem>;

bool IsTextType(const TvxMetadataField* field)
{
  if (!field)
    return false;
  switch (field->FieldType()) {
  case TFieldType::ftString:
  case TFieldType::ftBlob:
  case TFieldType::ftMemo:
  case TFieldType::ftGraphic:
  case TFieldType::ftFmtMemo:
  case TFieldType::ftFixedChar:
  case TFieldType::ftWideString:
  case TFieldType::ftOraClob:
    return true;
  default:
    return false;
  }
}

// A number as the text-to-float conversion with "." reads it; the text itself is kept.
bool IsNumberText(const QString& text)
{
  static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
  return number.match(text).hasMatch();
}

bool IsQuotedText(const QString& text)
{
  return text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\''));
}

UExpr Compare(TvxBaseSQLContext* context, const QString& op, UExpr right)
{
  return NewNode<TSQLExpressionOperatorBinary>(context, nullptr, op, std::move(right));
}

UExpr Constant(TvxBaseSQLContext* context, bool number, const QString& text)
{
  auto constant = NewNode<TSQLExpressionConstant>(context);
  if (number)
    constant->AddNumber(text);
  else
    constant->AddString(text);
  return constant;
}

UExpr LikePattern(TvxBaseSQLContext* context, const QString& literal)
{
  auto like = NewNode<TSQLExpressionLikeTemplate>(context);
  auto pattern = NewNode<TSQLExpressionConstant>(context);
  pattern->AddString(literal);
  like->SetPattern(std::move(pattern));
  return like;
}

// A value typed without SQL quoting: an equality with its string literal, or a LIKE
// pattern when it holds a "%". Quotes inside it are doubled, so no text can leave
// the literal.
UExpr StringCriterion(TvxBaseSQLContext* context, const QString& text)
{
  if (!text.contains(QLatin1Char('%')))
    return Compare(
        context, QStringLiteral("="),
        Constant(context, false, SQLQuoteString(IsQuotedText(text) ? SQLUnquoteString(text) : text)));
  return LikePattern(context, IsQuotedText(text) ? text : SQLQuoteString(text));
}

} // namespace

// ---- Criteria --------------------------------------------------------------------------

TSQLExpressionItem* TvxSelectItem::GetASTCondition(int index) const
{
  return index >= 0 && index < GetConditionsCount() ? FConditions[size_t(index)].get() : nullptr;
}

void TvxSelectItem::SetASTCondition(int index, UExpr condition)
{
  if (index < 0)
    return;
  if (condition) {
    if (index >= GetConditionsCount())
      FConditions.resize(size_t(index) + 1);
    FConditions[size_t(index)] = std::move(condition);
  } else {
    if (index < GetConditionsCount())
      FConditions[size_t(index)].reset();
    ShrinkConditionsList();
  }
}

void TvxSelectItem::ShrinkConditionsList()
{
  while (!FConditions.empty() && !FConditions.back())
    FConditions.pop_back();
}

bool TvxSelectItem::IsExpressionOnly()
{
  ShrinkConditionsList();
  return FConditions.empty();
}

void TvxSelectItem::AddCondition(int index, UExpr condition)
{
  TvxBaseSQLContext* context = SQLContext();
  if (auto* expression = dynamic_cast<TSQLExpressionItem*>(FExpression.get()))
    condition->RemoveLExpression(expression);
  if (index >= GetConditionsCount())
    FConditions.resize(size_t(index) + 1);
  UExpr& entry = FConditions[size_t(index)];
  auto bracketed = [&](UExpr item) -> UExpr {
    if (dynamic_cast<TSQLExpressionLogicalCollection*>(item.get()))
      return NewNode<TSQLExpressionBrackets>(context, std::move(item));
    return item;
  };
  if (!entry) {
    entry = std::move(condition);
    LoadSubQueries(entry.get(), TvxSubDaderProxyFactory::Instance());
    return;
  }
  if (auto* all = dynamic_cast<TSQLExpressionAnd*>(entry.get())) {
    if (auto* other = dynamic_cast<TSQLExpressionAnd*>(condition.get())) {
      while (other->GetCount() > 0) {
        UExpr member = other->Extract(0);
        LoadSubQueries(member.get(), TvxSubDaderProxyFactory::Instance());
        all->Add(std::move(member));
      }
      return;
    }
    LoadSubQueries(condition.get(), TvxSubDaderProxyFactory::Instance());
    all->Add(bracketed(std::move(condition)));
    return;
  }
  auto all = NewNode<TSQLExpressionAnd>(context);
  all->Add(bracketed(std::move(entry)));
  LoadSubQueries(condition.get(), TvxSubDaderProxyFactory::Instance());
  all->Add(bracketed(std::move(condition)));
  entry = std::move(all);
}

void TvxSelectItem::FinalizeLoading()
{
  auto* call = dynamic_cast<TSQLExpressionAggregate*>(FExpression.get());
  if (call && !FGrouping &&
      ((FConditions.empty() && FConditionsType == ctNone) || FConditionsType == ctHaving) &&
      (!call->Arguments() || call->Arguments()->GetCount() == 1)) {
    TvxBaseSQLContext* context = SQLContext();
    std::unique_ptr<TastNode> argument;
    if (call->Arguments()) {
      argument = call->Arguments()->Extract(0);
      call->SetArguments(nullptr);
    } else
      argument = NewNode<TSQLSelectItemAllColumns>(context);
    // Conditions were stored without the whole call as their left side: give it back
    // and take it away again with the argument as the expression.
    auto whole = std::unique_ptr<TSQLExpressionAggregate>(
        static_cast<TSQLExpressionAggregate*>(FExpression.release()));
    FAggregate = std::move(whole);
    FExpression = std::move(argument);
    CalcColumnAndDatasource();
    NotifySQLUpdated();
  }
  if (FConditionsType == ctNone)
    FConditionsType =
        (FAggregate || dynamic_cast<TSQLExpressionAggregate*>(FExpression.get())) ? ctHaving : ctWhere;
}

QString TvxSelectItem::GetConditionString(int index) const
{
  TSQLExpressionItem* condition = GetASTCondition(index);
  return condition ? condition->SimpleSQL(SQLContext()->SQLVavezarExpression()) : QString();
}

UExpr TvxSelectItem::ConditionFromText(const QString& text)
{
  TvxBaseSQLContext* context = SQLContext();
  QString trimmed = text.trimmed();
  const TvxMetadataField* field = GetExpressionField();
  const bool textField = IsTextType(field);
  if (IsNumberText(trimmed))
    return textField ? StringCriterion(context, text)
                     : Compare(context, QStringLiteral("="), Constant(context, true, trimmed));

  // A bare name is a field of a datasource (the last that has it), else a value.
  const std::vector<TvxDatasource*> datasources = FSelectList->UnionSubDader()->GetDatasources();
  auto fieldSource = [&](const QString& name) -> TSQLFromSource* {
    for (auto it = datasources.rbegin(); it != datasources.rend(); ++it)
      if (TvxMetadataFieldsList* fields = (*it)->GetFields(); fields && fields->FindFieldByName(name) >= 0)
        return (*it)->DatasourceAST();
    return nullptr;
  };
  if (context->IsValidIdent(trimmed)) {
    TSQLFromSource* source = fieldSource(trimmed);
    if (!source)
      return StringCriterion(context, text);
    auto column = NewNode<TSQLObjectColumn>(context);
    column->AddName(trimmed);
    column->SetDatasource(source);
    return Compare(context, QStringLiteral("="), NewNode<TSQLExpressionColumn>(context, std::move(column)));
  }

  static const QRegularExpression isNull(QStringLiteral("^(null|=\\s?null)$"),
                                         QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression isNotNull(QStringLiteral("^(not null|<>\\s?null|!=\\s?null)$"),
                                            QRegularExpression::CaseInsensitiveOption);
  if (isNull.match(trimmed).hasMatch())
    trimmed = QStringLiteral("Is Null");
  else if (isNotNull.match(trimmed).hasMatch())
    trimmed = QStringLiteral("Is Not Null");

  UExpr parsed = context->ParseLogicalExpression(trimmed, false, IsLogicalExpression(), nullptr);
  if (parsed) {
    parsed = SimplifyLogicalExpression(std::move(parsed));
    if (parsed)
      parsed = ExpressionExtractFromBrackets(std::move(parsed));
  }
  if (parsed) {
    auto* binary = dynamic_cast<TSQLExpressionOperatorBinary*>(parsed.get());
    if (!parsed->IsLogical() || (binary && binary->Operand()))
      return Compare(context, QStringLiteral("="), std::move(parsed));
    // "> Smith": a name that is no field is the value Smith.
    auto* column = binary ? dynamic_cast<TSQLExpressionColumn*>(binary->RightOperand()) : nullptr;
    auto* identifier = column && column->Column() && column->Column()->GetCount() == 1
                           ? dynamic_cast<TastTokenIdentifier*>(column->Column()->GetItems(0))
                           : nullptr;
    if (identifier && !identifier->CaseSensitive() && !fieldSource(identifier->Token()))
      binary->SetRightOperand(Constant(context, false, SQLQuoteString(identifier->Token())));
    return parsed;
  }
  // A value expression typed alone is compared with the row.
  if (UExpr value = context->ParseExpression(trimmed))
    return Compare(context, QStringLiteral("="), std::move(value));
  static const QRegularExpression like(QStringLiteral("^like\\s"), QRegularExpression::CaseInsensitiveOption);
  if (like.match(trimmed).hasMatch()) {
    const QString pattern = trimmed.mid(4).trimmed();
    return LikePattern(context, SQLQuoteString(IsQuotedText(pattern) ? SQLUnquoteString(pattern) : pattern));
  }
  return StringCriterion(context, text);
}

void TvxSelectItem::SetConditionString(int index, const QString& text)
{
  if (FillingGrid())
    return;
  if (Component() && GetLog().IsActive())
    GetLog().Debug(QStringLiteral("TvxSelectItem(%d, %p).SetConditionString: AIndex = %d, AValue = \"%s\""),
                   {Index(), static_cast<const void*>(this), index, text});
  WithBatch(this, [&] {
    if (text.trimmed().isEmpty())
      SetASTCondition(index, nullptr);
    else {
      UExpr condition = ConditionFromText(text);
      if (IsConditionRow() && !IsTruthCriterion(condition.get()))
        return;
      FixupExpression(condition.get());
      if (auto* expression = dynamic_cast<TSQLExpressionItem*>(FExpression.get()))
        condition->RemoveLExpression(expression);
      TSQLExpressionItem* stored = condition.get();
      SetASTCondition(index, std::move(condition));
      LoadSubQueries(stored, TvxSubDaderProxyFactory::Instance());
    }
    if (FConditionsType == ctNone)
      SetConditionsType(FGrouping || FAggregate ? ctHaving : ctWhere);
    ShrinkConditionsList();
    NotifySQLUpdated();
  });
}

} // namespace vx
