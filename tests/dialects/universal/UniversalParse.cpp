/*
 * Binds the shared dialect_test templates to the universal scanner and parser, so that tests can
 * call plain functions without including the generated headers themselves.
 */
#include "UniversalParse.h"

#include "dialects/universal/UNIVERSALGrammar.h"
#include "dialects/universal/UNIVERSALScanner.h"
#include "VxTestPaths.h"

namespace vx::universal_test {

Outcome RunGenerated(const QString& text, const RunOptions& options)
{
  return dialect_test::RunGenerated<UNIVERSALScanner, UNIVERSALParser>(text, options);
}

Outcome RunOracle(const QString& text, const RunOptions& options)
{
  return dialect_test::RunOracle<UNIVERSALScanner, UNIVERSALParser>(text, options);
}

QStringList ReadCorpus(const char* file)
{
  // VX_CORPUS_DIR must expand to a string literal, because it is joined to the slash at compile
  // time.
  return dialect_test::ReadLines(QStringLiteral(VX_CORPUS_DIR "/") + QLatin1String(file));
}

void AddCoverage(const QString& text, const RunOptions& options, Coverage& coverage)
{
  dialect_test::AddCoverage<UNIVERSALScanner, UNIVERSALParser>(text, options, coverage);
}

} // namespace vx::universal_test
