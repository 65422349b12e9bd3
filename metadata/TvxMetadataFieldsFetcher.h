/*
 * Declares fetchers that turn catalogue rows into fields, database names and schema names. Each
 * family has a base class with one public load method and protected hooks for the row loop;
 * derived classes supply the hooks from a dataset, a statement or, for names, a string list. Two
 * templates hold the cursor handling shared by the database and schema families, leaving the
 * concrete classes to convert the current name. A source has to be set before loading, and it must
 * stay alive until the load ends.
 */
#pragma once

#include "metadata/TvxMetadataFetcher.h"
#include "metadata/db/TDataSet.h"
#include "metadata/db/TParam.h"

#include <QStringList>

namespace vx {

class TDataSet;
class TField;
class TSQLIdentifiersCollection;
class TSQLQualifiedName;
class TSQLQualifiedNamesList;
class TastTokenIdentifier;
class TvxMetadataFieldsList;

// Fills the fields list of one object from a catalogue source: a field named
// again is updated, sizes and flags by the later row.
class TvxBaseMetadataFieldsFetcher : public TvxMetadataFetcherBase {
public:
  using TvxMetadataFetcherBase::TvxMetadataFetcherBase;

  // Merges into the given list and does not clear it first, so several fetchers can fill the same
  // list one after another.
  void LoadFields(TvxMetadataFieldsList* fields);

protected:
  virtual void InitIterations() {}
  virtual void FirstIteration() {}
  // True by default, so a subclass that overrides no loop hook loads nothing rather than looping
  // without end.
  virtual bool IsEndOfIterations() { return true; }
  virtual void CalcFieldName(TSQLQualifiedName* name);
  // The CanCalc and Calc hooks come in pairs: LoadFields calls the second only if the first
  // returns true. Overriding a Calc method alone therefore has no effect there.
  virtual bool CanCalcPrimaryKey() { return false; }
  virtual bool CalcIsPrimaryKey() { return false; }
  virtual bool CanCalcIsNullable() { return false; }
  // Defaults to true, in line with the fallback the variant-based override uses for undecidable
  // values.
  virtual bool CalcIsNullable() { return true; }
  virtual bool CanCalcIsReadOnly() { return false; }
  virtual bool CalcIsReadOnly() { return false; }
  virtual bool CanCalcTypeOnServer() { return false; }
  virtual QString CalcTypeOnServer() { return QString(); }
  virtual bool CanCalcSize() { return false; }
  virtual int CalcSize() { return 0; }
  virtual bool CanCalcPrecision() { return false; }
  virtual int CalcPrecision() { return 0; }
  virtual bool CanCalcScale() { return false; }
  virtual int CalcScale() { return 0; }
  virtual bool CanCalcDefaultValue() { return false; }
  virtual QString CalcDefaultValue() { return QString(); }
  virtual bool CanCalcShortDescription() { return false; }
  virtual QString CalcShortDescription() { return QString(); }
  virtual bool CanCalcLongDescription() { return false; }
  virtual QString CalcLongDescription() { return QString(); }
  virtual void NextIteration() {}
  virtual void EndIterations() {}
};

// Decides the three flags from match values: a Boolean value decides directly, else
// the true value, else the false value, else the value read as a Boolean.
class TvxBaseMetadataFieldsFetcherVariants : public TvxBaseMetadataFieldsFetcher {
public:
  using TvxBaseMetadataFieldsFetcher::TvxBaseMetadataFieldsFetcher;

  // An invalid variant, the initial state, means the match value is not configured. With "Y" as
  // the true value, "Y" is matched and "N" gives false; if both values are set, the true one
  // decides.
  QVariant PrimaryKeyTrueValue;
  QVariant PrimaryKeyFalseValue;
  QVariant NullableTrueValue;
  QVariant NullableFalseValue;
  QVariant ReadOnlyTrueValue;
  QVariant ReadOnlyFalseValue;

protected:
  bool CalcIsPrimaryKey() override;
  bool CalcIsNullable() override;
  bool CalcIsReadOnly() override;
  // The raw flag values, invalid by default, which makes each flag take its fallback. Subclasses
  // override these rather than the Calc methods to keep the common decision rule.
  virtual QVariant GetPrimary() { return QVariant(); }
  virtual QVariant GetNullable() { return QVariant(); }
  virtual QVariant GetReadOnly() { return QVariant(); }
};

// Reads fields from the rows of a dataset, one column per property. Column names are set by the
// caller before the load, InitIterations resolves them to the private pointers, and those pointers
// decide which properties are available.
class TvxMetadataFieldsFetcherFromDataset : public TvxBaseMetadataFieldsFetcherVariants {
public:
  using TvxBaseMetadataFieldsFetcherVariants::TvxBaseMetadataFieldsFetcherVariants;

