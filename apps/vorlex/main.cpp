// vorlex: a command-line host of the libraries. Its commands and their output
// are an interface that scripts rely on; later commands are only ever added.

#include "apps/roundtrip/VxRoundTrip.h"
#include "apps/roundtrip/VxCanon.h"
#include "apps/roundtrip/VxDialects.h"
#include "apps/roundtrip/VxModelRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/parse/EvxSQLError.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/auto/TvxAutoSyntaxProvider.h"
#include "model/VxInitialize.h"

#include <QFile>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace vx;

namespace {

// Runs one command per process: main decodes the arguments, takes the first as the command and
// hands the rest to its function, whose return value becomes the exit code. Except for dialects,
// the commands share one path: ParseOptions, the dialect lookup, ReadText, MakeProvider, then a
// checker working on that provider. check and model differ only in the checker they pass to
// CheckFiles. Exit code 0 means success, 1 means a statement failed, and 2 covers bad usage,
// unreadable input and refused settings. Results, including the failure lines of check and model,
// go to stdout; other messages go to stderr.
constexpr int ExitUsage = 2;

const char* const kUsage = "usage: vorlex dialects\n"
                           "       vorlex format --dialect NAME [--set PROPERTY=VALUE]... [FILE]\n"
                           "       vorlex check --dialect NAME [--set PROPERTY=VALUE]... [--lines] FILE...\n"
                           "       vorlex model --dialect NAME [--set PROPERTY=VALUE]... [--lines] FILE...\n";

// Returns the exit code so that a caller can report and leave in one statement, as in return
// Usage(...).
int Usage(const std::string& message)
{
  std::cerr << "vorlex: " << message << "\n" << kUsage;
  return ExitUsage;
}

void Out(const QString& text)
{
  // Encodes explicitly as UTF-8, so the bytes do not depend on the locale; writing by length also
  // lets an embedded NUL through.
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void Err(const QString& text)
{
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

// The text of a file or of standard input ("-"), UTF-8 with an optional BOM.
std::optional<QString> ReadText(const QString& path)
{
  QFile file;
  bool opened = false;
  if (path == u"-")
    opened = file.open(stdin, QIODevice::ReadOnly);
  else {
    file.setFileName(path);
    opened = file.open(QIODevice::ReadOnly);
  }
  if (!opened)
    return std::nullopt;
  QByteArray bytes = file.readAll();
  if (bytes.startsWith("\xEF\xBB\xBF"))
    bytes.remove(0, 3);
  // Malformed UTF-8 does not fail here: fromUtf8 substitutes replacement characters, so only a
  // failed open yields nullopt.
  return QString::fromUtf8(bytes);
}

struct Options {
  QString Dialect;
  // PROPERTY=VALUE: a published setting of the dialect's provider (ServerVersion=svFirebird2_5).
  QStringList Settings;
  // Set only where ParseOptions is called with allowLines; it makes each non-empty line a
  // statement of its own.
  bool Lines = false;
  QStringList Files;
};

// Parses the arguments after the command; an empty message means success.
std::string ParseOptions(const QStringList& args, bool allowLines, Options& options)
{
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a == u"--dialect") {
      // The increment consumes the value whatever it looks like, so "--dialect --lines" names a
      // dialect "--lines". A repeated --dialect overwrites the earlier one, whereas --set
      // accumulates in order.
      if (++i >= args.size())
        return "--dialect needs a name";
      options.Dialect = args[i];
    } else if (a.startsWith(QLatin1String("--dialect="))) {
      // 10 is the length of "--dialect=", so "--dialect=access" gives "access". A bare
      // "--dialect=" gives an empty name, which the check after the loop rejects.
      options.Dialect = a.mid(10);
    } else if (a == u"--set") {
      // Only the presence of "=" is tested here; whether the property exists and takes the value
      // is settled in MakeProvider.
      if (++i >= args.size() || !args[i].contains(QLatin1Char('=')))
        return "--set needs PROPERTY=VALUE";
      options.Settings << args[i];
    } else if (allowLines && a == u"--lines") {
      // With allowLines false, as for format, "--lines" falls through to the unknown option
      // branch.
      options.Lines = true;
    } else if (a.startsWith(QLatin1String("--"))) {
      return "unknown option " + a.toStdString();
    } else {
      // A lone "-" lands here too, since it lacks the double dash, and ReadText then takes it as
      // standard input.
      options.Files << a;
    }
  }
  if (options.Dialect.isEmpty())
    return "--dialect is required";
  return {};
}

int Dialects()
{
  // Rows are tab-separated, short name then class name; the auto row alone carries a third column.
  TvxSyntaxProvidersList& list = SyntaxProvidersList();
  for (int i = 0; i < list.GetCount(); ++i)
    Out(DialectShortName(list.GetItems(i)) + QLatin1Char('\t') +
        TvxBaseSyntaxProvider::ClassNameOf(list.GetItems(i)) + QLatin1Char('\n'));
  // The auto-detecting provider is no registered dialect, but it is one to choose.
  Out(QStringLiteral("auto\t") +
      TvxBaseSyntaxProvider::ClassNameOf(&TvxAutoSyntaxProvider::staticMetaObject) +
      QStringLiteral("\tnot registered\n"));
  return 0;
}

// The dialect's provider with the settings of --set; null, with the message, for a setting
// the provider has not or refuses.
std::unique_ptr<TvxBaseSyntaxProvider> MakeProvider(const QMetaObject* cls, const Options& options,
                                                    std::string& error)
{
  // Receives the setting that was turned down, which becomes part of the error message.
  QString setting;
  std::unique_ptr<TvxBaseSyntaxProvider> provider = CreateDialectProvider(cls, options.Settings, &setting);
  if (!provider)
    error = "cannot set " + setting.toStdString();
  return provider;
}

int Format(const QStringList& args)
{
  Options options;
  if (const std::string error = ParseOptions(args, false, options); !error.empty())
    return Usage(error);
  if (options.Files.size() > 1)
    return Usage("format takes one file");
  // Looked up before any input is read, so a mistyped name is reported without waiting on standard
  // input.
  const QMetaObject* cls = FindDialect(options.Dialect);
  if (!cls)
    return Usage("unknown dialect " + options.Dialect.toStdString());
  const QString path = options.Files.isEmpty() ? QStringLiteral("-") : options.Files.front();
  const std::optional<QString> text = ReadText(path);
  if (!text) {
    std::cerr << "vorlex: cannot read " << path.toStdString() << "\n";
    return ExitUsage;
  }
  std::string error;
  std::unique_ptr<TvxBaseSyntaxProvider> provider = MakeProvider(cls, options, error);
  if (!provider)
    return Usage(error);
  // The checker works on a raw provider pointer, so the provider is declared first and destroyed
  // after it.
  TvxStatementChecker checker(provider.get());
  try {
    std::unique_ptr<TSQLSelectStatement> statement = checker.Parse(*text);
    // Rendered in full before anything is printed, so a statement that fails to parse or render
    // leaves stdout empty.
    QString rendered = checker.Render(statement.get());
    // Only the variable's presence counts, even with an empty value; the Canon text then precedes
    // the rendered statement.
    if (qEnvironmentVariableIsSet("VX_CANON"))
      Out(Canon(statement.get()));
    if (!rendered.endsWith(QLatin1Char('\n')))
      rendered += QLatin1Char('\n');
    Out(rendered);
    return 0;
  } catch (const EvxSQLError& e) {
    // Positions below 1 are raised to 1, so the message keeps its path:line:column form.
    const int line = e.ErrorPos().Line > 0 ? e.ErrorPos().Line : 1;
    const int column = e.ErrorPos().Column > 0 ? e.ErrorPos().Column : 1;
    Err(QStringLiteral("%1:%2:%3: %4\n").arg(path).arg(line).arg(column).arg(OneLine(e.Message())));
    return 1;
  } catch (const Exception& e) {
    Err(QStringLiteral("%1:1:1: %2\n").arg(path, OneLine(e.Message())));
    return 1;
  }
}

struct Statement {
  QString Text;
  int Line;
};

std::vector<Statement> Statements(const QString& text, bool lines)
{
  // The whole text is one statement even when empty, so an empty file still gets checked; with
  // --lines it would contribute none.
  if (!lines)
    return {{text, 1}};
  std::vector<Statement> result;
  const QStringList all = text.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < all.size(); ++i) {
    QString line = all[i];
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
    if (!line.isEmpty())
      result.push_back({line, int(i + 1)});
  }
  return result;
}

