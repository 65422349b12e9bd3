#pragma once

#include "core/base/TPersistent.h"
#include "core/base/TvxEvent.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace vx {

class TvxRDLanguageManager;
class TvxRDLanguageSourceBase;

// Reads the texts of one section of the current language, falling back to the caller's
// default. Localize runs on every change of the current language; components register
// notifications to follow it.
//
// Reads are safe on any thread; everything else belongs to the UI thread.
class TvxRDLocalizerBase : public QObject, public TObject {
  Q_OBJECT
 public:
  // A localizer registers with the global language manager, or with `manager` when given.
  explicit TvxRDLocalizerBase(QObject* owner = nullptr, TvxRDLanguageManager* manager = nullptr);
  ~TvxRDLocalizerBase() override;

  TvxRDLanguageManager* LanguageManager() const { return FLanguageManager.load(); }
  virtual QString GetSectionName() const = 0;
  virtual bool IsRequireDefaultsStoring() const { return false; }

  // Reads from the current language; the section is the localizer's unless given.
  QByteArray ReadString(const QString& key, const QByteArray& defaultValue) const;
  QByteArray ReadString(const QString& section, const QString& key, const QByteArray& defaultValue) const;
  QString ReadWideString(const QString& key, const QString& defaultValue) const;
  QString ReadWideString(const QString& section, const QString& key, const QString& defaultValue) const;
  void ReadStrings(const QString& key, QStringList& result, const QStringList* defaults) const;
  void ReadStrings(const QString& section, const QString& key, QStringList& result,
                   const QStringList* defaults) const;

  // The same from an explicit language; with none, the default.
  static QByteArray ReadStringFromLanguage(const TvxRDLanguageSourceBase* language, const QString& section,
                                           const QString& key, const QByteArray& defaultValue);
  static QString ReadWideStringFromLanguage(const TvxRDLanguageSourceBase* language, const QString& section,
                                            const QString& key, const QString& defaultValue);
  static void ReadStringsFromLanguage(const TvxRDLanguageSourceBase* language, const QString& section,
                                      const QString& key, QStringList& result, const QStringList* defaults);

  // Write or clear in the localizer's section of the current (or given) language; nothing
  // happens without one.
  void WriteString(const QString& key, const QByteArray& text);
  void WriteWideString(const QString& key, const QString& text);
  void WriteStrings(const QString& key, const QStringList& list);
  void ClearString(const QString& key);
  void WriteStringToLanguage(TvxRDLanguageSourceBase* language, const QString& key, const QByteArray& text);
  void WriteWideStringToLanguage(TvxRDLanguageSourceBase* language, const QString& key, const QString& text);
  void WriteStringsToLanguage(TvxRDLanguageSourceBase* language, const QString& key, const QStringList& list);
  void ClearStringInLanguage(TvxRDLanguageSourceBase* language, const QString& key);

  // Translates (unless defaults must be saved first and are not), then calls every
  // registered notification in order, then OnLocalize.
  void Localize();
  void SaveDefaults();
  bool DefaultsSaved() const { return FDefaultsSaved; }
  // To be called once the owner's contents are complete: saves the defaults and
  // localizes, unless the localizer is being designed.
  virtual void Loaded();
  bool IsDesigning() const { return FDesigning; }
  void SetDesigning(bool designing) { FDesigning = designing; }

  // Notifications receive the localizer as sender. Duplicates are allowed; removal takes
  // the last entry with the same method and object.
  void RegisterLocalizeNotification(const TvxMethod& handler);
  void UnregisterLocalizeNotification(const TvxMethod& handler);
  template <auto Method>
  void RegisterLocalizeNotification(typename detail::MemberOf<decltype(Method)>::Class* object)
  {
    RegisterLocalizeNotification(TvxNotificationEvent::Handler<Method>(object));
  }
  template <auto Method>
  void UnregisterLocalizeNotification(typename detail::MemberOf<decltype(Method)>::Class* object)
  {
    UnregisterLocalizeNotification(TvxNotificationEvent::Handler<Method>(object));
  }

  // Saved defaults; names are compared without regard to case.
  int AddAnsiStrDef(const QString& name, const QByteArray& text);
  int AddWideStrDef(const QString& name, const QString& text);
  void SetStrDefValue(const QString& name, const QByteArray& text);
  void SetWStrDefValue(const QString& name, const QString& text);
  void SetStringsDefValue(const QString& name, const QStringList& list);
  QByteArray GetStrDefValue(const QString& name) const;
  QString GetWStrDefValue(const QString& name) const;
  const QStringList* GetStringsDefValue(const QString& name) const;
  bool IsStrHaveDefValue(const QString& name) const { return FindAnsiStrDefNameIndex(name) >= 0; }
  bool IsWStrHaveDefValue(const QString& name) const { return FindWideStrDefNameIndex(name) >= 0; }
  bool IsStringsHaveDefValue(const QString& name) const { return GetStringsDefValue(name) != nullptr; }
  int FindAnsiStrDefNameIndex(const QString& name) const;
  int FindWideStrDefNameIndex(const QString& name) const;

  std::function<void(TObject* sender)> OnLocalize;

 protected:
  virtual void SaveDefaultsInternal() {}
  virtual void LocalizeInternal() {}
  // The current language for writing (UI thread).
  TvxRDLanguageSourceBase* CurrentLanguage() const;

 private:
  friend class TvxRDLanguageManager;
  class TNotifications : public TvxNotificationEvent {
   public:
    int FindLast(const TvxMethod& handler) const;
  };

  std::atomic<TvxRDLanguageManager*> FLanguageManager;
  QStringList FAnsiStrDefNames;
  std::vector<QByteArray> FAnsiStrDefValues;
  QStringList FWideStrDefNames;
  QStringList FWideStrDefValues;
  QHash<QString, QStringList> FStringsDefs;
  bool FDefaultsSaved = false;
  bool FDesigning = false;
  TNotifications FLocalizeNotifications;
};

// A localizer of a fixed section, such as the product's message section.
class TvxRDLocalizerStandalone : public TvxRDLocalizerBase {
  Q_OBJECT
  Q_PROPERTY(QString SectionName READ GetSectionName WRITE SetSectionName)
 public:
  explicit TvxRDLocalizerStandalone(QObject* owner = nullptr, TvxRDLanguageManager* manager = nullptr);

  QString GetSectionName() const override;
  void SetSectionName(const QString& name);

 private:
  mutable std::mutex FSectionLock;
  QString FSectionName;
};

// The product localizer: section "Vorlex" of the current language. Created on first use
// and kept until the process ends. See LocalizedMessage for reading a message.
TvxRDLocalizerStandalone* DaderVavezarLocalizer();

} // namespace vx
