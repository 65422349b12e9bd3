#pragma once

#include "core/lang/TvxRDLanguageSource.h"

#include <QObject>

#include <memory>
#include <mutex>
#include <vector>

namespace vx {

class TvxRDLocalizerBase;

// The available languages, the current one and every localizer. When the current
// language changes, every localizer localizes again.
//
// Languages, localizers and the choice of the current language belong to the UI thread.
// Reading the current language (CurrentLanguageSnapshot, and so every localizer read) is
// safe on any thread: a reader keeps the language alive even if it is deleted meanwhile.
class TvxRDLanguageManager : public QObject {
  Q_OBJECT
 public:
  explicit TvxRDLanguageManager(QObject* owner = nullptr);
  ~TvxRDLanguageManager() override;

  // Each returns the new language's index; a source that cannot be created raises and
  // leaves the manager unchanged. With isDefault, the language becomes DefaultLanguage.
  int AddLanguageFromFile(const QString& languageName, const QString& fileName, bool isDefault = false);
  int AddLanguageFromResource(const QString& languageName, const QString& resourceName,
                              const QString& resourceType, bool isDefault = false);
  int AddLanguageFromString(const QString& languageName, const QString& text, bool isDefault = false);
  int AddLanguageEventBased(const QString& languageName, TvxReadStringEvent onReadString,
                            TvxReadWideStringEvent onReadWideString, TvxReadStringsEvent onReadStrings,
                            bool isDefault = false);
  int AddLanguageInternal(std::unique_ptr<TvxRDLanguageSourceBase> source, bool isDefault = false);
  // The sixteen languages compiled into the library (English first), none of them current.
  void AddBuiltInLanguages();

  // Deleting the current language first makes no language current.
  void DeleteLanguage(int index);
  TvxRDLanguageSourceBase* GetLanguage(int index) const;
  int GetLanguagesCount() const { return int(FLanguages.size()); }
  int IndexOfLanguage(const TvxRDLanguageSourceBase* language) const;

  TvxRDLanguageSourceBase* DefaultLanguage() const { return FDefaultLanguage; }
  TvxRDLanguageSourceBase* CurrentLanguage() const;
  int CurrentLanguageIndex() const { return FCurrentLanguageIndex; }
  // The current language for a reader on any thread (null when none).
  std::shared_ptr<const TvxRDLanguageSourceBase> CurrentLanguageSnapshot() const;

  // A source that is not in the list counts as null. Nothing happens when it is current.
  void SetCurrentLanguage(TvxRDLanguageSourceBase* language);
  // -1 for none; another index outside the list raises EListError and changes nothing.
  // Nothing happens when the index is current; otherwise every localizer localizes.
  void SetCurrentLanguageIndex(int index);

  // Called by the localizers themselves.
  void AddLocalizer(TvxRDLocalizerBase* localizer);
  void RemoveLocalizer(TvxRDLocalizerBase* localizer);
  const std::vector<TvxRDLocalizerBase*>& Localizers() const { return FLocalizers; }

 private:
  std::vector<std::shared_ptr<TvxRDLanguageSourceBase>> FLanguages;
  TvxRDLanguageSourceBase* FDefaultLanguage = nullptr;
  std::shared_ptr<TvxRDLanguageSourceBase> FCurrentLanguage;
  mutable std::mutex FCurrentLock;
  std::vector<TvxRDLocalizerBase*> FLocalizers;
  int FCurrentLanguageIndex = -1;
};

// The process-wide manager, created with the built-in languages on first use (on any
// thread; it belongs to the application's main thread).
TvxRDLanguageManager* vxRDLanguageManager();

// Creates the global manager and the product localizer: the explicit start-up of
// localization, which the library's initialisation runs before anything else.
void InitializeLanguages();

} // namespace vx
