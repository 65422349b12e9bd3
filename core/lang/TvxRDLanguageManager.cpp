/*
 * Owns the language sources and tells the registered localizers when the current language changes.
 * The Add methods build a source and hand it to AddLanguageInternal; a selection ends in
 * SetCurrentLanguageIndex, which checks the index, swaps the current pointer under the lock and
 * then runs the localizers. The current index and the current pointer describe one choice and must
 * change together. The functions at the end create the process-wide manager and a localizer tied
 * to it on first use.
 */
#include "core/lang/TvxRDLanguageManager.h"

#include "core/base/VxException.h"
#include "core/lang/TvxRDLocalizer.h"
#include "core/lang/VxResources.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace vx {

namespace {

struct BuiltInLanguage {
  const char* Name;
  const char* Resource;
};

constexpr BuiltInLanguage BuiltInLanguages[] = {
    {"English", "ENGLISH.LNG"},
    {"German", "GERMAN.LNG"},
    {"Spanish", "SPANISH.LNG"},
    {"Italian", "ITALIAN.LNG"},
    {"Chinese", "CHINESE.LNG"},
    {"Czech", "CZECH.LNG"},
    {"Portuguese(Brazil)", "PORTUGUESE_BRAZIL.LNG"},
    {"Turkish", "TURKISH.LNG"},
    {"Japanese", "JAPANESE.LNG"},
    {"Russian", "RUSSIAN.LNG"},
    {"Swedish", "SWEDISH.LNG"},
    {"French", "FRENCH.LNG"},
    {"Bulgarian", "BULGARIAN.LNG"},
    {"Greek", "GREEK.LNG"},
    {"Farsi", "FARSI.LNG"},
    {"Polish", "POLISH.LNG"},
};

} // namespace

TvxRDLanguageManager::TvxRDLanguageManager(QObject* owner) : QObject(owner)
{
}

TvxRDLanguageManager::~TvxRDLanguageManager()
{
  // Localizers that outlive the manager fall back to their defaults.
  for (TvxRDLocalizerBase* localizer : FLocalizers)
    localizer->FLanguageManager = nullptr;
}

int TvxRDLanguageManager::AddLanguageFromFile(const QString& languageName, const QString& fileName,
                                              bool isDefault)
{
  return AddLanguageInternal(std::make_unique<TvxRDLanguageSourceFile>(languageName, fileName), isDefault);
}

int TvxRDLanguageManager::AddLanguageFromResource(const QString& languageName, const QString& resourceName,
                                                  const QString& resourceType, bool isDefault)
{
  return AddLanguageInternal(
      std::make_unique<TvxRDLanguageSourceResource>(languageName, resourceName, resourceType), isDefault);
}

int TvxRDLanguageManager::AddLanguageFromString(const QString& languageName, const QString& text,
                                                bool isDefault)
{
  return AddLanguageInternal(std::make_unique<TvxRDLanguageSourceString>(languageName, text), isDefault);
}

int TvxRDLanguageManager::AddLanguageEventBased(const QString& languageName, TvxReadStringEvent onReadString,
                                                TvxReadWideStringEvent onReadWideString,
                                                TvxReadStringsEvent onReadStrings, bool isDefault)
{
  return AddLanguageInternal(
      std::make_unique<TvxRDLanguageSourceEvents>(languageName, std::move(onReadString),
                                                  std::move(onReadWideString), std::move(onReadStrings)),
      isDefault);
}

int TvxRDLanguageManager::AddLanguageInternal(std::unique_ptr<TvxRDLanguageSourceBase> source, bool isDefault)
{
  if (!source)
    throw EInvalidOperation(QStringLiteral("A language source is required"));
  // Shared ownership lets a snapshot taken by a reader outlive the removal of the language from
  // this list.
  FLanguages.push_back(std::shared_ptr<TvxRDLanguageSourceBase>(std::move(source)));
  if (isDefault)
    FDefaultLanguage = FLanguages.back().get();
  return GetLanguagesCount() - 1;
}

void TvxRDLanguageManager::AddBuiltInLanguages()
{
  for (const BuiltInLanguage& l : BuiltInLanguages)
    AddLanguageFromResource(QLatin1String(l.Name), QLatin1String(l.Resource), QStringLiteral("LANGUAGE"));
}

// A bad index raises in GetLanguage before anything changes. With language 3 current, deleting
// language 1 lowers the current index to 2 and runs no localizer, because the language in use is
// still the same.
void TvxRDLanguageManager::DeleteLanguage(int index)
{
  TvxRDLanguageSourceBase* language = GetLanguage(index);
  // Done while the language is still listed, so the localizers switch away from it before it goes.
  // The current index is then -1, which the adjustment at the end leaves alone.
  if (index == FCurrentLanguageIndex)
    SetCurrentLanguage(nullptr);
  // The default is a plain pointer into the list and would dangle after the erase.
  if (language == FDefaultLanguage)
    FDefaultLanguage = nullptr;
  // Readers on other threads may still hold the language; it dies with the last of them.
  FLanguages.erase(FLanguages.begin() + index);
  // The index follows the current language when an earlier one goes.
  if (index < FCurrentLanguageIndex)
    --FCurrentLanguageIndex;
}