// What one statement's check found: nothing when it passed, else the failure kind
// and its detail.
struct Failure {
  QString Kind;
  QString Detail;
};
using StatementCheck = std::function<std::optional<Failure>(const QString& text)>;

// The files of check and model: each statement checked, one line per failure, then
// the totals.
int CheckFiles(const QStringList& args, const char* command,
               const std::function<StatementCheck(TvxBaseSyntaxProvider*)>& makeCheck)
{
  Options options;
  if (const std::string error = ParseOptions(args, true, options); !error.empty())
    return Usage(error);
  if (options.Files.isEmpty())
    return Usage(std::string(command) + " needs at least one file");
  const QMetaObject* cls = FindDialect(options.Dialect);
  if (!cls)
    return Usage("unknown dialect " + options.Dialect.toStdString());
  // All files are read before the first check, so one unreadable path ends the run before any
  // result is printed.
  std::vector<std::pair<QString, QString>> inputs;
  for (const QString& path : options.Files) {
    const std::optional<QString> text = ReadText(path);
    if (!text) {
      std::cerr << "vorlex: cannot read " << path.toStdString() << "\n";
      return ExitUsage;
    }
    inputs.emplace_back(path, *text);
  }
  std::string error;
  std::unique_ptr<TvxBaseSyntaxProvider> provider = MakeProvider(cls, options, error);
  if (!provider)
    return Usage(error);
  // A dialect that cannot scan yet is refused before any statement, the same way
  // for every command, rather than failing each statement in its own way.
  try {
    // The scanner itself is dropped; the call matters only for whether it throws.
    provider->CreateScanner();
  } catch (const Exception& e) {
    Err(QStringLiteral("vorlex: %1\n").arg(OneLine(e.Message())));
    return ExitUsage;
  }
  // Made once and used for all statements of all files. It keeps the raw provider pointer, so it
  // must not outlive provider.
  const StatementCheck check = makeCheck(provider.get());
  long passed = 0, failed = 0;
  for (const auto& [path, text] : inputs)
    for (const Statement& s : Statements(text, options.Lines)) {
      const std::optional<Failure> failure = check(s.Text);
      if (!failure) {
        ++passed;
        continue;
      }
      ++failed;
      Out(QStringLiteral("%1:%2: %3: %4\n").arg(path).arg(s.Line).arg(failure->Kind, failure->Detail));
    }
  Out(QStringLiteral("%1 passed, %2 failed\n").arg(passed).arg(failed));
  // Input without statements prints "0 passed, 0 failed" and counts as success.
  return failed == 0 ? 0 : 1;
}

