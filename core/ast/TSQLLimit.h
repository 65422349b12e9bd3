/*
 * Declares the nodes for the ways SQL dialects limit the number of rows. The LIMIT nodes and
 * TSQLOffset store 32-bit integers, and TSQLLimitOffset reuses both numbers of TSQLOffsetLimit and
 * changes only the printing. The other clauses hold their values as child expressions, and several
 * of them share TSQLSubDaderTopPart as base. Setters for children take a unique_ptr, so the caller
 * gives the node away, while getters lend a raw pointer.
 */
#pragma once

#include "core/ast/TSQLExpressionItem.h"

namespace vx {

// LIMIT count
class TSQLLimit : public TastNode {
  VX_AST_CLASS(TSQLLimit, TastNode)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  explicit TSQLLimit(TvxBaseSQLContext* context) : TastNode(context) {}
  std::int32_t LimitCount() const { return FLimitCount; }
  void SetLimitCount(std::int32_t value) { FLimitCount = value; }
  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

protected:
  // The leading break or space, "Limit" and the indent of the values.
  void BuildLimitKeyword(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  // A plain number, not an expression; a new node prints Limit 0 until it is set.
  std::int32_t FLimitCount = 0;
};

// LIMIT offset, count
class TSQLOffsetLimit : public TSQLLimit {
  VX_AST_CLASS(TSQLOffsetLimit, TSQLLimit)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  explicit TSQLOffsetLimit(TvxBaseSQLContext* context) : TSQLLimit(context) {}
  std::int32_t LimitOffset() const { return FLimitOffset; }
  void SetLimitOffset(std::int32_t value) { FLimitOffset = value; }
  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  std::int32_t FLimitOffset = 0;
};

// LIMIT count OFFSET offset
class TSQLLimitOffset : public TSQLOffsetLimit {
  VX_AST_CLASS(TSQLLimitOffset, TSQLOffsetLimit)
public:
  // No data of its own: Assign and DescribeMeaning come from TSQLOffsetLimit, so new fields here
  // would need overrides of both.
  explicit TSQLLimitOffset(TvxBaseSQLContext* context) : TSQLOffsetLimit(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// OFFSET offset
class TSQLOffset : public TastNode {
  VX_AST_CLASS(TSQLOffset, TastNode)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  explicit TSQLOffset(TvxBaseSQLContext* context) : TastNode(context) {}
  std::int32_t LimitOffset() const { return FLimitOffset; }
  void SetLimitOffset(std::int32_t value) { FLimitOffset = value; }
  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // Kept apart from the offset of TSQLOffsetLimit, since this node stands for an offset with no
  // count.
  std::int32_t FLimitOffset = 0;
};

// WITH TIES
class TSQLSubDaderTopWithTies : public TastNode {
  // Carries no data; its presence as a child is what asks for the words.
  VX_AST_CLASS(TSQLSubDaderTopWithTies, TastNode)
public:
  explicit TSQLSubDaderTopWithTies(TvxBaseSQLContext* context) : TastNode(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// A row limit written after SELECT.
class TSQLSubDaderTopPart : public TastNode {
  VX_AST_CLASS(TSQLSubDaderTopPart, TastNode)
public:
  explicit TSQLSubDaderTopPart(TvxBaseSQLContext* context) : TastNode(context) {}
  // Null when no marker was set. The node keeps ownership.
  TSQLSubDaderTopWithTies* WithTiesMarker() const { return FWithTies.get(); }
  void SetWithTiesMarker(std::unique_ptr<TSQLSubDaderTopWithTies> marker)
  {
    // Takes over the marker, leaving the caller's pointer empty; BuildWithTies sees the change at
    // the next print.
    FWithTies.Reset(std::move(marker));
  }

protected:
  // Space(3) and the marker, when there is one.
  void BuildWithTies(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  VX_CHILD(TSQLSubDaderTopWithTies, FWithTies);
};

// TOP n [START AT m] [WITH TIES]
class TSQLSubDaderTopRows : public TSQLSubDaderTopPart {
  VX_AST_CLASS(TSQLSubDaderTopRows, TSQLSubDaderTopPart)
public:
  explicit TSQLSubDaderTopRows(TvxBaseSQLContext* context) : TSQLSubDaderTopPart(context) {}
  // Also used by TSQLSubDaderTopPercent, which has no access to the private field.
  TSQLExpressionItem* RowCount() const { return FRowCount.get(); }
  void SetRowCount(std::unique_ptr<TSQLExpressionItem> e) { FRowCount.Reset(std::move(e)); }
  TSQLExpressionItem* StartAt() const { return FStartAt.get(); }
  void SetStartAt(std::unique_ptr<TSQLExpressionItem> e) { FStartAt.Reset(std::move(e)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLExpressionItem, FRowCount);
  // Optional: when null, the words Start At are not written either.
  VX_CHILD(TSQLExpressionItem, FStartAt);
};

// TOP n PERCENT [WITH TIES]
class TSQLSubDaderTopPercent : public TSQLSubDaderTopRows {
  // Takes the row count and the ties marker from its bases. The inherited start value is not a
  // part of this form and is not printed.
  VX_AST_CLASS(TSQLSubDaderTopPercent, TSQLSubDaderTopRows)
public:
  explicit TSQLSubDaderTopPercent(TvxBaseSQLContext* context) : TSQLSubDaderTopRows(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// STARTING AT n
class TSQLSubDaderTopStartingAt : public TastNode {
  VX_AST_CLASS(TSQLSubDaderTopStartingAt, TastNode)
public:
  explicit TSQLSubDaderTopStartingAt(TvxBaseSQLContext* context) : TastNode(context) {}
  TSQLExpressionItem* Start() const { return FStart.get(); }
  void SetStart(std::unique_ptr<TSQLExpressionItem> e) { FStart.Reset(std::move(e)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // Printed after the words Starting At, which are written in any case.
  VX_CHILD(TSQLExpressionItem, FStart);
};

// FIRST n [SKIP m]
class TSQLSubDaderFirstSkipClause : public TSQLSubDaderTopPart {
  // The ties marker inherited from the base is not printed by this form.
  VX_AST_CLASS(TSQLSubDaderFirstSkipClause, TSQLSubDaderTopPart)
public:
  explicit TSQLSubDaderFirstSkipClause(TvxBaseSQLContext* context) : TSQLSubDaderTopPart(context) {}
  TSQLExpressionItem* FirstCount() const { return FFirstCount.get(); }
  void SetFirstCount(std::unique_ptr<TSQLExpressionItem> e) { FFirstCount.Reset(std::move(e)); }
  TSQLExpressionItem* Skip() const { return FSkip.get(); }
  void SetSkip(std::unique_ptr<TSQLExpressionItem> e) { FSkip.Reset(std::move(e)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLExpressionItem, FFirstCount);
  // Printed only together with FFirstCount; a skip value alone gives just First.
  VX_CHILD(TSQLExpressionItem, FSkip);
};

// ROWS n [TO m | BY m PERCENT] [WITH TIES]
class TSQLSubDaderRowsClause : public TSQLSubDaderTopPart {
  VX_AST_CLASS(TSQLSubDaderRowsClause, TSQLSubDaderTopPart)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  explicit TSQLSubDaderRowsClause(TvxBaseSQLContext* context) : TSQLSubDaderTopPart(context) {}
  TSQLExpressionItem* First() const { return FFirst.get(); }
  void SetFirst(std::unique_ptr<TSQLExpressionItem> e) { FFirst.Reset(std::move(e)); }
  TSQLExpressionItem* Second() const { return FSecond.get(); }
  void SetSecond(std::unique_ptr<TSQLExpressionItem> e) { FSecond.Reset(std::move(e)); }
  bool Percent() const { return FPercent; }
  void SetPercent(bool value) { FPercent = value; }
  // Reads the flag, not the inherited marker: WithTiesMarker() may be null while this is true.
  bool WithTies() const { return FWithTiesFlag; }
  void SetWithTies(bool value) { FWithTiesFlag = value; }
  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLExpressionItem, FFirst);
  // The end of the range after To, or the value after By when FPercent is set. When null, neither
  // word is written.
  VX_CHILD(TSQLExpressionItem, FSecond);
  // Chooses By instead of To and adds Percent after the values.
  bool FPercent = false;
  // The only source of With Ties in this class; SetWithTiesMarker has no effect on its text.
  bool FWithTiesFlag = false;
};

// OFFSET n ROWS
class TSQLResultOffsetClause : public TastNode {
  VX_AST_CLASS(TSQLResultOffsetClause, TastNode)
public:
  explicit TSQLResultOffsetClause(TvxBaseSQLContext* context) : TastNode(context) {}
  TSQLExpressionItem* Offset() const { return FOffset.get(); }
  void SetOffset(std::unique_ptr<TSQLExpressionItem> e) { FOffset.Reset(std::move(e)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // Printed between Offset and Rows; an expression, where TSQLOffset holds an integer.
  VX_CHILD(TSQLExpressionItem, FOffset);
};

// FETCH FIRST [n [PERCENT]] ROWS {ONLY | WITH TIES}
class TSQLFetchFirstClause : public TastNode {
  VX_AST_CLASS(TSQLFetchFirstClause, TastNode)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  explicit TSQLFetchFirstClause(TvxBaseSQLContext* context) : TastNode(context) {}
  // Null means the short form Fetch First Row Only.
  TSQLExpressionItem* RowCount() const { return FRowCount.get(); }
  void SetRowCount(std::unique_ptr<TSQLExpressionItem> e) { FRowCount.Reset(std::move(e)); }
  bool Percent() const { return FPercent; }
  void SetPercent(bool value) { FPercent = value; }
  bool WithTies() const { return FWithTies; }
  void SetWithTies(bool value) { FWithTies = value; }
  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLExpressionItem, FRowCount);
  // Printing looks at this and FWithTies only when FRowCount is set; DescribeMeaning reports both
  // in any case.
  bool FPercent = false;
  // Chooses With Ties instead of Only at the end of the clause; the two exclude each other.
  bool FWithTies = false;
};

} // namespace vx
