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

#include "core/ast/TastToken.h"
#include "core/providers/TvxBaseSyntaxProvider.h"

#include <QRegularExpression>

#include <algorithm>

namespace vx {

namespace {

using UExpr = std::unique_ptr<TSQLExpressionItem>;

// A null field, as for a row that is no plain column, counts as not text, so a number typed there
// becomes a numeric constant. Blob, memo and graphic fields count as text along with the string
// types.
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
  // Digits are needed on at least one side of the point, so "5.", ".5" and "-1.5e3" pass while "."
  // and "1,5" do not.
  static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
  return number.match(text).hasMatch();
}

// A null field gives false here, so callers that also accept dates for an unknown field test for
// null themselves.
bool IsDateType(const TvxMetadataField* field)
{
  if (!field)
    return false;
  switch (field->FieldType()) {
  case TFieldType::ftDate:
  case TFieldType::ftTime:
  case TFieldType::ftDateTime:
  case TFieldType::ftTimeStamp:
    return true;
  default:
    return false;
  }
}

// A date in one of the short formats a user may type (day, month and year orders with
// "-", "/" or "."), read without the system's settings. Only acceptance matters.
bool IsDateText(const QString& text)
{
  enum TOrder { DMY, MDY, YMD };
  static const struct {
    TOrder Order;
    QChar Separator;
  } formats[] = {{DMY, u'-'}, {DMY, u'/'}, {DMY, u'.'}, {MDY, u'-'}, {MDY, u'/'}, {MDY, u'.'}, {YMD, u'-'}};
  // The first order and separator that give a real date end the search. "02-13-2024" fails as DMY
  // because month 13 is out of range, then passes as MDY; "2024-02-13" fails both, since its first
  // part has more than two digits, and passes as YMD.
  for (const auto& format : formats) {
    const QStringList parts = text.split(format.Separator);
    if (parts.size() != 3)
      continue;
    int values[3];
    bool ok = true;
    for (int i = 0; i < 3 && ok; ++i) {
      const QString& part = parts[i];
      // Four digits at most keep toInt far from overflow. The first bad part ends the loop, and
      // the values after it stay unset, which is harmless because they are read only when every
      // part was good.
      ok = !part.isEmpty() && part.size() <= 4 &&
           std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
      values[i] = ok ? part.toInt() : 0;
    }
    if (!ok)
      continue;
    const int yearAt = format.Order == YMD ? 0 : 2;
    const int monthAt = format.Order == MDY ? 0 : 1;
    const int dayAt = format.Order == DMY ? 0 : format.Order == MDY ? 1 : 2;
    const qsizetype yearDigits = parts[yearAt].size();
    if ((yearDigits != 2 && yearDigits != 4) || parts[monthAt].size() > 2 || parts[dayAt].size() > 2)
      continue;
    // Two-digit years pivot at 50: 49 becomes 2049 and 50 becomes 1950. Four-digit years are taken
    // as they are, so "0000" falls to the year check below.
    const int year = yearDigits == 2 ? (values[yearAt] < 50 ? 2000 : 1900) + values[yearAt] : values[yearAt];
    const int month = values[monthAt];
    const int day = values[dayAt];
    if (year < 1 || month < 1 || month > 12 || day < 1)
      continue;
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 29-02-2000 passes because 2000 divides by 400, while 29-02-1900 is refused.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day <= monthDays[month - 1] + (month == 2 && leap ? 1 : 0))
      return true;
  }
  return false;
}

// [NOT] IN (...), the list not looked into.
bool IsInListText(const QString& text)
{
  static const QRegularExpression notPrefix(QStringLiteral("^not\\s"),
                                            QRegularExpression::CaseInsensitiveOption);
  QString rest = text;
  if (rest.size() > 4 && notPrefix.match(rest).hasMatch())
    rest = rest.mid(4).trimmed();
  // A word that merely begins with "in" is sorted out by the bracket test further down: "inner"
  // leaves "ner", which does not start with "(". A subquery in the brackets passes as well, and
  // the caller tells it apart after parsing.
  if (!rest.startsWith(QLatin1String("in"), Qt::CaseInsensitive))
    return false;
  rest = rest.mid(2).trimmed();
  return rest.size() >= 2 && rest.startsWith(QLatin1Char('(')) && rest.endsWith(QLatin1Char(')'));
}

