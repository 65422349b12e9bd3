/*
 * Prints and copies the forms of row limit: LIMIT and OFFSET with plain integers, and TOP, FIRST,
 * ROWS, OFFSET ... ROWS and FETCH FIRST with child expressions. LIMIT and OFFSET start with their
 * own break or space, while the others begin at the keyword and leave the separation to whoever
 * prints them. The layout helpers accept a null format, and an indent opened for a node is closed
 * before its printing ends.
 */
#include "core/ast/TSQLLimit.h"

#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"
#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TastMeaning.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLLimit)
VX_AST_CLASS_IMPL(TSQLOffsetLimit)
VX_AST_CLASS_IMPL(TSQLLimitOffset)
VX_AST_CLASS_IMPL(TSQLOffset)
VX_AST_CLASS_IMPL(TSQLSubDaderTopWithTies)
VX_AST_CLASS_IMPL(TSQLSubDaderTopPart)
VX_AST_CLASS_IMPL(TSQLSubDaderTopRows)
VX_AST_CLASS_IMPL(TSQLSubDaderTopPercent)
VX_AST_CLASS_IMPL(TSQLSubDaderTopStartingAt)
VX_AST_CLASS_IMPL(TSQLSubDaderFirstSkipClause)
VX_AST_CLASS_IMPL(TSQLSubDaderRowsClause)
VX_AST_CLASS_IMPL(TSQLResultOffsetClause)
VX_AST_CLASS_IMPL(TSQLFetchFirstClause)

namespace {

void EmitKeyword(TSQLVavezar* v, QStringView text)
{
  v->WriteKeyword(text);
}

// Space(3), keyword
void SpKw(TSQLVavezar* v, QStringView text)
{
  v->Space(3);
  EmitKeyword(v, text);
}

void Number(TSQLVavezar* v, std::int32_t value)
{
  v->WriteNumber(QString::number(value));
}

bool MainPartsFromNewLine(const TSQLVavezarSelectFormat* format)
{
  return format && format->MainPartsFromNewLine();
}

bool NewLineAfterPartKeywords(const TSQLVavezarSelectFormat* format)
{
  return format && format->NewLineAfterPartKeywords();
}

int PartIndentOf(const TSQLVavezarSelectFormat* format)
{
  // Zero still goes to AddIndent, so the EndIndent that follows has a partner with or without a
  // format.
  return format ? format->IndentInPart() : 0;
}

// A call written bare after TOP or START AT reads back as a shorter number
// followed by a bracketed first select item (TOP f(b) a as TOP f, (b) a), so
// it is written in brackets.
void BuildTopNumber(TastNode* number, TSQLVavezar* v, TSQLVavezarSelectFormat* format)
{
  // dynamic_cast of a null number gives null, so a missing number gets no brackets. A call f(b)
  // comes out as (f(b)), while other expressions are written as they are.
  const bool call =
      dynamic_cast<TSQLExpressionFunction*>(number) || dynamic_cast<TSQLExpressionAggregate*>(number);
  if (call)
    v->WriteSymbol(u"(");
  BuildOptional(number, v, format);
  if (call)
    v->WriteSymbol(u")");
}

} // namespace

// ---- LIMIT / OFFSET

void TSQLLimit::Assign(const TPersistent* source)
{
  TastNode::Assign(source);
  if (auto* other = AssignSourceAs<TSQLLimit>(this, source))
    FLimitCount = other->FLimitCount;
}

void TSQLLimit::BuildLimitKeyword(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The break comes before the keyword and the indent after it, so the indent covers the values
  // and not Limit itself. The indent stays open on return: each caller must write its values and
  // then call EndIndent.
  vavezar->NewLineOrSpace(MainPartsFromNewLine(format), 1);
  EmitKeyword(vavezar, u"Limit");
  vavezar->Space(3);
  vavezar->AddIndent(PartIndentOf(format));
}

