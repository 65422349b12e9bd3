/*
 * Holds four independent groups of designer settings as objects with built-in defaults and a copy
 * operation. A write, whether direct or through the Qt property system, lands in the same setter,
 * which compares the new value with the field, stores it and reports the change through the update
 * base class. CreateWhereJoinsByDefault is the exception: it is stored without a report. The
 * parent given at construction is passed on to that base class.
 */
#pragma once

#include "core/base/TvxUpdatablePersistent.h"
#include "model/VxDesignerTypes.h"
#include "model/options/VxOptionProperty.h"

namespace vx {

// Assign copies from an object of the same class, in one batch; another class raises
// EConvertError. A setter reports a change only when the value differs.

// General look of the component.
class TvxOptionsView : public TvxUpdatablePersistent {
  // A gadget has properties but no signals, so a change is announced through the update base class
  // and not by a Qt NOTIFY signal.
  Q_GADGET
  Q_PROPERTY(bool SplitterResizeUpdate READ SplitterResizeUpdate WRITE SetSplitterResizeUpdate)
  Q_PROPERTY(bool TreeMargins READ TreeMargins WRITE SetTreeMargins)
public:
  // The parent may be left out; the base class then receives null and the object starts with the
  // defaults below.
  explicit TvxOptionsView(IvxBatchUpdatable* parent = nullptr) : TvxUpdatablePersistent(parent) {}
  void Assign(const TPersistent* source) override;

  VX_OPTION_PROPERTY(bool, SplitterResizeUpdate)
  VX_OPTION_PROPERTY(bool, TreeMargins)

private:
  bool FSplitterResizeUpdate = true;
  bool FTreeMargins = true;
};

// Placement of new datasource windows on the design pane.
class TvxDesignPaneOptions : public TvxUpdatablePersistent {
  Q_GADGET
  Q_PROPERTY(int LayoutHorzMargin READ LayoutHorzMargin WRITE SetLayoutHorzMargin)
  Q_PROPERTY(int LayoutVertMargin READ LayoutVertMargin WRITE SetLayoutVertMargin)
  Q_PROPERTY(int LayoutHorzInterval READ LayoutHorzInterval WRITE SetLayoutHorzInterval)
  Q_PROPERTY(int LayoutVertInterval READ LayoutVertInterval WRITE SetLayoutVertInterval)
public:
  explicit TvxDesignPaneOptions(IvxBatchUpdatable* parent = nullptr) : TvxUpdatablePersistent(parent) {}
  void Assign(const TPersistent* source) override;

  VX_OPTION_PROPERTY(int, LayoutHorzMargin)
  VX_OPTION_PROPERTY(int, LayoutVertMargin)
  VX_OPTION_PROPERTY(int, LayoutHorzInterval)
  VX_OPTION_PROPERTY(int, LayoutVertInterval)

private:
  // The four distances are stored as given, without the clamping that SetMaxTableHeight does.
  int FLayoutHorzMargin = 20;
  int FLayoutVertMargin = 10;
  int FLayoutHorzInterval = 60;
  int FLayoutVertInterval = 20;
};

// Datasource windows.
class TvxDatasourceOptions : public TvxUpdatablePersistent {
  // The enum type is spelled with its full scope in the property, because Qt's meta-object
  // compiler works with the type name as text.
  Q_GADGET
  Q_PROPERTY(bool ShowLinkedObjectsButton READ ShowLinkedObjectsButton WRITE SetShowLinkedObjectsButton)
  Q_PROPERTY(int DefaultTableWidth READ DefaultTableWidth WRITE SetDefaultTableWidth)
  Q_PROPERTY(
      vx::TvxDesignerTypes::TvxTableWidthMode TableWidthMode READ TableWidthMode WRITE SetTableWidthMode)
  Q_PROPERTY(int MaxTableHeight READ MaxTableHeight WRITE SetMaxTableHeight)
public:
  explicit TvxDatasourceOptions(IvxBatchUpdatable* parent = nullptr) : TvxUpdatablePersistent(parent) {}
  void Assign(const TPersistent* source) override;

  VX_OPTION_PROPERTY(bool, ShowLinkedObjectsButton)
  VX_OPTION_PROPERTY(int, DefaultTableWidth)
  VX_OPTION_PROPERTY(TvxTableWidthMode, TableWidthMode)
  int MaxTableHeight() const { return FMaxTableHeight; }
  // 0 for no limit; a negative value becomes 0.
  void SetMaxTableHeight(int value) { detail::SetOption(*this, FMaxTableHeight, value < 0 ? 0 : value); }

private:
  bool FShowLinkedObjectsButton = true;
  int FDefaultTableWidth = 160;
  TvxTableWidthMode FTableWidthMode = twmFixed;
  // Stays at 0 or above, as the setter clamps before it compares: SetMaxTableHeight(-5) on a new
  // object compares 0 with 0, so nothing changes and nothing is reported.
  int FMaxTableHeight = 0;
};

// How links are made; read where links are made, nobody subscribes to its changes.
class TvxLinkOptions : public TvxUpdatablePersistent {
  Q_GADGET
  Q_PROPERTY(vx::TvxDesignerTypes::TvxLinkManipulations LinkManipulations READ LinkManipulations WRITE
                 SetLinkManipulations)
  Q_PROPERTY(bool CreateLinksFromRelations READ CreateLinksFromRelations WRITE SetCreateLinksFromRelations)
  Q_PROPERTY(bool CreateLinksByIdenticalFieldNames READ CreateLinksByIdenticalFieldNames WRITE
                 SetCreateLinksByIdenticalFieldNames)
  Q_PROPERTY(bool LinkCompatibleTypesOnly READ LinkCompatibleTypesOnly WRITE SetLinkCompatibleTypesOnly)
  Q_PROPERTY(bool CreateWhereJoinsByDefault READ CreateWhereJoinsByDefault WRITE SetCreateWhereJoinsByDefault)
public:
  explicit TvxLinkOptions(IvxBatchUpdatable* parent = nullptr) : TvxUpdatablePersistent(parent) {}
  void Assign(const TPersistent* source) override;

  VX_OPTION_PROPERTY(TvxLinkManipulations, LinkManipulations)
  VX_OPTION_PROPERTY(bool, CreateLinksFromRelations)
  VX_OPTION_PROPERTY(bool, CreateLinksByIdenticalFieldNames)
  VX_OPTION_PROPERTY(bool, LinkCompatibleTypesOnly)
  VX_PLAIN_OPTION_PROPERTY(bool, CreateWhereJoinsByDefault)

private:
  TvxLinkManipulations FLinkManipulations = lmAllow;
  bool FCreateLinksFromRelations = true;
  bool FCreateLinksByIdenticalFieldNames = false;
  bool FLinkCompatibleTypesOnly = false;
  // Written without a report, even inside Assign, so a copy kept elsewhere can go stale; read it
  // when it is needed.
  bool FCreateWhereJoinsByDefault = false;
};

} // namespace vx