TvxRDLanguageSourceBase* TvxRDLanguageManager::GetLanguage(int index) const
{
  if (index < 0 || index >= GetLanguagesCount())
    throw EListError::IndexError(index);
  return FLanguages[size_t(index)].get();
}

// Compares addresses, so two sources with the same name stay distinct. Null gives -1, since
// AddLanguageInternal refuses null sources.
int TvxRDLanguageManager::IndexOfLanguage(const TvxRDLanguageSourceBase* language) const
{
  for (int i = 0; i < GetLanguagesCount(); ++i)
    if (FLanguages[size_t(i)].get() == language)
      return i;
  return -1;
}

// The plain pointer does not keep the language alive once the lock is released; a reader on
// another thread needs CurrentLanguageSnapshot instead.
TvxRDLanguageSourceBase* TvxRDLanguageManager::CurrentLanguage() const
{
  std::lock_guard lock(FCurrentLock);
  return FCurrentLanguage.get();
}

std::shared_ptr<const TvxRDLanguageSourceBase> TvxRDLanguageManager::CurrentLanguageSnapshot() const
{
  std::lock_guard lock(FCurrentLock);
  return FCurrentLanguage;
}

void TvxRDLanguageManager::SetCurrentLanguage(TvxRDLanguageSourceBase* language)
{
  if (language != CurrentLanguage())
    SetCurrentLanguageIndex(language ? IndexOfLanguage(language) : -1);
}

void TvxRDLanguageManager::SetCurrentLanguageIndex(int index)
{
  if (index == FCurrentLanguageIndex)
    return;
  // Checked before anything changes, so a bad index leaves the current language in use.
  std::shared_ptr<TvxRDLanguageSourceBase> language;
  if (index != -1) {
    // Called for its range check alone: -2 or an index past the end raises here. The owning
    // pointer is then taken from the list.
    GetLanguage(index);
    language = FLanguages[size_t(index)];
  }
  FCurrentLanguageIndex = index;
  {
    // The lock covers just the swap. Localizers read through CurrentLanguageSnapshot, which takes
    // the same non-recursive mutex, so calling them with it held would deadlock.
    std::lock_guard lock(FCurrentLock);
    FCurrentLanguage = std::move(language);
  }
  // A localizer may create or destroy others while it localizes: work on a copy and skip
  // those that have gone meanwhile.
  const std::vector<TvxRDLocalizerBase*> localizers = FLocalizers;
  // A localizer registered during this loop is missing from the copy and is not called here.
  for (TvxRDLocalizerBase* localizer : localizers)
    if (std::find(FLocalizers.begin(), FLocalizers.end(), localizer) != FLocalizers.end())
      localizer->Localize();
}

// Null and repeated registrations are ignored, so a localizer runs once per language change and a
// single RemoveLocalizer call is enough.
void TvxRDLanguageManager::AddLocalizer(TvxRDLocalizerBase* localizer)
{
  if (localizer && std::find(FLocalizers.begin(), FLocalizers.end(), localizer) == FLocalizers.end())
    FLocalizers.push_back(localizer);
}

void TvxRDLanguageManager::RemoveLocalizer(TvxRDLocalizerBase* localizer)
{
  FLocalizers.erase(std::remove(FLocalizers.begin(), FLocalizers.end(), localizer), FLocalizers.end());
}

namespace {

// The globals may first be asked for on a worker thread; they belong to the main thread.
void MoveToMainThread(QObject* object)
{
  // Without an application object there is no main thread to ask for, and the object stays on the
  // thread that created it.
  if (const QCoreApplication* app = QCoreApplication::instance())
    if (object->thread() != app->thread())
      object->moveToThread(app->thread());
}

} // namespace

TvxRDLanguageManager* vxRDLanguageManager()
{
  // A local static is initialised once even when several threads ask together; the others wait
  // until the languages are loaded and the object has been moved.
  static const std::unique_ptr<TvxRDLanguageManager> manager = [] {
    auto m = std::make_unique<TvxRDLanguageManager>();
    m->AddBuiltInLanguages();
    MoveToMainThread(m.get());
    return m;
  }();
  return manager.get();
}

TvxRDLocalizerStandalone* DaderVavezarLocalizer()
{
  // Building the localizer calls vxRDLanguageManager, so the manager is complete first and, as
  // statics are destroyed in reverse order, is still there when the localizer is destroyed.
  static const std::unique_ptr<TvxRDLocalizerStandalone> localizer = [] {
    auto l = std::make_unique<TvxRDLocalizerStandalone>(nullptr, vxRDLanguageManager());
    l->SetSectionName(QStringLiteral("Vorlex"));
    MoveToMainThread(l.get());
    return l;
  }();
  return localizer.get();
}

void InitializeLanguages()
{
  // Resources come first, because creating the localizer creates the manager, which loads the
  // built-in languages from them.
  InitializeResources();
  DaderVavezarLocalizer();
}

} // namespace vx
