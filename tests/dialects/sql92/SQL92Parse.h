#pragma once

#include "VxDialectParse.h"
#include "dialects/sql92/SQL92Grammar.h"
#include "dialects/sql92/SQL92Scanner.h"
#include "VxTestPaths.h"

namespace vx::sql92_test {

using dialect_test::Coverage;
using dialect_test::Outcome;
using dialect_test::RunOptions;
using dialect_test::Start;
using SQL92Test = dialect_test::ParserTest;

inline Outcome RunGenerated(const QString& text, const RunOptions& options = {})
{
  return dialect_test::RunGenerated<SQL92Scanner, SQL92Parser>(text, options);
}

inline Outcome RunOracle(const QString& text, const RunOptions& options = {})
{
  return dialect_test::RunOracle<SQL92Scanner, SQL92Parser>(text, options);
}

// The non-empty lines of a file of tests/corpus/sql92.
inline QStringList ReadCorpus(const char* file)
{
  return dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sql92/") + QLatin1String(file));
}

// The logical-expression entry with the left operand optional: a column's criterion.
inline RunOptions Criteria()
{
  RunOptions o;
  o.Entry = TvxParseEntry::LogicalExpression;
  o.LeftOperandRequired = false;
  return o;
}

} // namespace vx::sql92_test
