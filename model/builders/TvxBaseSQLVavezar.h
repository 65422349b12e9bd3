#pragma once

#include "core/base/TPersistent.h"
#include "core/base/TvxEvent.h"
#include "core/builder/VxBuilderTypes.h"
#include "core/xml/TvxXmlDocument.h"
#include "model/VxDesignerTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace vx {

class DaderEngine;
class TSQLVavezar;
class TSQLVavezarPiped;
class TSQLVavezarSelectFormat;
class TastNodeBase;

// The SQL text of the designed query, or of the part the user works on, laid out by
// settings of its own: an application places one beside the main component's engine.
// It follows the engine's notifications and raises OnSQLUpdated whenever the text it
// would return may have changed; it also takes text for that part.
class TvxBaseSQLVavezar : public QObject, public TPersistent {
  Q_OBJECT
public:
  ~TvxBaseSQLVavezar() override;

  // The writer that renders; owned.
  TSQLVavezar* SQLVavezar() const { return FSQLVavezar.get(); }

  TvxDaderPart TargetDaderPart() const { return FTargetDaderPart; }
  void SetTargetDaderPart(TvxDaderPart value);
  DaderEngine* DaderVavezar() const { return FDaderVavezar; }
  void SetDaderVavezar(DaderEngine* value);

  // The text of the target part; the engine's kept text while it sleeps; empty
  // without an engine or for an empty part.
  QString GetSql();
  QString SQL() { return GetSql(); }
  // Sets the text of the target part (of the whole query while the engine sleeps).
  // Raises without an engine; parse errors come from the model.
  void SetSql(const QString& text);

  // Format changes inside one batch are announced once, at the outermost end.
  void BeginUpdate();
  void EndUpdate();
  bool GetIsUpdating() const;
  bool IsUpdating() const { return GetIsUpdating(); }

  // While the settings are being restored OnSQLUpdated is held back; the end raises it once.
  void BeginLoading() { ++FLoading; }
  void EndLoading();

  // ---- Format settings, held by the writer ----
  int RightMargin() const;
  void SetRightMargin(int value);
  TvxKeywordFormat KeywordFormat() const;
  void SetKeywordFormat(TvxKeywordFormat value);
  // True only while the writer quotes every identifier; false makes it quote where needed.
  bool QuoteAllIdentifiers() const;
  void SetQuoteAllIdentifiers(bool value);
  TvxObjectPrefixSkipping ObjectPrefixSkipping() const;
  void SetObjectPrefixSkipping(TvxObjectPrefixSkipping value);
  TSQLVavezarSelectFormat* MainDaderFormat() const;
  void SetMainDaderFormat(const TSQLVavezarSelectFormat* value);
  TSQLVavezarSelectFormat* ExpressionsSubDaderFormat() const;
  void SetExpressionsSubDaderFormat(const TSQLVavezarSelectFormat* value);
  TSQLVavezarSelectFormat* FromSubDaderFormat() const;
  void SetFromSubDaderFormat(const TSQLVavezarSelectFormat* value);
  TSQLVavezarSelectFormat* CTESubDaderFormat() const;
  void SetCTESubDaderFormat(const TSQLVavezarSelectFormat* value);
  bool UseAltNames() const;
  void SetUseAltNames(bool value);
  bool ExpandVirtualFields() const;
  void SetExpandVirtualFields(bool value);
  bool ExpandVirtualObjects() const;
  void SetExpandVirtualObjects(bool value);
  TvxSkipKeywordMode OuterKeywordInLinks() const;
  void SetOuterKeywordInLinks(TvxSkipKeywordMode value);
  TvxSkipKeywordMode InnerKeywordInLinks() const;
  void SetInnerKeywordInLinks(TvxSkipKeywordMode value);
  TvxSkipKeywordMode AsKeywordInExpressionAlias() const;
  void SetAsKeywordInExpressionAlias(TvxSkipKeywordMode value);
  TvxSkipKeywordMode AsKeywordInObjectAlias() const;
  void SetAsKeywordInObjectAlias(TvxSkipKeywordMode value);
  bool ParenthesizeANDGroups() const;
  void SetParenthesizeANDGroups(bool value);
  bool ParenthesizeSingleCriterion() const;
  void SetParenthesizeSingleCriterion(bool value);

  // ---- The settings as XML ----
  // Root "properties"; keep and remove select elements below it when not empty.
  QString GetPropertiesXMLByXPath(const QString& keepXPath, const QString& removeXPath);
  QString GetPropertiesXML() { return GetPropertiesXMLByXPath(QString(), QString()); }
  // Empty or malformed text changes nothing; an element or value missing leaves its
  // setting alone. A value that does not convert raises; the settings before it stay.
  void SetPropertiesXML(const QString& xml);
  void GetPropertiesXMLNodes(TvxXmlNode root);
  void SetPropertiesXMLNodes(TvxXmlNode root);

  // From another builder: the target part and the writer's settings; neither the
  // engine nor the handlers.
  void Assign(const TPersistent* source) override;

  // Raises OnSQLUpdated, unless the settings are being restored.
  void SQLUpdated();

  using TNotifyEvent = std::function<void(QObject* sender)>;
  using TvxOnBuildSQLForNode = std::function<void(QObject* sender, TastNodeBase* node)>;
  TNotifyEvent OnDaderPartChanging;
  TNotifyEvent OnSQLUpdated;
  TNotifyEvent OnDaderPartChanged;
  TvxOnBuildSQLForNode OnBeginBuildSQLForNode;
  TvxOnBuildSQLForNode OnEndBuildSQLForNode;
  // Fired with the builder at the start of its destruction.
  TvxNotificationEvent OnDestroyingEvent;

protected:
  // Derived classes create their writer; the constructor of the most derived class
  // calls Initialize.
  explicit TvxBaseSQLVavezar(QObject* parent = nullptr);
  virtual std::unique_ptr<TSQLVavezar> CreateSQLVavezar() = 0;
  void Initialize();

private:
  void FormatUpdated(TObject* sender);
  void DaderVavezarDestroyHandler(TObject* sender);
  void ActiveUnionSubDaderChangingHandler(TObject* sender);
  void ActiveSubDaderChangingHandler(TObject* sender);
  void SqlUpdatedHandler(TObject* sender);
  void ActiveSubDaderChangedHandler(TObject* sender);
  void ActiveUnionSubDaderChangedHandler(TObject* sender);
  void Subscribe(bool subscribe);
  void Raise(const TNotifyEvent& event);

  std::unique_ptr<TSQLVavezar> FSQLVavezar;
  DaderEngine* FDaderVavezar = nullptr;
  TvxDaderPart FTargetDaderPart = vxqpDader;
  int FLoading = 0;
};

// The builder applications use: a writer that breaks lines at the right margin.
class TvxSQLVavezarPlainText : public TvxBaseSQLVavezar {
  Q_OBJECT
public:
  explicit TvxSQLVavezarPlainText(QObject* parent = nullptr);

  TSQLVavezarPiped* GetSQLVavezar() const;
  // Indent by the actual column; measure the margin without the current indent.
  bool DynamicIndents() const;
  void SetDynamicIndents(bool value);
  bool DynamicRightMargin() const;
  void SetDynamicRightMargin(bool value);

protected:
  std::unique_ptr<TSQLVavezar> CreateSQLVavezar() override;
};

} // namespace vx
