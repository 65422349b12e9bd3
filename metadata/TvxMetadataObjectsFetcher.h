#pragma once

#include "metadata/TvxMetadataFetcher.h"

#include <QStringList>

#include <memory>

namespace vx {

class TDataSet;
class TField;
class TSQLIdentifiersCollection;
class TSQLQualifiedName;
class TastTokenIdentifier;
class TvxMetadataBase;
class TvxMetadataContainer;
class TvxMetadataFilter;
class TvxMetadataObject;

// The class of the objects a fetcher makes: a factory, null for none.
using TvxMetadataObjectClass = std::unique_ptr<TvxMetadataObject> (*)(TvxMetadataBase* parent,
                                                                      TvxBaseSQLContext* context);
template <class T>
std::unique_ptr<TvxMetadataObject> NewMetadataObjectOf(TvxMetadataBase* parent, TvxBaseSQLContext* context)
{
  return std::make_unique<T>(parent, context);
}
template <class T> inline constexpr TvxMetadataObjectClass MetadataObjectClassOf = &NewMetadataObjectOf<T>;

// The filter markers a catalogue statement may hold; each becomes the filter's
// condition for its kind, or "(0=0)".
inline const QString vxRDTableFilterMacro = QStringLiteral("{D2A96EA6-30C3-45CB-9C88-C71927284386}");
inline const QString vxRDViewFilterMacro = QStringLiteral("{ECDC625C-F3BD-4A65-AC25-828D3C06DAD0}");
inline const QString vxRDProcedureFilterMacro = QStringLiteral("{C9B6D410-A51F-4FD8-9A70-F947D847697A}");
inline const QString vxRDSynonymFilterMacro = QStringLiteral("{9A785FEF-8428-4D8A-8059-21AA7B87C31E}");
inline const QString vxRDSQLTrue = QStringLiteral("(0=0)");

// Turns catalogue rows into metadata objects. LoadMetadata drives the iteration;
// descendants answer the per-row questions.
class TvxBaseMetadataObjectsFetcher : public TvxMetadataFetcherBase {
public:
  TvxBaseMetadataObjectsFetcher(TvxBaseSQLContext* context, TCustomConnection* connection);
  ~TvxBaseMetadataObjectsFetcher() override;

  // Adds the objects the filter accepts to container, with database as their
  // database (the container's default one when empty and the dialect has databases).
  // Errors are logged and raised again; objects added stay.
  void LoadMetadata(TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                    const TSQLQualifiedName* database);

  const TvxMetadataFilter* Filter() const { return FFilter; }
  void SetFilter(const TvxMetadataFilter* filter) { FFilter = filter; }
  TvxMetadataContainer* MetadataContainer() const { return FMetadataContainer; }
  TvxMetadataObjectClass MetadataObjectClass() const { return FMetadataObjectClass; }
  void SetMetadataObjectClass(TvxMetadataObjectClass value) { FMetadataObjectClass = value; }
  // Objects in these schemas are system objects.
  TSQLIdentifiersCollection* SystemSchemaNames() const { return FSystemSchemaNames.get(); }
  void SetSystemSchemaNames(const TSQLIdentifiersCollection* value);
  void AddSystemSchemaNames(std::initializer_list<const char16_t*> names);

protected:
  virtual void InitIterations() {}
  virtual void FirstIteration() {}
  virtual bool IsEndOfIterations() { return true; }
  virtual TvxMetadataObjectClass CalcMetadataObjectClass() { return FMetadataObjectClass; }
  virtual bool CalcSystemFlag() { return false; }
  virtual void CalcObjectName(TastTokenIdentifier* schema, TastTokenIdentifier* name);
  virtual void CalcReferencedObjectName(TSQLQualifiedName* database, TastTokenIdentifier* schema,
                                        TastTokenIdentifier* name);
  virtual QString GetShortDescription() { return QString(); }
  virtual QString GetLongDescription() { return QString(); }
  virtual void NextIteration() {}
  virtual void EndIterations() {}

private:
  void LoadRows(const TSQLQualifiedName* database);
  void AddObject(std::unique_ptr<TvxMetadataObject> object, const TSQLQualifiedName* database,
                 const TastTokenIdentifier* emptySchema);

  const TvxMetadataFilter* FFilter = nullptr;
  TvxMetadataContainer* FMetadataContainer = nullptr;
  TvxMetadataObjectClass FMetadataObjectClass = nullptr;
  std::unique_ptr<TSQLIdentifiersCollection> FSystemSchemaNames;
};

// Decides class and system flag from match values: each is one value or a list,
// unassigned until set (and then matching nothing).
class TvxBaseMetadataObjectsFetcherVariants : public TvxBaseMetadataObjectsFetcher {
public:
  using TvxBaseMetadataObjectsFetcher::TvxBaseMetadataObjectsFetcher;

