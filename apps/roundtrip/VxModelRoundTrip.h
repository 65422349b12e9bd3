#pragma once

#include <QString>

#include <memory>

namespace vx {

class DaderEngine;
class TastNode;
class TvxBaseSyntaxProvider;
class TvxStatementChecker;

// The round trip through the engine, as the command-line host runs it: the statement
// s is assigned as the engine's SQL and the engine's SQL read back is r1; the engine
// is emptied, r1 assigned and read back as r2. r1 must equal r2 and the two result
// trees must mean the same.
class TvxModelChecker {
public:
  // The provider stays the caller's.
  explicit TvxModelChecker(TvxBaseSyntaxProvider* provider);
  ~TvxModelChecker();

  DaderEngine& Engine() const { return *FEngine; }

  enum class Stage { Passed, Parse, Load, Render, Fixpoint, Meaning, Tokens };
  struct Result {
    Stage Failed = Stage::Passed;
    // What went wrong, on one line.
    QString Detail;
    // r1, when the statement loaded and rendered.
    QString Rendered;
  };
  Result RoundTrip(const QString& text);

  // Assigns text as the engine's SQL and reads the SQL back. Raises what loading and
  // rendering raise.
  QString LoadAndRender(const QString& text);
  // A copy of the engine's current result tree; the caller owns it.
  std::unique_ptr<TastNode> ResultTree() const;

  // Where the tokens of a statement and of its first rendering differ beyond the
  // dialect's rewrites and the model's own (VxModelRoundTrip.cpp names them); an empty
  // text when they agree.
  QString TokenDifference(const QString& text, const QString& rendered);

  static const char* StageName(Stage stage);

private:
  std::unique_ptr<DaderEngine> FEngine;
  // Reads the statement and r1 with the dialect's scanner for the token check.
  std::unique_ptr<TvxStatementChecker> FTokens;
};

} // namespace vx