  TDataSet* Dataset() const { return FDataset; }
  // Stores the pointer only; columns are looked up later, in InitIterations, so the dataset and
  // the column names may be set in either order.
  void SetDataset(TDataSet* dataset) { FDataset = dataset; }

  // The one column the load depends on, since rows are identified by it. The names below are
  // optional and are resolved as such.
  QString NameFieldName;
  QString PrimaryKeyFieldName;
  QString NullableFieldName;
  QString ReadOnlyFieldName;
  QString TypeFieldName;
  QString SizeFieldName;
  QString PrecisionFieldName;
  QString ScaleFieldName;
  QString DefaultValueFieldName;
  QString ShortDescriptionFieldName;
  QString LongDescriptionFieldName;

protected:
  void InitIterations() override;
  void FirstIteration() override;
  bool IsEndOfIterations() override;
  void CalcFieldName(TSQLQualifiedName* name) override;
  // The pointer converts to bool: a property is offered exactly when its column was resolved. This
  // holds for the whole load, not per row.
  bool CanCalcPrimaryKey() override { return FPrimaryKey; }
  bool CanCalcIsNullable() override { return FNullable; }
  bool CanCalcIsReadOnly() override { return FReadOnly; }
  bool CanCalcTypeOnServer() override { return FType; }
  QString CalcTypeOnServer() override;
  bool CanCalcSize() override { return FSize; }
  int CalcSize() override;
  bool CanCalcPrecision() override { return FPrecision; }
  int CalcPrecision() override;
  bool CanCalcScale() override { return FScale; }
  int CalcScale() override;
  bool CanCalcDefaultValue() override { return FDefaultValue; }
  QString CalcDefaultValue() override;
  bool CanCalcShortDescription() override { return FShortDescription; }
  QString CalcShortDescription() override;
  bool CanCalcLongDescription() override { return FLongDescription; }
  QString CalcLongDescription() override;
  void NextIteration() override;
  QVariant GetPrimary() override;
  QVariant GetNullable() override;
  QVariant GetReadOnly() override;

private:
  // A plain pointer that this class does not delete, so whoever sets it has to keep the dataset
  // alive during the load.
  TDataSet* FDataset = nullptr;
  // The column pointers refer to columns of FDataset and are valid only for it. After SetDataset
  // they still point into the previous dataset until InitIterations runs again.
  TField* FName = nullptr;
  TField* FPrimaryKey = nullptr;
  TField* FNullable = nullptr;
  TField* FReadOnly = nullptr;
  TField* FType = nullptr;
  TField* FSize = nullptr;
  TField* FPrecision = nullptr;
  TField* FScale = nullptr;
  TField* FDefaultValue = nullptr;
  TField* FShortDescription = nullptr;
  TField* FLongDescription = nullptr;
};

// Runs its own statement with Params bound (names of the object go in as
// parameters, never pasted into the text).
class TvxMetadataFieldsFetcherFromDader : public TvxFetcherFromDader<TvxMetadataFieldsFetcherFromDataset> {
public:
  using TvxFetcherFromDader::TvxFetcherFromDader;
};

// ---- Database and schema names ----

// Appends database names to a list (duplicates stay).
class TvxBaseMetadataDatabasesFetcher : public TvxMetadataFetcherBase {
public:
  using TvxMetadataFetcherBase::TvxMetadataFetcherBase;

  // Appends to the list without clearing it, so calling it twice with the same source doubles the
  // names.
  void LoadDatabases(TSQLQualifiedNamesList* list);

protected:
  virtual void InitIterations() {}
  virtual void FirstIteration() {}
  virtual bool IsEndOfIterations() { return true; }
  // Receives a new, empty name for each row; leaving it empty skips the row.
  virtual void CalcDatabaseName(TSQLQualifiedName* name);
  virtual void NextIteration() {}
  virtual void EndIterations() {}
  // Overridden to true for database and schema names, while the fields fetcher above keeps the
  // inherited answer.
  bool EmptySQLLoadsNothing() const override { return true; }
};

// Appends schema names a collection does not hold yet.
class TvxBaseMetadataSchemasFetcher : public TvxMetadataFetcherBase {
public:
  using TvxMetadataFetcherBase::TvxMetadataFetcherBase;

