/*
 * Turns SELECT statements, UNION chains and WITH clauses into SQL text and gathers usage
 * statistics for their result fields. Writing runs from the statement to its WITH clause, then to
 * the chain of terms, then to the ORDER BY, offset and fetch parts that follow the whole chain; a
 * single SELECT writes its clauses through overridable-looking steps that skip absent parts. Small
 * helpers hold the shared layout rules for line breaks and indents. Statistics instead pair select
 * items with result fields by position, through a cursor that moves forward only. Proxies own no
 * terms and produce a tree when they are written or cloned.
 */
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TvxStats.h"
#include "core/base/VxException.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/ast/TastMeaning.h"
#include "metadata/TvxMetadataField.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLSubDaderExpression)
VX_AST_CLASS_IMPL(TSQLSubDaderSelectMode)
VX_AST_CLASS_IMPL(TSQLSubDaderSelectModeAll)
VX_AST_CLASS_IMPL(TSQLSubDaderSelectModeDistinct)
VX_AST_CLASS_IMPL(TSQLSubDaderSelectModeDistinctRow)
VX_AST_CLASS_IMPL(TSQLSubDaderSelectModeUnique)
VX_AST_CLASS_IMPL(TSQLSubDaderSelectExpression)
VX_AST_CLASS_IMPL(TSQLSubDaderExpressions)
VX_AST_CLASS_IMPL(TSQLWithClauseItem)
VX_AST_CLASS_IMPL(TSQLWithClause)
VX_AST_CLASS_IMPL(TSQLSubSelectStatement)
VX_AST_CLASS_IMPL(TSQLSelectStatement)
VX_AST_CLASS_IMPL(TSQLSubSelectStatementProxy)

namespace {

// Indents by the format's IndentInPart around body.
template <class Body> void InPart(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format, Body&& body)
{
  vavezar->AddIndent(format->IndentInPart());
  body();
  vavezar->EndIndent();
}

void BuildModeKeyword(TSQLVavezar* vavezar, QStringView keyword)
{
  vavezar->Space(3);
  vavezar->WriteKeyword(keyword);
}

// A single SELECT is never bracketed by its chain; nested chains always are.
void BuildTerm(TSQLSubDaderExpression* term, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // In A UNION (B UNION C) the second term is itself a chain and gets the brackets, while A is
  // written bare. Without them the grouping of the terms would be lost.
  if (NodeAs<TSQLSubDaderExpressions>(term)) {
    vavezar->WriteSymbol(u"(");
    term->BuildSQL(vavezar, format);
    vavezar->WriteSymbol(u")");
  } else {
    term->BuildSQL(vavezar, format);
  }
}

// A clause: a line break (or a space of level) before its keywords, then its
// content indented, on a new line when the format asks for one.
template <class Keywords, class Content>
void BuildClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format, int level, Keywords&& keywords,
                 Content&& content)
{
  vavezar->NewLineOrSpace(format->MainPartsFromNewLine(), level);
  // The keywords are written before InPart opens the indent, so they stay at the outer level and
  // the content alone moves in.
  keywords();
  InPart(vavezar, format, [&] {
    vavezar->NewLineOrSpace(format->NewLineAfterPartKeywords(), 1);
    content();
  });
}

void BuildOrderBy(TSQLOrderByClause* orderBy, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Shared by a single SELECT and by a whole statement; a missing clause writes nothing, not even
  // the line break.
  if (!orderBy)
    return;
  BuildClause(
      vavezar, format, 1, [&] { orderBy->BuildOrderByKeywords(vavezar, format); },
      [&] { orderBy->BuildOrderByList(vavezar, format, format->OrderByFormat()); });
}

void BuildClauseNode(TastNode* clause, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!clause)
    return;
  // For clauses that write their own keywords: a separator goes before them, and unlike
  // BuildClause no indent is added.
  vavezar->NewLineOrSpace(format->MainPartsFromNewLine(), 1);
  clause->BuildSQL(vavezar, format);
}

} // namespace

// ---- TSQLSubDaderExpression ----

