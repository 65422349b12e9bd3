// The designer's main component, shown offscreen.
#include "designer/frame/TVorlex.h"
#include "model/VxInitialize.h"

#include <QApplication>

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  vx::initialize();
  vx::TVorlex vorlex;
  vorlex.resize(400, 300);
  vorlex.show();
  // One pass over the events queued by show(), without exec(), so the program ends by itself.
  QApplication::processEvents();
  return vorlex.isVisible() ? 0 : 1;
}
