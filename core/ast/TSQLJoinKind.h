/*
 * Declares the join kinds as a small class tree in which the concrete kinds print their own words.
 * IsLeftOuter and IsRightOuter tell which side keeps its unmatched rows without a test of the
 * class, and the inner and outer branches each carry a flag for their optional keyword.
 */
#pragma once

#include "core/ast/TastNode.h"

namespace vx {

// How an item of a join list joins the items before it.
class TSQLJoinKind : public TastNode {
  VX_AST_CLASS(TSQLJoinKind, TastNode)
public:
  explicit TSQLJoinKind(TvxBaseSQLContext* context) : TastNode(context) {}

  // Both answers are false by default, so cross and inner joins need no override.
  virtual bool IsLeftOuter() const { return false; }
  virtual bool IsRightOuter() const { return false; }
};

// CROSS JOIN
class TSQLJoinKindCross : public TSQLJoinKind {
  VX_AST_CLASS(TSQLJoinKindCross, TSQLJoinKind)
public:
  explicit TSQLJoinKindCross(TvxBaseSQLContext* context) : TSQLJoinKind(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// [INNER] JOIN
class TSQLJoinKindInner : public TSQLJoinKind {
  VX_AST_CLASS(TSQLJoinKindInner, TSQLJoinKind)
public:
  explicit TSQLJoinKindInner(TvxBaseSQLContext* context) : TSQLJoinKind(context) {}

  // INNER was written in the parsed text.
  bool WithKeyword() const { return FWithKeyword; }
  // Counts only when the writer's mode and the dialect leave the choice open; see WritesKeyword.
  void SetWithKeyword(bool value) { FWithKeyword = value; }
  // Whether vavezar writes INNER.
  bool WritesKeyword(const TSQLVavezar& vavezar) const;

  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // A node made in code starts with INNER switched on, so under skDontCare it prints Inner Join.
  bool FWithKeyword = true;
};

// Base of LEFT, RIGHT and FULL [OUTER] JOIN.
class TSQLJoinKindOuter : public TSQLJoinKind {
  VX_AST_CLASS(TSQLJoinKindOuter, TSQLJoinKind)
public:
  explicit TSQLJoinKindOuter(TvxBaseSQLContext* context) : TSQLJoinKind(context) {}

  // OUTER was written in the parsed text.
  bool WithKeyword() const { return FWithKeyword; }
  void SetWithKeyword(bool value) { FWithKeyword = value; }
  // Whether vavezar writes OUTER.
  bool WritesKeyword(const TSQLVavezar& vavezar) const;

  void Assign(const TPersistent* source) override;

protected:
  // side, [OUTER], JOIN
  void BuildOuterJoin(TSQLVavezar* vavezar, const QString& side);

private:
  // Off at the start, unlike the inner kind: a new left join prints Left Join under skDontCare
  // unless the dialect demands OUTER.
  bool FWithKeyword = false;
};

class TSQLJoinKindLeft : public TSQLJoinKindOuter {
  VX_AST_CLASS(TSQLJoinKindLeft, TSQLJoinKindOuter)
public:
  explicit TSQLJoinKindLeft(TvxBaseSQLContext* context) : TSQLJoinKindOuter(context) {}
  // True here and for a full join, so a test for a plain left join must also check IsRightOuter.
  bool IsLeftOuter() const override { return true; }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

class TSQLJoinKindRight : public TSQLJoinKindOuter {
  VX_AST_CLASS(TSQLJoinKindRight, TSQLJoinKindOuter)
public:
  explicit TSQLJoinKindRight(TvxBaseSQLContext* context) : TSQLJoinKindOuter(context) {}
  bool IsRightOuter() const override { return true; }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

class TSQLJoinKindFull : public TSQLJoinKindOuter {
  VX_AST_CLASS(TSQLJoinKindFull, TSQLJoinKindOuter)
public:
  explicit TSQLJoinKindFull(TvxBaseSQLContext* context) : TSQLJoinKindOuter(context) {}
  // A full join counts as outer on both sides.
  bool IsLeftOuter() const override { return true; }
  bool IsRightOuter() const override { return true; }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

} // namespace vx