void TSQLSubDaderExpression::Assign(const TPersistent* source)
{
  TastNode::Assign(source);
  if (auto* other = AssignSourceAs<TSQLSubDaderExpression>(this, source)) {
    // The operator belongs to the term and not to the chain, so copying a term also copies the way
    // it is joined to the one before it.
    FUnionOperator = other->FUnionOperator;
    FUnionAll = other->FUnionAll;
  }
}

void TSQLSubDaderExpression::BuildUnionOperator(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  // Writes the operator that stands before this term. BuildSelects does not call it for the first
  // term written, so an operator stored there has no effect on the text.
  vavezar->WriteKeyword(FUnionOperator);
  if (FUnionAll) {
    vavezar->Space(3);
    vavezar->WriteKeyword(u"All");
  }
}

QString TSQLSubDaderExpression::GetSimpleUnionOperator(TSQLVavezar* vavezar)
{
  vavezar->BeginBuild();
  // BeginBuild and EndBuild must stay paired on the shared builder, so EndBuild sits in the
  // finally part. The result is read once the build is closed.
  TryFinally([&] { BuildUnionOperator(vavezar, vavezar->MainDaderFormat()); }, [&] { vavezar->EndBuild(); });
  return vavezar->GetResult();
}

// ---- select modes ----

void TSQLSubDaderSelectModeAll::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  BuildModeKeyword(vavezar, u"All");
}

void TSQLSubDaderSelectModeDistinct::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  BuildModeKeyword(vavezar, u"Distinct");
}

void TSQLSubDaderSelectModeDistinctRow::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  BuildModeKeyword(vavezar, u"DistinctRow");
}

void TSQLSubDaderSelectModeUnique::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  BuildModeKeyword(vavezar, u"Unique");
}

// ---- TSQLSubDaderSelectExpression ----

TSQLSubDaderSelectExpression::TSQLSubDaderSelectExpression(TvxBaseSQLContext* context)
    : TSQLSubDaderExpression(context)
{
}

// A unique_ptr member needs its pointee type to be complete where the destructor is compiled,
// which is why it is defined out of line.
TSQLSubDaderSelectExpression::~TSQLSubDaderSelectExpression() = default;

TvxMetadataFieldsList* TSQLSubDaderSelectExpression::ResultFields() const
{
  // The list is made on first use, even from a const call, and later calls return the same one.
  // The SELECT keeps ownership.
  if (!FResultFields)
    FResultFields = std::make_unique<TvxMetadataFieldsList>(nullptr, Context());
  return FResultFields.get();
}