void TSQLLimit::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildLimitKeyword(vavezar, format);
  Number(vavezar, FLimitCount);
  vavezar->EndIndent();
}

void TSQLOffsetLimit::Assign(const TPersistent* source)
{
  TSQLLimit::Assign(source);
  if (auto* other = AssignSourceAs<TSQLOffsetLimit>(this, source))
    FLimitOffset = other->FLimitOffset;
}

void TSQLOffsetLimit::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The offset goes first in this form: count 10 and offset 5 print as Limit 5, 10.
  BuildLimitKeyword(vavezar, format);
  Number(vavezar, LimitOffset());
  vavezar->WriteSymbol(u",");
  vavezar->Space(3);
  Number(vavezar, LimitCount());
  vavezar->EndIndent();
}

void TSQLLimitOffset::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The same fields in the other order: count 10 and offset 5 print as Limit 10 Offset 5.
  BuildLimitKeyword(vavezar, format);
  Number(vavezar, LimitCount());
  SpKw(vavezar, u"Offset");
  vavezar->Space(3);
  Number(vavezar, LimitOffset());
  vavezar->EndIndent();
}

void TSQLOffset::Assign(const TPersistent* source)
{
  TastNode::Assign(source);
  if (auto* other = AssignSourceAs<TSQLOffset>(this, source))
    FLimitOffset = other->FLimitOffset;
}

void TSQLOffset::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Repeats the layout of BuildLimitKeyword, which is out of reach here because this class does
  // not derive from TSQLLimit.
  vavezar->NewLineOrSpace(MainPartsFromNewLine(format), 1);
  EmitKeyword(vavezar, u"Offset");
  vavezar->Space(3);
  vavezar->AddIndent(PartIndentOf(format));
  Number(vavezar, FLimitOffset);
  vavezar->EndIndent();
}

// ---- TOP, FIRST, ROWS

void TSQLSubDaderTopWithTies::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  EmitKeyword(vavezar, u"With");
  SpKw(vavezar, u"Ties");
}

void TSQLSubDaderTopPart::BuildWithTies(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The check comes before the space, so no blank is left behind when there is no marker.
  if (!FWithTies)
    return;
  vavezar->Space(3);
  FWithTies->BuildSQL(vavezar, format);
}

void TSQLSubDaderTopRows::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  EmitKeyword(vavezar, u"Top");
  vavezar->Space(3);
  BuildTopNumber(FRowCount.get(), vavezar, format);
  // Row count 10 with start 21 prints as Top 10 Start At 21; both numbers get the bracket
  // treatment of BuildTopNumber when they are calls.
  if (FStartAt) {
    SpKw(vavezar, u"Start");
    SpKw(vavezar, u"At");
    vavezar->Space(3);
    BuildTopNumber(FStartAt.get(), vavezar, format);
  }
  BuildWithTies(vavezar, format);
}

void TSQLSubDaderTopPercent::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  EmitKeyword(vavezar, u"Top");
  vavezar->Space(3);
  BuildOptional(RowCount(), vavezar, format);
  SpKw(vavezar, u"Percent");
  BuildWithTies(vavezar, format);
}

void TSQLSubDaderTopStartingAt::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  EmitKeyword(vavezar, u"Starting");
  SpKw(vavezar, u"At");
  vavezar->Space(3);
  BuildOptional(FStart.get(), vavezar, format);
}

void TSQLSubDaderFirstSkipClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  EmitKeyword(vavezar, u"First");
  // Without a count only First is written, and a skip value is left out too.
  if (!FFirstCount)
    return;
  vavezar->Space(3);
  FFirstCount->BuildSQL(vavezar, format);
  if (FSkip) {
    SpKw(vavezar, u"Skip");
    vavezar->Space(3);
    FSkip->BuildSQL(vavezar, format);
  }
}

