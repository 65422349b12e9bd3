#pragma once

#include "core/base/TPersistent.h"
#include "metadata/db/TParam.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace vx {

class TCustomConnection;
class TDataSet;
class TField;
class TvxBaseSQLContext;
class TvxBaseSyntaxProvider;
class TvxLogHelper;

// What every fetcher family shares: the SQL context and connection it reads for
// (neither owned) and the name trimming. A fetcher serves one load: create,
// configure, load, free; one thread at a time.
class TvxMetadataFetcherBase : public TObject {
public:
  TvxMetadataFetcherBase(TvxBaseSQLContext* context, TCustomConnection* connection);
  ~TvxMetadataFetcherBase() override;

  TvxBaseSQLContext* SQLContext() const { return FSQLContext; }
  TCustomConnection* Connection() const { return FConnection; }
  bool TrimSpaces() const { return FTrimSpaces; }
  void SetTrimSpaces(bool value) { FTrimSpaces = value; }
  bool TrimQuotes() const { return FTrimQuotes; }
  void SetTrimQuotes(bool value) { FTrimQuotes = value; }
  // Blanks trimmed (TrimSpaces), then the identifier taken from between double quotes
  // (TrimQuotes).
  QString TrimName(const QString& name) const;

protected:
  // Null without one.
  TvxBaseSyntaxProvider* SyntaxProvider() const;
  // The flag names read from the catalogue get.
  bool IdentifiersCaseSensitive() const;
  TvxLogHelper& Log() const;
  // The databases and schemas queries load nothing for an empty statement.
  virtual bool EmptySQLLoadsNothing() const { return false; }

private:
  TvxBaseSQLContext* FSQLContext;
  TCustomConnection* FConnection;
  bool FTrimSpaces = false;
  bool FTrimQuotes = false;
};

// The frame of every fetcher's load: init, then body; end runs in every case, also
// when init fails (a missing column), so a fetcher's own dataset is always freed.
void RunFetcherIteration(const std::function<void()>& init, const std::function<void()>& body,
                         const std::function<void()>& end);

// ---- Reading a dataset's columns ----
// An empty column name is not read (null). A required column that is missing raises
// the data-access error "Field '...' not found"; an optional one is null.
TField* ResolveFetcherColumn(TDataSet* dataset, const QString& name, bool required);
// The column's text on the current row; empty for no column.
QString FetcherColumnText(const TField* field);
// The column's value on the current row; unassigned for no column.
QVariant FetcherColumnValue(const TField* field);
// 0 for no column, NULL or an empty text, else the integer value.
int FetcherColumnInteger(const TField* field);
// Whether value matches a match value: equal to it, or to one of its elements when it
// is a list. An unassigned match value matches nothing, and values that cannot be
// compared (a word against a number) do not match.
bool FetcherValueMatches(const QVariant& value, const QVariant& matchValue);

// The open dataset of a fetcher's own statement, through the context's metadata
// provider. Raises "Executing SQL queries is not supported by this metadata
// provider." when the provider cannot run SQL, and the query error when it fails.
std::unique_ptr<TDataSet> OpenFetcherDataset(TvxBaseSQLContext* context, TCustomConnection* connection,
                                             const QString& sql, const TParams* params);

// Turns a dataset fetcher class into one that runs its own statement: the dataset is
// made on the first InitIterations and freed by EndIterations, so a second load runs
// the statement again.
template <class DatasetFetcher> class TvxFetcherFromDader : public DatasetFetcher {
public:
  using DatasetFetcher::DatasetFetcher;
  ~TvxFetcherFromDader() override { DestroyDataset(); }

  const QString& SQL() const { return FSQL; }
  void SetSQL(const QString& value) { FSQL = value; }
  // Bound to the statement: names go in as parameters, never pasted into the text.
  TParams& Params() { return FParams; }
  const TParams& Params() const { return FParams; }
  void SetParams(const TParams& value)
  {
    if (&value != &FParams)
      FParams = value;
  }

  // Frees a dataset left from before, then opens the statement (none for an empty
  // statement when the class allows it).
  virtual void CreateDataset()
  {
    DestroyDataset();
    if (FSQL.isEmpty() && this->EmptySQLLoadsNothing())
      return;
    // The text first: writing it may add parameters.
    const QString text = StatementText();
    FOwnedDataset = OpenFetcherDataset(this->SQLContext(), this->Connection(), text, StatementParams());
    this->SetDataset(FOwnedDataset.get());
  }
  void DestroyDataset()
  {
    this->SetDataset(nullptr);
    FOwnedDataset.reset();
  }
  bool IsDatasetCreated() const;

protected:
  // The text sent; a class may rewrite the statement first.
  virtual QString StatementText() const { return FSQL; }
  virtual const TParams* StatementParams() const { return FParams.Count() > 0 ? &FParams : nullptr; }

  void InitIterations() override
  {
    if (!IsDatasetCreated())
      CreateDataset();
    DatasetFetcher::InitIterations();
  }
  void EndIterations() override
  {
    DatasetFetcher::EndIterations();
    DestroyDataset();
  }

private:
  QString FSQL;
  TParams FParams;
  std::unique_ptr<TDataSet> FOwnedDataset;
};

bool IsFetcherDatasetActive(const TDataSet* dataset);

template <class DatasetFetcher> bool TvxFetcherFromDader<DatasetFetcher>::IsDatasetCreated() const
{
  return IsFetcherDatasetActive(this->Dataset());
}

} // namespace vx
