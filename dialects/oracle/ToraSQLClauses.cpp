/*
 * Copies, describes and writes the Oracle clauses that extend a SELECT. Each clause with plain
 * fields follows one pattern: Assign takes them over from a source of the same class,
 * DescribeMeaning reports them under fixed names, and BuildSQLDirect spells the clause. A new
 * field therefore needs a place in all three. The clauses write no separator before their first
 * word; whoever places them, such as the extenders, does that.
 */
#include "dialects/oracle/ToraSQLClauses.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TastMeaning.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

#include <algorithm>

namespace vx {

VX_AST_CLASS_IMPL(ToraSQLForUpdateClause)
VX_AST_CLASS_IMPL(ToraSQLSubDaderRestrictionClause)
VX_AST_CLASS_IMPL(ToraSQLHierarchicalDaderClause)
VX_AST_CLASS_IMPL(ToraSQLHierarchicalDaderClause2)
VX_AST_CLASS_IMPL(ToraSQLPartitionClause)
VX_AST_CLASS_IMPL(ToraSQLSampleClause)
VX_AST_CLASS_IMPL(ToraSQLFromObjectOnly)

// ---- FOR UPDATE ----

void ToraSQLForUpdateClause::Assign(const TPersistent* source)
{
  Inherited::Assign(source);
  // A source of another class passes through the base only and leaves the wait mode and value as
  // they were.
  if (const auto* other = dynamic_cast<const ToraSQLForUpdateClause*>(source)) {
    FWaitMode = other->FWaitMode;
    FWaitValue = other->FWaitValue;
  }
}

void ToraSQLForUpdateClause::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  // The enum is reported as its number, so reordering its values changes what is described.
  meaning.Value("waitMode", int(FWaitMode));
  meaning.Value("waitValue", FWaitValue);
}

void ToraSQLForUpdateClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"For");
  vavezar->Space(3);
  vavezar->WriteKeyword(u"Update");
  if (GetCount() > 0) {
    vavezar->Space(3);
    vavezar->WriteKeyword(u"Of");
    for (int i = 0; i < GetCount(); ++i) {
      // The space comes before each column, so it parts the first one from OF and the others from
      // the comma: For Update Of a, b.
      vavezar->Space(3);
      GetItems(i)->BuildSQL(vavezar, format);
      if (i + 1 < GetCount())
        vavezar->WriteSymbol(u",");
    }
  }
  // owmDefault writes nothing here. The wait value counts only with owmWait: mode owmWait with 5
  // gives Wait 5, and with the other modes the number stays unwritten.
  if (FWaitMode == ToraSQLForUpdateWaitMode::owmNoWait) {
    vavezar->Space(3);
    vavezar->WriteKeyword(u"NoWait");
  } else if (FWaitMode == ToraSQLForUpdateWaitMode::owmWait) {
    vavezar->Space(3);
    vavezar->WriteKeyword(u"Wait");
    vavezar->Space(3);
    vavezar->WriteNumber(QString::number(FWaitValue));
  }
}

// ---- WITH READ ONLY / CHECK OPTION ----

void ToraSQLSubDaderRestrictionClause::Assign(const TPersistent* source)
{
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const ToraSQLSubDaderRestrictionClause*>(source))
    FRestrictionType = other->FRestrictionType;
}

void ToraSQLSubDaderRestrictionClause::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Value("restriction", int(FRestrictionType));
}

void ToraSQLSubDaderRestrictionClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"With");
  vavezar->Space(3);
  // READ ONLY ends the clause here, so a constraint is written only after CHECK OPTION.
  if (FRestrictionType == ToraSQLSubDaderRestrictionType::osrWithReadOnly) {
    vavezar->WriteKeyword(u"Read");
    vavezar->Space(3);
    vavezar->WriteKeyword(u"Only");
    return;
  }
  vavezar->WriteKeyword(u"Check");
  vavezar->Space(3);
  vavezar->WriteKeyword(u"Option");
  if (FConstraint) {
    vavezar->Space(3);
    vavezar->WriteKeyword(u"Constraint");
    vavezar->Space(3);
    FConstraint->BuildSQL(vavezar, format);
  }
}

// ---- START WITH / CONNECT BY ----

namespace {

// The condition of a hierarchical part, laid out as WHERE lays out its own.
void BuildPartCondition(TSQLExpressionItem* condition, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The indent is raised before the line break, so that a condition put on a new line starts
  // inside its part; it is lowered again even when the condition's builder throws.
  vavezar->AddIndent(format->IndentInPart());
  TryFinally(
      [&] {
        vavezar->NewLineOrSpace(format->NewLineAfterPartKeywords(), 1);
        condition->BuildSQLCosmetic(vavezar, format, format->WhereFormat(), 0, false);
      },
      [&] { vavezar->EndIndent(); });
}

} // namespace

void ToraSQLHierarchicalDaderClause::Assign(const TPersistent* source)
{
  Inherited::Assign(source);
  // The cast also accepts the derived class with the other written order, so NOCYCLE carries over
  // between the two forms.
  if (const auto* other = dynamic_cast<const ToraSQLHierarchicalDaderClause*>(source))
    FNoCycle = other->FNoCycle;
}