void TSQLSubDaderRowsClause::Assign(const TPersistent* source)
{
  TSQLSubDaderTopPart::Assign(source);
  if (auto* other = AssignSourceAs<TSQLSubDaderRowsClause>(this, source)) {
    FPercent = other->FPercent;
    FWithTiesFlag = other->FWithTiesFlag;
  }
}

void TSQLSubDaderRowsClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  EmitKeyword(vavezar, u"Rows");
  vavezar->Space(3);
  BuildOptional(FFirst.get(), vavezar, format);
  // FPercent picks the joining word and adds Percent at the end: 10 and 20 print as Rows 10 To 20,
  // or as Rows 10 By 20 Percent. With no second value the flag still gives Rows 10 Percent.
  if (FSecond) {
    SpKw(vavezar, FPercent ? u"By" : u"To");
    vavezar->Space(3);
    // Written directly: no extender and no node events for the second value.
    FSecond->BuildSQLDirect(vavezar, format);
  }
  if (FPercent)
    SpKw(vavezar, u"Percent");
  // This class goes by its own flag; the marker node inherited from TSQLSubDaderTopPart is not
  // printed.
  if (FWithTiesFlag) {
    SpKw(vavezar, u"With");
    SpKw(vavezar, u"Ties");
  }
}

// ---- OFFSET ... ROWS, FETCH FIRST

void TSQLResultOffsetClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  EmitKeyword(vavezar, u"Offset");
  // The indent is opened before the break so that it is already in force if the value moves to a
  // new line.
  vavezar->AddIndent(PartIndentOf(format));
  vavezar->NewLineOrSpace(NewLineAfterPartKeywords(format), 1);
  BuildOptional(FOffset.get(), vavezar, format);
  SpKw(vavezar, u"Rows");
  vavezar->EndIndent();
}

void TSQLFetchFirstClause::Assign(const TPersistent* source)
{
  TastNode::Assign(source);
  if (auto* other = AssignSourceAs<TSQLFetchFirstClause>(this, source)) {
    FPercent = other->FPercent;
    FWithTies = other->FWithTies;
  }
}

void TSQLFetchFirstClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  EmitKeyword(vavezar, u"Fetch");
  SpKw(vavezar, u"First");
  vavezar->AddIndent(PartIndentOf(format));
  vavezar->NewLineOrSpace(NewLineAfterPartKeywords(format), 1);
  // With no count the percent and ties flags are ignored and the result is Fetch First Row Only.
  // With count 10 and both flags set it is Fetch First 10 Percent Rows With Ties.
  if (!FRowCount) {
    EmitKeyword(vavezar, u"Row");
    SpKw(vavezar, u"Only");
  } else {
    FRowCount->BuildSQL(vavezar, format);
    vavezar->Space(3);
    if (FPercent) {
      EmitKeyword(vavezar, u"Percent");
      vavezar->Space(3);
    }
    EmitKeyword(vavezar, u"Rows");
    vavezar->Space(3);
    if (FWithTies) {
      EmitKeyword(vavezar, u"With");
      SpKw(vavezar, u"Ties");
    } else {
      EmitKeyword(vavezar, u"Only");
    }
  }
  vavezar->EndIndent();
}

void TSQLLimit::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Value("count", FLimitCount);
}

void TSQLOffsetLimit::DescribeMeaning(TastMeaning& meaning) const
{
  // The base adds the count first. TSQLLimitOffset inherits this method, so Limit 5, 10 and Limit
  // 10 Offset 5 add the same count and offset.
  Inherited::DescribeMeaning(meaning);
  meaning.Value("offset", FLimitOffset);
}

void TSQLOffset::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Value("offset", FLimitOffset);
}

void TSQLSubDaderRowsClause::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Flag("percent", FPercent);
  meaning.Flag("ties", FWithTiesFlag);
}

void TSQLFetchFirstClause::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Flag("percent", FPercent);
  meaning.Flag("ties", FWithTies);
}

} // namespace vx