namespace {

// Walks the result fields of one SELECT in order while its items are visited.
class ResultFieldCursor {
public:
  explicit ResultFieldCursor(TvxMetadataFieldsList* fields) : FFields(fields) {}
  TvxMetadataField* Next()
  {
    // Past the last field the cursor keeps returning null, which MergeStats accepts, so a SELECT
    // with more columns than result fields does no harm to the walk.
    if (FNext >= FFields->Count())
      return nullptr;
    TvxMetadataField* field = FFields->Items(FNext++);
    // The collections are prepared before the field is handed out because MergeStats uses them
    // without a check.
    field->PrepareStatsCollections();
    return field;
  }

private:
  // Borrowed from the SELECT, which must outlive the cursor.
  TvxMetadataFieldsList* FFields;
  int FNext = 0;
};

int MergeStats(TvxMetadataField* field, const TvxStatsObjects* objects, const TvxStatsColumns* columns)
{
  // A null field means the result list ran out; it counts as nothing added. Otherwise the result
  // is the sum of what the two collections report as added.
  if (!field)
    return 0;
  return field->UsedDatabaseObjects()->AddObjects(objects) +
         field->UsedDatabaseObjectColumns()->AddColumns(columns);
}

// Every non-virtual field of source takes the next result field; both the result
// field and item receive the source field's statistics.
int TakeSourceFields(TSQLFromSource* source, TastNode* item, ResultFieldCursor& cursor)
{
  int added = 0;
  TvxMetadataFieldsList* fields = source->FieldsList();
  for (int i = 0; i < fields->Count(); ++i) {
    TvxMetadataField* field = fields->Items(i);
    // Virtual fields must not move the cursor, or the later fields would be paired wrongly. With
    // source fields a, v (virtual) and b, a takes the next result field and b the one right after
    // it.
    if (field->IsVirtualCalculatedField())
      continue;
    added += MergeStats(cursor.Next(), field->UsedDatabaseObjects(), field->UsedDatabaseObjectColumns());
    // The item's own collections may be missing, so both are tested. This merge does not depend on
    // the cursor, so the item gets the statistics even when no result field is left.
    if (item->UsedDatabaseObjects() && item->UsedDatabaseObjectColumns()) {
      added += item->UsedDatabaseObjects()->AddObjects(field->UsedDatabaseObjects());
      added += item->UsedDatabaseObjectColumns()->AddColumns(field->UsedDatabaseObjectColumns());
    }
  }
  return added;
}

int TakeGroupFields(TSQLFromGroup* group, TastNode* item, ResultFieldCursor& cursor)
{
  int added = 0;
  for (int i = 0; i < group->GetCount(); ++i) {
    TSQLFromSource* source = group->GetItems(i);
    // Nested groups are walked in place with the same cursor, which keeps FROM order. For sources
    // t1 (a, b) and t2 (c) the star takes three result fields: a, b, c.
    if (auto* nested = NodeAs<TSQLFromGroup>(source))
      added += TakeGroupFields(nested, item, cursor);
    else if (source)
      added += TakeSourceFields(source, item, cursor);
  }
  return added;
}

bool IsColumnReference(TSQLExpressionItem* expression)
{
  // Brackets do not change what is referred to, so ((c)) counts as a column while c + 1 does not.
  while (auto* brackets = NodeAs<TSQLExpressionBrackets>(expression))
    expression = brackets->Operand();
  return NodeAs<TSQLExpressionColumn>(expression) != nullptr;
}

} // namespace

int TSQLSubDaderSelectExpression::CalcStatistics()
{
  int added = 0;
  // ResultFields() creates an empty list if there is none yet; the cursor then yields null at once
  // and merges into result fields add nothing.
  ResultFieldCursor cursor(ResultFields());
  for (int i = 0; SelectItems() && i < SelectItems()->GetCount(); ++i) {
    TSQLSelectItem* item = SelectItems()->GetItems(i);
    if (auto* expression = NodeAs<TSQLSelectItemExpression>(item)) {
      // An expression with neither an alias nor a plain column takes no result field and leaves
      // the cursor where it is. For a, b + 1, c + 1 AS d, the first result field goes to a and the
      // second to d.
      if (expression->Alias() || IsColumnReference(expression->Expression()))
        added += MergeStats(cursor.Next(), item->UsedDatabaseObjects(), item->UsedDatabaseObjectColumns());
    } else if (auto* tableColumns = NodeAs<TSQLSelectItemAllTableColumns>(item)) {
      TSQLDatabaseObject* object = tableColumns->Object();
      // A table star that is not bound to a datasource has no field list to expand, so it is
      // passed over and the cursor does not move.
      if (FromClause() && object && object->Datasource())
        added += TakeSourceFields(object->Datasource(), item, cursor);
    } else if (NodeAs<TSQLSelectItemAllColumns>(item) && FromClause()) {
      // An unqualified star expands the whole FROM group, nested groups included.
      added += TakeGroupFields(FromClause(), item, cursor);
    }
  }
  return added + TSQLSubDaderExpression::CalcStatistics();
}

void TSQLSubDaderSelectExpression::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The calls follow the clause order of SQL, so they must not be rearranged. After the select
  // list, each step returns without output when its clause is absent.
  BuildSelectList(vavezar, format);
  BuildFromClause(vavezar, format);
  BuildWhereClause(vavezar, format);
  BuildGroupByClause(vavezar, format);
  BuildHavingClause(vavezar, format);
  BuildWindowClause(vavezar, format);
  BuildOrderByClause(vavezar, format);
  BuildResultOffsetClause(vavezar, format);
  BuildFetchFirstClause(vavezar, format);
}

