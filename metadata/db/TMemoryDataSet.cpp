/*
 * Turns text into typed rows and walks a cursor over them. FromText cuts the text into lines and
 * each used line into cells; the first used line becomes the column list, and its types then
 * decide how the cells of later lines are converted. The dataset holds one such table and a record
 * number that open, first, next and close move and that value reads depend on. The number runs
 * from 0 to the row count, where the row count means past the end, so an empty table is at its end
 * from the start.
 */
#include "metadata/db/TMemoryDataSet.h"

#include "core/utils/VxHelpers.h"
#include "metadata/db/EDatabaseError.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace vx {

namespace {

// ftUnknown and ftVariant count as text too, so their cells are stored unconverted and an empty
// one stays an empty string.
bool IsTextType(TFieldType type)
{
  switch (type) {
  case TFieldType::ftString:
  case TFieldType::ftWideString:
  case TFieldType::ftFixedChar:
  case TFieldType::ftMemo:
  case TFieldType::ftFmtMemo:
  case TFieldType::ftOraClob:
  case TFieldType::ftGuid:
  case TFieldType::ftUnknown:
  case TFieldType::ftVariant:
    return true;
  default:
    return false;
  }
}

// Ordinal 0 is not tried; ftUnknown tells ParseColumn that no name matched.
TFieldType FieldTypeByName(const QString& name)
{
  for (int i = 1; i < FieldTypeCount; ++i)
    if (FieldTypeToString(TFieldType(i)).compare(name, Qt::CaseInsensitive) == 0)
      return TFieldType(i);
  return TFieldType::ftUnknown;
}

struct TTextCell {
  QString Text;
  bool Quoted = false;
};

// Splits one line at "|" outside "..." cells.
std::vector<TTextCell> SplitCells(QStringView line, int lineNo)
{
  // A line gives at least one cell, and a trailing "|" gives an empty last one: a| becomes the
  // cell a and an empty cell.
  std::vector<TTextCell> cells;
  qsizetype i = 0;
  const qsizetype n = line.size();
  while (true) {
    while (i < n && line[i].isSpace())
      ++i;
    TTextCell cell;
    if (i < n && line[i] == QLatin1Char('"')) {
      cell.Quoted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        if (line[i] == QLatin1Char('"')) {
          // A doubled quote stands for one quote of the text and both are skipped, so "a""b" reads
          // as a"b; a single one ends the cell.
          if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
            cell.Text += QLatin1Char('"');
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        cell.Text += line[i++];
      }
      if (!closed)
        throw EDatabaseError(QStringLiteral("Table text, line %1: unterminated \"").arg(lineNo));
      while (i < n && line[i].isSpace())
        ++i;
      if (i < n && line[i] != QLatin1Char('|'))
        throw EDatabaseError(QStringLiteral("Table text, line %1: text after a quoted cell").arg(lineNo));
    } else {
      const qsizetype start = i;
      while (i < n && line[i] != QLatin1Char('|'))
        ++i;
      cell.Text = line.mid(start, i - start).trimmed().toString();
    }
    cells.push_back(cell);
    if (i >= n)
      break;
    ++i; // the "|"
  }
  return cells;
}

// The size is cut off first, then the type, and what remains is the name. NAME:String(20) has "("
// at 11 and 15 characters, so mid(12, 2) gives 20; then the colon at 4 parts NAME from String.
TFieldDef ParseColumn(const QString& text, int lineNo)
{
  TFieldDef def;
  QString header = text;
  const qsizetype open = header.indexOf(QLatin1Char('('));
  if (open >= 0) {
    if (!header.endsWith(QLatin1Char(')')))
      throw EDatabaseError(QStringLiteral("Table text, line %1: bad column \"%2\"").arg(lineNo).arg(text));
    bool ok = false;
    def.Size = header.mid(open + 1, header.size() - open - 2).trimmed().toInt(&ok);
    if (!ok)
      throw EDatabaseError(QStringLiteral("Table text, line %1: bad size in \"%2\"").arg(lineNo).arg(text));
    header = header.left(open).trimmed();
  }
  // The last colon counts, so a typed column may have colons in its name: A:B:Integer is column
  // A:B.
  const qsizetype colon = header.lastIndexOf(QLatin1Char(':'));
  def.DataType = TFieldType::ftString;
  if (colon >= 0) {
    def.DataType = FieldTypeByName(header.mid(colon + 1).trimmed());
    if (def.DataType == TFieldType::ftUnknown)
      throw EDatabaseError(
          QStringLiteral("Table text, line %1: unknown field type in \"%2\"").arg(lineNo).arg(text));
    header = header.left(colon).trimmed();
  }
  if (header.isEmpty())
    throw EDatabaseError(QStringLiteral("Table text, line %1: a column without name").arg(lineNo));
  def.Name = header;
  return def;
}

QVariant ParseCell(const TTextCell& cell, TFieldType type, int lineNo)
{
  // Tested before the text types, so that NULL works in text columns too. The match is
  // case-sensitive: an unquoted null stays text in a text column and does not convert in an
  // Integer one.
  if (!cell.Quoted && cell.Text == QLatin1String("NULL"))
    return VarNull();
  if (IsTextType(type))
    return cell.Text;
  if (cell.Text.isEmpty())
    return VarNull();
  bool ok = false;
  QVariant value;
  switch (type) {
  case TFieldType::ftSmallint:
  case TFieldType::ftInteger:
  case TFieldType::ftWord:
  case TFieldType::ftAutoInc:
    // A number outside the int range clears ok just as bad digits do: 3000000000 fails here but
    // fits ftLargeint.
    value = cell.Text.toInt(&ok);
    break;
  case TFieldType::ftLargeint:
    value = cell.Text.toLongLong(&ok);
    break;
  case TFieldType::ftFloat:
  case TFieldType::ftCurrency:
  case TFieldType::ftBCD:
  case TFieldType::ftFMTBcd:
    value = cell.Text.toDouble(&ok);
    break;
  case TFieldType::ftBoolean:
    for (const char* yes : {"true", "1"})
      if (cell.Text.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
        value = true;
    for (const char* no : {"false", "0"})
      if (cell.Text.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
        value = false;
    ok = value.isValid();
    break;
  case TFieldType::ftDate:
    value = QDate::fromString(cell.Text, Qt::ISODate);
    // The QVariant is valid even when it holds an invalid date, so the date itself must be asked;
    // the time cases below do the same.
    ok = value.toDate().isValid();
    break;
  case TFieldType::ftTime:
    value = QTime::fromString(cell.Text, Qt::ISODateWithMs);
    ok = value.toTime().isValid();
    break;
  case TFieldType::ftDateTime:
  case TFieldType::ftTimeStamp:
    value = QDateTime::fromString(cell.Text, Qt::ISODateWithMs);
    ok = value.toDateTime().isValid();
    break;
  default:
    // Binary and other columns keep the text as bytes.
    value = cell.Text.toUtf8();
    ok = true;
    break;
  }
  if (!ok)
    throw EDatabaseError(QStringLiteral("Table text, line %1: \"%2\" does not convert to %3")
                             .arg(lineNo)
                             .arg(cell.Text, FieldTypeToString(type)));
  return value;
}

} // namespace

TMemoryTable::TMemoryTable(std::initializer_list<TFieldDef> columns, std::initializer_list<QVariantList> rows)
{
  // Columns go first because AppendRow checks each row against their count.
  for (const TFieldDef& column : columns)
    FColumns.Add(column);
  for (const QVariantList& row : rows)
    AppendRow(row);
}

TMemoryTable::TMemoryTable(TFieldDefs columns) : FColumns(std::move(columns))
{
}

TMemoryTable TMemoryTable::FromText(QStringView text)
{
  TMemoryTable table;
  bool header = true;
  int lineNo = 0;
  for (QStringView line : text.split(QLatin1Char('\n'))) {
    // Counts skipped lines too, so that errors name the line as it stands in the text.
    ++lineNo;
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
      continue;
    const std::vector<TTextCell> cells = SplitCells(trimmed, lineNo);
    if (header) {
      for (const TTextCell& cell : cells)
        table.AddColumn(cell.Quoted ? TFieldDef{cell.Text, TFieldType::ftString}
                                    : ParseColumn(cell.Text, lineNo));
      header = false;
      continue;
    }
    // Must come before the cells are converted, as each cell index is used to look up a column.
    if (int(cells.size()) != table.FColumns.Count())
      throw EDatabaseError(QStringLiteral("Table text, line %1: %2 cells for %3 columns")
                               .arg(lineNo)
                               .arg(cells.size())
                               .arg(table.FColumns.Count()));
    QVariantList row;
    row.reserve(qsizetype(cells.size()));
    for (size_t i = 0; i < cells.size(); ++i)
      row << ParseCell(cells[i], table.FColumns[int(i)].DataType, lineNo);
    table.FRows.push_back(std::move(row));
  }
  return table;
}

TMemoryTable& TMemoryTable::AddColumn(const TFieldDef& column)
{
  // Existing rows would be one value short of the columns.
  if (!FRows.empty())
    throw EDatabaseError(QStringLiteral("Columns cannot be added to a table with rows"));
  FColumns.Add(column);
  return *this;
}

TMemoryTable& TMemoryTable::AddColumn(const QString& name, TFieldType dataType, int size)
{
  return AddColumn(TFieldDef{name, dataType, size});
}

TMemoryTable& TMemoryTable::AppendRow(const QVariantList& values)
{
  if (values.size() != FColumns.Count())
    throw EDatabaseError(
        QStringLiteral("A row of %1 values for %2 columns").arg(values.size()).arg(FColumns.Count()));
  FRows.push_back(values);
  return *this;
}

TMemoryDataSet::TMemoryDataSet(TMemoryTable table, TCustomConnection* connection)
    : TDataSet(connection), FTable(std::move(table))
{
}

void TMemoryDataSet::SetTable(TMemoryTable table)
{
  Close();
  FTable = std::move(table);
}

bool TMemoryDataSet::InternalOpen()
{
  // Not through the virtual: a scripted dataset describes by running a statement.
  TMemoryDataSet::InternalInitFieldDefs();
  FRecNo = 0;
  return FRecNo < FTable.RowCount();
}

void TMemoryDataSet::InternalClose()
{
  FRecNo = 0;
}

void TMemoryDataSet::InternalInitFieldDefs()
{
  for (const TFieldDef& column : FTable.Columns())
    FieldDefs().Add(column);
}

bool TMemoryDataSet::InternalFirst()
{
  FRecNo = 0;
  return FRecNo < FTable.RowCount();
}

// The record number stops at the row count, so calls past the end keep returning false: with two
// rows it goes 0, 1, 2 and stays at 2.
bool TMemoryDataSet::InternalNext()
{
  if (FRecNo < FTable.RowCount())
    ++FRecNo;
  return FRecNo < FTable.RowCount();
}

QVariant TMemoryDataSet::GetFieldValue(int index) const
{
  // Comes before the row is touched, since past the end, or in an empty table, there is no row to
  // index.
  if (FRecNo >= FTable.RowCount())
    return VarNull();
  const QVariant& value = FTable.Rows(FRecNo)[index];
  return value.isValid() ? value : VarNull();
}

int TMemoryDataSet::InternalExecute(const QString&, const TParams&)
{
  throw EDatabaseError(QStringLiteral("A memory dataset runs no statements"));
}

} // namespace vx
