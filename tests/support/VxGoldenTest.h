#pragma once

#include <QString>

namespace vx {
class TvxBaseSyntaxProvider;
}

namespace vx::golden {

// Runs every *.golden file of dir through the provider's dialect (format:
// tests/README.md) and reports each difference as a test failure.
void CheckGoldenFiles(TvxBaseSyntaxProvider& provider, const QString& dir);

} // namespace vx::golden
