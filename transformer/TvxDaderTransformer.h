#pragma once

#include "core/base/TvxEvent.h"
#include "core/base/TvxUpdatablePersistent.h"
#include "core/xml/TvxXmlDocument.h"
#include "transformer/TvxFilterCondition.h"
#include "transformer/TvxOutputColumn.h"
#include "transformer/TvxSortedColumn.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace vx {

class DaderEngine;
class TSQLSelectStatement;
class TSQLVavezar;

enum TvxDaderTransformerSelectMode { smDefault, smAll, smDistinct };

// Filters, sorts, pages, hides, renames and aggregates the result columns of the
// query a main component designs, through a second SQL text of its own; the main
// component's query stays as it is. Runs on the user-interface thread.
class TvxDaderTransformer : public QObject, public TObject {
  Q_OBJECT
  Q_PROPERTY(QString ResultOffset READ ResultOffset WRITE SetResultOffset)
  Q_PROPERTY(QString ResultCount READ ResultCount WRITE SetResultCount)
  Q_PROPERTY(bool AlwaysWrapInSubDader READ AlwaysWrapInSubDader WRITE SetAlwaysWrapInSubDader)
  Q_PROPERTY(
      bool AlwaysExpandColumnsInDader READ AlwaysExpandColumnsInDader WRITE SetAlwaysExpandColumnsInDader)
  Q_PROPERTY(bool RenameDuplicatedColumns READ RenameDuplicatedColumns WRITE SetRenameDuplicatedColumns)

public:
  explicit TvxDaderTransformer(QObject* owner = nullptr);
  ~TvxDaderTransformer() override;

  DaderEngine* DaderVavezar() const { return FDaderVavezar; }
  // The main component announced its end and is being detached.
  bool DaderVavezarDestroying() const { return FDaderVavezarDestroying; }
  void SetDaderVavezar(DaderEngine* value);
  // The builder whose format options render Sql; the context's server builder without one.
  TSQLVavezar* SqlVavezar() const { return FSqlVavezar; }
  void SetSqlVavezar(TSQLVavezar* value);

  TvxOutputColumnsList* Columns() const { return FColumns.get(); }
  TvxFilterConditionJunction* Filters() const { return FFilters.get(); }
  void SetFilters(const TvxFilterConditionJunction* value);
  TvxSortedColumnsList* Sortings() const { return FSortings.get(); }
  void SetSortings(const TvxSortedColumnsList* value);
  TvxAggregatedColumnsList* Aggregations() const { return FAggregations.get(); }
  void SetAggregations(const TvxAggregatedColumnsList* value);

  TvxDaderTransformerSelectMode SelectMode() const { return FSelectMode; }
  void SetSelectMode(TvxDaderTransformerSelectMode value);
  const QString& ResultOffset() const { return FResultOffset; }
  void SetResultOffset(const QString& value);
  const QString& ResultCount() const { return FResultCount; }
  void SetResultCount(const QString& value);
  bool AlwaysWrapInSubDader() const { return FAlwaysWrapInSubDader; }
  void SetAlwaysWrapInSubDader(bool value);
  bool AlwaysExpandColumnsInDader() const { return FAlwaysExpandColumnsInDader; }
  void SetAlwaysExpandColumnsInDader(bool value);
  bool RenameDuplicatedColumns() const { return FRenameDuplicatedColumns; }
  void SetRenameDuplicatedColumns(bool value);

  // ---- Fluent settings; each returns the transformer ----
  TvxDaderTransformer& Where(std::unique_ptr<TvxFilterCondition> condition);
  TvxDaderTransformer& Where(const QString& text);
  TvxDaderTransformer& OrderBy(const TvxOutputColumn* column, bool ascending = true);
  TvxDaderTransformer& OrderBy(const QString& text, bool ascending = true);
  TvxDaderTransformer& OrderBy(std::unique_ptr<TvxSortedColumn> sorting);
  TvxDaderTransformer& Select(std::unique_ptr<TvxAggregatedColumn> aggregation, const QString& alias);
  TvxDaderTransformer& SelectRecordsCount(const QString& alias);
  TvxDaderTransformer& Skip(const QString& text);
  TvxDaderTransformer& Take(const QString& text);

