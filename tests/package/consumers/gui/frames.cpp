// A backend's connection edit frame, shown offscreen (VX_FRAME names its class).
#include "model/VxInitialize.h"

#include VX_FRAME_HEADER

#include <QApplication>

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  vx::initialize();
  VX_FRAME frame;
  frame.show();
  QApplication::processEvents();
  return frame.isVisible() ? 0 : 1;
}