void ToraSQLHierarchicalDaderClause::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Flag("noCycle", FNoCycle);
}

void ToraSQLHierarchicalDaderClause::RemoveReferencesToDatasourceInternal(TastNodeBase* source)
{
  // Gathers the nodes at all depths under the clause first, then asks each for the datasources it
  // refers to. Only nodes that list this very source, compared by pointer, have their column
  // prefix restored; names of other datasources stay bound.
  TastNodeList nodes;
  GetMyChildrenRecursive(nodes);
  for (TastNodeBase* node : nodes) {
    TastNodeList referenced;
    node->GetReferencedDatasources(referenced);
    if (std::find(referenced.begin(), referenced.end(), source) != referenced.end())
      node->RestoreColumnPrefix();
  }
}

void ToraSQLHierarchicalDaderClause::BuildStartWith(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // START WITH is optional, so a missing condition writes nothing, not even the keywords.
  // BuildConnectBy differs: its keywords are written in any case.
  if (!FStartWith)
    return;
  vavezar->WriteKeyword(u"Start");
  vavezar->Space(3);
  vavezar->WriteKeyword(u"With");
  BuildPartCondition(FStartWith.get(), vavezar, format);
}

void ToraSQLHierarchicalDaderClause::BuildConnectBy(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"Connect");
  vavezar->Space(3);
  vavezar->WriteKeyword(u"By");
  if (FNoCycle) {
    vavezar->Space(3);
    vavezar->WriteKeyword(u"NoCycle");
  }
  if (FConnectBy)
    BuildPartCondition(FConnectBy.get(), vavezar, format);
}

void ToraSQLHierarchicalDaderClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildStartWith(vavezar, format);
  // The separator stands between the two parts and so depends on the first. Without START WITH the
  // clause begins directly with CONNECT BY, after the break its caller has already written.
  if (FStartWith)
    vavezar->NewLineOrSpace(format->MainPartsFromNewLine(), 1);
  BuildConnectBy(vavezar, format);
}

void ToraSQLHierarchicalDaderClause2::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // CONNECT BY comes first in this form, so the break belongs before START WITH and is left out
  // together with it. Both parts come from the base class; only their order differs.
  BuildConnectBy(vavezar, format);
  if (StartWith()) {
    vavezar->NewLineOrSpace(format->MainPartsFromNewLine(), 1);
    BuildStartWith(vavezar, format);
  }
}

// ---- PARTITION, SAMPLE, ONLY ----

void ToraSQLPartitionClause::Assign(const TPersistent* source)
{
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const ToraSQLPartitionClause*>(source))
    FPartitionType = other->FPartitionType;
}

void ToraSQLPartitionClause::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Value("partitionType", int(FPartitionType));
}

void ToraSQLPartitionClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Every value other than opPartition is spelled as SUBPARTITION, so a further partition type
  // would need its own branch.
  vavezar->WriteKeyword(FPartitionType == ToraPartitionType::opPartition ? u"Partition" : u"SubPartition");
  vavezar->WriteSymbol(u"(");
  BuildOptional(FPartitionName.get(), vavezar, format);
  vavezar->WriteSymbol(u")");
}

void ToraSQLSampleClause::Assign(const TPersistent* source)
{
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const ToraSQLSampleClause*>(source)) {
    FBlock = other->FBlock;
    FSamplePercent = other->FSamplePercent;
    FSeed = other->FSeed;
  }
}

void ToraSQLSampleClause::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Flag("block", FBlock);
  meaning.Value("percent", FSamplePercent);
  meaning.Value("seed", FSeed);
}

void ToraSQLSampleClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->WriteKeyword(u"Sample");
  if (FBlock) {
    vavezar->Space(3);
    vavezar->WriteKeyword(u"Block");
  }
  vavezar->Space(3);
  vavezar->WriteSymbol(u"(");
  // Percent and seed are kept as text and not as numbers, so 0.50 does not turn into 0.5 on the
  // way through.
  vavezar->WriteNumber(FSamplePercent);
  vavezar->WriteSymbol(u")");
  // An empty text stands for no seed. A seed of 0 is not empty and is written: Sample Block (10)
  // Seed (0).
  if (!FSeed.isEmpty()) {
    vavezar->Space(3);
    vavezar->WriteKeyword(u"Seed");
    vavezar->Space(3);
    vavezar->WriteSymbol(u"(");
    vavezar->WriteNumber(FSeed);
    vavezar->WriteSymbol(u")");
  }
}

void ToraSQLFromObjectOnly::BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"Only");
  vavezar->WriteSymbol(u"(");
  // The qualified name calls the base version; a plain call would come back to this override
  // without end. Only the expression is bracketed, so an alias written after it stays outside:
  // Only(t) a.
  TSQLFromObject::BuildExpression(vavezar, format);
  vavezar->WriteSymbol(u")");
}

} // namespace vx