void TSQLSubDaderSelectExpression::BuildSelectList(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"Select");
  // The mode keyword and the items share one indent, so wrapped items line up inside the SELECT
  // part.
  InPart(vavezar, format, [&] {
    BuildSelectMode(vavezar, format);
    // This line break and the space in BuildSelectListItems exclude each other on the same format
    // setting, so the first item gets one or the other.
    if (format->NewLineAfterPartKeywords())
      vavezar->NewLine();
    BuildSelectListItems(vavezar, format);
  });
}

void TSQLSubDaderSelectExpression::BuildSelectMode(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!SelectMode())
    return;
  vavezar->Space(3);
  SelectMode()->BuildSQL(vavezar, format);
}

void TSQLSubDaderSelectExpression::BuildSelectListItems(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // An empty list returns before the space is written, which leaves nothing trailing after SELECT
  // or the mode keyword.
  if (!SelectItems() || SelectItems()->GetCount() == 0)
    return;
  if (!format->NewLineAfterPartKeywords())
    vavezar->Space(3);
  BuildFormattedList(SelectItems(), vavezar, format, format->SelectListFormat());
}

void TSQLSubDaderSelectExpression::BuildFromClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!FromClause())
    return;
  BuildClause(
      vavezar, format, 0, [&] { vavezar->WriteKeyword(u"From"); },
      [&] { FromClause()->BuildAsList(vavezar, format); });
}

namespace {

void BuildCondition(TSQLExpressionItem* condition, QStringView keyword, int level, TSQLVavezar* vavezar,
                    TSQLVavezarSelectFormat* format, const TSQLVavezarConditionFormat* conditionFormat)
{
  // The condition is dereferenced without a test, so callers must check it first, as the WHERE and
  // HAVING steps do.
  BuildClause(
      vavezar, format, level, [&] { vavezar->WriteKeyword(keyword); },
      [&] { condition->BuildSQLCosmetic(vavezar, format, conditionFormat, 0, false); });
}

} // namespace

void TSQLSubDaderSelectExpression::BuildWhereClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (WhereClause())
    BuildCondition(WhereClause(), u"Where", 0, vavezar, format, format->WhereFormat());
}

void TSQLSubDaderSelectExpression::BuildGroupByClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!GroupBy())
    return;
  // The keywords and the list come from two calls on the same node because the line break and
  // indent have to fall between them.
  BuildClause(
      vavezar, format, 1, [&] { GroupBy()->BuildGroupByKeywords(vavezar, format); },
      [&] { GroupBy()->BuildSQL(vavezar, format); });
}

void TSQLSubDaderSelectExpression::BuildHavingClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (HavingClause())
    BuildCondition(HavingClause(), u"Having", 1, vavezar, format, format->HavingFormat());
}

void TSQLSubDaderSelectExpression::BuildWindowClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!WindowClause())
    return;
  BuildClause(
      vavezar, format, 1, [&] { WindowClause()->BuildWindowKeyword(vavezar, format); },
      [&] { WindowClause()->BuildWindowList(vavezar, format, format->WindowFormat()); });
}

void TSQLSubDaderSelectExpression::BuildOrderByClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOrderBy(OrderBy(), vavezar, format);
}

void TSQLSubDaderSelectExpression::BuildResultOffsetClause(TSQLVavezar* vavezar,
                                                           TSQLVavezarSelectFormat* format)
{
  BuildClauseNode(ResultOffset(), vavezar, format);
}

void TSQLSubDaderSelectExpression::BuildFetchFirstClause(TSQLVavezar* vavezar,
                                                         TSQLVavezarSelectFormat* format)
{
  BuildClauseNode(FetchFirst(), vavezar, format);
}

// ---- TSQLSubDaderExpressions ----

TSQLSubDaderExpressions::~TSQLSubDaderExpressions() = default;

