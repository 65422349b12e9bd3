/*
 * Turns predicate nodes back into SQL text, from IS and IN tests to quantified comparisons and
 * full-text searches. A BuildSQLDirect sends keywords, symbols and spaces to the TSQLVavezar one
 * after another and lets child nodes write themselves in between, so the order of calls is the
 * order of the SQL. In the IS, IN and ALL/SOME/ANY groups a derived class calls its base first for
 * the shared opening words, then adds its own ending. Assign copies plain values such as the Not
 * flag and the quantifier, and DescribeMeaning reports the Not flag, the pattern keyword and the
 * quantifier.
 */
#include "core/ast/TSQLExpressionPredicates.h"

#include "core/builder/TSQLVavezar.h"
#include "core/ast/TastMeaning.h"

namespace vx {

// Every class of the header has one entry here, shared bases included, so keep the two lists in
// step when adding or removing a class.
VX_AST_CLASS_IMPL(TSQLExpressionIs)
VX_AST_CLASS_IMPL(TSQLExpressionIsNull)
VX_AST_CLASS_IMPL(TSQLExpressionIsTrue)
VX_AST_CLASS_IMPL(TSQLExpressionIsFalse)
VX_AST_CLASS_IMPL(TSQLExpressionIsUnknown)
VX_AST_CLASS_IMPL(TSQLExpressionIsNaN)
VX_AST_CLASS_IMPL(TSQLExpressionIsEmpty)
VX_AST_CLASS_IMPL(TSQLExpressionIsOfType)
VX_AST_CLASS_IMPL(TSQLExpressionIsValue)
VX_AST_CLASS_IMPL(TSQLExpressionIsNullOp)
VX_AST_CLASS_IMPL(TSQLExpressionNotNull)
VX_AST_CLASS_IMPL(TSQLExpressionIn)
VX_AST_CLASS_IMPL(TSQLExpressionInSet)
VX_AST_CLASS_IMPL(TSQLExpressionInSubDader)
VX_AST_CLASS_IMPL(TSQLExpressionSubDaderOperation)
VX_AST_CLASS_IMPL(TSQLExpressionExists)
VX_AST_CLASS_IMPL(TSQLExpressionSingular)
VX_AST_CLASS_IMPL(TSQLExpressionCompWithSet)
VX_AST_CLASS_IMPL(TSQLExpressionCompWithSubDader)
VX_AST_CLASS_IMPL(TSQLExpressionCompWithSetExpression)
VX_AST_CLASS_IMPL(TSQLExpressionCompWithSetSetOfExpressions)
VX_AST_CLASS_IMPL(TSQLExpressionBetween)
VX_AST_CLASS_IMPL(TSQLExpressionOverlaps)
VX_AST_CLASS_IMPL(TSQLExpressionOverlapsSimple)
VX_AST_CLASS_IMPL(TSQLExpressionLikeTemplate)
VX_AST_CLASS_IMPL(TSQLExpressionIsDistinctFrom)
VX_AST_CLASS_IMPL(TSQLExpressionFulltextSearchItem)

namespace {

void WriteKw(TSQLVavezar* v, QStringView text)
{
  v->WriteKeyword(text);
}

void WriteSym(TSQLVavezar* v, QStringView text)
{
  v->WriteSymbol(text);
}

// Space(3), keyword
void SpaceKeyword(TSQLVavezar* v, QStringView text)
{
  // The space goes before the keyword and none follows it. Chained calls such as Is, Not, Null
  // therefore space themselves, but a caller that goes on with a symbol or a child node has to
  // call Space itself.
  v->Space(3);
  WriteKw(v, text);
}

} // namespace

// Generates Assign for classes whose one plain value is FNegated. The base runs first; the flag is
// copied only when AssignSourceAs yields a Class node, and otherwise keeps its present value.
// FNegated is private, so the body has to be a member of that same class to read it from other.
#define VX_NEGATED_ASSIGN(Class, Base)                                                                       \
  void Class::Assign(const TPersistent* source)                                                              \
  {                                                                                                          \
    Base::Assign(source);                                                                                    \
    if (auto* other = AssignSourceAs<Class>(this, source))                                                   \
      FNegated = other->FNegated;                                                                            \
  }

// TSQLExpressionLikeTemplate is not in this list because its Assign has a keyword to copy as well
// as the flag.
VX_NEGATED_ASSIGN(TSQLExpressionIs, TSQLExpressionLogicalOperation)
VX_NEGATED_ASSIGN(TSQLExpressionIn, TSQLExpressionLogicalOperation)
VX_NEGATED_ASSIGN(TSQLExpressionBetween, TSQLExpressionLogicalOperation)
VX_NEGATED_ASSIGN(TSQLExpressionIsDistinctFrom, TSQLExpressionLogicalOperation)

#undef VX_NEGATED_ASSIGN

// ---- IS

void TSQLExpressionIs::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Derived IS classes rely on this part for the operand and Not, and must call it before writing
  // their own word. For operand x with FNegated set it writes x, Is, Not; TSQLExpressionIsNull
  // then adds Null.
  BuildOptional(Operand(), vavezar, format);
  SpaceKeyword(vavezar, u"Is");
  if (FNegated)
    SpaceKeyword(vavezar, u"Not");
}

