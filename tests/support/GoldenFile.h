#pragma once

// Golden files of parser cases (format: tests/README.md). A case is an input
// with the entry it goes through and the expected outcome, section by section.

#include <QString>
#include <QStringList>

#include <vector>

namespace vx::golden {

struct Section {
  QString Header; // what follows "--- ": "rendered", "canon", "error 1:22", "null"
  QString Body;   // lines joined by LF, trailing blank lines dropped
};

struct Case {
  QString Name;
  QString Entry; // "select" when the header names none
  int Line = 0;  // of the "===" line
  QString Input;
  std::vector<Section> Sections;

  const Section* Find(const QString& kind) const;
};

std::vector<Case> ReadGoldenFile(const QString& path, QString* error = nullptr);
QString WriteGoldenFile(const QString& preamble, const std::vector<Case>& cases);
// The comment lines before the first case, kept when a file is rewritten.
QString ReadPreamble(const QString& path);

} // namespace vx::golden
