#pragma once

#include "metadata/TvxMetadataFetcher.h"

#include <QStringList>

#include <memory>

namespace vx {

class TDataSet;
class TField;
class TSQLQualifiedName;
class TastTokenIdentifier;
class TvxMetadataContainer;
class TvxMetadataFilter;
class TvxMetadataObject;
class TvxMetadataRelation;

// Reads foreign keys and attaches them as relations to the objects already in a
// container. A relation joins a key-side object to a child-side object through
// field pairs; a source gives one row per pair, or one row per relation with the
// field lists in two columns.
class TvxBaseMetadataRelationsFetcher : public TvxMetadataFetcherBase {
public:
  TvxBaseMetadataRelationsFetcher(TvxBaseSQLContext* context, TCustomConnection* connection);
  ~TvxBaseMetadataRelationsFetcher() override;

  // The filter is only kept. Relations already added stay when an error passes.
  void LoadMetadata(TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                    const TSQLQualifiedName* database);

  const TvxMetadataFilter* Filter() const { return FFilter; }
  TvxMetadataContainer* MetadataContainer() const { return FMetadataContainer; }

  // A fixed key-side or child-side object, for sources that list one object's keys.
  QString FixedPrimaryName;
  QString FixedPrimarySchema;
  QString FixedPrimaryDatabase;
  QString FixedChildName;
  QString FixedChildSchema;
  QString FixedChildDatabase;

protected:
  // Object and relation are null while a relation is being skipped.
  virtual void InitIterations();
  virtual void FirstIteration() {}
  virtual void CalcPrimaryObjectName(TSQLQualifiedName* database, TastTokenIdentifier* schema,
                                     TastTokenIdentifier* name);
  virtual void CalcChildObjectName(TSQLQualifiedName* database, TastTokenIdentifier* schema,
                                   TastTokenIdentifier* name);
  virtual void BeginRelation(TvxMetadataObject*, TvxMetadataRelation*) {}
  virtual void BeginCalcFields(TvxMetadataObject*, TvxMetadataRelation*) {}
  virtual void CalcRelationFieldNames(TvxMetadataObject*, TvxMetadataRelation*, TSQLQualifiedName*,
                                      TSQLQualifiedName*)
  {
  }
  virtual bool IsEndOfRelation(TvxMetadataObject*, TvxMetadataRelation*) { return true; }
  virtual void NextRelationFields(TvxMetadataObject*, TvxMetadataRelation*) {}
  virtual void EndCalcFields(TvxMetadataObject*, TvxMetadataRelation*) {}
  virtual void EndRelation(TvxMetadataObject*, TvxMetadataRelation*) {}
  virtual void NextRelation() {}
  virtual bool IsEndOfIterations() { return true; }
  virtual void EndIterations();

private:
  struct TFixedName;
  void LoadRelations(const TSQLQualifiedName* database, const TSQLQualifiedName* fallback);
  // Adds the relation of the current rows to the key object (or, inverted, to the child).
  TvxMetadataRelation* MakeRelation(TvxMetadataObject* owner, const TSQLQualifiedName* otherDatabase,
                                    const TastTokenIdentifier* otherSchema,
                                    const TastTokenIdentifier* otherName, bool inverted);
  void SkipRelation();
  static void CopyFixed(const TFixedName& fixed, TSQLQualifiedName* database, TastTokenIdentifier* schema,
                        TastTokenIdentifier* name);

  const TvxMetadataFilter* FFilter = nullptr;
  TvxMetadataContainer* FMetadataContainer = nullptr;
  std::unique_ptr<TFixedName> FFixedPrimary;
  std::unique_ptr<TFixedName> FFixedChild;
};

// Rows of a dataset read by column names. With an ordinal column a relation ends
// where the ordinal does not increase, with a relation-id column where the id
// changes, in list mode (FieldsSeparator set) every row is one relation; with none
// of these a relation runs to the end of the dataset.
class TvxMetadataRelationsFetcherFromDataset : public TvxBaseMetadataRelationsFetcher {
public:
  using TvxBaseMetadataRelationsFetcher::TvxBaseMetadataRelationsFetcher;

  TDataSet* Dataset() const { return FDataset; }
  void SetDataset(TDataSet* dataset) { FDataset = dataset; }

  QString FieldsSeparator;
  QString PrimaryDatabaseFieldName;
  QString PrimarySchemaFieldName;
  QString PrimaryNameFieldName;
  QString ChildDatabaseFieldName;
  QString ChildSchemaFieldName;
  QString ChildNameFieldName;
  QString PrimaryFieldsFieldName;
  QString ChildFieldsFieldName;
  QString OrdinalFieldName;
  QString RelationIdFieldName;

protected:
  void InitIterations() override;
  void FirstIteration() override;
  void CalcPrimaryObjectName(TSQLQualifiedName* database, TastTokenIdentifier* schema,
                             TastTokenIdentifier* name) override;
  void CalcChildObjectName(TSQLQualifiedName* database, TastTokenIdentifier* schema,
                           TastTokenIdentifier* name) override;
  void BeginRelation(TvxMetadataObject* object, TvxMetadataRelation* relation) override;
  void BeginCalcFields(TvxMetadataObject* object, TvxMetadataRelation* relation) override;
  void CalcRelationFieldNames(TvxMetadataObject* object, TvxMetadataRelation* relation,
                              TSQLQualifiedName* keyField, TSQLQualifiedName* childField) override;
  bool IsEndOfRelation(TvxMetadataObject* object, TvxMetadataRelation* relation) override;
  void NextRelationFields(TvxMetadataObject* object, TvxMetadataRelation* relation) override;
  void NextRelation() override;
  bool IsEndOfIterations() override;
  void EndIterations() override;

private:
  bool IsListMode() const;
  bool AtEnd() const;
  void ReadObjectName(TField* databaseColumn, TField* schemaColumn, TField* nameColumn,
                      TSQLQualifiedName* database, TastTokenIdentifier* schema, TastTokenIdentifier* name);

  TDataSet* FDataset = nullptr;
  TField* FPrimaryDatabase = nullptr;
  TField* FPrimarySchema = nullptr;
  TField* FPrimaryName = nullptr;
  TField* FChildDatabase = nullptr;
  TField* FChildSchema = nullptr;
  TField* FChildName = nullptr;
  TField* FPrimaryFields = nullptr;
  TField* FChildFields = nullptr;
  TField* FOrdinal = nullptr;
  TField* FRelationId = nullptr;
  int FPosition = 0;
  int FRelationIdValue = 0;
  QStringList FKeyNames;
  QStringList FChildNames;
};

// Runs its own statement (no filter markers, no parameters).
class TvxMetadataRelationsFetcherFromDader
    : public TvxFetcherFromDader<TvxMetadataRelationsFetcherFromDataset> {
public:
  using TvxFetcherFromDader::TvxFetcherFromDader;
};

} // namespace vx
