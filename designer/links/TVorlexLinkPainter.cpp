/*
 * Paints link lines in three styles and keeps the painter that each component uses. A PaintLink
 * call draws the line first and the marks after it, so that the filled shapes cover the line. The
 * registry makes painters from class names or style names, and an unknown name gives the Access
 * style, except in CreateByType, which gives null. ComponentPainter looks in a map shared by the
 * whole program and makes a new painter when the component's class name no longer matches the
 * stored one. Entries leave the map when their component is destroyed.
 */
#include "designer/links/TVorlexLinkPainter.h"

#include "designer/VxVisuals.h"

#include "model/TvxLink.h"
#include "model/engine/DaderEngine.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPolygon>

#include <map>

namespace vx {

TvxLinkPaintState TvxLinkPaintState::Of(const TvxLink& link)
{
  return {link.LeftType(), link.RightType(), link.LeftCardinality(), link.RightCardinality()};
}

// ---- Base -------------------------------------------------------------------------------

QColor TVorlexLinkPainter::ResolveColor(TColor color)
{
  // No colour draws nothing (an invalid pen colour would draw black).
  if (color == clNone)
    return Qt::transparent;
  return ColorFromTColor(color, QApplication::palette());
}

void TVorlexLinkPainter::RepaintLinks()
{
  // A painter without a component has no lines to refresh, so a changed colour is just stored.
  if (FComponent)
    FComponent->DoUpdateControlParams();
}

void TVorlexLinkPainter::DrawLine(QPainter& canvas, const TVorlexPointArray& points, TColor color,
                                  int yOffset, int penWidth)
{
  QPolygon line;
  for (const QPoint& p : points)
    line << QPoint(p.x(), p.y() + yOffset);
  // A cosmetic pen keeps its width in pixels even when the canvas is scaled.
  QPen pen(ResolveColor(color), penWidth);
  pen.setCosmetic(true);
  canvas.setPen(pen);
  canvas.drawPolyline(line);
}

void TVorlexLinkPainter::SetMarkTools(QPainter& canvas, TColor pen, TColor brush)
{
  QPen markPen(ResolveColor(pen), 1);
  markPen.setCosmetic(true);
  canvas.setPen(markPen);
  canvas.setBrush(ResolveColor(brush));
}

void TVorlexLinkPainter::DrawLeftSideMark(QPainter& canvas, const QPoint& c, int size, int direction)
{
  // Direction is 1 when the line runs to the right and -1 when it runs to the left, so the box
  // stays on the left datasource's side. With c at (100, 50) and size 7, it spans x 93 to 100 for
  // 1 and 100 to 107 for -1, with y 43 to 57.
  const int x = c.x() - direction * size;
  canvas.drawPolygon(QPolygon({QPoint(c.x(), c.y() - size), QPoint(x, c.y() - size), QPoint(x, c.y() + size),
                               QPoint(c.x(), c.y() + size)}));
}

void TVorlexLinkPainter::DrawRightSideMark(QPainter& canvas, const QPoint& c, int size, int direction)
{
  // The mirror image of the left mark: the same c, size and direction 1 give x 100 to 107. The two
  // boxes share the edge through c and together form one wide box.
  const int x = c.x() + direction * size;
  canvas.drawPolygon(QPolygon({QPoint(c.x(), c.y() - size), QPoint(x, c.y() - size), QPoint(x, c.y() + size),
                               QPoint(c.x(), c.y() + size)}));
}

void TVorlexLinkPainter::DrawCenterMark(QPainter& canvas, const QPoint& c, int size)
{
  canvas.drawPolygon(QPolygon({QPoint(c.x(), c.y() - size), QPoint(c.x() + size, c.y()),
                               QPoint(c.x(), c.y() + size), QPoint(c.x() - size, c.y())}));
}

namespace {

int FocusedWidth(bool focused)
{
  return focused ? 2 : 1;
}

QPoint Middle(const QPoint& a, const QPoint& b)
{
  return QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
}

// An end mark at p pointing away from the window: an arrowhead touching the edge for an
// outer side, a circle of the given radius beside it otherwise.
void DrawEndMark(QPainter& canvas, const QPoint& p, TVorlexLinkConnectToSide side, TVorlexLinkSideType type,
                 int length, int radius)
{
  // The sign turns the mark away from the window. With p at (100, 50), length 8 and the right
  // side, the arrowhead has its tip at p and its base at x 108, from y 46 to 54; on the left side
  // the base is at x 92.
  const int d = side == csRight ? length : -length;
  if (type == ltOuter) {
    canvas.drawPolygon(QPolygon({p, QPoint(p.x() + d, p.y() - 4), QPoint(p.x() + d, p.y() + 4)}));
  } else {
    // The box's far edges lie outside the shape, as the framework's ellipses leave them.
    const QRect box = QRect(QPoint(p.x(), p.y() - radius), QPoint(p.x() + d, p.y() + radius)).normalized();
    // A QRect made from two corners includes both, so 100 to 108 is 9 wide and the adjustment
    // brings it to 8. On the left side the corners come in reverse order, which normalized() puts
    // right.
    canvas.drawEllipse(box.adjusted(0, 0, -1, -1));
  }
}

// The cardinality symbols above the stubs, 16 x 16 on a transparent background.
const QImage& CardinalityImage(TVorlexLinkCardinality cardinality)
{
  // Each symbol is drawn once, on first use, and shared from then on. It stays black whatever
  // colour the link has.
  static const QImage one = [] {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawLine(8, 3, 8, 12);
    p.drawLine(6, 5, 8, 3);
    p.drawLine(6, 12, 10, 12);
    return image;
  }();
  static const QImage many = [] {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawEllipse(QRect(1, 5, 6, 6));
    p.drawEllipse(QRect(8, 5, 6, 6));
    return image;
  }();
  // Every value other than vrlcOne gives the second symbol, so callers must sort out vrlcUnknown
  // beforehand, as PaintLink does.
  return cardinality == vrlcOne ? one : many;
}

} // namespace

// ---- Simple -----------------------------------------------------------------------------

void TVorlexLinkPainterSimple::PaintLink(QPainter& canvas, const TVorlexPointArray& points, bool focused,
                                         TVorlexLinkConnectToSide leftSide,
                                         TVorlexLinkConnectToSide rightSide, const TvxLinkPaintState& link)
{
  DrawLine(canvas, points, FLinkColor, 0, FocusedWidth(focused));
  SetMarkTools(canvas, FLinkColor, FLinkShapesColor);
  // Here each end shows the type of its own side, unlike the Access style, where the ends are
  // crossed.
  DrawEndMark(canvas, points[0], leftSide, link.LeftType, 8, 4);
  DrawEndMark(canvas, points[3], rightSide, link.RightType, 8, 4);
}

// ---- MS SQL Style -------------------------------------------------------------------------

void TVorlexLinkPainterMSSQL::PaintLink(QPainter& canvas, const TVorlexPointArray& points, bool focused,
                                        TVorlexLinkConnectToSide, TVorlexLinkConnectToSide,
                                        const TvxLinkPaintState& link)
{
  DrawLine(canvas, points, FLinkColor, 0, FocusedWidth(focused));
  // Focused or not, the marks are filled alike.
  SetMarkTools(canvas, FLinkBorderColor, FLinkColorFocused);
  const QPoint c = Middle(points[1], points[2]);
  // The direction comes from the two outer ends of the line, and ends at the same x count as
  // running to the right.
  const int direction = points[3].x() < points[0].x() ? -1 : 1;
  if (link.LeftType == ltOuter)
    DrawLeftSideMark(canvas, c, 7, direction);
  if (link.RightType == ltOuter)
    DrawRightSideMark(canvas, c, 7, direction);
  // Drawn last, so that the diamond lies over the inner parts of the boxes.
  DrawCenterMark(canvas, c, 7);
}

// ---- Access Style -------------------------------------------------------------------------

void TVorlexLinkPainterAccess::PaintLink(QPainter& canvas, const TVorlexPointArray& points, bool focused,
                                         TVorlexLinkConnectToSide leftSide,
                                         TVorlexLinkConnectToSide rightSide, const TvxLinkPaintState& link)
{
  DrawLine(canvas, points, FLinkColor, 0, FocusedWidth(focused));
  const auto drawCardinality = [&](TVorlexLinkCardinality cardinality, const QPoint& end,
                                   const QPoint& stubEnd) {
    if (cardinality == vrlcUnknown)
      return;
    // The stub is drawn again 2 pixels wide, so an end with a known cardinality looks heavier even
    // when the line is not focused.
    QPen pen(ResolveColor(FLinkColor), 2);
    canvas.setPen(pen);
    canvas.drawLine(stubEnd, end);
    const QImage& image = CardinalityImage(cardinality);
    // The symbol is centred over the stub with a gap of 4 pixels: an end at (100, 50) and a stub
    // end at (120, 50) put its top left corner at (102, 30).
    const int x = (end.x() + stubEnd.x()) / 2 - image.width() / 2;
    canvas.drawImage(QPoint(x, end.y() - image.height() - 4), image);
  };
  drawCardinality(link.LeftCardinality, points[0], points[1]);
  drawCardinality(link.RightCardinality, points[3], points[2]);
  if (FMarkStyle == msAccess)
    PaintAccessMarks(canvas, points, leftSide, rightSide, link);
  else
    PaintMSEMMarks(canvas, points, focused, link);
}

void TVorlexLinkPainterAccess::PaintAccessMarks(QPainter& canvas, const TVorlexPointArray& points,
                                                TVorlexLinkConnectToSide leftSide,
                                                TVorlexLinkConnectToSide rightSide,
                                                const TvxLinkPaintState& link)
{
  // An arrowhead is drawn in every case, but a circle is left out at an end that already carries a
  // cardinality symbol. The type tested is that of the opposite side, the cardinality that of the
  // end itself.
  SetMarkTools(canvas, FLinkColor, FLinkColor);
  // Each end shows what the other side keeps: all rows of the left datasource put the
  // arrowhead at the right window.
  if (!(link.RightType == ltInner && link.LeftCardinality != vrlcUnknown))
    DrawEndMark(canvas, points[0], leftSide, link.RightType, 4, 2);
  if (!(link.LeftType == ltInner && link.RightCardinality != vrlcUnknown))
    DrawEndMark(canvas, points[3], rightSide, link.LeftType, 4, 2);
}

void TVorlexLinkPainterAccess::PaintMSEMMarks(QPainter& canvas, const TVorlexPointArray& points, bool focused,
                                              const TvxLinkPaintState& link)
{
  SetMarkTools(canvas, FLinkColor, focused ? MarkColorFocused() : MarkColor());
  const QPoint c = Middle(points[1], points[2]);
  // Only the middle segment sets the direction here, while the MS SQL style compares the outer
  // ends, so the two can differ on a line that doubles back.
  const int direction = points[2].x() < points[1].x() ? -1 : 1;
  if (link.LeftType == ltOuter)
    DrawLeftSideMark(canvas, c, 7, direction);
  if (link.RightType == ltOuter)
    DrawRightSideMark(canvas, c, 7, direction);
  DrawCenterMark(canvas, c, 7);
}

// ---- Registry -----------------------------------------------------------------------------

namespace {

template <class T> TVorlexLinkPainterClass PainterClass()
{
  // A temporary painter supplies the name, so the registered name equals what ClassName() of its
  // painters returns. The class must be constructible without arguments and from a component.
  return {T().ClassName(), [](DaderEngine* component) { return std::make_unique<T>(component); }};
}

std::unique_ptr<TVorlexLinkPainter> Instantiate(const TVorlexLinkPainterClass* painterClass,
                                                DaderEngine* component)
{
  if (painterClass)
    return painterClass->Create(component);
  return std::make_unique<TVorlexLinkPainterAccess>(component);
}

} // namespace

void TVorlexLinkPainters::RegisterPainter(const TVorlexLinkPainterClass& painterClass)
{
  // Duplicates are not rejected. Find returns the first match, so a later class with the same name
  // is still listed by GetUserNames but not created by name.
  FClasses.push_back(painterClass);
}

// The result points into the vector and holds only until the next RegisterPainter call, which may
// move the elements.
const TVorlexLinkPainterClass*
TVorlexLinkPainters::Find(const std::function<bool(const TVorlexLinkPainterClass&)>& match) const
{
  for (const TVorlexLinkPainterClass& painterClass : FClasses)
    if (match(painterClass))
      return &painterClass;
  return nullptr;
}

std::unique_ptr<TVorlexLinkPainter> TVorlexLinkPainters::CreateByName(const QString& className,
                                                                      DaderEngine* component) const
{
  return Instantiate(Find([&](const TVorlexLinkPainterClass& c) { return c.Name == className; }), component);
}

std::unique_ptr<TVorlexLinkPainter>
TVorlexLinkPainters::CreateByType(const TVorlexLinkPainterClass& painterClass, DaderEngine* component) const
{
  // Only the name of the argument counts: the painter comes from the registered entry's Create,
  // not from the one passed in.
  const TVorlexLinkPainterClass* found =
      Find([&](const TVorlexLinkPainterClass& c) { return c.Name == painterClass.Name; });
  return found ? found->Create(component) : nullptr;
}

std::unique_ptr<TVorlexLinkPainter> TVorlexLinkPainters::CreateByUserName(const QString& styleName,
                                                                          DaderEngine* component) const
{
  return Instantiate(Find([&](const TVorlexLinkPainterClass& c) { return GetPainterStyle(c) == styleName; }),
                     component);
}

QString TVorlexLinkPainters::GetPainterStyle(const TVorlexLinkPainterClass& painterClass)
{
  // The style name is a virtual of the painter, so one is made and dropped for each query. Create
  // must therefore accept a null component, and a search by style name builds a painter for each
  // entry it tests.
  return painterClass.Create(nullptr)->PainterStyle();
}

void TVorlexLinkPainters::GetUserNames(const std::function<void(const QString&)>& proc) const
{
  for (const TVorlexLinkPainterClass& painterClass : FClasses)
    proc(GetPainterStyle(painterClass));
}

TVorlexLinkPainters& TVorlexLinkPainters::GetPaintersList()
{
  static TVorlexLinkPainters list = [] {
    TVorlexLinkPainters painters;
    painters.RegisterPainter(PainterClass<TVorlexLinkPainterSimple>());
    painters.RegisterPainter(PainterClass<TVorlexLinkPainterMSSQL>());
    painters.RegisterPainter(PainterClass<TVorlexLinkPainterAccess>());
    return painters;
  }();
  return list;
}

namespace {

// Painters of components, dropped with their component; each with the class name it
// was made for (an unknown name gives an Access Style painter).
struct TComponentPainter {
  // This is the name asked for, not the painter's own. For an unknown name the two differ, and
  // comparing with the painter's own name would make a new painter on each lookup.
  QString ClassName;
  std::unique_ptr<TVorlexLinkPainter> Painter;
};

std::map<const DaderEngine*, TComponentPainter>& ComponentPainters()
{
  // The key is an address, which a later component may get again; without the erase on destruction
  // it would inherit the old painter.
  static std::map<const DaderEngine*, TComponentPainter> painters;
  return painters;
}

TVorlexLinkPainter& Store(DaderEngine* component, const QString& className,
                          std::unique_ptr<TVorlexLinkPainter> painter)
{
  auto& painters = ComponentPainters();
  // Connected only while the component has no entry, so replacing its painter later adds no second
  // connection.
  if (!painters.count(component))
    QObject::connect(component, &QObject::destroyed, [component] { ComponentPainters().erase(component); });
  TComponentPainter& entry = painters[component];
  // The assignment destroys the previous painter, which ends the references to it that earlier
  // calls returned.
  entry = {className, std::move(painter)};
  return *entry.Painter;
}

} // namespace

TVorlexLinkPainter& TVorlexLinkPainters::ComponentPainter(DaderEngine* component)
{
  if (!component) {
    static TVorlexLinkPainterAccess fallback;
    return fallback;
  }
  const QString& className = component->LinkPainterClassName();
  auto& painters = ComponentPainters();
  auto it = painters.find(component);
  // As long as the names match, the same painter comes back, with the colours and mark style set
  // on it.
  if (it != painters.end() && it->second.ClassName == className)
    return *it->second.Painter;
  return Store(component, className, GetPaintersList().CreateByName(className, component));
}

void TVorlexLinkPainters::SetComponentPainter(DaderEngine* component,
                                              std::unique_ptr<TVorlexLinkPainter> painter)
{
  // With either argument null nothing changes, and a painter passed without a component is
  // destroyed on return.
  if (!component || !painter)
    return;
  // Read before the move empties the pointer. The component must end up with this same name,
  // otherwise the next ComponentPainter call would replace the painter by a new one with default
  // settings. An unregistered class works too, since matching names need no registry lookup.
  const QString className = painter->ClassName();
  Store(component, className, std::move(painter));
  component->SetLinkPainterClassName(className);
}

} // namespace vx
