#pragma once

#include "designer/links/TvxLinkGeometry.h"
#include "model/VxDesignerTypes.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace vx {

class DaderEngine;
class TvxLink;

// What a painter needs to know of a link: which sides keep all their rows and the
// cardinality marks of the ends.
struct TvxLinkPaintState {
  TVorlexLinkSideType LeftType = ltInner;
  TVorlexLinkSideType RightType = ltInner;
  TVorlexLinkCardinality LeftCardinality = vrlcUnknown;
  TVorlexLinkCardinality RightCardinality = vrlcUnknown;

  static TvxLinkPaintState Of(const TvxLink& link);
};

// How a link line and its end marks look. A painter belongs to a component (or to none:
// then it paints the same way but never asks for a repaint); changing one of its
// colours makes the component re-apply its visual settings, which repaints the lines.
class TVorlexLinkPainter {
public:
  // System colours the painters use that the model's colour list leaves out.
  static constexpr TColor clBtnShadow = TColor(0xFF000010u);
  static constexpr TColor clBtnText = TColor(0xFF000012u);

  explicit TVorlexLinkPainter(DaderEngine* component = nullptr) : FComponent(component) {}
  virtual ~TVorlexLinkPainter() = default;
  TVorlexLinkPainter(const TVorlexLinkPainter&) = delete;
  TVorlexLinkPainter& operator=(const TVorlexLinkPainter&) = delete;

  // The class name the component stores; the registry finds painters by it.
  virtual QString ClassName() const = 0;
  // The style's name as users see it.
  virtual QString PainterStyle() const = 0;
  // points are P0..P3 of the line (see TVorlexPointArray); a focused line is 2 pixels wide.
  virtual void PaintLink(QPainter& canvas, const TVorlexPointArray& points, bool focused,
                         TVorlexLinkConnectToSide leftSide, TVorlexLinkConnectToSide rightSide,
                         const TvxLinkPaintState& link) = 0;

  DaderEngine* Component() const { return FComponent; }
  TColor MarkColor() const { return FMarkColor; }
  void SetMarkColor(TColor value) { SetColor(FMarkColor, value); }
  TColor MarkColorFocused() const { return FMarkColorFocused; }
  void SetMarkColorFocused(TColor value) { SetColor(FMarkColorFocused, value); }

  // A stored colour as the widgets draw it: system colours come from the application's palette.
  static QColor ResolveColor(TColor color);

protected:
  // Stores a changed setting and repaints the component's lines.
  template <class T> void SetProperty(T& field, T value)
  {
    if (field == value)
      return;
    field = value;
    RepaintLinks();
  }
  void SetColor(TColor& field, TColor value) { SetProperty(field, value); }
  static void DrawLine(QPainter& canvas, const TVorlexPointArray& points, TColor color, int yOffset,
                       int penWidth);
  // A size x 2*size box beside c, on the side of the line's left or right end.
  static void DrawLeftSideMark(QPainter& canvas, const QPoint& c, int size, int direction);
  static void DrawRightSideMark(QPainter& canvas, const QPoint& c, int size, int direction);
  static void DrawCenterMark(QPainter& canvas, const QPoint& c, int size);
  // Pen of width 1 and a solid brush for the marks.
  static void SetMarkTools(QPainter& canvas, TColor pen, TColor brush);

private:
  void RepaintLinks();

  DaderEngine* FComponent;
  TColor FMarkColor = clBtnFace;
  TColor FMarkColorFocused = clBtnShadow;
};

// Plain line; an arrowhead at an end whose rows are all selected, a circle otherwise.
class TVorlexLinkPainterSimple : public TVorlexLinkPainter {
public:
  using TVorlexLinkPainter::TVorlexLinkPainter;
  QString ClassName() const override { return QStringLiteral("TVorlexLinkPainterSimple"); }
  QString PainterStyle() const override { return QStringLiteral("Simple"); }
  void PaintLink(QPainter& canvas, const TVorlexPointArray& points, bool focused,
                 TVorlexLinkConnectToSide leftSide, TVorlexLinkConnectToSide rightSide,
                 const TvxLinkPaintState& link) override;

  TColor LinkColor() const { return FLinkColor; }
  void SetLinkColor(TColor value) { SetColor(FLinkColor, value); }
  TColor LinkShapesColor() const { return FLinkShapesColor; }
  void SetLinkShapesColor(TColor value) { SetColor(FLinkShapesColor, value); }

private:
  TColor FLinkColor = clBlack;
  TColor FLinkShapesColor = clWhite;
};

