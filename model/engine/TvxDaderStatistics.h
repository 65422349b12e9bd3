#pragma once

#include "core/base/TvxUpdatablePersistent.h"
#include "core/utils/VxFieldTypes.h"
#include "metadata/TvxMetadataRef.h"

#include <QString>

#include <memory>
#include <vector>

namespace vx {

class DaderEngine;
class TSQLExpressionParameter;
class TSQLFromSource;
class TSQLQualifiedName;
class TSQLSelectStatement;
class TastNodeBase;
class TastIdentifiersList;
class TvxBaseSQLContext;
class TvxDatasource;
class TvxMetadataField;
class TvxMetadataObject;
class TvxSelectItem;
class TvxStatsColumn;
class TvxStatsObject;

// One parameter occurrence of the query, copied from its node: what name binding
// found out about the comparison it takes part in.
class TvxParameter {
public:
  TvxParameter(TvxBaseSQLContext* context, const TSQLExpressionParameter& node);

  // The dialect's prefix character, without quoting; empty when the node has none.
  const QString& Symbol() const { return FSymbol; }
  const QString& Name() const { return FName; }
  QString GetFullName() const { return FSymbol + FName; }
  // The type of the column the parameter is compared with.
  TFieldType DataType() const { return FDataType; }
  // Read with the column first: :p < t.x gives ">".
  const QString& Operator() const { return FOperator; }
  const QString& FieldName() const { return FFieldName; }
  // The compared column's datasource: its alias, object name or function name.
  const QString& ObjectName() const { return FObjectName; }
  TvxMetadataObject* MetadataObject() const { return FMetadataObject.Get(); }
  TvxMetadataField* MetadataField() const { return FMetadataField.Get(); }
  // Parameters of one AND or OR group share it.
  int GroupId() const { return FGroupId; }

private:
  QString FSymbol;
  QString FName;
  TFieldType FDataType;
  QString FOperator;
  QString FFieldName;
  QString FObjectName;
  TvxMetadataRef<TvxMetadataObject> FMetadataObject;
  TvxMetadataRef<TvxMetadataField> FMetadataField;
  int FGroupId;
};

// The parameters of the component's result tree, one entry per occurrence in
// depth-first order. Reading a stale list reloads it from the result tree.
class TvxParametersList {
public:
  explicit TvxParametersList(DaderEngine* component) : FComponent(component) {}
  virtual ~TvxParametersList();

  int GetCount() const;
  TvxParameter* GetItem(int index) const;
  // From the tree's parameter nodes; an empty list for none.
  void ReloadParametersListFromAST(TastNodeBase* node);
  bool Valid() const { return FValid; }
  void SetParametersInvalid();
  void SetParametersValid() { FValid = true; }

protected:
  virtual void SetParametersInvalidInternal();

private:
  void EnsureValid() const;

  std::vector<std::unique_ptr<TvxParameter>> FParameters;
  std::vector<TSQLExpressionParameter*> FParameterNodes;
  DaderEngine* FComponent;
  bool FValid = true;
};

// What the statistics of the main component share: the component whose result tree
// they are read from, and whether they still belong to that tree.
class TvxStatisticsBase : public TvxUpdatablePersistent {
public:
  TvxStatisticsBase(DaderEngine* component, TvxBaseSQLContext* context)
      : FSQLContext(context), FComponent(component)
  {
  }
  ~TvxStatisticsBase() override = default;

  TvxBaseSQLContext* SQLContext() const { return FSQLContext; }
  DaderEngine* Component() const { return FComponent; }
  bool Valid() const { return FValid; }
  void SetStatisticsInvalid();

protected:
  virtual void SetStatisticsInvalidInternal() {}
  void SetValid() { FValid = true; }
  // Brings the component's statistics up to date when these are stale.
  void EnsureValid() const;

private:
  TvxBaseSQLContext* FSQLContext;
  DaderEngine* FComponent;
  bool FValid = true;
};

// One database object read by the query. Names are kept as copies; the metadata
// object answers null once the container frees it.
class TvxStatisticsDatabaseObject {
public:
  TvxStatisticsDatabaseObject(TvxBaseSQLContext* context, const TvxStatsObject& used);
  ~TvxStatisticsDatabaseObject();

