/*
 * Loads field, database and schema names from a row source into the caller's collections. Each
 * load method passes setup, row loop and cleanup as three lambdas to RunFetcherIteration, and the
 * loop drives virtual hooks: position on the first row, test for the end, compute the name,
 * advance. The dataset fetcher's setup stores the column pointers that its value hooks read later,
 * so setup has to come before the first row. A row whose name stays empty adds nothing. Fields are
 * merged by name, databases are appended with their repeats, and schemas are added once.
 */
#include "metadata/TvxMetadataFieldsFetcher.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/utils/VxHelpers.h"
#include "metadata/TvxMetadataBase.h"
#include "metadata/TvxMetadataField.h"

namespace vx {

namespace {

// The decision rule of the three flags.
bool DecideFlag(const QVariant& value, const QVariant& trueValue, const QVariant& falseValue, bool fallback)
{
  // An invalid variant means there is no value at all, so the caller's fallback applies before any
  // match value is consulted.
  if (!value.isValid())
    return fallback;
  if (value.typeId() == QMetaType::Bool)
    return value.toBool();
  // A configured true value settles the question alone: whatever does not match it is false, and
  // the false value is not looked at.
  if (trueValue.isValid())
    return FetcherValueMatches(value, trueValue);
  // With just a false value configured, the test is inverted: anything that does not match it
  // counts as true.
  if (falseValue.isValid())
    return !FetcherValueMatches(value, falseValue);
  // Null is tested after the match values, so a configured match value gets to judge a null first.
  if (IsNull(value))
    return fallback;
  const QString text = value.toString().trimmed();
  if (text.compare(u"true", Qt::CaseInsensitive) == 0)
    return true;
  if (text.compare(u"false", Qt::CaseInsensitive) == 0)
    return false;
  bool ok = false;
  // Numeric text is true unless it is zero: "0" and "0.0" give false, "2" gives true. Text that is
  // neither a word handled above nor a number, such as "Y", yields the fallback.
  const double number = text.toDouble(&ok);
  return ok ? number != 0 : fallback;
}

// The server's type name without a parenthesised length.
QString BareTypeName(const QString& text)
{
  // Everything from the first bracket on is dropped, so "varchar(20)" becomes "varchar" and
  // "timestamp(6) with time zone" becomes "timestamp". Text without a bracket is just trimmed.
  const qsizetype bracket = text.indexOf(u'(');
  return (bracket >= 0 ? text.left(bracket) : text).trimmed();
}

} // namespace

// ---- TvxBaseMetadataFieldsFetcher ----

void TvxBaseMetadataFieldsFetcher::CalcFieldName(TSQLQualifiedName* name)
{
  // A name without parts makes LoadFields skip the row, so a subclass that does not override this
  // adds no fields.
  name->Clear();
}

// Walks the rows and merges each named one into the list. Every property is guarded by its CanCalc
// hook, so a property the source cannot supply keeps the value the field already has.
void TvxBaseMetadataFieldsFetcher::LoadFields(TvxMetadataFieldsList* fields)
{
  RunFetcherIteration([&] { InitIterations(); },
                      [&] {
                        InBatchUpdate(*fields, [&] {
                          FirstIteration();
                          // One name node serves all rows, which is why it is cleared at the top
                          // of each pass; otherwise the parts of the previous row would remain in
                          // it.
                          auto name = NewNode<TSQLQualifiedName>(SQLContext());
                          while (!IsEndOfIterations()) {
                            name->Clear();
                            CalcFieldName(name.get());
                            if (name->GetCount() > 0) {
                              // A negative index means the list has no such field yet, so one is
                              // added and named. An existing field keeps the name it was first
                              // given.
                              const int index = fields->FindFieldByName(name.get());
                              TvxMetadataField* field = index >= 0 ? fields->Items(index) : fields->Add();
                              InBatchUpdate(*field, [&] {
                                if (index < 0)
                                  field->SetName(name.get());
                                // Descriptions are filled only while empty, so the first non-empty
                                // text wins, whereas the properties below are overwritten. If two
                                // rows name the same field with descriptions "a" and "b", "a"
                                // stays.
                                if (field->ShortDescription().isEmpty() && CanCalcShortDescription())
                                  field->SetShortDescription(CalcShortDescription());
                                if (field->LongDescription().isEmpty() && CanCalcLongDescription())
                                  field->SetLongDescription(CalcLongDescription());
                                if (CanCalcTypeOnServer())
                                  field->SetFieldTypeName(BareTypeName(CalcTypeOnServer()));
                                if (CanCalcSize())
                                  field->SetSize(CalcSize());
                                if (CanCalcPrecision())
                                  field->SetPrecision(CalcPrecision());
                                if (CanCalcScale())
                                  field->SetScale(CalcScale());
                                // A later row can also take the flag away: true in one row
                                // followed by false in another row for the same field ends as
                                // false.
                                if (CanCalcPrimaryKey())
                                  field->SetPrimaryKey(CalcIsPrimaryKey());
                                if (CanCalcIsNullable())
                                  field->SetNullable(CalcIsNullable());
                                if (CanCalcIsReadOnly())
                                  field->SetReadOnly(CalcIsReadOnly());
                              });
                            }
                            // Stands outside the name test so that a skipped row still advances;
                            // inside it, a row without a name would loop forever.
                            NextIteration();
                          }
                        });
                      },
                      [&] { EndIterations(); });
}

// ---- TvxBaseMetadataFieldsFetcherVariants ----

bool TvxBaseMetadataFieldsFetcherVariants::CalcIsPrimaryKey()
{
  // Fallback false: a column with an undecidable value is not reported as part of the primary key.
  return DecideFlag(GetPrimary(), PrimaryKeyTrueValue, PrimaryKeyFalseValue, false);
}

bool TvxBaseMetadataFieldsFetcherVariants::CalcIsNullable()
{
  // Fallback true, unlike the other two flags: a field counts as nullable unless the source says
  // otherwise.
  return DecideFlag(GetNullable(), NullableTrueValue, NullableFalseValue, true);
}

bool TvxBaseMetadataFieldsFetcherVariants::CalcIsReadOnly()
{
  return DecideFlag(GetReadOnly(), ReadOnlyTrueValue, ReadOnlyFalseValue, false);
}

// ---- TvxMetadataFieldsFetcherFromDataset ----

void TvxMetadataFieldsFetcherFromDataset::InitIterations()
{
  TDataSet* d = FDataset;
  // The name column is the only one resolved with true as the last argument. The others pass
  // false, and a null pointer among them switches off the matching CanCalc hook.
  FName = ResolveFetcherColumn(d, NameFieldName, true);
  FPrimaryKey = ResolveFetcherColumn(d, PrimaryKeyFieldName, false);
  FNullable = ResolveFetcherColumn(d, NullableFieldName, false);
  FReadOnly = ResolveFetcherColumn(d, ReadOnlyFieldName, false);
  FType = ResolveFetcherColumn(d, TypeFieldName, false);
  FSize = ResolveFetcherColumn(d, SizeFieldName, false);
  FPrecision = ResolveFetcherColumn(d, PrecisionFieldName, false);
  FScale = ResolveFetcherColumn(d, ScaleFieldName, false);
  FDefaultValue = ResolveFetcherColumn(d, DefaultValueFieldName, false);
  FShortDescription = ResolveFetcherColumn(d, ShortDescriptionFieldName, false);
  FLongDescription = ResolveFetcherColumn(d, LongDescriptionFieldName, false);
}

void TvxMetadataFieldsFetcherFromDataset::FirstIteration()
{
  if (FDataset && FDataset->Active())
    FDataset->First();
}

bool TvxMetadataFieldsFetcherFromDataset::IsEndOfIterations()
{
  // The null test has to come first and the Active test before Eof, as each later call relies on
  // the earlier ones. A missing or closed dataset therefore loads nothing instead of failing.
  return !FDataset || !FDataset->Active() || FDataset->Eof() || FDataset->IsEmpty();
}

void TvxMetadataFieldsFetcherFromDataset::NextIteration()
{
  // Needs no null check because the loop gets here only after IsEndOfIterations returned false,
  // which implies a dataset.
  FDataset->Next();
}

void TvxMetadataFieldsFetcherFromDataset::CalcFieldName(TSQLQualifiedName* name)
{
  // Blank text adds no part, so the name's count stays 0 and LoadFields passes over the row.
  if (const QString text = TrimName(FetcherColumnText(FName)); !text.isEmpty())
    name->AddName(text, IdentifiersCaseSensitive());
}

QString TvxMetadataFieldsFetcherFromDataset::CalcTypeOnServer()
{
  // Only trimmed here; LoadFields removes the bracketed length afterwards through BareTypeName.
  return TrimName(FetcherColumnText(FType));
}

int TvxMetadataFieldsFetcherFromDataset::CalcSize()
{
  return FetcherColumnInteger(FSize);
}

int TvxMetadataFieldsFetcherFromDataset::CalcPrecision()
{
  return FetcherColumnInteger(FPrecision);
}

int TvxMetadataFieldsFetcherFromDataset::CalcScale()
{
  return FetcherColumnInteger(FScale);
}

QString TvxMetadataFieldsFetcherFromDataset::CalcDefaultValue()
{
  return TrimName(FetcherColumnText(FDefaultValue));
}

QString TvxMetadataFieldsFetcherFromDataset::CalcShortDescription()
{
  // Descriptions are passed on without TrimName, unlike names and types.
  return FetcherColumnText(FShortDescription);
}

QString TvxMetadataFieldsFetcherFromDataset::CalcLongDescription()
{
  return FetcherColumnText(FLongDescription);
}

QVariant TvxMetadataFieldsFetcherFromDataset::GetPrimary()
{
  // Returns the raw value rather than text, so that DecideFlag can still recognise a real Boolean.
  return FetcherColumnValue(FPrimaryKey);
}

QVariant TvxMetadataFieldsFetcherFromDataset::GetNullable()
{
  return FetcherColumnValue(FNullable);
}

QVariant TvxMetadataFieldsFetcherFromDataset::GetReadOnly()
{
  return FetcherColumnValue(FReadOnly);
}

// ---- Databases and schemas ----

void TvxBaseMetadataDatabasesFetcher::CalcDatabaseName(TSQLQualifiedName* name)
{
  name->Clear();
}

// Appends one name per row and logs progress. Names added before a failure stay in the list, since
// nothing is rolled back when the exception passes through.
void TvxBaseMetadataDatabasesFetcher::LoadDatabases(TSQLQualifiedNamesList* list)
{
  Log().Debug(QStringLiteral("TvxBaseMetadataDatabasesFetcher.LoadDatabases: begin loading databases"));
  try {
    RunFetcherIteration(
        [&] { InitIterations(); },
        [&] {
          FirstIteration();
          while (!IsEndOfIterations()) {
            // A fresh node is needed for each row because the list takes it over below; LoadFields
            // can reuse its node since it only hands out the pointer.
            auto name = NewNode<TSQLQualifiedName>(SQLContext());
            CalcDatabaseName(name.get());
            if (name->GetCount() > 0) {
              // The text is taken before the move, as name is empty afterwards and the log line
              // still needs it.
              const QString text = name->GetQualifiedName();
              list->Add(std::move(name));
              Log().Debug(
                  QStringLiteral("TvxBaseMetadataDatabasesFetcher.LoadDatabases: database loaded: %s"),
                  {text});
            }
            NextIteration();
          }
        },
        [&] { EndIterations(); });
    Log().Debug(QStringLiteral("TvxBaseMetadataDatabasesFetcher.LoadDatabases: end loading databases"));
  } catch (const std::exception& error) {
    Log().Exception(QStringLiteral("TvxBaseMetadataDatabasesFetcher.LoadDatabases"), error);
    // Rethrown after logging, so the caller still learns that the list may be incomplete.
    throw;
  }
}

void TvxBaseMetadataSchemasFetcher::CalcSchemaName(TastTokenIdentifier* name)
{
  name->SetToken(QString());
}

// Adds the schemas that are new to the collection, comparing against entries that were there
// before the call as well as those from earlier rows.
void TvxBaseMetadataSchemasFetcher::LoadSchemas(TSQLIdentifiersCollection* schemas)
{
  Log().Debug(QStringLiteral("TvxBaseMetadataSchemasFetcher.LoadSchemas: begin loading schemas"));
  try {
    RunFetcherIteration(
        [&] { InitIterations(); },
        [&] {
          FirstIteration();
          // Reused for all rows; the collection gets an entry of its own through Add, which is
          // then assigned from this node.
          auto name = NewNode<TastTokenIdentifier>(SQLContext(), QString(), IdentifiersCaseSensitive());
          while (!IsEndOfIterations()) {
            name->SetToken(QString());
            CalcSchemaName(name.get());
            // The comparison goes through the identifier, not the plain text, so CalcSchemaName
            // must have set both the token and its case sensitivity by now.
            if (!name->Token().isEmpty() && !schemas->ContainsSameId(name.get())) {
              schemas->Add()->Assign(name.get());
              Log().Debug(QStringLiteral("TvxBaseMetadataSchemasFetcher.LoadSchemas: schema loaded: %s"),
                          {name->Token()});
            }
            NextIteration();
          }
        },
        [&] { EndIterations(); });
    Log().Debug(QStringLiteral("TvxBaseMetadataSchemasFetcher.LoadSchemas: end loading schemas"));
  } catch (const std::exception& error) {
    Log().Exception(QStringLiteral("TvxBaseMetadataSchemasFetcher.LoadSchemas"), error);
    throw;
  }
}

void TvxMetadataDatabasesFetcherFromDataset::CalcDatabaseName(TSQLQualifiedName* name)
{
  // An empty name is left without parts, which LoadDatabases takes as a row to skip.
  if (const QString text = CurrentName(); !text.isEmpty())
    name->AddName(text, IdentifiersCaseSensitive());
}

void TvxMetadataDatabasesFetcherFromStringList::CalcDatabaseName(TSQLQualifiedName* name)
{
  if (const QString text = CurrentName(); !text.isEmpty())
    name->AddName(text, IdentifiersCaseSensitive());
}

void TvxMetadataSchemasFetcherFromDataset::CalcSchemaName(TastTokenIdentifier* name)
{
  name->SetToken(CurrentName());
  // Set together with the token, before LoadSchemas looks for a duplicate.
  name->SetCaseSensitive(IdentifiersCaseSensitive());
}

void TvxMetadataSchemasFetcherFromStringList::CalcSchemaName(TastTokenIdentifier* name)
{
  name->SetToken(CurrentName());
  name->SetCaseSensitive(IdentifiersCaseSensitive());
}

} // namespace vx