// Adjacent literals are joined by the compiler, so u"" followed by "Null" becomes u"Null", which
// fits the QStringView parameter. Word must therefore be a string literal, not a variable.
#define VX_IS_WORD(Class, Word)                                                                              \
  void Class::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)                          \
  {                                                                                                          \
    TSQLExpressionIs::BuildSQLDirect(vavezar, format);                                                       \
    SpaceKeyword(vavezar, u"" Word);                                                                         \
  }

VX_IS_WORD(TSQLExpressionIsNull, "Null")
VX_IS_WORD(TSQLExpressionIsTrue, "True")
VX_IS_WORD(TSQLExpressionIsFalse, "False")
VX_IS_WORD(TSQLExpressionIsUnknown, "Unknown")
VX_IS_WORD(TSQLExpressionIsNaN, "NaN")
VX_IS_WORD(TSQLExpressionIsEmpty, "Empty")

#undef VX_IS_WORD

TastNodeWithList& TSQLExpressionIsOfType::Types()
{
  // Callers can add types without a null check, but even a call that only reads creates the list.
  // BuildSQLDirect tests FTypes directly, so writing a node never changes it.
  if (!FTypes)
    FTypes.Reset(NewNode<TastNodeWithList>(Context()));
  return *FTypes.get();
}

void TSQLExpressionIsOfType::Assign(const TPersistent* source)
{
  TSQLExpressionIs::Assign(source);
  // FNegated is already handled by the TSQLExpressionIs call, so this adds the flag that belongs
  // to this class.
  if (auto* other = AssignSourceAs<TSQLExpressionIsOfType>(this, source))
    FTypeKeyword = other->FTypeKeyword;
}

void TSQLExpressionIsOfType::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  TSQLExpressionIs::BuildSQLDirect(vavezar, format);
  // With operand x, FNegated and FTypeKeyword set and types a and b, the pieces come out as x Is
  // Not Of Type (a, b).
  SpaceKeyword(vavezar, u"Of");
  vavezar->Space(3);
  if (FTypeKeyword) {
    WriteKw(vavezar, u"Type");
    vavezar->Space(3);
  }
  WriteSym(vavezar, u"(");
  // The brackets are written whether or not a list exists, so a node whose Types() was never
  // called ends in Of ().
  if (FTypes)
    BuildCommaList(FTypes.get(), vavezar, format);
  WriteSym(vavezar, u")");
}

void TSQLExpressionIsValue::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  TSQLExpressionIs::BuildSQLDirect(vavezar, format);
  // With no value set, the output stops after Is or Is Not.
  if (FValue) {
    vavezar->Space(3);
    FValue->BuildSQL(vavezar, format);
  }
}

void TSQLExpressionIsNullOp::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // IsNull is one keyword here, while TSQLExpressionIsNull writes Is and Null as two and can put
  // Not between them. This form has no Not flag; its opposite is the separate class
  // TSQLExpressionNotNull.
  BuildOptional(Operand(), vavezar, format);
  SpaceKeyword(vavezar, u"IsNull");
}

void TSQLExpressionNotNull::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(Operand(), vavezar, format);
  SpaceKeyword(vavezar, u"NotNull");
}

// ---- IN

void TSQLExpressionIn::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Not comes before In, the reverse of the IS classes where it follows Is: x Not In against x Is
  // Not Null. The set or sub-query is left to the derived class, which continues right after In
  // and so has to add the space.
  BuildOptional(Operand(), vavezar, format);
  if (FNegated)
    SpaceKeyword(vavezar, u"Not");
  SpaceKeyword(vavezar, u"In");
}

