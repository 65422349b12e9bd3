// Every field of a node class besides its child slots is accounted for: either
// the class writes it in DescribeMeaning, or the account below says why it does
// not change what the query means. A field added later changes the class's size
// and fails here until its meaning is stated (a field small enough to fit the
// parent's tail padding does not; see the end of the table).

#include "VxTestSupport.h"

#include "core/ast/TastMeaning.h"
#include "core/ast/TastNode.h"
#include "core/context/TvxBaseSQLContext.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using namespace vx;

namespace {

// Bytes of fields (and extra bases) each class adds besides its child slots.
const std::map<std::string, std::size_t>& FieldBytes()
{
  static const std::map<std::string, std::size_t> bytes = {
      // The items are children (GetMyChildren); the item class only types them.
      {"TastNodeWithList", 16},
      {"TastNodeWithCollection", 24},
      // FToken: DescribeMeaning writes it (upper-cased by keywords, folded by names).
      {"TastToken", 24},
      // Flags in the byte the base leaves free (no bytes of their own): case
      // sensitivity is part of the folding; whether the name is valid unquoted is a cache.
      {"TastTokenIdentifier", 0},
      // FText: written upper-cased.
      {"TSQLOperator", 24},
      // FFieldType, FFieldTypeName: the type the model derives, not the text's.
      {"TSQLExpressionItem", 8},
      {"TSQLExpressionItemWithList", 16},
      // Bindings the query model sets (compare operator, column, metadata, owner
      // tag); the parameter's text is a child.
      {"TSQLExpressionParameter", 112},
      // FParamPrefix: written.
      {"TSQLExpressionAggregate", 8},
      // FNegated: written.
      {"TSQLExpressionIs", 8},
      {"TSQLExpressionIn", 8},
      {"TSQLExpressionBetween", 8},
      {"TSQLExpressionIsDistinctFrom", 8},
      // FTypeKeyword records whether TYPE was written in IS OF TYPE: no meaning.
      {"TSQLExpressionIsOfType", 8},
      // FKeyword, FNegated: written.
      {"TSQLExpressionLikeTemplate", 32},
      // FQuantifier: written.
      {"TSQLExpressionCompWithSet", 8},
      // FUnionOperator, FUnionAll: written.
      {"TSQLSubDaderExpression", 32},
      // Caches of the result columns.
      {"TSQLSubDaderSelectExpression", 8},
      {"TSQLSubDaderExpressions", 16},
      // The reference-target base and the result-column cache.
      {"TSQLWithClauseItem", 16},
      // Metadata binding, fields cache, reference-target base: looked up, not written.
      {"TSQLFromSource", 32},
      {"TSQLFromObject", 24},
      {"TSQLFromGroup", 16},
      // The source binding: looked up, not written.
      {"TSQLDatabaseObject", 24},
      // The binding and the shared metadata field (looked up); the outer-join mark
      // (written) is a flag in the byte the base leaves free.
      {"TSQLObjectColumn", 32},
      // FSortOrder, FNullOrdering: written.
      {"TSQLOrderByItem", 8},
      // FSiblings: written.
      {"TSQLOrderByClause", 8},
      // FStar, FGroupByType: written.
      {"TSQLGroupByList", 8},
      // FAsKeyword records how the text was written: no meaning.
      {"TSQLAliasExpressionAlias", 8},
      {"TSQLAliasObjectAlias", 8},
      // FLimitCount of TSQLLimit and FLimitOffset of TSQLOffset: written.
      {"TSQLLimit", 8},
      {"TSQLOffset", 8},
      // FLevel: written.
      {"TastNodeSpace", 8},
      // FWithKeyword records how the text was written: no meaning.
      {"TSQLJoinKindInner", 8},
      {"TSQLJoinKindOuter", 8},
      // FPercent, FWithTies: written.
      {"TSQLSubDaderRowsClause", 8},
      {"TSQLFetchFirstClause", 8},
      // FTemporary of SELECT ... INTO and the number of $n: written.
      {"TPgSQLSelectIntoClause", 8},
      {"TPGSQLPositionalParam", 8},
      // FOptionally of INTO OUTFILE: written.
      {"TMYSQLSelectIntoOutfile", 8},
      // The plan's and the plan item's kind, NOT and WITH of CONTAINING and STARTING:
      // written.
      {"TIBSQLPlanExpression", 8},
      {"TIBSQLPlanItem", 8},
      {"TSQLExpressionContaining", 8},
      {"TSQLExpressionStarting", 8},
      // The wait mode and time, the restriction, NOCYCLE, the partition kind, BLOCK, the
      // percentage and the seed: written.
      {"ToraSQLForUpdateClause", 8},
      {"ToraSQLSubDaderRestrictionClause", 8},
      {"ToraSQLHierarchicalDaderClause", 8},
      {"ToraSQLPartitionClause", 8},
      {"ToraSQLSampleClause", 56},
      // The MODEL clause's NAV and UNIQUE options, RETURN ROWS, and the update and
      // order words of its rules: written.
      {"ToraSQLModelCellReferenceOptions", 8},
      {"ToraSQLModelReturnRowsClause", 8},
      {"ToraSQLModelRulesClause", 8},
      {"ToraSQLModelRuleItem", 8},
      // The substring positions and the constructor's and collection's keywords: written.
      {"TinfSQLSubstringOperator", 48},
      {"TinfSQLConctructorExpression", 24},
      {"TinfSQLCollectionSubquery", 24},
      // The query model's sub-query, its owner object and root node: links into the
      // model; the proxy means the tree it generates, which clones and renders take.
      {"TvxSubSelectStatementProxy", 24},
      // The sub-query a cached result tree refers to: a link into the model; the node
      // means the sub-query's tree, which copies out of the model and renderings take.
      {"TvxSubDaderReference", 16},
      // Fields that fit in their parent's tail padding add no bytes, so they are not
      // seen here: FLimitOffset of TSQLOffsetLimit (written).
  };
  return bytes;
}

// Child slots each class registers, counted on an instance of it or of a
// concrete descendant.
std::map<const TastNodeClass*, int> OwnSlots(TvxBaseSQLContext* context)
{
  std::map<const TastNodeClass*, int> slotCounts;
  std::map<const TastNodeClass*, bool> counted;
  for (const TastNodeClass* cls : TastNodeClass::AllClasses()) {
    if (cls->IsAbstract())
      continue;
    std::unique_ptr<TastNodeBase> node(cls->CreateInstance(context));
    std::map<const TastNodeClass*, int> here;
    const TastFieldsList& fields = node->ASTFieldsList();
    for (int i = 0; i < fields.Count(); ++i)
      ++here[fields.GetASTTypes(i)];
    for (const TastNodeClass* c = cls; c; c = c->Parent)
      if (!counted[c]) {
        counted[c] = true;
        slotCounts[c] = here[c];
      }
  }
  return slotCounts;
}

TEST(NodeMeaning, EveryFieldBesidesChildrenIsAccountedFor)
{
  TvxBaseSQLContext context;
  const std::map<const TastNodeClass*, int> slotCounts = OwnSlots(&context);
  for (const TastNodeClass* cls : TastNodeClass::AllClasses()) {
    // The tests' own node classes (TTest..., TFixture...) are no part of the library.
    const QString name = cls->ClassName();
    if (!cls->InheritsFrom(&TastNode::StaticClass()) || cls == &TastNode::StaticClass() ||
        name.startsWith(u"TTest") || name.startsWith(u"TFixture"))
      continue;
    const auto found = slotCounts.find(cls);
    const std::size_t slotBytes =
        (found == slotCounts.end() ? 0 : std::size_t(found->second)) * sizeof(TastChildSlot);
    ASSERT_GE(cls->Size, cls->ParentSize + slotBytes) << cls->Name;
    const std::size_t fieldBytes = cls->Size - cls->ParentSize - slotBytes;
    const auto account = FieldBytes().find(cls->Name);
    const std::size_t accounted = account == FieldBytes().end() ? 0 : account->second;
    EXPECT_EQ(fieldBytes, accounted)
        << cls->Name << " has fields besides its child slots that no account covers: state in its "
        << "DescribeMeaning what they mean (or why they mean nothing), then their size in this test";
  }
}

TEST(NodeMeaning, ClassesAreRegisteredWithTheirSizes)
{
  const auto& all = TastNodeClass::AllClasses();
  EXPECT_NE(std::find(all.begin(), all.end(), &TastNode::StaticClass()), all.end());
  EXPECT_EQ(TastNode::StaticClass().Size, sizeof(TastNode));
  EXPECT_EQ(TastNode::StaticClass().ParentSize, sizeof(TastExtender));
}

} // namespace
