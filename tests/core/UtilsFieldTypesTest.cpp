/*
 * Pins down the mappings between field types and the names and numbers that stand for them. Loops
 * over the ordinals cover names and round trips, and tables of cases cover the three readers:
 * ordinals or names, DBType names and Java type codes. Input that matches nothing must come back
 * as ftUnknown, not raise an error.
 */
#include "VxTestSupport.h"

#include "core/utils/VxFieldTypes.h"
#include "core/utils/VxHelpers.h"

#include <gtest/gtest.h>

#include <set>

using namespace vx;

namespace {

using enum TFieldType;

TEST(UtilsFieldTypes, NamesKeepTheirStoredSpelling)
{
  EXPECT_EQ(FieldTypeToString(ftUnknown), "");
  EXPECT_EQ(FieldTypeToString(ftString), "String");
  EXPECT_EQ(FieldTypeToString(ftDateTime), "Datetime");
  // The stored name differs from the enumerator's letters and has to stay that way to match.
  EXPECT_EQ(FieldTypeToString(ftADT), "ATD");
  EXPECT_EQ(FieldTypeToString(ftBlob), "Blob");
  EXPECT_EQ(FieldTypeToString(ftOraBlob), "Blob");
  EXPECT_EQ(FieldTypeToString(ftOraClob), "Clob");
  EXPECT_EQ(FieldTypeToString(ftTimeStamp), "Timestamp");
  EXPECT_EQ(FieldTypeToString(ftFMTBcd), "FmtBcd");

  // Apart from the two blob types every type has a name of its own.
  std::set<QString> names;
  // Starts at 1 to pass over ordinal 0, and leaves out ftOraBlob, whose name equals that of
  // ftBlob.
  for (int i = 1; i < FieldTypeCount; ++i) {
    if (static_cast<TFieldType>(i) != ftOraBlob) {
      // insert(...).second is false when the name is already in the set, which exposes a
      // duplicate.
      EXPECT_TRUE(names.insert(FieldTypeToString(static_cast<TFieldType>(i))).second) << i;
    }
  }
}

TEST(UtilsFieldTypes, OrdinalsRoundTripThroughXmlValues)
{
  // Fixes the last known ordinal: a type inserted before ftFMTBcd would shift it and change what
  // stored numbers mean. The next table relies on it, taking 38 as the first unknown number.
  EXPECT_EQ(static_cast<int>(ftFMTBcd), 37);
  for (int i = 0; i < FieldTypeCount; ++i) {
    const auto type = static_cast<TFieldType>(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(GuessTypeFromXMLValue(QString::number(i)), type);
    EXPECT_EQ(GuessTypeFromXMLValue(i), type);
  }
}

TEST(UtilsFieldTypes, GuessTypeFromXMLValue)
{
  struct Case {
    const char* name;
    QVariant value;
    TFieldType expected;
  };
  // Text and numbers are both tried: the text 3 is an ordinal, DateTime is a name, and the numbers
  // -3 and 255 lie outside the enum.
  const Case cases[] = {
      {"ordinal text", QVariant("3"), ftInteger},
      {"net name", QVariant("DateTime"), ftDateTime},
      {"net name, 8-bit", QVariant(QByteArray("int64")), ftLargeint},
      {"unassigned", VarUnassigned(), ftUnknown},
      {"null", VarNull(), ftUnknown},
      {"empty text", QVariant(""), ftUnknown},
      {"-1 is read as a name", QVariant("-1"), ftUnknown},
      // numbers of types this build does not know (newer files) read as unknown
      {"too large", QVariant("38"), ftUnknown},
      {"far too large", QVariant(255), ftUnknown},
      {"negative", QVariant(-3), ftUnknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GuessTypeFromXMLValue(c.value), c.expected);
  }
}

TEST(UtilsFieldTypes, DBTypeNames)
{
  struct Case {
    const char* name;
    TFieldType expected;
  };
  const Case cases[] = {
      {"OBJECT", ftUnknown},
      {"AnsiString", ftString},
      {"int16", ftSmallint},
      {"INT32", ftInteger},
      {"int32", ftInteger},
      {"Int32", ftInteger},
      {"UInt16", ftWord},
      {"Boolean", ftBoolean},
      {"Double", ftFloat},
      {"Currency", ftCurrency},
      {"Decimal", ftBCD},
      {"Date", ftDate},
      {"Time", ftTime},
      {"DateTime", ftDateTime},
      {"Binary", ftBlob},
      {"AnsiStringFixedLength", ftFixedChar},
      {"String", ftWideString},
      {"Int64", ftLargeint},
      {"Guid", ftGuid},
      {"", ftUnknown},
      {"Int 32", ftUnknown},
      {"Integer", ftUnknown},
      // only a to z are folded: a dotless i is not an I
      {"\u0131nt32", ftUnknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The dotless i needs fromUtf8, as it takes two bytes in UTF-8; a Latin-1 reading would turn
    // it into two other characters.
    EXPECT_EQ(DBTypeXMLToFieldType(QString::fromUtf8(c.name)), c.expected);
  }
}

TEST(UtilsFieldTypes, JavaTypeCodes)
{
  struct Case {
    int code;
    TFieldType expected;
  };
  // Several codes share a type: 2, 6, 7 and 8 all give ftFloat, while 3 gives ftBCD. Negative
  // codes are valid input too, so the sign cannot serve to reject one: -5 is ftLargeint, but -6 is
  // ftUnknown.
  const Case cases[] = {
      {1, ftString},       {12, ftString},
      {-1, ftString},      {2, ftFloat},
      {6, ftFloat},        {7, ftFloat},
      {8, ftFloat},        {3, ftBCD},
      {4, ftInteger},      {5, ftSmallint},
      {16, ftBoolean},     {70, ftDataSet},
      {91, ftDate},        {92, ftTime},
      {93, ftTimeStamp},   {2003, ftArray},
      {2004, ftBlob},      {2005, ftOraClob},
      {2011, ftOraClob},   {2006, ftReference},
      {-16, ftWideString}, {-15, ftWideString},
      {-9, ftWideString},  {-5, ftLargeint},
      {-4, ftVarBytes},    {-3, ftVarBytes},
      {-2, ftBytes},       {-7, ftUnknown},
      {-6, ftUnknown},     {-8, ftUnknown},
      {0, ftUnknown},      {2001, ftUnknown},
      {2002, ftUnknown},   {2147483647, ftUnknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(JavaTypeXMLToFieldType(c.code), c.expected);
  }
}

} // namespace
