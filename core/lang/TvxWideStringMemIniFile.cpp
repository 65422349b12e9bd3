/*
 * Keeps an INI text in memory as an ordered list of sections, each owning its raw lines. Loading
 * goes from stream to bytes to decoded text, which is cut into lines and appended to the sections,
 * so a second load adds to the first and the earlier of two equal names still wins. Entries are
 * not parsed on loading: each lookup scans the section and cuts its lines at the first "=". Saving
 * writes the stored lines back in their order.
 */
#include "core/lang/TvxWideStringMemIniFile.h"

#include "core/base/VxException.h"
#include "core/base/VxFormat.h"

#include <QBuffer>
#include <QIODevice>
#include <QtEndian>

namespace vx {

namespace {

// Covers the control characters up to the space, DEL with the U+0080 to U+009F controls, and the
// Unicode spaces such as U+00A0.
bool IsBlankOrControl(QChar c)
{
  const char16_t u = c.unicode();
  return u <= 0x20 || (u >= 0x7F && u <= 0x9F) || c.isSpace();
}

QStringView TrimLine(QStringView line)
{
  qsizetype b = 0;
  qsizetype e = line.size();
  while (b < e && IsBlankOrControl(line[b]))
    ++b;
  while (e > b && IsBlankOrControl(line[e - 1]))
    --e;
  return line.mid(b, e - b);
}

} // namespace

TvxWideStringMemIniFile::TvxWideStringMemIniFile() = default;
TvxWideStringMemIniFile::~TvxWideStringMemIniFile() = default;

// The returned list stays owned by the store. Its address survives the adding of other sections,
// because the vector moves only the owning pointers, but it ends with DeleteSection or Clear.
TvxWideStrings* TvxWideStringMemIniFile::FindSection(const QString& name) const
{
  for (const Section& s : FSections)
    if (s.Name == name)
      return s.Lines.get();
  return nullptr;
}

bool TvxWideStringMemIniFile::IsSectionExists(const QString& name) const
{
  return FindSection(name) != nullptr;
}

QString TvxWideStringMemIniFile::SectionName(int index) const
{
  if (index < 0 || index >= SectionCount())
    throw EListError::IndexError(index);
  return FSections[size_t(index)].Name;
}

TvxWideStrings* TvxWideStringMemIniFile::AddSection(const QString& name)
{
  // Names have to stay unique, since FindSection would never reach a second section of the same
  // name.
  if (IsSectionExists(name))
    throw Exception(Format("Section \"%s\" already exists!", {name}));
  FSections.push_back(Section{name, std::make_unique<TvxWideStrings>()});
  return FSections.back().Lines.get();
}

TvxWideStrings* TvxWideStringMemIniFile::GetSection(const QString& name)
{
  if (TvxWideStrings* s = FindSection(name))
    return s;
  return AddSection(name);
}

void TvxWideStringMemIniFile::Clear()
{
  FSections.clear();
}

void TvxWideStringMemIniFile::ClearSection(const QString& name)
{
  if (TvxWideStrings* s = FindSection(name))
    s->Clear();
}

void TvxWideStringMemIniFile::DeleteSection(const QString& name)
{
  for (auto it = FSections.begin(); it != FSections.end(); ++it)
    if (it->Name == name) {
      // Erasing invalidates the iterator, so the loop must end here. Names are unique, so no
      // further match is lost.
      FSections.erase(it);
      return;
    }
}

void TvxWideStringMemIniFile::ClearStringStarts(const QString& section, const QString& prefix)
{
  TvxWideStrings* s = FindSection(section);
  if (!s)
    return;
  for (int i = s->Count() - 1; i >= 0; --i)
    if (LineName(s->Strings(i)).startsWith(prefix))
      s->Delete(i);
}

bool TvxWideStringMemIniFile::IsStringStartsExists(const QString& section, const QString& prefix) const
{
  const TvxWideStrings* s = FindSection(section);
  if (!s)
    return false;
  for (const QString& line : s->Lines())
    if (LineName(line).startsWith(prefix))
      return true;
  return false;
}

QString TvxWideStringMemIniFile::ReadString(const QString& section, const QString& name,
                                            const QString& defaultValue) const
{
  const TvxWideStrings* s = FindSection(section);
  if (!s)
    return defaultValue;
  const int i = s->IndexOfName(name);
  // The default stands in for a missing entry only. A line "Title=" or a bare "Title" is found and
  // gives an empty text.
  return i < 0 ? defaultValue : s->ValueFromIndex(i);
}

void TvxWideStringMemIniFile::WriteString(const QString& section, const QString& name, const QString& value)
{
  GetSection(section)->SetValues(name, value);
}

void TvxWideStringMemIniFile::ReadSectionValues(const QString& section, TvxWideStrings& list) const
{
  // Emptied first, so a missing section yields an empty list. The list must therefore not be the
  // section's own.
  list.Clear();
  if (const TvxWideStrings* s = FindSection(section))
    for (const QString& line : s->Lines())
      list.Add(line);
}

void TvxWideStringMemIniFile::ReadSection(const QString& section, TvxWideStrings& list) const
{
  ReadSectionValues(section, list);
}

void TvxWideStringMemIniFile::WriteSection(const QString& section, const TvxWideStrings& list)
{
  TvxWideStrings* s = GetSection(section);
  s->Clear();
  // Only the texts are copied; object references in the source list are not carried over.
  for (const QString& line : list.Lines())
    s->Add(line);
}

void TvxWideStringMemIniFile::LoadFromWideString(QStringView text)
{
  TvxWideStrings* current = nullptr;
  for (const QString& line : SplitTextLines(text)) {
    // The trimmed view serves only to classify the line. An entry is stored untrimmed, so spaces
    // around its name and value remain part of them.
    const QStringView trimmed = TrimLine(line);
    if (trimmed.isEmpty() || trimmed.startsWith(u';'))
      continue;
    if (trimmed.startsWith(u'[') && trimmed.endsWith(u']') && trimmed.size() >= 2) {
      // "  [Main]  " trims to six characters, of which the middle four give "Main". Spaces inside
      // the brackets belong to the name, and a section seen before is continued.
      current = GetSection(trimmed.mid(1, trimmed.size() - 2).toString());
      continue;
    }
    if (current)
      current->Add(line);
  }
}

void TvxWideStringMemIniFile::LoadFromBytes(const QByteArray& bytes)
{
  if (bytes.startsWith("\xFF\xFE")) {
    // Seven bytes leave five after the mark, which make two units.
    const qsizetype units = (bytes.size() - 2) / 2; // a trailing odd byte is ignored
    QString text(units, Qt::Uninitialized);
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + 2);
    // Each unit is assembled from its two bytes, so the result depends neither on the machine's
    // byte order nor on the alignment of the data.
    for (qsizetype i = 0; i < units; ++i)
      text[i] = QChar(qFromLittleEndian<quint16>(p + 2 * i));
    LoadFromWideString(text);
    return;
  }
  const qsizetype skip = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  // Invalid UTF-8 decodes to U+FFFD.
  LoadFromWideString(QString::fromUtf8(bytes.constData() + skip, bytes.size() - skip));
}

void TvxWideStringMemIniFile::LoadFromStream(QIODevice& stream)
{
  LoadFromBytes(stream.readAll());
}

void TvxWideStringMemIniFile::SaveToStream(QIODevice& stream) const
{
  stream.write("\xEF\xBB\xBF", 3);
  bool first = true;
  for (const Section& s : FSections) {
    // The line before already ends in CR LF, so these two breaks show up as two empty lines.
    // Writing them ahead of every section but the first leaves none at the end.
    if (!first)
      stream.write("\r\n\r\n", 4);
    first = false;
    stream.write(('[' + s.Name + "]\r\n").toUtf8());
    s.Lines->SaveToStream(stream);
  }
}

QByteArray TvxWideStringMemIniFile::SaveToBytes() const
{
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  SaveToStream(buffer);
  return bytes;
}

} // namespace vx
