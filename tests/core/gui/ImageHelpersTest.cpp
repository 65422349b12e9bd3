/*
 * Checks the disabled look of toolbar-style images pixel by pixel. One test embosses a single dark
 * pixel on white, the other appends the disabled copy to the right of the image in place. Expected
 * colors come from the application palette, so a QGuiApplication must exist before they run.
 */
#include "core/gui/VxImageHelpers.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(ImageHelpers, DisabledImageIsATwoPassEmboss)
{
  // A single dark pixel at (1, 1) on white.
  QImage source(4, 4, QImage::Format_RGB32);
  source.fill(Qt::white);
  source.setPixel(1, 1, qRgb(10, 20, 30));
  const QImage disabled = CreateDisabledImage(source);
  const QPalette palette = QGuiApplication::palette();
  EXPECT_EQ(disabled.pixel(1, 1), palette.color(QPalette::Dark).rgba());  // the shape, in shadow
  // The highlight falls one pixel right and down of the shape, so (1, 1) lights (2, 2).
  EXPECT_EQ(disabled.pixel(2, 2), palette.color(QPalette::Light).rgba()); // its highlight
  EXPECT_EQ(qAlpha(disabled.pixel(0, 0)), 0);                             // background stays empty
  EXPECT_EQ(qAlpha(disabled.pixel(3, 3)), 0);
}

TEST(ImageHelpers, AppendDisabledImageMakesAStripOfTwoFrames)
{
  QImage image(3, 2, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  image.setPixel(0, 0, qRgb(255, 0, 0));
  AppendDisabledImage(image);
  ASSERT_EQ(image.size(), QSize(6, 2));
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
  // The second frame starts at x = 3, the old width, so this is the disabled copy of (0, 0).
  EXPECT_EQ(image.pixel(3, 0), QGuiApplication::palette().color(QPalette::Dark).rgba());
}

} // namespace
