/*
 * Keeps the state of a query cursor while the backend's Internal... methods do the actual work.
 * Open runs InternalOpen, which fills FFieldDefs, then builds one TField for each definition; a
 * TField reads its value back through CurrentValue. First and Next turn the backend's answer into
 * FOnRecord, FBof and FEof. Replacing the command text or the parameters closes the dataset first,
 * and Close destroys the fields, so a TField pointer must not be kept past it.
 */
#include "metadata/db/TDataSet.h"

#include "core/base/VxException.h"
#include "core/utils/VxHelpers.h"
#include "metadata/db/EDatabaseError.h"
#include "metadata/db/TCustomConnection.h"
#include "metadata/db/VxSqlParams.h"

namespace vx {

TDataSet::TDataSet(TCustomConnection* connection) : FConnection(connection)
{
  if (FConnection)
    FConnection->RegisterDataSet(this);
}

TDataSet::~TDataSet()
{
  // A subclass closes in its own destructor when its InternalClose must run; here the
  // fields go with the dataset anyway.
  if (FConnection)
    FConnection->UnregisterDataSet(this);
}

void TDataSet::SetActive(bool value)
{
  if (value)
    Open();
  else
    Close();
}

void TDataSet::Open()
{
  if (FActive)
    return;
  FFieldDefs.Clear();
  FFields.clear();
  bool onRecord = false;
  try {
    onRecord = InternalOpen();
  } catch (...) {
    FFieldDefs.Clear();
    try {
      // InternalOpen may have failed halfway, so a backend's InternalClose must cope with a partly
      // opened state. Its own errors are swallowed so that the caller gets the first one.
      InternalClose();
    } catch (...) {
    }
    throw;
  }
  FFields.reserve(size_t(FFieldDefs.Count()));
  for (int i = 0; i < FFieldDefs.Count(); ++i)
    FFields.push_back(std::make_unique<TField>(*this, i, FFieldDefs[i]));
  FActive = true;
  FOnRecord = onRecord;
  FBof = true;
  FEof = !onRecord;
}

void TDataSet::Close()
{
  if (!FActive)
    return;
  // The state is cleared before InternalClose runs, so if that throws, the dataset already counts
  // as closed and another Close does nothing.
  FActive = false;
  FOnRecord = false;
  FBof = FEof = true;
  FFields.clear();
  InternalClose();
}

void TDataSet::CheckActive() const
{
  if (!FActive)
    throw EDatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TDataSet::First()
{
  CheckActive();
  FOnRecord = InternalFirst();
  FBof = true;
  FEof = !FOnRecord;
}

void TDataSet::Next()
{
  CheckActive();
  if (FEof)
    return;
  FOnRecord = InternalNext();
  FEof = !FOnRecord;
  FBof = false;
}

bool TDataSet::Eof() const
{
  CheckActive();
  return FEof;
}

bool TDataSet::Bof() const
{
  CheckActive();
  return FBof;
}

bool TDataSet::IsEmpty() const
{
  // Both flags are needed: stepping past the only record sets FEof, but Next also clears FBof, so
  // a one-record result is not reported as empty at its end.
  return !FActive || (FBof && FEof);
}

void TDataSet::UpdateFieldDefs()
{
  if (FActive)
    return;
  FFieldDefs.Clear();
  try {
    InternalInitFieldDefs();
  } catch (...) {
    FFieldDefs.Clear();
    throw;
  }
}

TField& TDataSet::Fields(int index) const
{
  if (index < 0 || index >= FieldCount())
    throw EListError::IndexError(index);
  return *FFields[size_t(index)];
}

TField* TDataSet::FindField(const QString& name) const
{
  for (const auto& field : FFields)
    if (field->FieldName().compare(name, Qt::CaseInsensitive) == 0)
      return field.get();
  return nullptr;
}

TField& TDataSet::FieldByName(const QString& name) const
{
  if (TField* field = FindField(name))
    return *field;
  throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
}

void TDataSet::PSSetCommandText(const QString& sql)
{
  Close();
  FCommandText = sql;
  TParams params;
  for (const QString& name : SqlParamNames(sql)) {
    // FParams is still the old list here. Going from :A, :B to :B, :C keeps the type and value of
    // B, drops A and adds C as an input of unknown type.
    if (const TParam* old = FParams.FindParam(name)) {
      TParam& kept = params.Add(*old);
      kept.SetName(name);
    } else {
      params.CreateParam(TFieldType::ftUnknown, name, TParamType::ptInput);
    }
  }
  FParams = std::move(params);
}

void TDataSet::PSSetParams(const TParams& params)
{
  Close();
  FParams = params;
}

int TDataSet::PSExecuteStatement(const QString& sql, const TParams& params)
{
  return InternalExecute(sql, params);
}

bool TDataSet::RequestCancel()
{
  return FConnection && FConnection->RequestCancel();
}

TCustomConnection& TDataSet::CheckConnected() const
{
  if (!FConnection)
    throw EDatabaseError(QStringLiteral("The dataset has no connection"));
  if (!FConnection->Connected())
    throw EDatabaseError(QStringLiteral("The connection is closed"));
  return *FConnection;
}

QVariant TDataSet::CurrentValue(int index) const
{
  CheckActive();
  // Past the last record, or in an empty result, the backend is not asked and the value is null.
  return FOnRecord ? GetFieldValue(index) : VarNull();
}

} // namespace vx
