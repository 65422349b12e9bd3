/*
 * Turns a content size into scroll bar ranges and passes viewport painting to the descendant.
 * SetRanges and each resize lead to UpdateBars, since the bars depend on both content and visible
 * size.
 */
#include "designer/pane/TvxDesignAreaBase.h"

#include <QPainter>
#include <QScrollBar>

namespace vx {

TvxDesignAreaBase::TvxDesignAreaBase(QWidget* parent) : QAbstractScrollArea(parent)
{
  setFrameShape(QFrame::NoFrame);
  // The content follows the thumb while it is dragged.
  horizontalScrollBar()->setTracking(true);
  verticalScrollBar()->setTracking(true);
  // Qt no longer erases the viewport before painting, so a descendant's Paint must cover the whole
  // exposed area or old pixels stay.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void TvxDesignAreaBase::SetRanges(int horz, int vert)
{
  FHorzRange = horz;
  FVertRange = vert;
  UpdateBars();
}

QPoint TvxDesignAreaBase::ScrollPosition() const
{
  return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TvxDesignAreaBase::UpdateBars()
{
  // Showing one bar narrows the other side: settle both in two rounds.
  for (int round = 0; round < 2; ++round) {
    // Read again each round because setRange can show a bar and shrink the viewport. With 16 pixel
    // bars, a 300 by 200 viewport and 295 by 250 content, the vertical bar leaves 284 pixels, so
    // the horizontal maximum goes from 0 to 11.
    const QSize visible = viewport()->size();
    horizontalScrollBar()->setPageStep(visible.width());
    horizontalScrollBar()->setSingleStep(8);
    horizontalScrollBar()->setRange(0, qMax(0, FHorzRange - visible.width()));
    verticalScrollBar()->setPageStep(visible.height());
    verticalScrollBar()->setSingleStep(8);
    verticalScrollBar()->setRange(0, qMax(0, FVertRange - visible.height()));
  }
}

void TvxDesignAreaBase::Paint(QPainter&)
{
}

void TvxDesignAreaBase::paintEvent(QPaintEvent*)
{
  QPainter painter(viewport());
  // The painter is not shifted by the scroll position; Paint works in viewport coordinates and
  // must subtract ScrollPosition itself.
  Paint(painter);
}

void TvxDesignAreaBase::resizeEvent(QResizeEvent* event)
{
  QAbstractScrollArea::resizeEvent(event);
  UpdateBars();
}

} // namespace vx