TSQLExpressionsList& TSQLExpressionInSet::RequireValues()
{
  // Gives callers a list to append to at once. Values() does not create one and can return null.
  if (!FValues)
    FValues.Reset(NewNode<TSQLExpressionsList>(Context()));
  return *FValues.get();
}

void TSQLExpressionInSet::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  TSQLExpressionIn::BuildSQLDirect(vavezar, format);
  vavezar->Space(3);
  WriteSym(vavezar, u"(");
  // The list is written as a single node, so this method adds no separators between the values.
  BuildOptional(FValues.get(), vavezar, format);
  WriteSym(vavezar, u")");
}

void TSQLExpressionInSubDader::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  TSQLExpressionIn::BuildSQLDirect(vavezar, format);
  vavezar->Space(3);
  // Brackets are written by hand for a value set but not here; the sub-query goes to BuildSubQuery
  // as a whole. The format stays behind, since BuildSubQuery is given only the node and the
  // writer.
  BuildSubQuery(FSubDader.get(), vavezar);
}

// ---- sub-query predicates

void TSQLExpressionSubDaderOperation::BuildKeywordAndQuery(const QString& keyword, TSQLVavezar* vavezar)
{
  // Shared by EXISTS and SINGULAR, which differ only in the keyword. There is no Space call
  // between keyword and sub-query, unlike in TSQLExpressionInSubDader.
  vavezar->WriteKeyword(keyword);
  BuildSubQuery(FSubDader.get(), vavezar);
}

void TSQLExpressionExists::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  BuildKeywordAndQuery(QStringLiteral("Exists"), vavezar);
}

void TSQLExpressionSingular::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  BuildKeywordAndQuery(QStringLiteral("Singular"), vavezar);
}

// ---- ALL / SOME / ANY

void TSQLExpressionCompWithSet::Assign(const TPersistent* source)
{
  TSQLExpressionItem::Assign(source);
  if (auto* other = AssignSourceAs<TSQLExpressionCompWithSet>(this, source))
    FQuantifier = other->FQuantifier;
}

void TSQLExpressionCompWithSet::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  // There is no default branch: a quantifier outside the three enumerators writes nothing. A new
  // enumerator needs its own case here.
  switch (FQuantifier) {
  case TSQLCompareWithSet::cwsAll:
    WriteKw(vavezar, u"All");
    break;
  case TSQLCompareWithSet::cwsSome:
    WriteKw(vavezar, u"Some");
    break;
  case TSQLCompareWithSet::cwsAny:
    WriteKw(vavezar, u"Any");
    break;
  }
}

void TSQLExpressionCompWithSubDader::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The base writes the quantifier, so for cwsAny the result is Any followed by the sub-query.
  TSQLExpressionCompWithSet::BuildSQLDirect(vavezar, format);
  BuildSubQuery(FSubDader.get(), vavezar);
}

void TSQLExpressionCompWithSetExpression::BuildSQLDirect(TSQLVavezar* vavezar,
                                                         TSQLVavezarSelectFormat* format)
{
  TSQLExpressionCompWithSet::BuildSQLDirect(vavezar, format);
  WriteSym(vavezar, u"(");
  BuildOptional(FExpression.get(), vavezar, format);
  WriteSym(vavezar, u")");
}

TastNodeWithList& TSQLExpressionCompWithSetSetOfExpressions::Expressions()
{
  if (!FExpressions)
    FExpressions.Reset(NewNode<TastNodeWithList>(Context()));
  return *FExpressions.get();
}

void TSQLExpressionCompWithSetSetOfExpressions::BuildSQLDirect(TSQLVavezar* vavezar,
                                                               TSQLVavezarSelectFormat* format)
{
  TSQLExpressionCompWithSet::BuildSQLDirect(vavezar, format);
  WriteSym(vavezar, u"(");
  // Without a list the result is still a quantifier with an empty pair of brackets, such as All
  // ().
  if (FExpressions)
    BuildCommaList(FExpressions.get(), vavezar, format);
  WriteSym(vavezar, u")");
}

// ---- BETWEEN, OVERLAPS, LIKE, IS DISTINCT FROM

void TSQLExpressionBetween::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // For x with bounds 1 and 5 and FNegated set, the pieces are x Not Between 1 And 5. And belongs
  // to the predicate here and is written between the bounds; it is not a logical operator joining
  // two conditions.
  BuildOptional(Operand(), vavezar, format);
  if (FNegated)
    SpaceKeyword(vavezar, u"Not");
  SpaceKeyword(vavezar, u"Between");
  vavezar->Space(3);
  BuildOptional(FLow.get(), vavezar, format);
  SpaceKeyword(vavezar, u"And");
  vavezar->Space(3);
  BuildOptional(FHigh.get(), vavezar, format);
}

