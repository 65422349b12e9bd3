#pragma once

// The extenders of the MySQL dialect: they hold what a MySQL SELECT has and the
// shared nodes lack (select options, INTO OUTFILE/DUMPFILE, LIMIT, PROCEDURE,
// the lock clause, WITH ROLLUP, a string's introducer and collation) and write
// the nodes in the dialect's clause order.

#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLLimit.h"
#include "core/ast/TastTokenIdentifier.h"
#include "dialects/mysql/TMYSQLSelectIntoFile.h"

#include <QStringView>

#include <cstdint>

namespace vx {

enum class TMYSQLSubDaderSelectOption : std::uint8_t {
  myopHighPriority,
  myopStraightJoin,
  myopSQLSmallResult,
  myopSQLBigResult,
  myopSQLBufferResult,
  myopSQLCache,
  myopSQLNoCache,
  myopSQLCalcFoundRows
};

// Bit i for the option of ordinal i.
using TMYSQLSubDaderSelectOptions = std::uint8_t;

constexpr TMYSQLSubDaderSelectOptions MYSQLOptionBit(TMYSQLSubDaderSelectOption option)
{
  return static_cast<TMYSQLSubDaderSelectOptions>(1u << static_cast<unsigned>(option));
}

// The option keywords, by ordinal: the order in which a SELECT writes them.
inline constexpr QStringView MYSQLOptionWords[] = {
    u"High_Priority",     u"Straight_Join", u"SQL_Small_Result", u"SQL_Big_Result",
    u"SQL_Buffer_Result", u"SQL_Cache",     u"SQL_No_Cache",     u"SQL_Calc_Found_Rows"};

enum class TMYSQLSubDaderLockMode : std::uint8_t { mylmNone, mylmForUpdate, mylmLockInShare };

// On a single SELECT: options, INTO file, LIMIT, PROCEDURE and lock mode.
class TMYSQLSubDaderSelectExpressionExtender : public TastExtender {
  VX_AST_CLASS(TMYSQLSubDaderSelectExpressionExtender, TastExtender)
public:
  explicit TMYSQLSubDaderSelectExpressionExtender(TvxBaseSQLContext* context) : TastExtender(context) {}

  TMYSQLSubDaderSelectOptions SelectOptions() const { return FSelectOptions; }
  void SetSelectOptions(TMYSQLSubDaderSelectOptions value) { FSelectOptions = value; }
  bool HasOption(TMYSQLSubDaderSelectOption option) const { return FSelectOptions & MYSQLOptionBit(option); }
  void IncludeOption(TMYSQLSubDaderSelectOption option) { FSelectOptions |= MYSQLOptionBit(option); }
  TMYSQLSelectIntoFile* IntoFile() const { return FIntoFile.get(); }
  void SetIntoFile(std::unique_ptr<TMYSQLSelectIntoFile> into) { FIntoFile.Reset(std::move(into)); }
  TSQLLimit* Limit() const { return FLimit.get(); }
  void SetLimit(std::unique_ptr<TSQLLimit> limit) { FLimit.Reset(std::move(limit)); }
  TSQLExpressionItem* Procedure() const { return FProcedure.get(); }
  void SetProcedure(std::unique_ptr<TSQLExpressionItem> call) { FProcedure.Reset(std::move(call)); }
  TMYSQLSubDaderLockMode LockMode() const { return FLockMode; }
  void SetLockMode(TMYSQLSubDaderLockMode value) { FLockMode = value; }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  // The whole SELECT: options in their fixed order whatever the source order was.
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildIntoFile(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildLimit(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildProc(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildLock(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  TMYSQLSubDaderSelectOptions FSelectOptions = 0;
  VX_CHILD(TMYSQLSelectIntoFile, FIntoFile);
  VX_CHILD(TSQLLimit, FLimit);
  VX_CHILD(TSQLExpressionItem, FProcedure);
  TMYSQLSubDaderLockMode FLockMode = TMYSQLSubDaderLockMode::mylmNone;
};

// On a GROUP BY list: WITH ROLLUP after the items.
class TMYSQLGroupByListExtender : public TastExtender {
  VX_AST_CLASS(TMYSQLGroupByListExtender, TastExtender)
public:
  explicit TMYSQLGroupByListExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  bool WithRollup() const { return FWithRollup; }
  void SetWithRollup(bool value) { FWithRollup = value; }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  bool FWithRollup = false;
};

// On a string literal: _charset'text' COLLATE name.
class TMYSQLastTokenStringExtender : public TastExtender {
  VX_AST_CLASS(TMYSQLastTokenStringExtender, TastExtender)
public:
  explicit TMYSQLastTokenStringExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  TastTokenIdentifier* Introducer() const { return FIntroducer.get(); }
  void SetIntroducer(std::unique_ptr<TastTokenIdentifier> id) { FIntroducer.Reset(std::move(id)); }
  TastTokenIdentifier* Collation() const { return FCollation.get(); }
  void SetCollation(std::unique_ptr<TastTokenIdentifier> id) { FCollation.Reset(std::move(id)); }

  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastTokenIdentifier, FIntroducer);
  VX_CHILD(TastTokenIdentifier, FCollation);
};

} // namespace vx
