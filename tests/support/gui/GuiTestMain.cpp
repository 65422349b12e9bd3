// The GUI suite's own main: widgets need a QApplication, which the shared test main
// (a QCoreApplication) cannot provide.
#include "VxTestSupport.h"
#include "model/VxInitialize.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

void PrintTo(const QString& s, std::ostream* os)
{
  *os << '"' << s.toStdString() << '"';
}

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
  // Tests run headless unless the caller chose a platform.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  vx::initialize();
  return RUN_ALL_TESTS();
}