  // The parts without quotes; empty when the name has none.
  const QString& Database() const { return FDatabase; }
  const QString& Schema() const { return FSchema; }
  const QString& ObjectName() const { return FObjectName; }
  // The object's full name: the metadata object's, else the name as the query wrote it.
  TSQLQualifiedName* FullName() const { return FFullName.get(); }
  QString FullNameStr() const;
  TvxMetadataObject* MetadataObject() const { return FMetadataObject.Get(); }
  // The aliases under which the query uses the object, without quotes.
  const std::vector<QString>& Aliases() const { return FAliases; }

  // Whether a used object gives an entry: known to the container, or written with an
  // identifier as its last part.
  static bool CanDescribe(const TvxStatsObject& used);

private:
  QString FDatabase;
  QString FSchema;
  QString FObjectName;
  std::unique_ptr<TSQLQualifiedName> FFullName;
  TvxMetadataRef<TvxMetadataObject> FMetadataObject;
  std::vector<QString> FAliases;
};

// One column read by the query. Names are kept as copies without quotes.
class TvxStatisticsColumn {
public:
  TvxStatisticsColumn(TvxBaseSQLContext* context, const TvxStatsColumn& used, bool selected);
  ~TvxStatisticsColumn();

  const QString& ColumnName() const { return FColumnName; }
  const QString& Database() const { return FDatabase; }
  const QString& Schema() const { return FSchema; }
  const QString& ObjectName() const { return FObjectName; }
  // Database, schema when not empty, object and column, dot-separated.
  const QString& FullName() const { return FFullName; }
  // The column occurs in the expression of some select item.
  bool Selected() const { return FSelected; }
  TvxMetadataField* MetadataField() const { return FMetadataField.Get(); }
  TvxMetadataObject* MetadataObject() const { return FMetadataObject.Get(); }
  // The field's type; unknown without a field.
  TFieldType GetFieldType() const;
  QString GetFieldTypeName() const;

  // Known to the container, or written with an identifier as the object's last part.
  static bool CanDescribe(const TvxStatsColumn& used);

private:
  QString FColumnName;
  QString FDatabase;
  QString FSchema;
  QString FObjectName;
  QString FFullName;
  bool FSelected;
  TvxMetadataRef<TvxMetadataField> FMetadataField;
  TvxMetadataRef<TvxMetadataObject> FMetadataObject;
};

// One output column of the first SELECT of the query.
class TvxStatisticsOutputColumn {
public:
  struct TData {
    TvxSelectItem* SelectItem = nullptr;
    QString Expression;
    QString Alias;
    QString ColumnName;
    QString ObjectAlias;
    QString ObjectName;
    TvxMetadataField* MetadataField = nullptr;
    TvxMetadataObject* MetadataObject = nullptr;
    TvxDatasource* Datasource = nullptr;
    // What the syntax tree computed for the expression, for columns without a field.
    TFieldType ExpressionType = TFieldType::ftUnknown;
    QString ExpressionTypeName;
  };
  explicit TvxStatisticsOutputColumn(TData data);

  // The row of the select list the column came from; null for a bare *.
  TvxSelectItem* SelectItem() const { return FData.SelectItem; }
  // The column's expression as server text.
  const QString& Expression() const { return FData.Expression; }
  const QString& Alias() const { return FData.Alias; }
  // The plain column name for a column, else the alias.
  const QString& ColumnName() const { return FData.ColumnName; }
  const QString& ObjectAlias() const { return FData.ObjectAlias; }
  const QString& ObjectName() const { return FData.ObjectName; }
  TvxMetadataField* MetadataField() const { return FMetadataField.Get(); }
  TvxMetadataObject* MetadataObject() const { return FMetadataObject.Get(); }
  TvxDatasource* Datasource() const { return FData.Datasource; }
  // The names the designer shows: the datasource's name in the query, else the
  // object alias, else the object name; the alias, else the field's name, else the
  // column name.
  const QString& ObjectNameInDader() const { return FObjectNameInDader; }
  const QString& ColumnNameInDader() const { return FColumnNameInDader; }
  // The field's type; without a field the expression's; else unknown.
  TFieldType GetFieldType() const;
  QString GetFieldTypeName() const;

private:
  TData FData;
  TvxMetadataRef<TvxMetadataField> FMetadataField;
  TvxMetadataRef<TvxMetadataObject> FMetadataObject;
  QString FObjectNameInDader;
  QString FColumnNameInDader;
};

// The database objects the query reads, in the order the statistics met them.
class TvxStatisticsDatabaseObjectsList : public TvxStatisticsBase {
public:
  using TvxStatisticsBase::TvxStatisticsBase;
  ~TvxStatisticsDatabaseObjectsList() override;

