// grammarc: turns a dialect's .grm (and the .tokens it names) into the
// generated decision and replay methods, the kind constants and keyword table,
// the grammar IR for the reference interpreter, and a report.

#include "Analysis.h"
#include "Emitter.h"
#include "GrammarFile.h"

#include <fstream>
#include <iostream>
#include <sstream>

using namespace vx::grammarc;

namespace {

int Usage()
{
  std::cerr << "usage: grammarc GRAMMAR.grm [--out DIR] [--include-prefix PREFIX] [--report FILE]\n"
               "                [--coverage FILE] [--no-code]\n";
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
  std::string grammar, out = ".", prefix, report, coverage;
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
  try {
    GrammarFile g = GrammarFile::Load(grammar);
    TokenTable t;
    t.Load(g.TokensPath);
    Analysis a(std::move(g), std::move(t));
    Emitter e(a, prefix);
    const std::string base = out + "/" + e.Name();
    if (code) {
      Write(base + "Tokens.h", e.TokensHeader());
      Write(base + "Parser.cpp", e.ParserSource());
      Write(base + "Parser.h", e.ParserHeader());
      Write(base + "Grammar.cpp", e.GrammarSource());
    }
    Coverage cov;
    if (!coverage.empty())
      cov = ReadCoverage(coverage);
    Write(report.empty() ? base + ".report.txt" : report, e.Report(coverage.empty() ? nullptr : &cov));
  } catch (const std::exception& ex) {
    std::cerr << ex.what() << "\n";
    return 1;
  }
  return 0;
}
