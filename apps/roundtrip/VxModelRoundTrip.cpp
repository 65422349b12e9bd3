#include "apps/roundtrip/VxModelRoundTrip.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TastMeaning.h"
#include "core/builder/TSQLVavezar.h"
#include "core/parse/EvxSQLError.h"
#include "model/TvxSubDader.h"
#include "model/engine/DaderEngine.h"

namespace vx {

void TvxModelChecker::DaderDeleter::operator()(TvxDader* dader) const
{
  dader->Free();
}

TvxModelChecker::TvxModelChecker(TvxBaseSyntaxProvider* provider)
    : FEngine(std::make_unique<DaderEngine>()), FVavezar(std::make_unique<TSQLVavezar>())
{
  FEngine->SetSyntaxProvider(provider);
  FVavezar->SetNewLineText(QStringLiteral("\n"));
  FDader.reset(new TvxDader(FEngine.get()));
}

TvxModelChecker::~TvxModelChecker()
{
  // The query goes before the engine it registered with.
  FDader.reset();
}

std::unique_ptr<TastNode> TvxModelChecker::ResultTree() const
{
  return FDader->GetResultAST();
}

QString TvxModelChecker::LoadAndRender(const QString& text)
{
  FDader->SetSql(text);
  std::unique_ptr<TastNode> tree = ResultTree();
  return tree ? tree->SimpleSQL(FVavezar.get()) : QString();
}

TvxModelChecker::Result TvxModelChecker::RoundTrip(const QString& text)
{
  Result result;
  // One step: load (a parse error is its own kind), then render.
  auto step = [&](const QString& input, const QString& what, QString& rendered,
                  std::unique_ptr<TastNode>& tree) {
    try {
      FDader->SetSql(input);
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
      rendered = tree ? tree->SimpleSQL(FVavezar.get()) : QString();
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
  case Stage::Passed:
    break;
  }
  return "passed";
}

} // namespace vx
