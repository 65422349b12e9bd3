#pragma once

#include <QString>

#include <memory>

namespace vx {

class DaderEngine;
class TastNode;
class TSQLVavezar;
class TvxBaseSyntaxProvider;
class TvxDader;

// The round trip through the query model, as the command-line host runs it: the
// statement s loads into a main query whose result renders as r1 (TSQLVavezar with
// default options and LF line breaks), r1 loads and renders as r2; r1 must equal r2
// and the two result trees must mean the same.
class TvxModelChecker {
public:
  // The provider stays the caller's.
  explicit TvxModelChecker(TvxBaseSyntaxProvider* provider);
  ~TvxModelChecker();

  DaderEngine& Engine() const { return *FEngine; }
  TvxDader& Dader() const { return *FDader; }

  enum class Stage { Passed, Parse, Load, Render, Fixpoint, Meaning };
  struct Result {
    Stage Failed = Stage::Passed;
    // What went wrong, on one line.
    QString Detail;
    // r1, when the statement loaded and rendered.
    QString Rendered;
  };
  Result RoundTrip(const QString& text);

  // Loads text into the main query; its result tree rendered. Raises what loading
  // and rendering raise.
  QString LoadAndRender(const QString& text);
  // The main query's current result tree; the caller owns it.
  std::unique_ptr<TastNode> ResultTree() const;

  static const char* StageName(Stage stage);

private:
  std::unique_ptr<DaderEngine> FEngine;
  std::unique_ptr<TSQLVavezar> FVavezar;
  struct DaderDeleter {
    void operator()(TvxDader* dader) const;
  };
  std::unique_ptr<TvxDader, DaderDeleter> FDader;
};

} // namespace vx