  QVariant TableTypeValue;
  QVariant SystemTableTypeValue;
  QVariant ViewTypeValue;
  QVariant SystemViewTypeValue;
  QVariant ProcedureTypeValue;
  QVariant SystemProcedureTypeValue;
  QVariant SynonymTypeValue;
  QVariant SystemSynonymTypeValue;
  QVariant SystemValue;
  QVariant UserValue;

protected:
  TvxMetadataObjectClass CalcMetadataObjectClass() override;
  bool CalcSystemFlag() override;
  virtual QVariant GetType() { return QVariant(); }
  virtual QVariant GetSystem() { return QVariant(); }
  virtual QVariant GetUser() { return QVariant(); }
};

// Rows of a dataset, read by column names (all optional but the name column).
class TvxMetadataObjectFetcherFromDataset : public TvxBaseMetadataObjectsFetcherVariants {
public:
  using TvxBaseMetadataObjectsFetcherVariants::TvxBaseMetadataObjectsFetcherVariants;

  TDataSet* Dataset() const { return FDataset; }
  void SetDataset(TDataSet* dataset) { FDataset = dataset; }

  QString SchemaFieldName;
  QString NameFieldName;
  QString TypeFieldName;
  QString SystemFieldName;
  QString UserFieldName;
  QString ShortDescriptionFieldName;
  QString LongDescriptionFieldName;
  QString ReferencedObjectFieldName;
  QString ReferencedDatabaseFieldName;
  QString ReferencedSchemaFieldName;
  QString ReferencedNameFieldName;

protected:
  void InitIterations() override;
  void FirstIteration() override;
  bool IsEndOfIterations() override;
  void CalcObjectName(TastTokenIdentifier* schema, TastTokenIdentifier* name) override;
  void CalcReferencedObjectName(TSQLQualifiedName* database, TastTokenIdentifier* schema,
                                TastTokenIdentifier* name) override;
  QString GetShortDescription() override;
  QString GetLongDescription() override;
  void NextIteration() override;
  QVariant GetType() override;
  QVariant GetSystem() override;
  QVariant GetUser() override;

private:
  TDataSet* FDataset = nullptr;
  TField* FSchema = nullptr;
  TField* FName = nullptr;
  TField* FType = nullptr;
  TField* FSystem = nullptr;
  TField* FUser = nullptr;
  TField* FShortDescription = nullptr;
  TField* FLongDescription = nullptr;
  TField* FReferencedObject = nullptr;
  TField* FReferencedDatabase = nullptr;
  TField* FReferencedSchema = nullptr;
  TField* FReferencedName = nullptr;
};

// Runs its own statement; the filter markers in it become the filter's conditions.
class TvxMetadataObjectFetcherFromDader : public TvxFetcherFromDader<TvxMetadataObjectFetcherFromDataset> {
public:
  using TvxFetcherFromDader::TvxFetcherFromDader;

protected:
  // Fills the filter's markers in; the parameters then hold the masks too.
  QString StatementText() const override;
  const TParams* StatementParams() const override;

private:
  mutable TParams FStatementParams;
};

// Names given by the caller: all names and either or both of the user and system
// names; the missing list is derived (names compared ignoring case).
class TvxMetadataObjectsFetcherFromStringLists : public TvxBaseMetadataObjectsFetcher {
public:
  using TvxBaseMetadataObjectsFetcher::TvxBaseMetadataObjectsFetcher;

  QStringList UserNames;
  QStringList SystemNames;
  QStringList AllNames;
  // The lists hold the server's own names rather than SQL text (as drivers report
  // them): each is taken letter for letter, never read as SQL. With SchemaPrefixed a
  // schema comes before the first dot.
  bool LiteralNames = false;
  bool SchemaPrefixed = false;

protected:
  void InitIterations() override;
  void FirstIteration() override { FIndex = 0; }
  bool IsEndOfIterations() override { return FIndex >= AllNames.size(); }
  bool CalcSystemFlag() override;
  // Raises "Invalid object name" for a name that does not read.
  void CalcObjectName(TastTokenIdentifier* schema, TastTokenIdentifier* name) override;
  void NextIteration() override { ++FIndex; }

private:
  qsizetype FIndex = 0;
};

} // namespace vx
