#pragma once

#include "core/base/TPersistent.h"
#include "core/lang/TvxWideStrings.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class QIODevice;

namespace vx {

// An INI store of wide strings held in memory: named sections of stored lines, read
// from and written to the LNG text format. Section and entry names are compared exactly;
// lookups take the first match.
//
// LNG bytes: an optional byte-order mark (FF FE: UTF-16LE follows; EF BB BF: UTF-8
// follows; none: UTF-8). Lines are cut as SplitTextLines does. Blank lines and lines
// starting with ";" are skipped, "[name]" starts (or continues) a section, any other
// line is stored unchanged in the current section; lines before the first section are
// dropped. Written form: UTF-8 with its mark, sections separated by two empty lines,
// every line ending in CR LF.
class TvxWideStringMemIniFile : public TObject {
 public:
  TvxWideStringMemIniFile();
  ~TvxWideStringMemIniFile() override;

  // Raises Exception "Section \"name\" already exists!" when it exists.
  TvxWideStrings* AddSection(const QString& name);
  // The section, created empty at the end when missing.
  TvxWideStrings* GetSection(const QString& name);
  TvxWideStrings* FindSection(const QString& name) const;
  bool IsSectionExists(const QString& name) const;
  int SectionCount() const { return int(FSections.size()); }
  QString SectionName(int index) const;

  void Clear();
  void ClearSection(const QString& name);
  void DeleteSection(const QString& name);
  // Removes every line of the section whose name starts with the prefix.
  void ClearStringStarts(const QString& section, const QString& prefix);
  bool IsStringStartsExists(const QString& section, const QString& prefix) const;

  QString ReadString(const QString& section, const QString& name, const QString& defaultValue) const;
  void WriteString(const QString& section, const QString& name, const QString& value);
  void ReadSectionValues(const QString& section, TvxWideStrings& list) const;
  void ReadSection(const QString& section, TvxWideStrings& list) const;
  void WriteSection(const QString& section, const TvxWideStrings& list);

  // Parse an LNG text and add it to what is stored.
  void LoadFromStream(QIODevice& stream);
  void LoadFromBytes(const QByteArray& bytes);
  void LoadFromWideString(QStringView text);
  void SaveToStream(QIODevice& stream) const;
  QByteArray SaveToBytes() const;

 private:
  struct Section {
    QString Name;
    std::unique_ptr<TvxWideStrings> Lines;
  };
  std::vector<Section> FSections;
};

} // namespace vx