TSQLSubDaderExpression* TSQLSubDaderExpressions::GetItems(int index) const
{
  // The cast is unchecked and relies on Add accepting just TSQLSubDaderExpression terms. The
  // callers here also allow for a null entry.
  return static_cast<TSQLSubDaderExpression*>(FItems.At(index));
}

int TSQLSubDaderExpressions::Add(std::unique_ptr<TSQLSubDaderExpression> term)
{
  return FItems.Add(std::move(term));
}

int TSQLSubDaderExpressions::Remove(TSQLSubDaderExpression* term)
{
  // Returns the index the term had, or a negative value if it is not in the chain, in which case
  // nothing changes. Use Extract to go on owning the term.
  const int index = FItems.IndexOf(term);
  if (index >= 0)
    FItems.Delete(index);
  return index;
}

void TSQLSubDaderExpressions::Delete(int index)
{
  FItems.Delete(index);
}

std::unique_ptr<TSQLSubDaderExpression> TSQLSubDaderExpressions::Extract(TSQLSubDaderExpression* term)
{
  const int index = FItems.IndexOf(term);
  // A term that is not in the chain gives null instead of an error.
  return index >= 0 ? Extract(index) : nullptr;
}

std::unique_ptr<TSQLSubDaderExpression> TSQLSubDaderExpressions::Extract(int index)
{
  // release() passes the pointer from the general owner to the typed one, so the term has one
  // owner throughout.
  return std::unique_ptr<TSQLSubDaderExpression>(
      static_cast<TSQLSubDaderExpression*>(FItems.Extract(index).release()));
}

void TSQLSubDaderExpressions::Clear()
{
  FItems.Clear();
}

TSQLSubDaderSelectExpression* TSQLSubDaderExpressions::FirstUnionSubDader() const
{
  for (int i = 0; i < GetCount(); ++i) {
    TSQLSubDaderExpression* term = GetItems(i);
    if (!term)
      continue;
    if (auto* chain = NodeAs<TSQLSubDaderExpressions>(term)) {
      // An empty nested chain does not end the search; the loop moves on to the next term. In a
      // chain of an empty chain, (A UNION B) and C, the result is A.
      if (TSQLSubDaderSelectExpression* found = chain->FirstUnionSubDader())
        return found;
      continue;
    }
    auto* select = NodeAs<TSQLSubDaderSelectExpression>(term);
    // A term that is neither a chain nor a SELECT is an error, not something to skip. Null is
    // returned only if no term holds a SELECT.
    if (!select)
      throw EConvertError(QStringLiteral("Invalid class typecast: %1 is not a TSQLSubDaderSelectExpression")
                              .arg(term->ClassName()));
    return select;
  }
  return nullptr;
}

void TSQLSubDaderExpressions::GetMyChildren(TastNodeList& list) const
{
  // The list may already hold entries from the caller, so the starting point is kept to tell
  // InsertListChildren where this node's own children begin.
  const size_t start = list.size();
  TSQLSubDaderExpression::GetMyChildren(list);
  TastNodeList items;
  for (int i = 0; i < GetCount(); ++i)
    if (TSQLSubDaderExpression* term = GetItems(i))
      items.push_back(term);
  InsertListChildren(list, start, &TSQLSubDaderExpressions::StaticClass(), items);
}

void TSQLSubDaderExpressions::Assign(const TPersistent* source)
{
  TSQLSubDaderExpression::Assign(source);
  auto* other = AssignSourceAs<TSQLSubDaderExpressions>(this, source);
  // Self-assignment stops here, as does a source of another class, for which the base part has
  // been assigned but the terms stay as they were.
  if (!other || other == this)
    return;
  // Clone first: the source may be one of the own terms.
  std::vector<std::unique_ptr<TSQLSubDaderExpression>> copies;
  // Null terms are dropped, so positions can shift: A, null, B becomes A, B.
  for (int i = 0; i < other->GetCount(); ++i)
    if (TSQLSubDaderExpression* term = other->GetItems(i))
      copies.push_back(CloneNode(term, Context()));
  // The old terms go only after the copies are complete, so an exception while cloning leaves them
  // in place.
  Clear();
  for (auto& copy : copies)
    Add(std::move(copy));
}

