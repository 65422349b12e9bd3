// grammarc: turns a dialect's .grm (and the .tokens it names) into the
// generated decision and replay methods, the kind constants and keyword table,
// the grammar IR for the reference interpreter, and a report.

#include "Analysis.h"
#include "Emitter.h"
#include "GrammarFile.h"
#include "WalkReport.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

using namespace vx::grammarc;

namespace {

int Usage()
{
  std::cerr << "usage: grammarc GRAMMAR.grm [--out DIR] [--include-prefix PREFIX] [--report FILE]\n"
               "                [--coverage FILE] [--depfile FILE] [--no-code] [--parts N]\n"
               "                [--keywords FILE]\n";
  return 2;
}

// Writes a file only when its content changes, so builds stay incremental.
void Write(const std::string& path, const std::string& text)
{
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::stringstream ss;
      ss << in.rdbuf();
      if (ss.str() == text)
        return;
    }
  }
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out)
    throw std::runtime_error("cannot write " + path);
}

// Turns each marker after code from a .grm back into the generated file's own numbering.
std::string RestoreLines(const std::string& text, const std::string& path)
{
  const std::string marker = std::string(kLineRestore) + "\n";
  std::string out;
  std::size_t line = 1, pos = 0;
  for (;;) {
    const std::size_t at = text.find(marker, pos);
    const std::size_t end = at == std::string::npos ? text.size() : at;
    for (std::size_t i = pos; i < end; ++i)
      line += text[i] == '\n';
    out.append(text, pos, end - pos);
    if (at == std::string::npos)
      return out;
    out += "#line " + std::to_string(line + 1) + " \"" + path + "\"\n";
    ++line;
    pos = at + marker.size();
  }
}

// A Makefile rule: the generated files depend on every grammar and table read.
std::string DepFile(const std::string& target, const std::vector<std::string>& files)
{
  auto escape = [](const std::string& p) {
    std::string r;
    for (char c : p) {
      if (c == ' ' || c == '#' || c == '$')
        r += c == '$' ? '$' : '\\';
      r += c;
    }
    return r;
  };
  std::string d = escape(target) + ":";
  for (const std::string& f : files)
    d += " \\\n  " + escape(std::filesystem::absolute(f).lexically_normal().string());
  return d + "\n";
}

Coverage ReadCoverage(const std::string& path)
{
  std::ifstream in(path);
  if (!in)
    throw std::runtime_error("cannot read coverage file " + path);
  Coverage c;
  std::string label;
  int value = 0;
  long long count = 0;
  while (in >> label >> value >> count)
    c[label][value] += count;
  return c;
}

} // namespace

int main(int argc, char** argv)
{
  std::string grammar, out = ".", prefix, report, coverage, depfile, keywords, partsArg = "1";
  bool code = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= argc)
        return false;
      v = argv[++i];
      return true;
    };
    if (a == "--out") {
      if (!value(out))
        return Usage();
    } else if (a == "--include-prefix") {
      if (!value(prefix))
        return Usage();
    } else if (a == "--report") {
      if (!value(report))
        return Usage();
    } else if (a == "--coverage") {
      if (!value(coverage))
        return Usage();
    } else if (a == "--depfile") {
      if (!value(depfile))
        return Usage();
    } else if (a == "--parts") {
      if (!value(partsArg))
        return Usage();
    } else if (a == "--keywords") {
      if (!value(keywords))
        return Usage();
    } else if (a == "--no-code") {
      code = false;
    } else if (!a.empty() && a[0] != '-' && grammar.empty()) {
      grammar = a;
    } else {
      return Usage();
    }
  }
  if (grammar.empty())
    return Usage();
  // With N parts the parser is written as NAMEParser.cpp, NAMEParserPart2.cpp ...
  // NAMEParserPartN.cpp and NAMEParserParts.h, so that a build compiles it on
  // several cores at once.
  const bool digits = !partsArg.empty() && partsArg.size() <= 2 &&
                      partsArg.find_first_not_of("0123456789") == std::string::npos;
  const int parts = digits ? std::stoi(partsArg) : 0;
  if (parts < 1)
    return Usage();
  try {
    GrammarFile g = GrammarFile::Load(grammar);
    TokenTable t;
    t.Load(g.TokensPath);
    t.Extend(g.AddedTokens, g.Files);
    if (!keywords.empty()) {
      std::string text;
      for (const std::string& word : t.ApplicationKeywords())
        text += word + "\n";
      Write(keywords, text);
    }
    Analysis a(std::move(g), std::move(t));
    Emitter e(a, prefix);
    const std::string base = out + "/" + e.Name();
    if (code) {
      Write(base + "Tokens.h", e.TokensHeader());
      const std::vector<std::string> sources = e.ParserSources(parts);
      for (std::size_t i = 0; i < sources.size(); ++i) {
        const std::string source = base + (i ? "ParserPart" + std::to_string(i + 1) : "Parser") + ".cpp";
        Write(source,
              RestoreLines(sources[i], std::filesystem::absolute(source).lexically_normal().string()));
      }
      if (parts > 1)
        Write(base + "ParserParts.h", e.PartsHeader());
      Write(base + "Parser.h", e.ParserHeader());
      Write(base + "Grammar.h", e.GrammarHeader());
      Write(base + "Grammar.cpp", e.GrammarSource());
    }
    Coverage cov;
    if (!coverage.empty())
      cov = ReadCoverage(coverage);
    // Where the walk cannot settle decisions, in the report and as one line of the build's log.
    const WalkReport walk(a, e.Scans());
    Write(report.empty() ? base + ".report.txt" : report,
          e.Report(coverage.empty() ? nullptr : &cov) + walk.Section());
    std::cout << walk.Summary() << "\n";
    if (!depfile.empty())
      Write(depfile, DepFile(base + "Tokens.h", a.Grammar().Files));
  } catch (const std::exception& ex) {
    std::cerr << ex.what() << "\n";
    return 1;
  }
  return 0;
}
