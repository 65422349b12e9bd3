#pragma once

#include "metadata/db/TField.h"
#include "metadata/db/TFieldDef.h"
#include "metadata/db/TParam.h"

#include <QString>

#include <memory>
#include <vector>

namespace vx {

class TCustomConnection;

// A query dataset: a statement text with parameters, opened into a forward cursor over
// its result rows. A backend implements the protected Internal... operations; the base
// keeps the state, the fields and the parameters.
//
// Open runs the statement and stands on the first record (Eof when there is none);
// Next moves on and sets Eof after the last. Fields exist while the dataset is active;
// field definitions can also be filled without opening (UpdateFieldDefs).
class TDataSet {
public:
  // The dataset registers with its connection, which closes it before disconnecting
  // and detaches it when destroyed.
  explicit TDataSet(TCustomConnection* connection = nullptr);
  // A backend whose InternalClose frees anything calls Close() in its own destructor:
  // this one cannot reach it any more.
  virtual ~TDataSet();
  TDataSet(const TDataSet&) = delete;
  TDataSet& operator=(const TDataSet&) = delete;

  TCustomConnection* Connection() const { return FConnection; }

  // Settings a provider asks for; a backend may use them to choose its cursor.
  bool IsUniDirectional() const { return FUniDirectional; }
  void SetUniDirectional(bool value) { FUniDirectional = value; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value) { FReadOnly = value; }

  // ---- State and navigation
  bool Active() const { return FActive; }
  void SetActive(bool value);
  // Nothing when already active. Errors of the backend propagate; the dataset stays closed.
  void Open();
  // Nothing when closed.
  void Close();
  // These raise EDatabaseError on a closed dataset.
  void First();
  void Next();
  bool Eof() const;
  bool Bof() const;
  // Active and without records. A closed dataset is empty too.
  bool IsEmpty() const;

  // ---- Fields
  TFieldDefs& FieldDefs() { return FFieldDefs; }
  const TFieldDefs& FieldDefs() const { return FFieldDefs; }
  // Clears the field definitions and lets the backend fill them for the command text
  // without fetching rows. On an active dataset the definitions of the open result stay.
  void UpdateFieldDefs();
  int FieldCount() const { return int(FFields.size()); }
  TField& Fields(int index) const;
  // Any letter case; nullptr when no field has the name.
  TField* FindField(const QString& name) const;
  // Raises EDatabaseError "Field 'name' not found" when absent.
  TField& FieldByName(const QString& name) const;

  // ---- Command text and parameters
  const QString& CommandText() const { return FCommandText; }
  TParams& Params() { return FParams; }
  const TParams& Params() const { return FParams; }

  // ---- Provider support
  // Closes, sets the text and rebuilds the parameter list from its ":name" references;
  // parameters whose names stay keep their type and value.
  void PSSetCommandText(const QString& sql);
  TParams& PSGetParams() { return FParams; }
  // Closes and takes a copy of params.
  void PSSetParams(const TParams& params);
  // Runs sql with params as a statement without result set, whatever the dataset's own
  // text; the dataset stays closed. Returns the rows affected, -1 when unknown.
  int PSExecuteStatement(const QString& sql, const TParams& params);

  // ---- Cancel
  // Asks the connection to stop the statement running on it, from any thread. True when
  // a running statement was asked to stop; false when nothing ran or the backend cannot.
  bool RequestCancel();

protected:
  // Runs CommandText with Params, fills FieldDefs() with the result's columns and stands
  // on the first record; returns whether there is one. Raises on failure.
  virtual bool InternalOpen() = 0;
  virtual void InternalClose() = 0;
  // Fills FieldDefs() (already cleared) for CommandText without fetching rows.
  virtual void InternalInitFieldDefs() = 0;
  // Back to the first record; returns whether there is one. A unidirectional backend
  // that cannot go back raises EDatabaseError.
  virtual bool InternalFirst() = 0;
  // To the next record; returns false when there is none.
  virtual bool InternalNext() = 0;
  // The value of column index on the current record: VarNull() for SQL NULL.
  virtual QVariant GetFieldValue(int index) const = 0;
  virtual int InternalExecute(const QString& sql, const TParams& params) = 0;

  // For backends: raises EDatabaseError when there is no connection or it is closed.
  TCustomConnection& CheckConnected() const;

private:
  friend class TField;
  friend class TCustomConnection;
  QVariant CurrentValue(int index) const;
  void CheckActive() const;
  void DetachConnection() { FConnection = nullptr; }

  TCustomConnection* FConnection = nullptr;
  bool FUniDirectional = true;
  bool FReadOnly = true;
  bool FActive = false;
  bool FEof = true;
  bool FBof = true;
  // Whether the cursor stands on a record.
  bool FOnRecord = false;
  QString FCommandText;
  TParams FParams;
  TFieldDefs FFieldDefs;
  std::vector<std::unique_ptr<TField>> FFields;
};

} // namespace vx
