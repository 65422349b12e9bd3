#pragma once

#include "designer/frame/TVorlexPageControl.h"
#include "designer/metadata/TvxTreeViewMetadata.h"
#include "designer/structure/TvxTreeViewDaderStructure.h"
#include "model/VxDesignerTypes.h"
#include "model/engine/DaderEngine.h"
#include "model/engine/IvxDesignerHost.h"

#include <QFrame>
#include <QPointer>
#include <QSplitter>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class QTreeView;

namespace vx {

struct TVorlexLinkPainterClass;

class DaderEngine;
class IvxUnionSubDaderControl;
class TObject;
class TVorlexControlOwner;
class TvxMetadataTreeOptions;
class TvxQtUiDispatcher;
class TvxSubDader;
class TvxTreeOptions;
class TvxWidgetControlFactory;
class TvxWidgetUserInteraction;
struct TvxPropertyKey;

// The members of TVorlex that hand the call straight to its engine, one row each:
//   X(result, member, engine member, (parameters), (arguments), qualifiers)
// TVorlex expands the table into inline members, and each checks at compile time that the
// engine's member gives its result type (or a const reference to it), so no row converts
// on the way. A member that does more than forward (re-lays the tabs, touches a widget,
// reads through another object) is no row: it has its own body in TVorlex.cpp. moc needs
// only the names its Q_PROPERTY lines give (SQL, SetSql), which the expansion declares
// like any member.
#define VX_TVORLEX_ENGINE_FORWARDS(X)                                                                        \
  X(QString, SQL, GetSql, (), (), const)                                                                     \
  /* A parse error raises, or goes to the engine's OnSQLError when assigned. */                              \
  X(void, SetSql, SetSql, (const QString& text), (text), )                                                   \
  /* Re-applies the visual settings to the frame and to every control of the model. */                       \
  X(void, DoUpdateControlParams, DoUpdateControlParams, (), (), )                                            \
  X(bool, ControlsCreated, ControlsCreated, (), (), const)                                                   \
  /* Which query tabs exist: every query, or the path to the active part and what lies below it. */          \
  X(TvxDaderPart, FilterTabsByActiveDaderPart, FilterTabsByActiveDaderPart, (), (), const)                   \
  X(QString, LinkPainterClassName, LinkPainterClassName, (), (), const)                                      \
  /* Names of the metadata, as the engine gives them. */                                                     \
  X(std::vector<TvxMetadataNameLine>, GetTableNames, GetTableNames, (bool system), (system), const)          \
  X(std::vector<TvxMetadataNameLine>, GetViewNames, GetViewNames, (bool system), (system), const)            \
  X(std::vector<TvxMetadataNameLine>, GetProcedureNames, GetProcedureNames, (bool system), (system), const)  \
  X(std::vector<TvxMetadataNameLine>, GetSynonymNames, GetSynonymNames, (bool system), (system), const)      \
  X(bool, IsNameOfTable, IsNameOfTable, (const TSQLQualifiedName* name), (name), const)                      \
  X(bool, IsNameOfView, IsNameOfView, (const TSQLQualifiedName* name), (name), const)                        \
  X(bool, IsNameOfProcedure, IsNameOfProcedure, (const TSQLQualifiedName* name), (name), const)              \
  X(void, GetDatabasesList, GetDatabasesList, (TSQLQualifiedNamesList * list), (list), )                     \
  X(QStringList, GetDatabasesList, GetDatabasesList, (), (), )

// One row of the table as an inline member of TVorlex.
#define VX_TVORLEX_FORWARD(Result, Member, EngineMember, Params, Args, Qualifiers)                           \
  Result Member Params Qualifiers                                                                            \
  {                                                                                                          \
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(FEngine->EngineMember Args)>, Result>,         \
                  "TVorlex::" #Member " must give what DaderEngine::" #EngineMember " gives");               \
    return FEngine->EngineMember Args;                                                                       \
  }

// The visual query designer as a widget: the query-structure tree at the left, the
// sub-query tabs in the middle, the metadata tree at the right, all over an engine it
// owns. The widget gives the engine its controls (through the designer's control
// factory), its dialogs, its deferred work on the Qt event loop and its visual settings;
// everything about SQL text, the model, options and events is the engine's.
class TVorlex : public QWidget, public IvxDesignerHost {
  Q_OBJECT
  Q_PROPERTY(QString SQL READ SQL WRITE SetSql)
  Q_PROPERTY(double ColumnsPaneRatio READ ColumnsPaneRatio WRITE SetColumnsPaneRatio)
  Q_PROPERTY(int ColumnsPaneHeight READ ColumnsPaneHeight WRITE SetColumnsPaneHeight)
  Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
  // The link painter by its style name ("(default)" until one is chosen); the class name
  // behind it is kept out of form editors, which offer the style instead.
  Q_PROPERTY(QString LinkPainter READ LinkPainter WRITE SetLinkPainter)
  Q_PROPERTY(
      QString LinkPainterClassName READ LinkPainterClassName WRITE SetLinkPainterClassName DESIGNABLE false)
  // The metadata container's XML, saved with the form once the container has been filled.
  Q_PROPERTY(QString Metadata READ MetadataXml WRITE SetMetadataXml)
public:
  explicit TVorlex(QWidget* parent = nullptr);
  ~TVorlex() override;

  DaderEngine* Engine() const { return FEngine.get(); }
  // The members that only hand the call to the engine (the table above the class).
  VX_TVORLEX_ENGINE_FORWARDS(VX_TVORLEX_FORWARD)

