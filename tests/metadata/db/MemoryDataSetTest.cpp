/*
 * Exercises an in-memory dataset that is fed from tables written as text or built row by row and
 * then read like a query result. Three tests share one recorded table whose odd cells supply the
 * edge cases asserted later. A dataset has to be opened before it can be navigated, while its
 * field definitions can be fetched without opening. The last two tests cover conversions between
 * value types and the errors raised for malformed tables.
 */
#include "VxTestSupport.h"

#include "core/utils/VxHelpers.h"
#include "metadata/db/EDatabaseError.h"
#include "metadata/db/TMemoryDataSet.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Quotes make a cell literal: they keep outer blanks, the | separator and a leading #, which would
// otherwise start a comment line. A bare NULL is a null value, while a quoted "NULL" is four
// letters of text.
TMemoryTable Catalogue()
{
  return TMemoryTable::FromText(uR"(
    # recorded rows
    Database | TABLE_NAME:WideString(128) | ORDINAL:Integer | IS_SYS:Boolean | NOTE
    main     | Orders                     | 1               | false          | NULL
    aux      | "  padded | NULL "         | NULL            | True           |
    "#tmp"   | "say ""hi"""               |                 | 1              | "NULL"
  )");
}

TEST(MemoryDataSet, NavigationAndState)
{
  TMemoryDataSet ds(Catalogue());
  EXPECT_FALSE(ds.Active());
  EXPECT_TRUE(ds.IsEmpty());
  EXPECT_EQ(ds.FieldCount(), 0); // fields exist while open
  EXPECT_THROW(ds.First(), EDatabaseError);
  EXPECT_THROW(ds.Eof(), EDatabaseError);

  ds.Open();
  EXPECT_TRUE(ds.Active());
  EXPECT_FALSE(ds.IsEmpty());
  EXPECT_TRUE(ds.Bof());
  QStringList seen;
  for (; !ds.Eof(); ds.Next())
    seen << ds.Fields(0).AsString();
  EXPECT_EQ(seen, QStringList({"main", "aux", "#tmp"}));
  ds.Next(); // past the end stays at the end
  EXPECT_TRUE(ds.Eof());
  EXPECT_TRUE(ds.FieldByName("ordinal").IsNull()); // no current record
  ds.First();
  EXPECT_FALSE(ds.Eof());
  EXPECT_EQ(ds.Fields(0).AsString(), "main");
  ds.Close();
  EXPECT_FALSE(ds.Active());
  EXPECT_EQ(ds.FieldCount(), 0);

  // A table with columns but no rows is empty and at its end as soon as it opens, yet its field
  // exists.
  TMemoryDataSet empty(TMemoryTable{{"A", TFieldType::ftInteger}});
  empty.Open();
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_TRUE(empty.Eof());
  EXPECT_EQ(empty.FieldCount(), 1);
}

TEST(MemoryDataSet, FieldsByNameInAnyLetterCase)
{
  TMemoryDataSet ds(Catalogue());
  // Definitions without opening.
  ds.UpdateFieldDefs();
  EXPECT_FALSE(ds.Active());
  ASSERT_EQ(ds.FieldDefs().Count(), 5);
  EXPECT_EQ(ds.FieldDefs()[1], (TFieldDef{"TABLE_NAME", TFieldType::ftWideString, 128}));
  EXPECT_EQ(ds.FieldDefs().IndexOf("is_sys"), 3);

  ds.Open();
  // Addresses are compared: lookup by name and by index must give the same field object, not two
  // equal ones.
  EXPECT_EQ(&ds.FieldByName("DATABASE"), &ds.Fields(0));
  EXPECT_EQ(ds.FindField("table_name"), &ds.Fields(1));
  EXPECT_EQ(ds.FindField("TABLE"), nullptr);
  try {
    ds.FieldByName("SCHEMA_NAME");
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "Field 'SCHEMA_NAME' not found");
  }
}