int Check(const QStringList& args)
{
  return CheckFiles(args, "check", [](TvxBaseSyntaxProvider* provider) -> StatementCheck {
    // Held by shared_ptr because std::function needs a copyable target; copies of the lambda share
    // this one checker and keep it alive after the factory returns.
    auto checker = std::make_shared<TvxStatementChecker>(provider);
    return [checker](const QString& text) -> std::optional<Failure> {
      const TvxStatementChecker::Result r = checker->RoundTrip(text);
      if (r.Failed == TvxStatementChecker::Stage::Passed)
        return std::nullopt;
      return Failure{QLatin1String(TvxStatementChecker::StageName(r.Failed)), r.Detail};
    };
  });
}

// Follows the same path as Check with TvxModelChecker in place of TvxStatementChecker, so options,
// output format and exit codes stay alike.
int Model(const QStringList& args)
{
  return CheckFiles(args, "model", [](TvxBaseSyntaxProvider* provider) -> StatementCheck {
    auto checker = std::make_shared<TvxModelChecker>(provider);
    return [checker](const QString& text) -> std::optional<Failure> {
      const TvxModelChecker::Result r = checker->RoundTrip(text);
      if (r.Failed == TvxModelChecker::Stage::Passed)
        return std::nullopt;
      return Failure{QLatin1String(TvxModelChecker::StageName(r.Failed)), r.Detail};
    };
  });
}

} // namespace

int main(int argc, char** argv)
{
  vx::initialize();
  QStringList args;
  for (int i = 1; i < argc; ++i)
    args << QString::fromLocal8Bit(argv[i]);
  if (args.isEmpty())
    return Usage("no command");
  // Needs the empty check above, as takeFirst requires a non-empty list; what remains in args
  // belongs to the command.
  const QString command = args.takeFirst();
  try {
    if (command == u"dialects") {
      if (!args.isEmpty())
        return Usage("dialects takes no arguments");
      return Dialects();
    }
    if (command == u"format")
      return Format(args);
    if (command == u"check")
      return Check(args);
    if (command == u"model")
      return Model(args);
  } catch (const std::exception& e) {
    // An exception that escapes a check inside CheckFiles ends up here, so the remaining
    // statements are not checked and no totals line appears.
    std::cerr << "vorlex: " << e.what() << "\n";
    return ExitUsage;
  }
  return Usage("unknown command " + command.toStdString());
}
