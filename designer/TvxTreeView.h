#pragma once

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPalette>
#include <QTreeView>

namespace vx {

class DaderEngine;

// What the designer's trees share, over the Qt tree class each one needs: a read-only,
// single-selection tree without a header, belonging to a component (not owned), that keeps
// its selection visible while another control has the focus and selects the node under a
// right click before anything else sees the click.
template <class TBase> class TvxTreeView : public TBase {
public:
  TvxTreeView(DaderEngine* engine, QWidget* parent) : TBase(parent), FEngine(engine)
  {
    this->setFrameShape(QFrame::NoFrame);
    this->setHeaderHidden(true);
    this->setEditTriggers(QAbstractItemView::NoEditTriggers);
    this->setSelectionMode(QAbstractItemView::SingleSelection);
    KeepSelectionVisible();
  }

  DaderEngine* Engine() const { return FEngine; }

protected:
  void mousePressEvent(QMouseEvent* event) override
  {
    if (event->button() == Qt::RightButton) {
      const QModelIndex node = this->indexAt(event->position().toPoint());
      if (node.isValid())
        this->setCurrentIndex(node);
    }
    TBase::mousePressEvent(event);
  }

  void changeEvent(QEvent* event) override
  {
    TBase::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
      KeepSelectionVisible();
  }

  DaderEngine* FEngine;

private:
  // The inactive selection colours become the active ones (only when they differ, since
  // setting the palette comes back here).
  void KeepSelectionVisible()
  {
    QPalette p = this->palette();
    bool changed = false;
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
      if (p.color(QPalette::Inactive, role) != p.color(QPalette::Active, role)) {
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
        changed = true;
      }
    if (changed)
      this->setPalette(p);
  }
};

} // namespace vx