  // Reading stale statistics brings them up to date first.
  int GetCount() const;
  TvxStatisticsDatabaseObject* GetItems(int index) const;
  void ReloadStatistics(TSQLSelectStatement* statement);

protected:
  void SetStatisticsInvalidInternal() override { FItems.clear(); }

private:
  std::vector<std::unique_ptr<TvxStatisticsDatabaseObject>> FItems;
};

// The columns the query reads, in the order the statistics met them.
class TvxStatisticsColumnsList : public TvxStatisticsBase {
public:
  using TvxStatisticsBase::TvxStatisticsBase;
  ~TvxStatisticsColumnsList() override;

  int GetCount() const;
  TvxStatisticsColumn* GetItems(int index) const;
  void ReloadStatistics(TSQLSelectStatement* statement);

protected:
  void SetStatisticsInvalidInternal() override { FItems.clear(); }

private:
  std::vector<std::unique_ptr<TvxStatisticsColumn>> FItems;
};

// The output columns of the first SELECT of the query.
class TvxStatisticsOutputColumnsList : public TvxStatisticsBase {
public:
  using TvxStatisticsBase::TvxStatisticsBase;
  ~TvxStatisticsOutputColumnsList() override;

  int GetCount() const;
  TvxStatisticsOutputColumn* GetItems(int index) const;
  void ReloadStatistics(TSQLSelectStatement* statement);

protected:
  // The entries point at select-list rows and datasources that may be gone.
  void SetStatisticsInvalidInternal() override { FItems.clear(); }

private:
  // One entry per field of a FROM item.
  void AddSourceFields(TSQLFromSource* source, TvxSelectItem* selectItem);
  void AddAllSourcesFields(TSQLFromSource* group, TvxSelectItem* selectItem);

  std::vector<std::unique_ptr<TvxStatisticsOutputColumn>> FItems;
};

// What the main component's query uses and outputs, read from its result tree.
class TvxDaderStatistics : public TvxStatisticsBase {
public:
  TvxDaderStatistics(DaderEngine* component, TvxBaseSQLContext* context);
  ~TvxDaderStatistics() override;

  TSQLSelectStatement* Statement() const { return FStatement; }
  TvxStatisticsDatabaseObjectsList& UsedDatabaseObjects() const { return *FUsedDatabaseObjects; }
  TvxStatisticsColumnsList& UsedColumns() const { return *FUsedColumns; }
  TvxStatisticsOutputColumnsList& OutputColumns() const { return *FOutputColumns; }
  // Dropped with the statistics, as both are read from the same result tree.
  TvxParametersList& Parameters() const { return *FParameters; }
  // The statement's statistics must have been calculated.
  void ReloadStatistics(TSQLSelectStatement* statement);
  // The structure of the query as XML text; stale statistics are brought up to date
  // first.
  QString GetDaderStructureXML();

protected:
  void SetStatisticsInvalidInternal() override;

private:
  TSQLSelectStatement* FStatement = nullptr;
  std::unique_ptr<TvxStatisticsDatabaseObjectsList> FUsedDatabaseObjects;
  std::unique_ptr<TvxStatisticsColumnsList> FUsedColumns;
  std::unique_ptr<TvxStatisticsOutputColumnsList> FOutputColumns;
  std::unique_ptr<TvxParametersList> FParameters;
};

} // namespace vx
