#pragma once

#include "metadata/db/TDataSet.h"

#include <QStringView>
#include <QVariantList>

#include <initializer_list>
#include <vector>

namespace vx {

// Columns and rows of values: recorded server answers, rowsets built in code.
//
// FromText reads a table written as text, one row a line, cells separated by "|":
//
//   TABLE_SCHEMA | TABLE_NAME:WideString | TABLE_TYPE | ORDINAL:Integer
//   dbo          | Orders                | BASE TABLE | 1
//   dbo          | "  padded  "          | VIEW       | NULL
//
// The first line names the columns, each optionally followed by ":" and a field type
// name (FieldTypeToString: String, Integer, Largeint, Boolean, Float, DateTime, ...;
// String when omitted) and optionally "(size)"; a quoted header cell is a name as it
// stands, of type String. Cells are trimmed; NULL is SQL NULL; an empty cell is an
// empty text in a text column and NULL in any other; "..." keeps blanks, a "|" or the
// word NULL as text ("" inside for one quote). Blank lines and lines starting with "#"
// are skipped (quote a first cell that starts with "#"). Cells are converted to the
// column's type (integers, numbers, Booleans as True/False/1/0, dates and times in ISO
// form); a cell that does not convert, or a row with another number of cells, raises
// EDatabaseError naming the line.
class TMemoryTable {
public:
  TMemoryTable() = default;
  TMemoryTable(std::initializer_list<TFieldDef> columns, std::initializer_list<QVariantList> rows = {});
  explicit TMemoryTable(TFieldDefs columns);
  static TMemoryTable FromText(QStringView text);

  const TFieldDefs& Columns() const { return FColumns; }
  TMemoryTable& AddColumn(const TFieldDef& column);
  TMemoryTable& AddColumn(const QString& name, TFieldType dataType, int size = 0);

  int RowCount() const { return int(FRows.size()); }
  const QVariantList& Rows(int index) const { return FRows[size_t(index)]; }
  // One value per column (EDatabaseError otherwise). An unassigned value reads as NULL.
  TMemoryTable& AppendRow(const QVariantList& values);

  bool operator==(const TMemoryTable&) const = default;

private:
  TFieldDefs FColumns;
  std::vector<QVariantList> FRows;
};

// A dataset over a TMemoryTable. It needs no connection; with one, it registers as a
// dataset of that connection like any other.
class TMemoryDataSet : public TDataSet {
public:
  explicit TMemoryDataSet(TMemoryTable table = {}, TCustomConnection* connection = nullptr);

  const TMemoryTable& Table() const { return FTable; }
  // Closes first.
  void SetTable(TMemoryTable table);

protected:
  bool InternalOpen() override;
  void InternalClose() override;
  void InternalInitFieldDefs() override;
  bool InternalFirst() override;
  bool InternalNext() override;
  QVariant GetFieldValue(int index) const override;
  // A memory dataset runs no statements: raises EDatabaseError.
  int InternalExecute(const QString& sql, const TParams& params) override;

private:
  TMemoryTable FTable;
  int FRecNo = 0;
};

} // namespace vx
