#include "apps/roundtrip/VxModelRoundTrip.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TastMeaning.h"
#include "core/parse/EvxSQLError.h"
#include "model/TvxSubDader.h"
#include "model/engine/DaderEngine.h"

namespace vx {

TvxModelChecker::TvxModelChecker(TvxBaseSyntaxProvider* provider)
    : FEngine(std::make_unique<DaderEngine>()), FTokens(std::make_unique<TvxStatementChecker>(provider))
{
  FEngine->SetSyntaxProvider(provider);
  // A statement that is no SELECT is a parse failure here, not a reason to sleep.
  FEngine->SetAllowSleepMode(false);
}

TvxModelChecker::~TvxModelChecker() = default;

std::unique_ptr<TastNode> TvxModelChecker::ResultTree() const
{
  return FEngine->Dader()->GetResultAST();
}

QString TvxModelChecker::LoadAndRender(const QString& text)
{
  FEngine->SetSql(text);
  return FEngine->GetSql();
}

TvxModelChecker::Result TvxModelChecker::RoundTrip(const QString& text)
{
  Result result;
  // One step: load (a parse error is its own kind), then render.
  auto step = [&](const QString& input, const QString& what, QString& rendered,
                  std::unique_ptr<TastNode>& tree) {
    try {
      // Emptied first: text equal to the current SQL would load nothing.
      FEngine->Clear();
      FEngine->SetSql(input);
    } catch (const EvxSQLError& e) {
      result.Failed = Stage::Parse;
      result.Detail = what + OneLine(e.Message());
      return false;
    } catch (const Exception& e) {
      result.Failed = Stage::Load;
      result.Detail = what + OneLine(e.Message());
      return false;
    }
    try {
      // The tree is kept for the meaning check, beyond the next load.
      tree = ResultTree();
      rendered = FEngine->GetSql();
    } catch (const Exception& e) {
      result.Failed = Stage::Render;
      result.Detail = what + OneLine(e.Message());
      return false;
    }
    return true;
  };
  std::unique_ptr<TastNode> t1, t2;
  if (!step(text, QString(), result.Rendered, t1))
    return result;
  QString r2;
  if (!step(result.Rendered, QStringLiteral("loading r1: "), r2, t2))
    return result;
  if (r2 != result.Rendered) {
    result.Failed = Stage::Fixpoint;
    result.Detail = FirstDifference(result.Rendered, r2);
    return result;
  }
  const QString difference = FirstMeaningDifference(t1.get(), t2.get());
  if (!difference.isEmpty()) {
    result.Failed = Stage::Meaning;
    result.Detail = difference;
    return result;
  }
  const QString tokens = FTokens->TokenDifference(text, result.Rendered);
  if (!tokens.isEmpty()) {
    result.Failed = Stage::Tokens;
    result.Detail = tokens;
  }
  return result;
}

const char* TvxModelChecker::StageName(Stage stage)
{
  switch (stage) {
  case Stage::Parse:
    return "parse";
  case Stage::Load:
    return "load";
  case Stage::Render:
    return "render";
  case Stage::Fixpoint:
    return "fixpoint";
  case Stage::Meaning:
    return "meaning";
  case Stage::Tokens:
    return "tokens";
  case Stage::Passed:
    break;
  }
  return "passed";
}

} // namespace vx
