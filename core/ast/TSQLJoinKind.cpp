/*
 * Prints the join words between items of a join list. The inner and outer kinds decide through
 * WritesKeyword whether the optional INNER or OUTER appears, from the parsed flag, the writer's
 * mode and the dialect; left, right and full differ only in the side word they give to
 * BuildOuterJoin. The nodes write neither the joined items nor the condition.
 */
#include "core/ast/TSQLJoinKind.h"

#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLJoinKind)
VX_AST_CLASS_IMPL(TSQLJoinKindCross)
VX_AST_CLASS_IMPL(TSQLJoinKindInner)
VX_AST_CLASS_IMPL(TSQLJoinKindOuter)
VX_AST_CLASS_IMPL(TSQLJoinKindLeft)
VX_AST_CLASS_IMPL(TSQLJoinKindRight)
VX_AST_CLASS_IMPL(TSQLJoinKindFull)

namespace {

// skDontCare reproduces the parsed text, skSkipIfPossible drops the keyword unless
// the dialect needs it, skPrintAlways always writes it.
bool WriteOptionalKeyword(bool withKeyword, TvxSkipKeywordMode mode, bool mandatory)
{
  // A mandatory keyword is written in every mode. Otherwise skPrintAlways writes it,
  // skSkipIfPossible drops it even if it was parsed, and skDontCare follows withKeyword: LEFT
  // OUTER JOIN keeps OUTER under skDontCare and loses it under skSkipIfPossible.
  return (withKeyword && mode != TvxSkipKeywordMode::skSkipIfPossible) ||
         mode == TvxSkipKeywordMode::skPrintAlways || mandatory;
}

void WriteJoin(TSQLVavezar* vavezar)
{
  vavezar->WriteKeyword(u"Join");
}

} // namespace

void TSQLJoinKindCross::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->WriteKeyword(u"Cross");
  vavezar->Space(3);
  WriteJoin(vavezar);
}

void TSQLJoinKindInner::Assign(const TPersistent* source)
{
  TSQLJoinKind::Assign(source);
  if (auto* other = AssignSourceAs<TSQLJoinKindInner>(this, source))
    FWithKeyword = other->FWithKeyword;
}

bool TSQLJoinKindInner::WritesKeyword(const TSQLVavezar& vavezar) const
{
  // A null provider counts as a dialect that does not require the keyword.
  const TvxBaseSyntaxProvider* provider = SyntaxProvider();
  return WriteOptionalKeyword(FWithKeyword, vavezar.InnerKeywordInLinks(),
                              provider && provider->IsInnerKeywordInLinksMandatory());
}

void TSQLJoinKindInner::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  if (WritesKeyword(*vavezar)) {
    vavezar->WriteKeyword(u"Inner");
    vavezar->Space(3);
  }
  WriteJoin(vavezar);
}

void TSQLJoinKindOuter::Assign(const TPersistent* source)
{
  TSQLJoinKind::Assign(source);
  // If the source does not yield an outer kind, FWithKeyword keeps its value.
  if (auto* other = AssignSourceAs<TSQLJoinKindOuter>(this, source))
    FWithKeyword = other->FWithKeyword;
}

bool TSQLJoinKindOuter::WritesKeyword(const TSQLVavezar& vavezar) const
{
  const TvxBaseSyntaxProvider* provider = SyntaxProvider();
  return WriteOptionalKeyword(FWithKeyword, vavezar.OuterKeywordInLinks(),
                              provider && provider->IsOuterKeywordInLinksMandatory());
}

void TSQLJoinKindOuter::BuildOuterJoin(TSQLVavezar* vavezar, const QString& side)
{
  vavezar->WriteKeyword(side);
  vavezar->Space(3);
  // The keyword brings its own trailing space, so leaving it out yields Left Join with a single
  // gap.
  if (WritesKeyword(*vavezar)) {
    vavezar->WriteKeyword(u"Outer");
    vavezar->Space(3);
  }
  WriteJoin(vavezar);
}

void TSQLJoinKindLeft::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  BuildOuterJoin(vavezar, QStringLiteral("Left"));
}

void TSQLJoinKindRight::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  BuildOuterJoin(vavezar, QStringLiteral("Right"));
}

void TSQLJoinKindFull::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  BuildOuterJoin(vavezar, QStringLiteral("Full"));
}

} // namespace vx