bool IsQuotedText(const QString& text)
{
  return text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\''));
}

// The left operand stays null, since the row's expression is the implied left side of each
// criterion.
UExpr Compare(TvxBaseSQLContext* context, const QString& op, UExpr right)
{
  return NewNode<TSQLExpressionOperatorBinary>(context, nullptr, op, std::move(right));
}

// The text is handed on as the literal itself, so callers quote a string or build a date literal
// before they pass it in.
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
  // A value typed with its quotes is unquoted before it is quoted again, so Smith and 'Smith' both
  // give = 'Smith' instead of a literal that contains quotes.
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
  // Null means either an index outside the list or an empty cell within it. The row keeps
  // ownership of the condition returned.
  return index >= 0 && index < GetConditionsCount() ? FConditions[size_t(index)].get() : nullptr;
}

// A position in the list is a criteria column, so positions must hold still. Setting index 3 in a
// list of one grows it to four with null entries at 1 and 2, and clearing an entry in the middle
// leaves a null there instead of moving the later ones down.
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
  // Only trailing nulls go: [a, null, b, null] becomes [a, null, b]. Afterwards the list is either
  // empty or ends in a real condition, which is what lets an empty list mean a row without
  // criteria.
  while (!FConditions.empty() && !FConditions.back())
    FConditions.pop_back();
}

// Trims before it tests and so may change the list, unlike ExpressionOnly, which reports a list of
// nothing but nulls as having criteria.
bool TvxSelectItem::IsExpressionOnly()
{
  ShrinkConditionsList();
  return FConditions.empty();
}

// Adds to what the criteria column already holds, joining with AND, where SetASTCondition
// replaces. The condition must not be null and the index must not be negative. The row's own
// expression is taken off the condition first, so the row's expression must already be loaded.
void TvxSelectItem::AddCondition(int index, UExpr condition)
{
  TvxBaseSQLContext* context = SQLContext();
  if (auto* expression = dynamic_cast<TSQLExpressionItem*>(FExpression.get()))
    condition->RemoveLExpression(expression);
  if (index >= GetConditionsCount())
    FConditions.resize(size_t(index) + 1);
  // The reference is taken after the resize, which may move the vector's elements and would leave
  // an earlier reference dangling.
  UExpr& entry = FConditions[size_t(index)];
  // A logical collection inside an AND needs brackets to keep its meaning: "> 9 OR < 1" joined
  // with "<> 0" would otherwise read as > 9 OR (< 1 AND <> 0).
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
      // Extract takes the member out, so index 0 is the next one each time and the count falls to
      // zero. The members join the existing AND in their order, without a nested AND: two members
      // plus two give four.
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
  // The single condition stored so far moves into a new AND as its first member. The entry is null
  // from that move until the last line puts the AND in its place.
  auto all = NewNode<TSQLExpressionAnd>(context);
  all->Add(bracketed(std::move(entry)));
  LoadSubQueries(condition.get(), TvxSubDaderProxyFactory::Instance());
  all->Add(bracketed(std::move(condition)));
  entry = std::move(all);
}

