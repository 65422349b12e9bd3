/*
 * Checks Format against a table of patterns, arguments and expected texts, then against pointers,
 * mismatched arguments and inserted text that looks like a specifier. The table runs through one
 * parameterized test, while the other tests call Format directly.
 */
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "core/base/VxFormat.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

struct FormatCase {
  const char* pattern;
  std::vector<FormatArg> args;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its pattern
// instead of dumping its bytes.
void PrintTo(const FormatCase& c, std::ostream* os)
{
  *os << c.pattern;
}

class FormatCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatCases, Formats)
{
  const FormatCase& c = GetParam();
  EXPECT_EQ(Format(QString::fromUtf8(c.pattern), c.args.data(), qsizetype(c.args.size())),
            QString::fromUtf8(c.expected));
}

// In "%1:s-%0:s-%s" the index 0 takes a and leaves the next position at 1, so the bare %s takes b
// again. In "%*d" with {4, 7} the 4 is consumed as the width and 7 is padded to it.
INSTANTIATE_TEST_SUITE_P(
    Delphi, FormatCases,
    ::testing::Values(
        FormatCase{"%s: %s: %s: %s",
                   {"10:00:00.000", "0000ABCD", "Log", "Log opened"},
                   "10:00:00.000: 0000ABCD: Log: Log opened"},
        FormatCase{"Error executing query:\r%0:s\rMessage:\r%1:s",
                   {"select 1", "boom"},
                   "Error executing query:\rselect 1\rMessage:\rboom"},
        FormatCase{"%1:s-%0:s-%s", {"a", "b"}, "b-a-b"}, // an index moves the argument position
        FormatCase{" Unexpected token \"%0:s\" at line %1:d, pos %2:d",
                   {"EOF", 1, 22},
                   " Unexpected token \"EOF\" at line 1, pos 22"},
        FormatCase{"100%% %d", {-42}, "100% -42"}, FormatCase{"%5d|%-5d|", {42, 42}, "   42|42   |"},
        FormatCase{"%.4d %.3d", {7, -7}, "0007 -007"}, FormatCase{"%x %.4x", {255, 10}, "FF 000A"},
        FormatCase{"%.2s", {"abcdef"}, "ab"}, FormatCase{"%*d", {4, 7}, "   7"},
        FormatCase{"%f %.3f", {1.5, 2.0}, "1.50 2.000"}, FormatCase{"%n", {1234567.891}, "1,234,567.89"},
        FormatCase{"%e", {1234.5}, "1.23450000000000E+003"}, FormatCase{"%g %g", {0.5, 1e20}, "0.5 1E20"},
        FormatCase{"%S", {"upper type letters work"}, "upper type letters work"},
        FormatCase{"no specifiers", {}, "no specifiers"}, FormatCase{"", {}, ""}));

TEST(Format, PointerIsFixedWidthUpperHex)
{
  const void* p = reinterpret_cast<const void*>(std::uintptr_t(0xABC));
  // The expected width is two hex digits per pointer byte, so with 8-byte pointers 0xABC becomes
  // 0000000000000ABC, and the test holds for other pointer sizes too.
  EXPECT_EQ(Format("%s(%p).", {"TvxLink", p}),
            QString("TvxLink(%1).").arg("ABC", int(sizeof(void*) * 2), u'0'));
}

TEST(Format, MismatchesRaise)
{
  struct Bad {
    const char* pattern;
    std::vector<FormatArg> args;
  };
  // Covers a wrong argument type (even an integer for %f is refused, not converted), a missing
  // argument, an index past the end, an unknown type letter and specifiers cut off by the end of
  // the pattern.
  const Bad cases[] = {
      {"%d", {"text"}}, {"%s", {1}},        {"%f", {1}}, {"%p", {1}}, {"%d", {}},
      {"%5:s", {"a"}},  {"trailing %", {}}, {"%q", {1}}, {"%", {}},   {"%-", {1}},
  };
  for (const Bad& b : cases)
    EXPECT_THROW(Format(QString::fromUtf8(b.pattern), b.args.data(), qsizetype(b.args.size())), EFormatError)
        << b.pattern;
}

TEST(Format, InsertedTextIsNotScannedAgain)
{
  // The first specifier inserts the text "%s". If the output were scanned again, that text would
  // take "x" as its own argument.
  EXPECT_EQ(Format("%s %s", {"%s", "x"}), "%s x");
}

} // namespace
