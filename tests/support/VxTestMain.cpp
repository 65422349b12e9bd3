/*
 * Runs the GoogleTest suites under a QCoreApplication after vx::initialize, and prints Qt strings
 * in quotes and string lists in braces, such as {"a", "b"}.
 */
#include "VxTestSupport.h"

#include "model/VxInitialize.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

void PrintTo(const QStringList& l, std::ostream* os)
{
  *os << '{';
  for (qsizetype i = 0; i < l.size(); ++i) {
    if (i)
      *os << ", ";
    PrintTo(l[i], os);
  }
  *os << '}';
}

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  vx::initialize();
  return RUN_ALL_TESTS();
}