// Closes the loading that StartConditionsLoading opens, once the row's criteria are in. It may
// split a call into aggregate and argument, and it leaves the placement as WHERE or HAVING, not
// ctNone.
void TvxSelectItem::FinalizeLoading()
{
  auto* call = dynamic_cast<TSQLExpressionAggregate*>(FExpression.get());
  // Sum(x) is split into the aggregate Sum and the expression x only if the row is not grouped,
  // the call has one argument or no argument list, and there are either no criteria at all or
  // criteria from HAVING. Criteria from WHERE or a grouping key keep the call whole as the row's
  // expression.
  if (call && !FGrouping &&
      ((FConditions.empty() && FConditionsType == ctNone) || FConditionsType == ctHaving) &&
      (!call->Arguments() || call->Arguments()->GetCount() == 1)) {
    TvxBaseSQLContext* context = SQLContext();
    std::unique_ptr<TastNode> argument;
    if (call->Arguments()) {
      // The argument is pulled out before the argument list is dropped, so it outlives the list
      // and can become the row's expression. A call without a list gets the all-columns item
      // instead.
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
  // This must follow the split, which moves the call from FExpression to FAggregate; testing both
  // sends a split and an unsplit aggregate alike to HAVING.
  if (FConditionsType == ctNone)
    FConditionsType =
        (FAggregate || dynamic_cast<TSQLExpressionAggregate*>(FExpression.get())) ? ctHaving : ctWhere;
}

QString TvxSelectItem::GetConditionString(int index) const
{
  TSQLExpressionItem* condition = GetASTCondition(index);
  return condition ? condition->SimpleSQL(SQLContext()->SQLVavezarExpression()) : QString();
}

// Tries the narrow readings first: number, date, IN list, single name, null test, logical
// expression, value expression. Text that fits none falls back to LIKE, a comparison operator and
// at last a plain string, so there is a criterion for any input. The result has no left operand
// unless the user typed one, and bind is set where the result may hold names to resolve.
UExpr TvxSelectItem::ConditionFromText(const QString& text, bool& bind)
{
  TvxBaseSQLContext* context = SQLContext();
  const TvxBaseSyntaxProvider* provider = context->SyntaxProvider();
  QString trimmed = text.trimmed();
  const TvxMetadataField* field = GetExpressionField();
  const bool textField = IsTextType(field);
  const bool dateField = IsDateType(field);
  auto dateLiteral = [&](const QString& value) {
    return provider ? provider->QuoteDateLiteral(value) : SQLQuoteString(value);
  };
  bind = false;

  // On a text field 007 becomes = '007' and keeps its zeros; elsewhere it becomes the number. The
  // text case passes the untrimmed input, so spaces typed around the value stay part of it.
  if (IsNumberText(trimmed))
    return textField ? StringCriterion(context, text)
                     : Compare(context, QStringLiteral("="), Constant(context, true, trimmed));
  // On a field known to be of another type, 01.02.2020 is not read as a date here and goes on to
  // the later readings.
  if ((!field || dateField) && IsDateText(trimmed))
    return Compare(context, QStringLiteral("="), Constant(context, false, dateLiteral(text)));

  // A bare name is a field of a datasource (the last that has it), else a value.
  const std::vector<TvxDatasource*> datasources = FSelectList->UnionSubDader()->GetDatasources();
  // Searching from the back settles a name that several datasources share: the last one wins, both
  // for a bare name and for names inside lists and comparisons.
  auto fieldSource = [&](const QString& name) -> TSQLFromSource* {
    for (auto it = datasources.rbegin(); it != datasources.rend(); ++it)
      if (TvxMetadataFieldsList* fields = (*it)->GetFields(); fields && fields->FindFieldByName(name) >= 0)
        return (*it)->DatasourceAST();
    return nullptr;
  };
  // An unquoted name that no datasource has as a field stands for its own text.
  auto valueOfName = [&](const TSQLExpressionItem* item) -> UExpr {
    auto* column = dynamic_cast<const TSQLExpressionColumn*>(item);
    auto* identifier = column && column->Column() && column->Column()->GetCount() == 1
                           ? dynamic_cast<TastTokenIdentifier*>(column->Column()->GetItems(0))
                           : nullptr;
    if (!identifier || identifier->CaseSensitive() || fieldSource(identifier->Token()))
      return nullptr;
    return Constant(context, false, SQLQuoteString(identifier->Token()));
  };

  // A list that parses is corrected in place: on a text field, in (1, Smith) becomes in ('1',
  // 'Smith') if no datasource has a field Smith. A subquery is returned as parsed. What does not
  // parse, such as in (New York, 5), is put together piece by piece.
  if (IsInListText(trimmed)) {
    UExpr parsed = context->ParseLogicalExpression(trimmed, false, false, nullptr);
    if (auto* set = dynamic_cast<TSQLExpressionInSet*>(parsed.get()); set && set->Values()) {
      TSQLExpressionsList* values = set->Values();
      for (int i = 0; i < values->GetCount(); ++i) {
        TSQLExpressionItem* value = values->GetItems(i);
        if (UExpr constant = valueOfName(value))
          values->SetItems(i, std::move(constant));
        else if (auto* number = dynamic_cast<TSQLExpressionConstant*>(value);
                 textField && number && number->GetCount() == 1 &&
                 dynamic_cast<TastTokenNumber*>(number->GetItems(0)))
          values->SetItems(i,
                           Constant(context, false,
                                    SQLQuoteString(static_cast<TastToken*>(number->GetItems(0))->Token())));
      }
      bind = true;
      return parsed;
    }
    if (dynamic_cast<TSQLExpressionInSubDader*>(parsed.get()))
      return parsed;
    return InListFromText(trimmed, textField, field != nullptr && !dateField, dateLiteral);
  }

  // A field name gives a comparison between columns, with the source already set on the new
  // column; any other name is a string value. So typing City compares with the field City if there
  // is one and with 'City' if not.
  if (context->IsValidIdent(trimmed)) {
    bind = true;
    TSQLFromSource* source = fieldSource(trimmed);
    if (!source)
      return StringCriterion(context, text);
    auto column = NewNode<TSQLObjectColumn>(context);
    column->AddName(trimmed);
    column->SetDatasource(source);
    return Compare(context, QStringLiteral("="), NewNode<TSQLExpressionColumn>(context, std::move(column)));
  }

  bind = true;
  // In SQL a comparison with NULL is not true for any row, so "null" and "= null" are turned into
  // Is Null, and "<> null" into Is Not Null, before parsing.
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
    // Text that is complete without the row, being a value or a comparison with both sides,
    // becomes the right side of an equality. A comparison without a left side, such as > 5,
    // already is a criterion and passes through.
    if (!parsed->IsLogical() || (binary && binary->Operand()))
      return Compare(context, QStringLiteral("="), std::move(parsed));
    // "> Smith": a name that is no field is the value Smith.
    if (UExpr constant = binary ? valueOfName(binary->RightOperand()) : nullptr)
      binary->SetRightOperand(std::move(constant));
    return parsed;
  }
  // The logical-expression entry takes no bare value, so a value expression such as
  // a + 1 is read by the expression entry and compared with the row.
  if (UExpr value = context->ParseExpression(trimmed))
    return Compare(context, QStringLiteral("="), std::move(value));

  // What does not parse never becomes SQL of its own: every fall-back below quotes
  // the typed operand as one literal.
  static const QRegularExpression like(QStringLiteral("^like\\s"), QRegularExpression::CaseInsensitiveOption);
  // Reached only when the text did not parse, as with like New York%, which becomes the pattern
  // 'New York%'. Quotes the user did type are removed first so that they are not doubled.
  if (like.match(trimmed).hasMatch())
    return LikePattern(context, SQLQuoteString(SQLUnquoteString(trimmed.mid(4).trimmed())));
  QStringList operators;
  if (provider)
    provider->GetComparisonOperators(operators);
  // The list is searched from its end and the first match wins. Where one operator begins another,
  // as > begins >=, the longer one has to stand later in the provider's list, or ">= New York"
  // would be split into > and "= New York".
  for (qsizetype i = operators.size(); i-- > 0;) {
    const QString& op = operators[i];
    if (op.isEmpty() || !trimmed.startsWith(op, Qt::CaseInsensitive))
      continue;
    const QString operand = SQLUnquoteString(trimmed.mid(op.size()).trimmed());
    // Only a date goes into a date literal: a dialect's date delimiters are not
    // escaped the way quotes are, so any other text stays a string literal.
    const bool date = (!field || dateField) && IsDateText(operand);
    return Compare(context, op,
                   Constant(context, false, date ? dateLiteral(operand) : SQLQuoteString(operand)));
  }
  if (provider && !provider->IsUniversalExpressions()) {
    TSQLQualifiedNamesList names(context);
    provider->GetBuiltinFunctionNames(names);
    TSQLVavezar* vavezar = context->SQLVavezarExpressionNonQuoted();
    for (int i = 0; i < names.Count(); ++i) {
      const QString name = names.GetItems(i)->SimpleSQL(vavezar);
      if (!name.isEmpty() && trimmed.startsWith(name + QLatin1Char('('), Qt::CaseInsensitive)) {
        if (UExpr call = context->ParseExpression(trimmed))
          return Compare(context, QStringLiteral("="), std::move(call));
        break;
      }
    }
  }
  return StringCriterion(context, text);
}

// Expects text that IsInListText has accepted, since the prefix and brackets are cut off by
// position. "not in (a, 5)" sets the negation, shrinks to "in (a, 5)", "(a, 5)" and "a, 5", and on
// a numeric field gives 'a' and 5.
UExpr TvxSelectItem::InListFromText(QString text, bool textField, bool stringsOnly,
                                    const std::function<QString(const QString&)>& dateLiteral)
{
  TvxBaseSQLContext* context = SQLContext();
  auto set = NewNode<TSQLExpressionInSet>(context);
  TSQLExpressionsList& values = set->RequireValues();
  static const QRegularExpression notPrefix(QStringLiteral("^not\\s"),
                                            QRegularExpression::CaseInsensitiveOption);
  if (notPrefix.match(text).hasMatch()) {
    set->SetNegated(true);
    text = text.mid(4).trimmed();
  }
  text = text.mid(2).trimmed();
  text = text.mid(1, text.size() - 2);
  for (const QString& part : text.split(QLatin1Char(','))) {
    const QString piece = part.trimmed();
    // Each piece is judged alone, so one list may mix numbers, dates and strings. stringsOnly is
    // set for a known field that holds no dates, and there a piece like 01.02.2020 stays a string.
    if (IsNumberText(piece) && !textField)
      values.Add(Constant(context, true, piece));
    else if (stringsOnly || !IsDateText(piece))
      values.Add(Constant(context, false, SQLQuoteString(piece)));
    else
      values.Add(Constant(context, false, dateLiteral(piece)));
  }
  return set;
}

void TvxSelectItem::SetConditionString(int index, const QString& text)
{
  // While the grid is being filled, texts put into its cells must not come back as edits and
  // replace the stored conditions.
  if (FillingGrid())
    return;
  if (Component() && GetLog().IsActive())
    GetLog().Debug(QStringLiteral("TvxSelectItem(%d, %p).SetConditionString: AIndex = %d, AValue = \"%s\""),
                   {Index(), static_cast<const void*>(this), index, text});
  WithBatch(this, [&] {
    // Blank text removes the criterion, and the other criteria columns keep their places.
    if (text.trimmed().isEmpty())
      SetASTCondition(index, nullptr);
    else {
      bool bind = false;
      UExpr condition = ConditionFromText(text, bind);
      // On a condition row, text that is no truth test is dropped and the earlier criterion stays.
      // The return leaves only the batch function, before any update is notified.
      if (IsConditionRow() && !IsTruthCriterion(condition.get()))
        return;
      if (bind) {
        // Names are bound first so that the row's expression can be recognised in the typed text.
        // Then a left side that repeats it is taken off, as criteria are stored without it.
        FixupExpression(condition.get());
        if (auto* expression = dynamic_cast<TSQLExpressionItem*>(FExpression.get()))
          condition->RemoveLExpression(expression);
      }
      // The list takes ownership in the next call, so the plain pointer is what remains to reach
      // the condition when its subqueries are loaded.
      TSQLExpressionItem* stored = condition.get();
      SetASTCondition(index, std::move(condition));
      LoadSubQueries(stored, TvxSubDaderProxyFactory::Instance());
    }
    // A grouped row counts towards HAVING here as an aggregated one does, while FinalizeLoading
    // looks at aggregates alone.
    if (FConditionsType == ctNone)
      SetConditionsType(FGrouping || FAggregate ? ctHaving : ctWhere);
    ShrinkConditionsList();
    NotifySQLUpdated();
  });
}

} // namespace vx
