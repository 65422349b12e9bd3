/*
 * Connects a localizer to a language manager and routes its text reads, writes and translation
 * passes to the manager's current language. Reads take a shared snapshot of that language and pass
 * through the static ...FromLanguage helpers, which fall back to the caller's default when there
 * is no language. Writes use the plain current-language pointer and belong to the UI thread. For a
 * localizer that requires stored defaults, SaveDefaults has to run before Localize has any effect;
 * Loaded makes both calls in that order. The saved defaults sit in name-keyed stores apart from
 * the language, with names folded to upper case.
 */
#include "core/lang/TvxRDLocalizer.h"

#include "core/lang/TvxRDLanguageManager.h"
#include "core/lang/TvxRDLanguageSource.h"

namespace vx {

int TvxRDLocalizerBase::TNotifications::FindLast(const TvxMethod& handler) const
{
  // Searches from the end so that, with duplicates, the newest registration is found: for handlers
  // A, B, A a search for A gives 2. An unregistered handler gives -1.
  for (int i = Count() - 1; i >= 0; --i)
    if (HandlerAt(i) == handler)
      return i;
  return -1;
}

TvxRDLocalizerBase::TvxRDLocalizerBase(QObject* owner, TvxRDLanguageManager* manager)
    : QObject(owner), FLanguageManager(manager ? manager : vxRDLanguageManager())
{
  // The manager receives this object while only its base part is constructed, so a virtual call
  // made from AddLocalizer would not reach a derived class.
  FLanguageManager.load()->AddLocalizer(this);
}

TvxRDLocalizerBase::~TvxRDLocalizerBase()
{
  if (TvxRDLanguageManager* manager = LanguageManager())
    manager->RemoveLocalizer(this);
}

TvxRDLanguageSourceBase* TvxRDLocalizerBase::CurrentLanguage() const
{
  const TvxRDLanguageManager* manager = LanguageManager();
  return manager ? manager->CurrentLanguage() : nullptr;
}

namespace {

// The returned shared pointer keeps the language alive while a read is running, even if the
// current language changes on another thread meanwhile.
std::shared_ptr<const TvxRDLanguageSourceBase> Snapshot(const TvxRDLanguageManager* manager)
{
  return manager ? manager->CurrentLanguageSnapshot() : nullptr;
}

} // namespace

// --- reading ---

QByteArray TvxRDLocalizerBase::ReadStringFromLanguage(const TvxRDLanguageSourceBase* language,
                                                      const QString& section, const QString& key,
                                                      const QByteArray& defaultValue)
{
  return language ? language->ReadAnsiString(section, key, defaultValue) : defaultValue;
}

QString TvxRDLocalizerBase::ReadWideStringFromLanguage(const TvxRDLanguageSourceBase* language,
                                                       const QString& section, const QString& key,
                                                       const QString& defaultValue)
{
  return language ? language->ReadWideString(section, key, defaultValue) : defaultValue;
}

void TvxRDLocalizerBase::ReadStringsFromLanguage(const TvxRDLanguageSourceBase* language,
                                                 const QString& section, const QString& key,
                                                 QStringList& result, const QStringList* defaults)
{
  // The previous contents of the result do not survive the fallback: without a language it becomes
  // a copy of the defaults, or an empty list when those are null.
  if (language)
    language->ReadStrings(section, key, result, defaults);
  else
    result = defaults ? *defaults : QStringList();
}

QByteArray TvxRDLocalizerBase::ReadString(const QString& key, const QByteArray& defaultValue) const
{
  // The section name is asked for on each call, so a changed name takes effect with the next read.
  return ReadString(GetSectionName(), key, defaultValue);
}

QByteArray TvxRDLocalizerBase::ReadString(const QString& section, const QString& key,
                                          const QByteArray& defaultValue) const
{
  // The temporary snapshot lives until the end of the full expression, so the raw pointer stays
  // valid for the whole read. Storing the result of get() in a variable first would lose that
  // protection.
  return ReadStringFromLanguage(Snapshot(LanguageManager()).get(), section, key, defaultValue);
}

QString TvxRDLocalizerBase::ReadWideString(const QString& key, const QString& defaultValue) const
{
  return ReadWideString(GetSectionName(), key, defaultValue);
}

QString TvxRDLocalizerBase::ReadWideString(const QString& section, const QString& key,
                                           const QString& defaultValue) const
{
  return ReadWideStringFromLanguage(Snapshot(LanguageManager()).get(), section, key, defaultValue);
}

void TvxRDLocalizerBase::ReadStrings(const QString& key, QStringList& result,
                                     const QStringList* defaults) const
{
  ReadStrings(GetSectionName(), key, result, defaults);
}

void TvxRDLocalizerBase::ReadStrings(const QString& section, const QString& key, QStringList& result,
                                     const QStringList* defaults) const
{
  ReadStringsFromLanguage(Snapshot(LanguageManager()).get(), section, key, result, defaults);
}

// --- writing ---

void TvxRDLocalizerBase::WriteStringToLanguage(TvxRDLanguageSourceBase* language, const QString& key,
                                               const QByteArray& text)
{
  if (language)
    language->WriteAnsiString(GetSectionName(), key, text);
}

void TvxRDLocalizerBase::WriteWideStringToLanguage(TvxRDLanguageSourceBase* language, const QString& key,
                                                   const QString& text)
{
  if (language)
    language->WriteWideString(GetSectionName(), key, text);
}

void TvxRDLocalizerBase::WriteStringsToLanguage(TvxRDLanguageSourceBase* language, const QString& key,
                                                const QStringList& list)
{
  if (language)
    language->WriteStrings(GetSectionName(), key, list);
}

void TvxRDLocalizerBase::ClearStringInLanguage(TvxRDLanguageSourceBase* language, const QString& key)
{
  // Clearing goes through the wide operation whichever kind of text was written; there is no
  // separate 8-bit variant here.
  if (language)
    language->ClearWideString(GetSectionName(), key);
}

void TvxRDLocalizerBase::WriteString(const QString& key, const QByteArray& text)
{
  WriteStringToLanguage(CurrentLanguage(), key, text);
}

void TvxRDLocalizerBase::WriteWideString(const QString& key, const QString& text)
{
  WriteWideStringToLanguage(CurrentLanguage(), key, text);
}

void TvxRDLocalizerBase::WriteStrings(const QString& key, const QStringList& list)
{
  WriteStringsToLanguage(CurrentLanguage(), key, list);
}

void TvxRDLocalizerBase::ClearString(const QString& key)
{
  ClearStringInLanguage(CurrentLanguage(), key);
}

// --- localizing ---

void TvxRDLocalizerBase::Localize()
{
  // A localizer that must remember the owner's own texts never translates before it has.
  if (IsRequireDefaultsStoring() && !FDefaultsSaved)
    return;
  // The localizer's own texts change first, so notification handlers and then OnLocalize already
  // see the translated state. The early return above skips all three steps.
  LocalizeInternal();
  FLocalizeNotifications.Fire(this);
  if (OnLocalize)
    OnLocalize(this);
}

void TvxRDLocalizerBase::SaveDefaults()
{
  // The flag is set only after the saving has finished. If saving throws, or calls Localize
  // itself, a localizer that requires defaults still counts as unsaved and is not translated.
  SaveDefaultsInternal();
  FDefaultsSaved = true;
}

void TvxRDLocalizerBase::Loaded()
{
  if (FDesigning)
    return;
  // Defaults must be captured before translating; afterwards the owner's texts could already be
  // translations.
  SaveDefaults();
  Localize();
}

void TvxRDLocalizerBase::RegisterLocalizeNotification(const TvxMethod& handler)
{
  FLocalizeNotifications.AddHandler(handler);
}

void TvxRDLocalizerBase::UnregisterLocalizeNotification(const TvxMethod& handler)
{
  // A handler that is not registered gives a negative index and the call does nothing. With
  // duplicates, one call removes one entry, so each registration needs its own removal.
  const int index = FLocalizeNotifications.FindLast(handler);
  if (index >= 0)
    FLocalizeNotifications.RemoveHandler(handler, index);
}

// --- saved defaults ---

int TvxRDLocalizerBase::AddAnsiStrDef(const QString& name, const QByteArray& text)
{
  // Names and values are parallel lists: both must grow together, since the returned index applies
  // to both. With two entries present, adding "Caption" stores "CAPTION" and returns 2. Duplicates
  // are not checked, and a lookup finds the first match, so a repeated name leaves the older value
  // in effect; SetStrDefValue replaces it instead.
  FAnsiStrDefNames << name.toUpper();
  FAnsiStrDefValues.push_back(text);
  return int(FAnsiStrDefNames.size()) - 1;
}

int TvxRDLocalizerBase::AddWideStrDef(const QString& name, const QString& text)
{
  FWideStrDefNames << name.toUpper();
  FWideStrDefValues << text;
  return int(FWideStrDefNames.size()) - 1;
}

int TvxRDLocalizerBase::FindAnsiStrDefNameIndex(const QString& name) const
{
  return int(FAnsiStrDefNames.indexOf(name.toUpper()));
}

int TvxRDLocalizerBase::FindWideStrDefNameIndex(const QString& name) const
{
  return int(FWideStrDefNames.indexOf(name.toUpper()));
}

void TvxRDLocalizerBase::SetStrDefValue(const QString& name, const QByteArray& text)
{
  const int i = FindAnsiStrDefNameIndex(name);
  if (i < 0)
    AddAnsiStrDef(name, text);
  else
    FAnsiStrDefValues[size_t(i)] = text;
}

void TvxRDLocalizerBase::SetWStrDefValue(const QString& name, const QString& text)
{
  const int i = FindWideStrDefNameIndex(name);
  if (i < 0)
    AddWideStrDef(name, text);
  else
    FWideStrDefValues[i] = text;
}

void TvxRDLocalizerBase::SetStringsDefValue(const QString& name, const QStringList& list)
{
  // Inserting under an existing name replaces its list, so "Items" and "ITEMS" share one entry.
  FStringsDefs.insert(name.toUpper(), list);
}

QByteArray TvxRDLocalizerBase::GetStrDefValue(const QString& name) const
{
  const int i = FindAnsiStrDefNameIndex(name);
  // An unknown name and a stored empty text both give an empty result; IsStrHaveDefValue tells
  // them apart.
  return i < 0 ? QByteArray() : FAnsiStrDefValues[size_t(i)];
}

QString TvxRDLocalizerBase::GetWStrDefValue(const QString& name) const
{
  const int i = FindWideStrDefNameIndex(name);
  return i < 0 ? QString() : FWideStrDefValues[i];
}

const QStringList* TvxRDLocalizerBase::GetStringsDefValue(const QString& name) const
{
  const auto it = FStringsDefs.constFind(name.toUpper());
  // The pointer refers to the list inside the hash, not to a copy. Use it before the next
  // SetStringsDefValue, which may replace or move that entry.
  return it == FStringsDefs.constEnd() ? nullptr : &it.value();
}

// --- TvxRDLocalizerStandalone ---

TvxRDLocalizerStandalone::TvxRDLocalizerStandalone(QObject* owner, TvxRDLanguageManager* manager)
    : TvxRDLocalizerBase(owner, manager)
{
}

QString TvxRDLocalizerStandalone::GetSectionName() const
{
  // Reads on other threads ask for the name while the UI thread may be setting it. The copy to
  // return is made before the lock is released.
  std::lock_guard lock(FSectionLock);
  return FSectionName;
}

void TvxRDLocalizerStandalone::SetSectionName(const QString& name)
{
  std::lock_guard lock(FSectionLock);
  FSectionName = name;
}

} // namespace vx
