#pragma once

#include "core/base/TPersistent.h"
#include "core/lang/TvxWideStringMemIniFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <shared_mutex>

namespace vx {

// Reading order of a language.
enum class TvxBiDiMode { bdLeftToRight, bdRightToLeft };

// Font character sets of the "CharSet" setting. DEFAULT_CHARSET is also the value of an
// unknown name.
constexpr int DEFAULT_CHARSET = 1;
constexpr int HEBREW_CHARSET = 177;
constexpr int ARABIC_CHARSET = 178;

// "RUSSIAN_CHARSET" (any letter case) -> 204; an unknown name gives DEFAULT_CHARSET.
int CharSetFromName(const QString& name);
// The name of a character set; a value that has none is written as "DEFAULT_CHARSET".
QString CharSetToName(int charSet);
// The code page of a character set's 8-bit texts (ANSI_CHARSET and unknown values: 1250).
int CharSetCodePage(int charSet);

// Host handlers of an event-based language; `result` holds the default when called.
using TvxReadStringEvent = std::function<void(const QString& sectionName, const QString& stringName,
                                              const QByteArray& defaultValue, QByteArray& result)>;
using TvxReadWideStringEvent = std::function<void(const QString& sectionName, const QString& stringName,
                                                  const QString& defaultValue, QString& result)>;
using TvxReadStringsEvent = std::function<void(const QString& sectionName, const QString& stringsName,
                                               const QStringList& defStrings, QStringList& result)>;

// A language: answers with the text of a key in a section, or with the given default.
// Texts are UTF-16; the 8-bit ("Ansi") operations convert with the code page of the
// language's character set. Reads are safe on any thread.
//
// Text forms of a key K: a single line is the entry K; a multi-line text is one entry per
// line, K.0, K.1, ...; a list of strings is K.Item0, K.Item1, ...
class TvxRDLanguageSourceBase : public TObject {
 public:
  explicit TvxRDLanguageSourceBase(const QString& languageName);
  ~TvxRDLanguageSourceBase() override;

  const QString& LanguageName() const { return FLanguageName; }
  TvxBiDiMode BiDiMode() const { return FBiDiMode.load(); }
  void SetBiDiMode(TvxBiDiMode mode) { FBiDiMode = mode; }
  int CharSet() const { return FCharSet.load(); }
  void SetCharSet(int charSet) { FCharSet = charSet; }
  int GetCodePage() const { return CharSetCodePage(CharSet()); }

  // "CharSet" and "BiDiMode" of the "General Settings" section, through the wide operations.
  void ReadParams();
  void WriteParams();

  virtual void SaveLanguage();
  virtual void ClearSection(const QString& section) = 0;
  virtual void DeleteSection(const QString& section) = 0;

  virtual QByteArray ReadAnsiString(const QString& section, const QString& key,
                                    const QByteArray& defaultValue) const;
  virtual void WriteAnsiString(const QString& section, const QString& key, const QByteArray& text);
  virtual void ClearAnsiString(const QString& section, const QString& key);

  virtual QString ReadWideString(const QString& section, const QString& key,
                                 const QString& defaultValue) const = 0;
  virtual void WriteWideString(const QString& section, const QString& key, const QString& text) = 0;
  virtual void ClearWideString(const QString& section, const QString& key) = 0;

  // `result` gets one line per default line: the translated item where there is one.
  virtual void ReadStrings(const QString& section, const QString& key, QStringList& result,
                           const QStringList* defaults) const;
  virtual void WriteStrings(const QString& section, const QString& key, const QStringList& list);
  virtual void ClearStrings(const QString& section, const QString& key);

 private:
  const QString FLanguageName;
  std::atomic<TvxBiDiMode> FBiDiMode{TvxBiDiMode::bdLeftToRight};
  std::atomic<int> FCharSet{DEFAULT_CHARSET};
};

// A language held in an INI store (LNG format).
class TvxRDLanguageSourceIniFile : public TvxRDLanguageSourceBase {
 public:
  explicit TvxRDLanguageSourceIniFile(const QString& languageName);
  ~TvxRDLanguageSourceIniFile() override;