void TSQLSubDaderExpressions::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildSelects(vavezar, format);
}

void TSQLSubDaderExpressions::BuildSelects(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  bool first = true;
  for (int i = 0; i < GetCount(); ++i) {
    TSQLSubDaderExpression* term = GetItems(i);
    if (!term)
      continue;
    // The flag marks the first term written, not index 0, so a null at the front leaves no
    // dangling operator. If A and B both carry UNION and B also has ALL, the text is A UNION ALL
    // B.
    if (!first) {
      vavezar->NewLineOrSpace(format->MainPartsFromNewLine(), 1);
      term->BuildUnionOperator(vavezar, format);
      vavezar->NewLineOrSpace(format->MainPartsFromNewLine(), 1);
    }
    first = false;
    BuildTerm(term, vavezar, format);
  }
}

// ---- WITH ----

TSQLWithClauseItem::TSQLWithClauseItem(TvxBaseSQLContext* context) : TastNode(context)
{
}

TSQLWithClauseItem::~TSQLWithClauseItem() = default;

TvxMetadataFieldsList* TSQLWithClauseItem::ResultFields() const
{
  if (!FResultFields)
    FResultFields = std::make_unique<TvxMetadataFieldsList>(nullptr, Context());
  return FResultFields.get();
}

TSQLSubSelectStatement* TSQLWithClauseItem::Statement() const
{
  return FStatement.get();
}

void TSQLWithClauseItem::SetStatement(std::unique_ptr<TSQLSubSelectStatement> statement)
{
  FStatement.Reset(std::move(statement));
}

std::unique_ptr<TSQLSubSelectStatement> TSQLWithClauseItem::ExtractStatement()
{
  // The item is left without a statement, and the caller becomes the owner.
  return FStatement.Release();
}

TastNodeBase* TSQLWithClauseItem::CloneInternal(TvxBaseSQLContext* context) const
{
  TastNodeBase* copy = TastNode::CloneInternal(context);
  // The copy is recorded against this item once the base class has made it, so the clone map can
  // lead from the original to its copy.
  TastCloneMap::Record(this, copy);
  return copy;
}

void TSQLWithClauseItem::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(Name(), vavezar, format);
  // The column list is optional, and without one not even the brackets are written. A full item
  // reads name(a, b) AS (statement).
  if (ColumnNames()) {
    vavezar->WriteSymbol(u"(");
    InPart(vavezar, format, [&] { BuildCommaList(ColumnNames(), vavezar, format); });
    vavezar->WriteSymbol(u")");
  }
  vavezar->Space(3);
  // AS is a fixed part of a WITH item, so the builder's alias modes are not asked here.
  vavezar->WriteKeywordAndSpace(u"As", 3);
  vavezar->WriteSymbol(u"(");
  // The inner statement is laid out with the builder's CTE format, while the brackets and indent
  // around it follow the format passed in.
  InPart(vavezar, format, [&] { BuildOptional(Statement(), vavezar, vavezar->CTESubDaderFormat()); });
  vavezar->WriteSymbol(u")");
}

void TSQLWithClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"With");
  if (Recursive()) {
    vavezar->Space(3);
    Recursive()->BuildSQL(vavezar, format);
  }
  vavezar->AddIndent(format->IndentInPart());
  // The indent is ended in the finally part, so an item that throws does not leave the builder
  // indented.
  TryFinally(
      [&] {
        vavezar->NewLineOrSpace(format->NewLineAfterPartKeywords(), 1);
        bool first = true;
        for (int i = 0; i < GetCount(); ++i) {
          TastNode* item = TastNodeWithList::GetItems(i);
          if (!item)
            continue;
          // Null items are skipped before this test, so no stray comma appears. The line break
          // between items does not depend on the format, unlike the one after WITH.
          if (!first) {
            vavezar->WriteSymbol(u",");
            vavezar->NewLine();
          }
          first = false;
          item->BuildSQL(vavezar, format);
        }
      },
      [&] { vavezar->EndIndent(); });
}

// ---- TSQLSubSelectStatement ----

