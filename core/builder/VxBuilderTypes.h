#pragma once

// Option types of the SQL text builders. The ordinals are stored in properties XML,
// so enumerators keep their order and explicit values.

namespace vx {

// Case of keywords in the output; nodes hand keywords over with an initial capital.
enum class TvxKeywordFormat : int { akfFirstUpper = 0, akfUpperCase = 1, akfLowerCase = 2 };

// When identifier tokens are quoted.
enum class TvxIdentQuotation : int { icNone = 0, icIfNeed = 1, icAll = 2 };

// Which database and schema prefixes of object names are left out.
enum class TvxObjectPrefixSkipping : int { opsSkipAll = 0, opsSkipDatabase = 1, opsSkipNone = 2 };

// Whether an optional keyword (OUTER, INNER, AS) is written.
enum class TvxSkipKeywordMode : int { skDontCare = 0, skSkipIfPossible = 1, skPrintAlways = 2 };

// Where AND/OR lists of a condition get line breaks.
enum class TSQLVavezarConditionFormatNL : int {
  nlNone = 0,
  nlTopmostOr = 1,
  nlTopmostLogical = 2,
  nlAllLogical = 3
};

} // namespace vx
