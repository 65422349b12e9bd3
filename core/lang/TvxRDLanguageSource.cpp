/*
 * Reads and writes translated texts by section and key, backed by ini-style text or by callbacks.
 * A text of several lines is stored as key.0, key.1 and so on, a string list as key.Item0,
 * key.Item1; reading collects such entries and sorts them by number. The file, resource and string
 * sources load their text in the constructor and then call ReadParams for the character set and
 * reading order. By default, narrow strings pass through the wide methods and a code page. In the
 * ini-based sources, reads by key share FLock and writes hold it exclusively; the Unlocked helpers
 * rely on the caller holding it.
 */
#include "core/lang/TvxRDLanguageSource.h"

#include "core/base/VxFormat.h"
#include "core/lang/VxCodePage.h"
#include "core/lang/VxResources.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <mutex>
#include <vector>

namespace vx {

namespace {

const QString GeneralSettings = QStringLiteral("General Settings");
const QString CharSetKey = QStringLiteral("CharSet");
const QString BiDiModeKey = QStringLiteral("BiDiMode");
const QString BiDiLeftToRight = QStringLiteral("BiDiLeftToRight");
const QString BiDiRightToLeft = QStringLiteral("BiDiRightToLeft");

// One row links the name stored in a language's settings, the number used in memory and the code
// page for narrow text.
struct CharSetInfo {
  const char* Name;
  int Value;
  int CodePage;
};

// ANSI_CHARSET deliberately maps to 1250: stored 8-bit translations depend on it.
constexpr CharSetInfo CharSets[] = {
    {"ANSI_CHARSET", 0, 1250},      {"DEFAULT_CHARSET", 1, 1250},   {"SYMBOL_CHARSET", 2, 1250},
    {"MAC_CHARSET", 77, 1250},      {"SHIFTJIS_CHARSET", 128, 932}, {"HANGEUL_CHARSET", 129, 949},
    {"JOHAB_CHARSET", 130, 1361},   {"GB2312_CHARSET", 134, 936},   {"CHINESEBIG5_CHARSET", 136, 950},
    {"GREEK_CHARSET", 161, 1253},   {"TURKISH_CHARSET", 162, 1254}, {"VIETNAMESE_CHARSET", 163, 1258},
    {"HEBREW_CHARSET", 177, 1255},  {"ARABIC_CHARSET", 178, 1256},  {"BALTIC_CHARSET", 186, 1257},
    {"RUSSIAN_CHARSET", 204, 1251}, {"THAI_CHARSET", 222, 874},     {"EASTEUROPE_CHARSET", 238, 28592},
    {"OEM_CHARSET", 255, 1250},
};

// Null means the number is not in the table; the callers then choose their own fallback.
const CharSetInfo* FindCharSet(int value)
{
  for (const CharSetInfo& c : CharSets)
    if (c.Value == value)
      return &c;
  return nullptr;
}

// A line number of a multi-line entry: decimal digits only. Numbers beyond the limit
// are refused, so that a damaged file cannot make a read build millions of empty lines.
constexpr int MaxLineNumber = 65535;

bool ParseLineNumber(QStringView s, int& number)
{
  // Five digits keep the sum at 99999 or less, so it cannot overflow. Leading zeros count towards
  // the length: 00012 reads as 12, while 000012 is refused.
  if (s.isEmpty() || s.size() > 5)
    return false;
  int n = 0;
  for (QChar c : s) {
    if (c < u'0' || c > u'9')
      return false;
    n = n * 10 + (c.unicode() - u'0');
  }
  // Catches what the length check lets through, such as 65536. The output is written on success
  // only.
  if (n > MaxLineNumber)
    return false;
  number = n;
  return true;
}

struct NumberedLine {
  int Number;
  QString Value;
};

// The entries of the section named prefix + a line number (and, when given, the entry
// named `self`, which counts as line 0), in number order; equal numbers keep file order.
std::vector<NumberedLine> NumberedEntries(const TvxWideStrings& lines, const QString& prefix,
                                          const QString* self = nullptr)
{
  std::vector<NumberedLine> found;
  for (const QString& line : lines.Lines()) {
    const QStringView name = LineName(line);
    int n = 0;
    // With the prefix "Title.", the name Title.2 gives number 2, while "Title." and Title.x are
    // refused. An entry matching self keeps n at 0. The value starts one character after the name,
    // past the separator; a line without a separator has an empty value.
    if ((self && name == *self) || (name.startsWith(prefix) && ParseLineNumber(name.mid(prefix.size()), n)))
      found.push_back({n, name.size() < line.size() ? line.mid(name.size() + 1) : QString()});
  }
  // The sort must be stable: ReadWideString settles duplicate numbers by their file order.
  std::stable_sort(found.begin(), found.end(),
                   [](const NumberedLine& a, const NumberedLine& b) { return a.Number < b.Number; });
  return found;
}

} // namespace

// Case does not matter: greek_charset gives 161. The default is left out of the search because
// unknown and empty names end there anyway.
int CharSetFromName(const QString& name)
{
  const QString upper = name.toUpper();
  for (const CharSetInfo& c : CharSets)
    if (c.Value != DEFAULT_CHARSET && upper == QLatin1String(c.Name))
      return c.Value;
  return DEFAULT_CHARSET;
}

// A number outside the table does not survive a write and a read: 5 is written as DEFAULT_CHARSET
// and comes back as that value.
QString CharSetToName(int charSet)
{
  const CharSetInfo* c = FindCharSet(charSet);
  return QLatin1String(c ? c->Name : "DEFAULT_CHARSET");
}

int CharSetCodePage(int charSet)
{
  const CharSetInfo* c = FindCharSet(charSet);
  return c ? c->CodePage : 1250;
}

// --- TvxRDLanguageSourceBase ---

TvxRDLanguageSourceBase::TvxRDLanguageSourceBase(const QString& languageName) : FLanguageName(languageName)
{
}

TvxRDLanguageSourceBase::~TvxRDLanguageSourceBase() = default;

// Needs the texts to be loaded and a working ReadWideString, so the derived constructors call it
// as their last step; during the base constructor a virtual call would not reach their overrides.
void TvxRDLanguageSourceBase::ReadParams()
{
  const int charSet = CharSetFromName(ReadWideString(GeneralSettings, CharSetKey, QString()));
  const bool rtlScript = charSet == HEBREW_CHARSET || charSet == ARABIC_CHARSET;
  // The character set decides the fallback: a Hebrew language without a BiDiMode entry reads right
  // to left, a Greek one left to right.
  const QString bidi =
      ReadWideString(GeneralSettings, BiDiModeKey, rtlScript ? BiDiRightToLeft : BiDiLeftToRight);
  FCharSet = charSet;
  // The comparison is exact, so any stored text other than BiDiLeftToRight selects right to left.
  FBiDiMode = bidi == BiDiLeftToRight ? TvxBiDiMode::bdLeftToRight : TvxBiDiMode::bdRightToLeft;
}

// Changes the entries held by the source; for a file source they reach the disk with SaveLanguage.
void TvxRDLanguageSourceBase::WriteParams()
{
  WriteWideString(GeneralSettings, CharSetKey, CharSetToName(CharSet()));
  WriteWideString(GeneralSettings, BiDiModeKey,
                  BiDiMode() == TvxBiDiMode::bdLeftToRight ? BiDiLeftToRight : BiDiRightToLeft);
}

void TvxRDLanguageSourceBase::SaveLanguage()
{
}

QByteArray TvxRDLanguageSourceBase::ReadAnsiString(const QString& section, const QString& key,
                                                   const QByteArray& defaultValue) const
{
  // One code page serves both conversions, so the default is widened and the result narrowed by
  // the same rules.
  const int codePage = GetCodePage();
  return NarrowText(codePage, ReadWideString(section, key, WidenText(codePage, defaultValue)));
}

void TvxRDLanguageSourceBase::WriteAnsiString(const QString& section, const QString& key,
                                              const QByteArray& text)
{
  WriteWideString(section, key, WidenText(GetCodePage(), text));
}

void TvxRDLanguageSourceBase::ClearAnsiString(const QString& section, const QString& key)
{
  ClearWideString(section, key);
}

// Leaves the caller's list as it was, whereas the ini-based override clears it first.
void TvxRDLanguageSourceBase::ReadStrings(const QString&, const QString&, QStringList&,
                                          const QStringList*) const
{
}

void TvxRDLanguageSourceBase::WriteStrings(const QString&, const QString&, const QStringList&)
{
}

void TvxRDLanguageSourceBase::ClearStrings(const QString&, const QString&)
{
}

// --- TvxRDLanguageSourceIniFile ---

TvxRDLanguageSourceIniFile::TvxRDLanguageSourceIniFile(const QString& languageName)
    : TvxRDLanguageSourceBase(languageName), FIniFile(std::make_unique<TvxWideStringMemIniFile>())
{
}

TvxRDLanguageSourceIniFile::~TvxRDLanguageSourceIniFile() = default;

// Takes no lock. The constructors here call it before another thread can see the object.
void TvxRDLanguageSourceIniFile::LoadBytes(const QByteArray& bytes)
{
  FIniFile->LoadFromBytes(bytes);
}

void TvxRDLanguageSourceIniFile::LoadText(QStringView text)
{
  FIniFile->LoadFromWideString(text);
}

QByteArray TvxRDLanguageSourceIniFile::SaveToBytes() const
{
  std::shared_lock lock(FLock);
  return FIniFile->SaveToBytes();
}

void TvxRDLanguageSourceIniFile::ClearSection(const QString& section)
{
  std::unique_lock lock(FLock);
  FIniFile->ClearSection(section);
}

void TvxRDLanguageSourceIniFile::DeleteSection(const QString& section)
{
  std::unique_lock lock(FLock);
  FIniFile->DeleteSection(section);
}

QString TvxRDLanguageSourceIniFile::ReadWideString(const QString& section, const QString& key,
                                                   const QString& defaultValue) const
{
  // Held until the entries are copied, because the section pointer leads into data that a writer
  // may change.
  std::shared_lock lock(FLock);
  const TvxWideStrings* lines = FIniFile->FindSection(section);
  if (!lines)
    return defaultValue;
  // Only the key itself (line 0) and key.N belong to the key: an entry of another key
  // that merely starts with this one (KeyAt, Key12) is never taken.
  const std::vector<NumberedLine> found = NumberedEntries(*lines, key + u'.', &key);
  // An entry with an empty value counts as found and gives an empty text; the default is for a
  // missing entry.
  if (found.empty())
    return defaultValue;
  // Sized by the highest number, so gaps become empty lines: key.0 = A and key.2 = C give three
  // lines, A, an empty one and C. A bare key gives one line and no line break.
  QStringList result(found.back().Number + 1);
  // The first entry of each number wins, like every other lookup.
  for (auto it = found.rbegin(); it != found.rend(); ++it)
    result[it->Number] = it->Value;
  return result.join(QLatin1String("\r\n"));
}

void TvxRDLanguageSourceIniFile::ClearKeyUnlocked(const QString& section, const QString& key)
{
  TvxWideStrings* lines = FIniFile->FindSection(section);
  if (!lines)
    return;
  const QString dotted = key + u'.';
  // Runs backwards so that a deletion does not shift the entries still to be checked.
  for (int i = lines->Count() - 1; i >= 0; --i) {
    const QStringView name = LineName(lines->Strings(i));
    // The dot keeps Title2 when Title is cleared. Everything after the dot matches, not just
    // numbers, so a list stored as Title.Item0 goes too.
    if (name == key || name.startsWith(dotted))
      lines->Delete(i);
  }
}

void TvxRDLanguageSourceIniFile::ClearItemsUnlocked(const QString& section, const QString& key)
{
  FIniFile->ClearStringStarts(section, key + QLatin1String(".Item"));
}

void TvxRDLanguageSourceIniFile::WriteWideUnlocked(const QString& section, const QString& key,
                                                   const QString& text)
{
  // Old entries must go first: after a three-line text is replaced by one line, a leftover key.1
  // and key.2 would be read back as part of the new text.
  ClearKeyUnlocked(section, key);
  const QStringList lines = SplitTextLines(text);
  // Two lines A and B become key.0 = A and key.1 = B; a single line or an empty text is stored
  // under the bare key.
  if (lines.size() > 1) {
    for (qsizetype i = 0; i < lines.size(); ++i)
      FIniFile->WriteString(section, key + u'.' + QString::number(i), lines[i]);
  } else {
    FIniFile->WriteString(section, key, text);
  }
}

void TvxRDLanguageSourceIniFile::WriteWideString(const QString& section, const QString& key,
                                                 const QString& text)
{
  std::unique_lock lock(FLock);
  WriteWideUnlocked(section, key, text);
}

void TvxRDLanguageSourceIniFile::ClearWideString(const QString& section, const QString& key)
{
  std::unique_lock lock(FLock);
  ClearKeyUnlocked(section, key);
}

void TvxRDLanguageSourceIniFile::ReadStrings(const QString& section, const QString& key, QStringList& result,
                                             const QStringList* defaults) const
{
  // Filled under the lock and used after its release, so the merge with the defaults does not hold
  // up writers.
  std::vector<NumberedLine> items;
  {
    std::shared_lock lock(FLock);
    if (const TvxWideStrings* lines = FIniFile->FindSection(section))
      items = NumberedEntries(*lines, key + QLatin1String(".Item"));
  }
  // The result has as many lines as the defaults, and surplus items are dropped. With defaults
  // Red, Green, Blue and the items Item0 = Rot and Item2 = Blau, it is Rot, Blau, Blue. The
  // defaults must be a different list from the result, which is emptied here.
  result.clear();
  if (!defaults)
    return;
  // Gaps in the numbering are closed: the i-th item found translates the i-th line.
  for (qsizetype i = 0; i < defaults->size(); ++i)
    result << (size_t(i) < items.size() ? items[size_t(i)].Value : defaults->at(i));
}

void TvxRDLanguageSourceIniFile::WriteStrings(const QString& section, const QString& key,
                                              const QStringList& list)
{
  // One lock spans the clearing and the writing, so ReadStrings sees the old list or the new one,
  // not a mixture. One thread cannot take FLock twice, hence the Unlocked helpers below instead of
  // WriteWideString.
  std::unique_lock lock(FLock);
  // Without this, replacing five items by three would leave Item3 and Item4 in place.
  ClearItemsUnlocked(section, key);
  // The lines are wide already: writing them through a code page could only lose text.
  for (qsizetype i = 0; i < list.size(); ++i)
    WriteWideUnlocked(section, key + QLatin1String(".Item") + QString::number(i), list[i]);
}

void TvxRDLanguageSourceIniFile::ClearStrings(const QString& section, const QString& key)
{
  std::unique_lock lock(FLock);
  ClearItemsUnlocked(section, key);
}

// --- File, resource and string sources ---

TvxRDLanguageSourceFile::TvxRDLanguageSourceFile(const QString& languageName, const QString& fileName)
    : TvxRDLanguageSourceIniFile(languageName), FFileName(fileName)
{
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EStreamError(Format("Cannot open file \"%s\". %s", {fileName, file.errorString()}));
  const QByteArray bytes = file.readAll();
  // readAll returns whatever it got and does not report a failure, so the error state is checked
  // before a partial text can be loaded.
  if (file.error() != QFileDevice::NoError)
    throw EStreamError(Format("Cannot read file \"%s\". %s", {fileName, file.errorString()}));
  LoadBytes(bytes);
  ReadParams();
}

void TvxRDLanguageSourceFile::SaveLanguage()
{
  // Written to a temporary file and renamed, so a failed save leaves the old file intact.
  QSaveFile file(FFileName);
  // SaveToBytes takes and releases the lock itself, so no reader or writer waits for the disk.
  const QByteArray bytes = SaveToBytes();
  // The order matters: commit runs only after a successful open and a complete write. If either
  // fails, QSaveFile discards its temporary file.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw EStreamError(Format("Cannot create file \"%s\". %s", {FFileName, file.errorString()}));
  // The general settings may have been edited as ordinary entries since loading; the fields are
  // brought in line with what was saved.
  ReadParams();
}

TvxRDLanguageSourceResource::TvxRDLanguageSourceResource(const QString& languageName,
                                                         const QString& resourceName,
                                                         const QString& resourceType)
    : TvxRDLanguageSourceIniFile(languageName)
{
  // LoadResource takes the type first, the reverse of this constructor's order.
  LoadBytes(LoadResource(resourceType, resourceName));
  ReadParams();
}

TvxRDLanguageSourceString::TvxRDLanguageSourceString(const QString& languageName, const QString& text)
    : TvxRDLanguageSourceIniFile(languageName)
{
  LoadText(text);
  ReadParams();
}

// --- TvxRDLanguageSourceEvents ---

TvxRDLanguageSourceEvents::TvxRDLanguageSourceEvents(const QString& languageName,
                                                     TvxReadStringEvent onReadString,
                                                     TvxReadWideStringEvent onReadWideString,
                                                     TvxReadStringsEvent onReadStrings)
    : TvxRDLanguageSourceBase(languageName), OnReadString(std::move(onReadString)),
      OnReadWideString(std::move(onReadWideString)), OnReadStrings(std::move(onReadStrings))
{
}

QByteArray TvxRDLanguageSourceEvents::ReadAnsiString(const QString& section, const QString& key,
                                                     const QByteArray& defaultValue) const
{
  // Without a narrow callback the base version goes through ReadWideString, so a source with just
  // the wide callback still answers narrow reads.
  if (!OnReadString)
    return TvxRDLanguageSourceBase::ReadAnsiString(section, key, defaultValue);
  // Preset to the default, so a callback that has no translation can leave the result untouched.
  QByteArray result = defaultValue;
  OnReadString(section, key, defaultValue, result);
  return result;
}

QString TvxRDLanguageSourceEvents::ReadWideString(const QString& section, const QString& key,
                                                  const QString& defaultValue) const
{
  // With no callback, or one that assigns nothing, the default is returned.
  QString result = defaultValue;
  if (OnReadWideString)
    OnReadWideString(section, key, defaultValue, result);
  return result;
}

void TvxRDLanguageSourceEvents::ReadStrings(const QString& section, const QString& key, QStringList& result,
                                            const QStringList* defaults) const
{
  if (!OnReadStrings)
    return;
  // The callback starts from the default lines and may replace some of them; without defaults it
  // starts from an empty list.
  result = defaults ? *defaults : QStringList();
  OnReadStrings(section, key, defaults ? *defaults : QStringList(), result);
}

} // namespace vx