// A diamond in the middle of the line, with a box on the side of each outer end.
class TVorlexLinkPainterMSSQL : public TVorlexLinkPainter {
public:
  using TVorlexLinkPainter::TVorlexLinkPainter;
  QString ClassName() const override { return QStringLiteral("TVorlexLinkPainterMSSQL"); }
  QString PainterStyle() const override { return QStringLiteral("MS SQL Style"); }
  void PaintLink(QPainter& canvas, const TVorlexPointArray& points, bool focused,
                 TVorlexLinkConnectToSide leftSide, TVorlexLinkConnectToSide rightSide,
                 const TvxLinkPaintState& link) override;

  TColor LinkColor() const { return FLinkColor; }
  void SetLinkColor(TColor value) { SetColor(FLinkColor, value); }
  TColor LinkColorFocused() const { return FLinkColorFocused; }
  void SetLinkColorFocused(TColor value) { SetColor(FLinkColorFocused, value); }
  TColor LinkBorderColor() const { return FLinkBorderColor; }
  void SetLinkBorderColor(TColor value) { SetColor(FLinkBorderColor, value); }

private:
  TColor FLinkColor = clBlack;
  TColor FLinkColorFocused = clBtnShadow;
  TColor FLinkBorderColor = clBlack;
};

enum TvxMarkStyle { msAccess, msEnterpriseManager };

// The component's default style: cardinality symbols above the stubs, and an arrowhead
// at the window opposite to a side whose rows are all selected.
class TVorlexLinkPainterAccess : public TVorlexLinkPainter {
public:
  using TVorlexLinkPainter::TVorlexLinkPainter;
  QString ClassName() const override { return QStringLiteral("TVorlexLinkPainterAccess"); }
  QString PainterStyle() const override { return QStringLiteral("Access Style"); }
  void PaintLink(QPainter& canvas, const TVorlexPointArray& points, bool focused,
                 TVorlexLinkConnectToSide leftSide, TVorlexLinkConnectToSide rightSide,
                 const TvxLinkPaintState& link) override;

  TvxMarkStyle MarkStyle() const { return FMarkStyle; }
  void SetMarkStyle(TvxMarkStyle value) { SetProperty(FMarkStyle, value); }
  TColor LinkColor() const { return FLinkColor; }
  void SetLinkColor(TColor value) { SetColor(FLinkColor, value); }

private:
  void PaintAccessMarks(QPainter& canvas, const TVorlexPointArray& points, TVorlexLinkConnectToSide leftSide,
                        TVorlexLinkConnectToSide rightSide, const TvxLinkPaintState& link);
  void PaintMSEMMarks(QPainter& canvas, const TVorlexPointArray& points, bool focused,
                      const TvxLinkPaintState& link);

  TvxMarkStyle FMarkStyle = msAccess;
  TColor FLinkColor = clBlack;
};

// A painter class as the registry knows it.
struct TVorlexLinkPainterClass {
  QString Name;
  std::function<std::unique_ptr<TVorlexLinkPainter>(DaderEngine* component)> Create;
};

// The painter classes in registration order; the designer's list holds Simple, MS SQL
// Style and Access Style. Unknown names give an Access Style painter.
class TVorlexLinkPainters {
public:
  void RegisterPainter(const TVorlexLinkPainterClass& painterClass);
  int Count() const { return int(FClasses.size()); }
  const TVorlexLinkPainterClass& Items(int index) const { return FClasses.at(size_t(index)); }

  // Exact, case-sensitive match of the class name.
  std::unique_ptr<TVorlexLinkPainter> CreateByName(const QString& className, DaderEngine* component) const;
  // Null when the class is not registered.
  std::unique_ptr<TVorlexLinkPainter> CreateByType(const TVorlexLinkPainterClass& painterClass,
                                                   DaderEngine* component) const;
  std::unique_ptr<TVorlexLinkPainter> CreateByUserName(const QString& styleName,
                                                       DaderEngine* component) const;
  static QString GetPainterStyle(const TVorlexLinkPainterClass& painterClass);
  // Each registered class's style name, in registration order.
  void GetUserNames(const std::function<void(const QString&)>& proc) const;

  // The one list of the designer.
  static TVorlexLinkPainters& GetPaintersList();

  // The painter a component's link lines use: the one set for it, or one made from its
  // LinkPainterClassName (replaced when that name changes); without a component, a
  // shared Access Style painter.
  static TVorlexLinkPainter& ComponentPainter(DaderEngine* component);
  // Gives the component its own painter (its class name becomes the component's).
  static void SetComponentPainter(DaderEngine* component, std::unique_ptr<TVorlexLinkPainter> painter);

private:
  const TVorlexLinkPainterClass* Find(const std::function<bool(const TVorlexLinkPainterClass&)>& match) const;

  std::vector<TVorlexLinkPainterClass> FClasses;
};

} // namespace vx