void TSQLExpressionOverlaps::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // All four ends come from this class's own fields; the inherited operand is not written. For a,
  // b, c and d the result is (a,b) Overlaps (c,d).
  WriteSym(vavezar, u"(");
  BuildOptional(FFirstStart.get(), vavezar, format);
  WriteSym(vavezar, u",");
  BuildOptional(FFirstEnd.get(), vavezar, format);
  WriteSym(vavezar, u")");
  SpaceKeyword(vavezar, u"Overlaps");
  vavezar->Space(3);
  WriteSym(vavezar, u"(");
  BuildOptional(FSecondStart.get(), vavezar, format);
  WriteSym(vavezar, u",");
  BuildOptional(FSecondEnd.get(), vavezar, format);
  WriteSym(vavezar, u")");
}

void TSQLExpressionOverlapsSimple::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Here the inherited operand is the first period, so no brackets are added around either side.
  BuildOptional(Operand(), vavezar, format);
  SpaceKeyword(vavezar, u"Overlaps");
  vavezar->Space(3);
  BuildOptional(FSecondPeriod.get(), vavezar, format);
}

void TSQLExpressionLikeTemplate::Assign(const TPersistent* source)
{
  // The base goes first, as in the generated Assign methods; keyword and flag are then taken
  // together from the same source node.
  TSQLExpressionLogicalOperation::Assign(source);
  if (auto* other = AssignSourceAs<TSQLExpressionLikeTemplate>(this, source)) {
    FKeyword = other->FKeyword;
    FNegated = other->FNegated;
  }
}

void TSQLExpressionLikeTemplate::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(Operand(), vavezar, format);
  vavezar->Space(3);
  if (FNegated) {
    WriteKw(vavezar, u"Not");
    vavezar->Space(3);
  }
  // The keyword is data, not a fixed word, so one class covers several pattern predicates. Not is
  // written ahead of whichever keyword is stored.
  vavezar->WriteKeyword(FKeyword);
  vavezar->Space(3);
  BuildOptional(FPattern.get(), vavezar, format);
  // The test covers the keyword as well as the child, so Escape never appears without an operand
  // after it.
  if (FEscape) {
    SpaceKeyword(vavezar, u"Escape");
    vavezar->Space(3);
    FEscape->BuildSQL(vavezar, format);
  }
}

void TSQLExpressionIsDistinctFrom::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Is and the optional Not are written here because this class does not derive from
  // TSQLExpressionIs.
  BuildOptional(Operand(), vavezar, format);
  SpaceKeyword(vavezar, u"Is");
  vavezar->Space(3);
  if (FNegated) {
    WriteKw(vavezar, u"Not");
    vavezar->Space(3);
  }
  SpaceKeyword(vavezar, u"Distinct");
  SpaceKeyword(vavezar, u"From");
  vavezar->Space(3);
  BuildOptional(FOther.get(), vavezar, format);
}

void TSQLExpressionFulltextSearchItem::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(FFunctionName.get(), vavezar, format);
  WriteSym(vavezar, u"(");
  // A missing column stands for all columns: with name f and term t the output is f(*,t), and with
  // column c it is f(c,t).
  if (FColumn)
    FColumn->BuildSQL(vavezar, format);
  else
    WriteSym(vavezar, u"*");
  WriteSym(vavezar, u",");
  BuildOptional(FSearchTerm.get(), vavezar, format);
  WriteSym(vavezar, u")");
}

void TSQLExpressionIs::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  // Without this flag, x Is Null and x Is Not Null would report the same meaning, since the base
  // cannot see FNegated.
  meaning.Flag("not", FNegated);
}

void TSQLExpressionIn::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Flag("not", FNegated);
}

void TSQLExpressionBetween::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Flag("not", FNegated);
}

void TSQLExpressionIsDistinctFrom::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Flag("not", FNegated);
}

void TSQLExpressionLikeTemplate::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  // Upper-casing makes Like and LIKE report the same meaning, while BuildSQLDirect still passes on
  // the keyword as stored.
  meaning.Value("keyword", FKeyword.toUpper());
  meaning.Flag("not", FNegated);
}

void TSQLExpressionCompWithSet::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  // Reported as the enumerator's number, so cwsAll gives 0 and cwsAny gives 2.
  meaning.Value("quantifier", int(FQuantifier));
}

} // namespace vx