TEST(MemoryDataSet, ValuesAndNulls)
{
  TMemoryDataSet ds(Catalogue());
  ds.Open();
  // The references are taken once and read again after each Next(), so a field must follow the
  // current record rather than keep a snapshot.
  TField& name = ds.FieldByName("TABLE_NAME");
  TField& ordinal = ds.FieldByName("ORDINAL");
  TField& system = ds.FieldByName("IS_SYS");
  TField& note = ds.FieldByName("NOTE");
  EXPECT_EQ(name.AsWideString(), "Orders");
  EXPECT_EQ(ordinal.AsInteger(), 1);
  EXPECT_EQ(ordinal.AsVariant(), QVariant(1));
  EXPECT_FALSE(system.AsBoolean());
  EXPECT_EQ(system.AsString(), "False");
  EXPECT_TRUE(note.IsNull());
  EXPECT_TRUE(IsNull(note.AsVariant()));
  EXPECT_FALSE(IsUnassigned(note.AsVariant())); // null, not unassigned
  EXPECT_EQ(note.AsString(), "");

  ds.Next();
  EXPECT_EQ(name.AsString(), "  padded | NULL ");
  EXPECT_TRUE(ordinal.IsNull());
  // A NULL integer reads as 0, so IsNull() is needed to tell it from a stored zero.
  EXPECT_EQ(ordinal.AsInteger(), 0);
  EXPECT_TRUE(system.AsBoolean());
  EXPECT_FALSE(note.IsNull()); // an empty text cell is empty text, not NULL
  EXPECT_EQ(note.AsString(), "");

  ds.Next();
  EXPECT_EQ(name.AsString(), "say \"hi\"");
  EXPECT_TRUE(ordinal.IsNull()); // an empty non-text cell is NULL
  EXPECT_EQ(note.AsString(), "NULL");
}

TEST(MemoryDataSet, ConversionsOfFieldValues)
{
  // A variant column lets each row keep a value of its own type, so one field can go through all
  // the conversions.
  TMemoryTable table{{"V", TFieldType::ftVariant}};
  for (const QVariant& v : {QVariant(QStringLiteral(" 42 ")), QVariant(qint64(5000000000)), QVariant(2.5),
                            QVariant(QStringLiteral("x1")), QVariant(), QVariant(QDate(2024, 2, 29))})
    table.AppendRow({v});
  TMemoryDataSet ds(table);
  ds.Open();
  TField& v = ds.Fields(0);
  // The blanks around the digits in " 42 " do not hinder the conversion.
  EXPECT_EQ(v.AsInteger(), 42);
  ds.Next();
  EXPECT_EQ(v.AsLargeInt(), 5000000000);
  EXPECT_THROW(v.AsInteger(), EConvertError); // does not fit 32 bits
  ds.Next();
  // 2.5 becomes 3: a half is neither cut off nor rounded to the even neighbour, both of which
  // would give 2.
  EXPECT_EQ(v.AsInteger(), 3);
  EXPECT_EQ(v.AsString(), "2.5");
  ds.Next();
  EXPECT_THROW(v.AsInteger(), EConvertError);
  ds.Next();
  EXPECT_TRUE(v.IsNull()); // an unassigned cell reads as NULL
  EXPECT_TRUE(IsNull(v.Value()));
  ds.Next();
  EXPECT_EQ(v.AsString(), "2024-02-29");
}

TEST(MemoryDataSet, TableTextErrorsNameTheLine)
{
  struct Case {
    const char16_t* Text;
    const char* Message;
  };
  for (const Case& c : {
           Case{u"A:Integer\nx", "line 2: \"x\" does not convert to Integer"},
           Case{u"A | B\n1", "line 2: 1 cells for 2 columns"},
           Case{u"A:Nonsense", "line 1: unknown field type"},
           Case{u"A\n\"open", "line 2: unterminated"},
       }) {
    try {
      TMemoryTable::FromText(QStringView(c.Text));
      ADD_FAILURE() << c.Message;
    } catch (const EDatabaseError& e) {
      EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Message))) << e.Message().toStdString();
    }
  }
  // Rows added from code are checked for width too: two values do not fit one column.
  EXPECT_THROW(TMemoryTable({{"A", TFieldType::ftString}}).AppendRow({1, 2}), EDatabaseError);
}

} // namespace
