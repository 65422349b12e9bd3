#pragma once

#include "VxDialectParse.h"

#include <QString>
#include <QStringList>

namespace vx::universal_test {

using dialect_test::Coverage;
using dialect_test::Outcome;
using dialect_test::RunOptions;
using dialect_test::Start;

// The generated parser.
Outcome RunGenerated(const QString& text, const RunOptions& options = {});
// The reference interpreter of the literal scheme over the generated IR.
Outcome RunOracle(const QString& text, const RunOptions& options = {});

// The non-empty lines of a corpus file.
QStringList ReadCorpus(const char* file);

// The decision values a replayed way takes, per construct ("Opt12" -> value
// -> count), added to coverage.
void AddCoverage(const QString& text, const RunOptions& options, Coverage& coverage);

using UniversalTest = dialect_test::ParserTest;

} // namespace vx::universal_test