  // Can be repeated on the same collection without creating duplicates, because names already
  // present are skipped.
  void LoadSchemas(TSQLIdentifiersCollection* schemas);

protected:
  virtual void InitIterations() {}
  virtual void FirstIteration() {}
  virtual bool IsEndOfIterations() { return true; }
  // Receives a node whose token has just been emptied; a token still empty on return means no
  // schema for this row.
  virtual void CalcSchemaName(TastTokenIdentifier* name);
  virtual void NextIteration() {}
  virtual void EndIterations() {}
  bool EmptySQLLoadsNothing() const override { return true; }
};

// One name column of a dataset, or the items of a string list, for either family.
template <class Base> class TvxNamesFetcherFromDataset : public Base {
public:
  using Base::Base;
  TDataSet* Dataset() const { return FDataset; }
  void SetDataset(TDataSet* dataset) { FDataset = dataset; }
  QString NameFieldName;

protected:
  // Resolves the name column as a required one. CurrentName reads through this pointer, so it must
  // run before the first row is read.
  void InitIterations() override { FName = ResolveFetcherColumn(FDataset, NameFieldName, true); }
  void FirstIteration() override
  {
    // Rewinds an open dataset, so rows are read from the start even if the cursor was moved
    // before.
    if (FDataset && FDataset->Active())
      FDataset->First();
  }
  bool IsEndOfIterations() override { return !FDataset || !FDataset->Active() || FDataset->Eof(); }
  // Relies on IsEndOfIterations having returned false, which rules out a null dataset.
  void NextIteration() override { FDataset->Next(); }
  // The column's text after TrimName.
  QString CurrentName() const { return this->TrimName(FetcherColumnText(FName)); }

private:
  TDataSet* FDataset = nullptr;
  TField* FName = nullptr;
};

// Walks a list of names by index, for either family. It overrides no setup hook, since there are
// no columns to resolve.
template <class Base> class TvxNamesFetcherFromStringList : public Base {
public:
  using Base::Base;
  QStringList Names;

protected:
  // Resets the index so that the same fetcher can load more than once.
  void FirstIteration() override { FIndex = 0; }
  // Guards the unchecked index access in CurrentName, which may be called only while this returns
  // false. An empty list ends at once.
  bool IsEndOfIterations() override { return FIndex >= Names.size(); }
  void NextIteration() override { ++FIndex; }
  // Taken unchanged.
  QString CurrentName() const { return Names[FIndex]; }

private:
  qsizetype FIndex = 0;
};

// Joins the dataset cursor to the database loop; all it adds is turning the current text into a
// one-part qualified name.
class TvxMetadataDatabasesFetcherFromDataset
    : public TvxNamesFetcherFromDataset<TvxBaseMetadataDatabasesFetcher> {
public:
  using TvxNamesFetcherFromDataset::TvxNamesFetcherFromDataset;

protected:
  void CalcDatabaseName(TSQLQualifiedName* name) override;
};

// Puts the statement-running layer on top of the dataset version, whose row handling it inherits
// unchanged.
class TvxMetadataDatabasesFetcherFromDader
    : public TvxFetcherFromDader<TvxMetadataDatabasesFetcherFromDataset> {
public:
  using TvxFetcherFromDader::TvxFetcherFromDader;
};

// Gives the database loop a fixed list of names instead of a query; repeated items are kept.
class TvxMetadataDatabasesFetcherFromStringList
    : public TvxNamesFetcherFromStringList<TvxBaseMetadataDatabasesFetcher> {
public:
  using TvxNamesFetcherFromStringList::TvxNamesFetcherFromStringList;

protected:
  void CalcDatabaseName(TSQLQualifiedName* name) override;
};

// The schema counterpart: the current text becomes an identifier token rather than a qualified
// name.
class TvxMetadataSchemasFetcherFromDataset
    : public TvxNamesFetcherFromDataset<TvxBaseMetadataSchemasFetcher> {
public:
  using TvxNamesFetcherFromDataset::TvxNamesFetcherFromDataset;

protected:
  void CalcSchemaName(TastTokenIdentifier* name) override;
};

class TvxMetadataSchemasFetcherFromDader : public TvxFetcherFromDader<TvxMetadataSchemasFetcherFromDataset> {
public:
  using TvxFetcherFromDader::TvxFetcherFromDader;
};

// Feeds listed names into the schema loop, where empty items and those already in the collection
// are dropped.
class TvxMetadataSchemasFetcherFromStringList
    : public TvxNamesFetcherFromStringList<TvxBaseMetadataSchemasFetcher> {
public:
  using TvxNamesFetcherFromStringList::TvxNamesFetcherFromStringList;

protected:
  void CalcSchemaName(TastTokenIdentifier* name) override;
};

} // namespace vx