void TSQLSubSelectStatement::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // ORDER BY, offset and fetch come after all the terms and so apply to the combined result; a
  // term's own clauses are written inside BuildSelects.
  BuildWithClause(vavezar, format);
  BuildSelects(vavezar, format);
  BuildOrderByClause(vavezar, format);
  BuildResultOffsetClause(vavezar, format);
  BuildFetchFirstClause(vavezar, format);
}

void TSQLSubSelectStatement::BuildWithClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!WithClause())
    return;
  WithClause()->BuildSQL(vavezar, format);
  // The separator is written here, not by BuildSelects, so a statement without WITH starts
  // directly with its first term.
  vavezar->NewLineOrSpace(format->MainPartsFromNewLine(), 1);
}

void TSQLSubSelectStatement::BuildOrderByClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOrderBy(OrderBy(), vavezar, format);
}

void TSQLSubSelectStatement::BuildResultOffsetClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildClauseNode(ResultOffset(), vavezar, format);
}

void TSQLSubSelectStatement::BuildFetchFirstClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildClauseNode(FetchFirst(), vavezar, format);
}

int TSQLSubSelectStatement::CalcStatisticsRecursive()
{
  int added = 0;
  // WITH items are processed ahead of the other children. The loop below then leaves the clause
  // out, or its statistics would be calculated and counted twice.
  if (WithClause())
    added += WithClause()->CalcStatisticsRecursive();
  TastNodeList children;
  GetMyChildren(children);
  for (TastNodeBase* child : children)
    if (child != WithClause())
      added += child->CalcStatisticsRecursive();
  // The statement's own statistics come last, when those of its children are done.
  return added + CalcStatistics();
}

void TSQLSelectStatement::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->AddIndent(format->IndentGlobal());
  // The qualified call writes the statement inside the global indent, and EndIndent runs even if
  // writing throws.
  TryFinally([&] { TSQLSubSelectStatement::BuildSQLDirect(vavezar, format); }, [&] { vavezar->EndIndent(); });
}

// ---- TSQLSubSelectStatementProxy ----

std::unique_ptr<TSQLSubSelectStatement> TSQLSubSelectStatementProxy::GenerateASTTree(TvxBaseSQLContext*)
{
  // A derived proxy has to override this to supply a tree; writing or cloning one that does not
  // ends in this exception.
  throw EInvalidOperation(QStringLiteral("Abstract error: %1 does not generate a tree").arg(ClassName()));
}

int TSQLSubSelectStatementProxy::Add(std::unique_ptr<TSQLSubDaderExpression>)
{
  // A proxy gets its content from GenerateASTTree, so terms cannot be put into it; the same holds
  // for Assign.
  throw EInvalidOperation(QStringLiteral("Add can't be called with TSQLSubSelectStatementProxy"));
}

void TSQLSubSelectStatementProxy::Assign(const TPersistent*)
{
  throw EInvalidOperation(QStringLiteral("Assign can't be called with TSQLSubSelectStatementProxy"));
}

void TSQLSubSelectStatementProxy::BuildSQL(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The tree is generated anew on each call and destroyed on return, so nothing may keep pointers
  // into it. A null tree writes nothing.
  std::unique_ptr<TSQLSubSelectStatement> tree = GenerateASTTree(Context());
  if (tree)
    tree->BuildSQL(vavezar, format);
}

TastNodeBase* TSQLSubSelectStatementProxy::CloneInternal(TvxBaseSQLContext* context) const
{
  // The clone is the generated tree and not another proxy, built in the target context. The
  // const_cast is needed because GenerateASTTree is not const, and release() passes ownership to
  // the caller, possibly as null.
  return const_cast<TSQLSubSelectStatementProxy*>(this)->GenerateASTTree(context).release();
}

void TSQLSubDaderExpression::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  // Upper-casing makes union and UNION describe the same meaning, though BuildUnionOperator passes
  // on the operator as stored.
  meaning.Value("op", FUnionOperator.toUpper());
  meaning.Flag("all", FUnionAll);
}

} // namespace vx