  // Direct access for single-threaded tools (the store is not locked through it).
  TvxWideStringMemIniFile* IniFile() const { return FIniFile.get(); }
  // The store in LNG form, taken under the source's lock.
  QByteArray SaveToBytes() const;

  void ClearSection(const QString& section) override;
  void DeleteSection(const QString& section) override;
  QString ReadWideString(const QString& section, const QString& key,
                         const QString& defaultValue) const override;
  void WriteWideString(const QString& section, const QString& key, const QString& text) override;
  void ClearWideString(const QString& section, const QString& key) override;
  void ReadStrings(const QString& section, const QString& key, QStringList& result,
                   const QStringList* defaults) const override;
  void WriteStrings(const QString& section, const QString& key, const QStringList& list) override;
  void ClearStrings(const QString& section, const QString& key) override;

 protected:
  // Loading during construction, before the source is shared.
  void LoadBytes(const QByteArray& bytes);
  void LoadText(QStringView text);

 private:
  void ClearKeyUnlocked(const QString& section, const QString& key);
  void ClearItemsUnlocked(const QString& section, const QString& key);
  void WriteWideUnlocked(const QString& section, const QString& key, const QString& text);

  std::unique_ptr<TvxWideStringMemIniFile> FIniFile;
  mutable std::shared_mutex FLock;
};

// A language read from an LNG file; SaveLanguage writes it back.
class TvxRDLanguageSourceFile : public TvxRDLanguageSourceIniFile {
 public:
  // Raises EStreamError when the file cannot be opened or read.
  TvxRDLanguageSourceFile(const QString& languageName, const QString& fileName);

  const QString& FileName() const { return FFileName; }
  // Replaces the file (atomically) and reads the settings again; EStreamError on failure.
  void SaveLanguage() override;

 private:
  const QString FFileName;
};

// A language read from a resource of the library (see LoadResource).
class TvxRDLanguageSourceResource : public TvxRDLanguageSourceIniFile {
 public:
  // Raises EStreamError when the resource is missing.
  TvxRDLanguageSourceResource(const QString& languageName, const QString& resourceName,
                              const QString& resourceType);
};

// A language parsed from an LNG text (no byte-order mark handling).
class TvxRDLanguageSourceString : public TvxRDLanguageSourceIniFile {
 public:
  TvxRDLanguageSourceString(const QString& languageName, const QString& text);
};

// A language whose texts come from host handlers; any handler may be empty. Writes do
// nothing. The handlers run on the thread that reads.
class TvxRDLanguageSourceEvents : public TvxRDLanguageSourceBase {
 public:
  TvxRDLanguageSourceEvents(const QString& languageName, TvxReadStringEvent onReadString,
                            TvxReadWideStringEvent onReadWideString, TvxReadStringsEvent onReadStrings);

  void ClearSection(const QString&) override {}
  void DeleteSection(const QString&) override {}
  QByteArray ReadAnsiString(const QString& section, const QString& key,
                            const QByteArray& defaultValue) const override;
  void WriteAnsiString(const QString&, const QString&, const QByteArray&) override {}
  void ClearAnsiString(const QString&, const QString&) override {}
  QString ReadWideString(const QString& section, const QString& key,
                         const QString& defaultValue) const override;
  void WriteWideString(const QString&, const QString&, const QString&) override {}
  void ClearWideString(const QString&, const QString&) override {}
  void ReadStrings(const QString& section, const QString& key, QStringList& result,
                   const QStringList* defaults) const override;
  void WriteStrings(const QString&, const QString&, const QStringList&) override {}
  void ClearStrings(const QString&, const QString&) override {}

  const TvxReadStringEvent OnReadString;
  const TvxReadWideStringEvent OnReadWideString;
  const TvxReadStringsEvent OnReadStrings;
};

} // namespace vx