  // ---- Inner controls ----
  // The frame and every control of the model; made by the constructor.
  void CreateControls();
  // Takes the frame down; the model keeps what the controls must come back with.
  void DestroyControls();
  TVorlexPageControl* PageControl() const { return FPageControl.data(); }
  TvxTreeViewDaderStructure* StructureTree() const { return FStructureTree.data(); }
  TvxTreeViewMetadata* MetadataTree() const { return FMetadataTree.data(); }
  QFrame* StructurePanel() const { return FStructurePanel.data(); }
  QFrame* MetadataPanel() const { return FMetadataPanel.data(); }
  // Holds the structure panel, the page control and the metadata panel, in that order.
  QSplitter* Splitter() const { return FSplitter.data(); }
  TvxWidgetControlFactory* ControlFactory() const { return FFactory.get(); }

  // ---- Settings of the frame (the rest is the engine's) ----
  TvxTreeOptions* TreeOptions() const { return FTreeOptions.get(); }
  void SetTreeOptions(const TvxTreeOptions* value);
  TvxMetadataTreeOptions* TreeOptionsMetadata() const { return FTreeOptionsMetadata.get(); }
  void SetTreeOptionsMetadata(const TvxMetadataTreeOptions* value);
  // A change of which query tabs exist creates, orders and drops them at once.
  void SetFilterTabsByActiveDaderPart(TvxDaderPart value);
  // The active union page's lower-pane share and height; without a page the values kept
  // for new pages.
  double ColumnsPaneRatio() const;
  void SetColumnsPaneRatio(double value);
  int ColumnsPaneHeight() const;
  void SetColumnsPaneHeight(int value);

  // ---- What the model and the controls ask of the frame ----
  // Whether the tree, grid and table fonts follow the widget's font: a change of it (set
  // on the widget or coming from its parent) is copied into the three.
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool value) { FParentFont = value; }
  // Scales the three fonts (unless they follow the widget's font) and the grid's column
  // widths by m/d, as an application does when it scales its window.
  void ChangeScale(int m, int d);
  // The frame's part: page control, side panels and trees.
  void UpdateControlParams() override;
  void NotifyAsyncLoadingStarted() override;
  void NotifyAsyncLoadingCompleted() override;
  // Creates, orders and drops the query tabs by FilterTabsByActiveDaderPart.
  void UpdateVisibleSubQueries();
  void UpdateTreePosition(TVorlexControlOwner* owner) override;
  void ReloadMetadataTree() override;
  // Pops the engine's shared menu up at a global position.
  void PopupMenuPopup(const QPoint& globalPos);
  // Applies the text being typed in the active union member's columns grid.
  void AcceptEdit();
  // The focus is on the designer or inside it.
  bool IsFocusedControlInDaderVavezar() const;
  // The wait cursor while metadata is read; calls nest.
  void BeginWait() override;
  void EndWait() override;

  // ---- Link painter and streamed metadata ----
  static QString DefaultLinkPainterName() { return QStringLiteral("(default)"); }
  QString LinkPainter() const;
  // A style no registered painter has gives the registry's fallback painter;
  // "(default)" goes back to the engine's default class.
  void SetLinkPainter(const QString& styleName);
  void SetLinkPainterClassName(const QString& className);
  // The registered class of the link painter (null when its class name is none the
  // registry has); setting one makes a new painter of it.
  const TVorlexLinkPainterClass* LinkPainterClass() const;
  void SetLinkPainterClass(const TVorlexLinkPainterClass& painterClass);
  QString MetadataXml() const;
  void SetMetadataXml(const QString& xml);
  bool IsMetadataStored() const;

  // What a deferred call or a user action raised. Without OnError a warning box shows it.
  void HandleError(std::exception_ptr error);
  std::function<void(std::exception_ptr)> OnError;

protected:
  void changeEvent(QEvent* event) override;

private:
  void ActivePartChanged(TObject* sender);
  void StructureChanged(TObject* sender);
  void ActiveUnionChanged(TObject* sender);
  void TreeOptionsUpdated(TObject* sender);
  // The side trees' settings in the engine's properties document.
  void AddPropertyKeys(std::vector<TvxPropertyKey>& keys);
  void BuildSide(bool structure);
  void UpdateSide(TvxTreeOptions& options, QFrame* panel, QFrame* inner, QTreeView* tree);
  void ApplySideWidths();
  void SplitterMoved();
  IvxUnionSubDaderControl* ActiveUnionPage() const;
  QWidget* ActiveUnionPageWidget() const;

  std::unique_ptr<TvxQtUiDispatcher> FDispatcher;
  std::unique_ptr<TvxWidgetUserInteraction> FInteraction;
  std::unique_ptr<TvxWidgetControlFactory> FFactory;
  std::unique_ptr<TvxTreeOptions> FTreeOptions;
  std::unique_ptr<TvxMetadataTreeOptions> FTreeOptionsMetadata;
  std::unique_ptr<DaderEngine> FEngine;

  QPointer<QSplitter> FSplitter;
  QPointer<QFrame> FStructurePanel;
  QPointer<QFrame> FStructureInnerPanel;
  QPointer<TvxTreeViewDaderStructure> FStructureTree;
  QPointer<QFrame> FMetadataPanel;
  QPointer<QFrame> FMetadataInnerPanel;
  QPointer<TvxTreeViewMetadata> FMetadataTree;
  QPointer<TVorlexPageControl> FPageControl;

  double FColumnsPaneRatio = 0.3;
  bool FUpdatingTabs = false;
  bool FApplyingWidths = false;
  int FWaitCount = 0;
  bool FParentFont = true;
  bool FLinkPainterChosen = false;
};

#undef VX_TVORLEX_FORWARD

} // namespace vx