  // The transformed query: empty without main component, the main component's own
  // text when it cannot be transformed, else the result tree rendered.
  QString Sql();
  QString GetSql() { return Sql(); }
  // Generated when absent; null when there is none. Owned by the transformer.
  TSQLSelectStatement* ResultAst();
  TSQLSelectStatement* GetResultAst() { return ResultAst(); }
  // Builds the result tree from the main component's SQL text.
  void GenerateResult();
  bool IsResultGenerated() const { return FResult != nullptr; }

  // The state as XML text (root "transformer"). Setting it applies a saved state;
  // text that is no XML raises "Error parsing XML: ..." and changes nothing.
  QString StateXml() const;
  void SetStateXml(const QString& xml);
  QString GetStateXml() const { return StateXml(); }
  TvxXmlNode Write(TvxXmlNode parent) const;
  void Read(TvxXmlNode element);

  bool IsSupportLimitCount() const;
  bool IsSupportLimitOffset() const;
  bool IsUpdating() const { return FHub->IsUpdating(); }
  void BeginUpdate() { FHub->BeginUpdate(); }
  void EndUpdate() { FHub->EndUpdate(); }

  // Columns, filters, sortings, select mode, limits, aggregations and the two
  // "always" switches; neither the components nor RenameDuplicatedColumns.
  void Assign(const TvxDaderTransformer* source);

  static bool IsDaderVavezarTransformable(DaderEngine* component);

  // The main component's result tree last taken as source.
  TSQLSelectStatement* SourceAst() const { return FSourceAst; }
  void SetSourceAst(TSQLSelectStatement* value);

  // The expressions of the aggregations that the last change of the user's query
  // deleted because their columns had gone; OnAggregationsDropped reports them too.
  const QStringList& DroppedAggregations() const { return FDroppedAggregations; }
  std::function<void(QObject* sender, const QStringList& expressions)> OnAggregationsDropped;

  std::function<void(QObject* sender)> OnSQLUpdated;
  TvxNotificationEvent& OnSQLUpdatedEvent() { return *FOnSQLUpdatedEvent; }

private:
  // Runs fn inside one batch of the hub.
  template <class Fn> void InBatch(Fn&& fn);
  template <class T> void SetAndNotify(T& field, const T& value);
  void NotifyChanged() { FHub->NotifyUpdated(); }
  void OnInternalUpdated(TObject* sender);
  void DaderVavezarSqlUpdatedHandler(TObject* sender);
  void SyntaxProviderChangedHandler(TObject* sender);
  void DaderVavezarDestroyingHandler(TObject* sender);
  void SqlVavezarChangedHandler(TObject* sender);
  void SqlVavezarDestroyingHandler(TObject* sender);

  std::unique_ptr<TvxNotificationEvent> FOnSQLUpdatedEvent;
  std::unique_ptr<TvxUpdatablePersistent> FHub;
  DaderEngine* FDaderVavezar = nullptr;
  bool FDaderVavezarDestroying = false;
  TSQLVavezar* FSqlVavezar = nullptr;
  std::unique_ptr<TvxOutputColumnsList> FColumns;
  std::unique_ptr<TvxFilterConditionJunction> FFilters;
  std::unique_ptr<TvxSortedColumnsList> FSortings;
  TvxDaderTransformerSelectMode FSelectMode = smDefault;
  QString FResultOffset;
  QString FResultCount;
  std::unique_ptr<TvxAggregatedColumnsList> FAggregations;
  bool FAlwaysWrapInSubDader = false;
  bool FAlwaysExpandColumnsInDader = false;
  bool FRenameDuplicatedColumns = false;
  TSQLSelectStatement* FSourceAst = nullptr;
  QStringList FDroppedAggregations;
  std::unique_ptr<TSQLSelectStatement> FResult;
  bool FDestroying = false;
};

} // namespace vx
