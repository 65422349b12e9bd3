#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace vx {

class TastNode;
class TSQLSelectStatement;
class TSQLVavezar;
class TvxBaseScanner;
class TvxBaseSQLContext;
class TvxBaseSyntaxProvider;

// Parses and renders statements of one dialect the way the command-line host
// and the golden tests do: TSQLVavezar with default options and LF line breaks.
class TvxStatementChecker {
public:
  // The provider stays the caller's.
  explicit TvxStatementChecker(TvxBaseSyntaxProvider* provider);
  ~TvxStatementChecker();

  TvxBaseSQLContext& Context() const { return *FContext; }

  // Raises EvxSQLError when the text is no statement of the dialect.
  std::unique_ptr<TSQLSelectStatement> Parse(const QString& text);
  QString Render(TastNode* node);

  // The round trip t0 = parse(s), r1 = render(t0), t1 = parse(r1),
  // r2 = render(t1): both parses succeed, r1 == r2, canon(t0) == canon(t1),
  // and s and r1 have the same significant tokens (TokenDifference).
  enum class Stage { Passed, Parse, Reparse, Fixpoint, Meaning, Tokens };
  struct Result {
    Stage Failed = Stage::Passed;
    // What went wrong, on one line.
    QString Detail;
    // r1, when the first parse succeeded.
    QString Rendered;
  };
  Result RoundTrip(const QString& text);

  // Where the significant tokens of a text and of its rendering first differ,
  // beyond the rewrites the renderer may make (tests/README.md lists them); an
  // empty text when they agree.
  QString TokenDifference(const QString& text, const QString& rendered);
  // The significant tokens of a text as the token check compares them (upper case,
  // names without quotes, the shared and the dialect's rewrites applied).
  // With afterName, whether each was written right after a name, without a space
  // (the dot of a qualifier).
  QStringList ComparedTokenTexts(const QString& text, std::vector<bool>* afterName = nullptr);

  static const char* StageName(Stage stage);

private:
  std::unique_ptr<TvxBaseSQLContext> FContext;
  std::unique_ptr<TSQLVavezar> FVavezar;
  std::unique_ptr<TvxBaseScanner> FScanner;
};

// The message of an error on one line: line breaks become spaces.
QString OneLine(const QString& message);
// Where two texts first differ, with some text around, for a one-line report.
QString FirstDifference(const QString& a, const QString& b);

} // namespace vx
