#pragma once

#include "core/base/TvxUpdatablePersistent.h"
#include "model/VxDesignerTypes.h"
#include "model/options/VxOptionProperty.h"

#include <QPointer>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

namespace vx {

class DaderEngine;

// Size limits of the add-object dialog; 0 means no limit.
class TvxAddObjectSizeConstraints : public TvxUpdatablePersistent {
  Q_GADGET
  Q_PROPERTY(int MinHeight READ MinHeight WRITE SetMinHeight)
  Q_PROPERTY(int MinWidth READ MinWidth WRITE SetMinWidth)
  Q_PROPERTY(int MaxHeight READ MaxHeight WRITE SetMaxHeight)
  Q_PROPERTY(int MaxWidth READ MaxWidth WRITE SetMaxWidth)
public:
  // The declared defaults, which the form options raise at once.
  static constexpr int DefaultMinHeight = 342;
  static constexpr int DefaultMinWidth = 294;

  explicit TvxAddObjectSizeConstraints(IvxBatchUpdatable* parent = nullptr) : TvxUpdatablePersistent(parent)
  {
  }
  void Assign(const TPersistent* source) override;

  VX_OPTION_PROPERTY(int, MinHeight)
  VX_OPTION_PROPERTY(int, MinWidth)
  VX_OPTION_PROPERTY(int, MaxHeight)
  VX_OPTION_PROPERTY(int, MaxWidth)

private:
  int FMinHeight = DefaultMinHeight;
  int FMinWidth = DefaultMinWidth;
  int FMaxHeight = 0;
  int FMaxWidth = 0;
};

// The add-object dialog. Image lists are objects of the widgets library, referred to
// weakly: a list that is freed is dropped from here by itself.
class TvxAddObjectFormOptions : public TvxUpdatablePersistent {
  Q_GADGET
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(bool ShowAsModal READ ShowAsModal WRITE SetShowAsModal)
  Q_PROPERTY(vx::TvxDesignerTypes::TViewStyle ListViewStyle READ ListViewStyle WRITE SetListViewStyle)
  Q_PROPERTY(int ImageIndexTables READ ImageIndexTables WRITE SetImageIndexTables)
  Q_PROPERTY(int ImageIndexViews READ ImageIndexViews WRITE SetImageIndexViews)
  Q_PROPERTY(int ImageIndexProcs READ ImageIndexProcs WRITE SetImageIndexProcs)
  Q_PROPERTY(int ImageIndexSynonyms READ ImageIndexSynonyms WRITE SetImageIndexSynonyms)
  Q_PROPERTY(int ImageIndexQueries READ ImageIndexQueries WRITE SetImageIndexQueries)
  Q_PROPERTY(vx::TvxDesignerTypes::TPosition Position READ Position WRITE SetPosition)
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(bool TablesVisible READ TablesVisible WRITE SetTablesVisible)
  Q_PROPERTY(bool ViewsVisible READ ViewsVisible WRITE SetViewsVisible)
  Q_PROPERTY(bool ProceduresVisible READ ProceduresVisible WRITE SetProceduresVisible)
  Q_PROPERTY(bool SynonymsVisible READ SynonymsVisible WRITE SetSynonymsVisible)
public:
  // The size of the dialog while it exists; installed by the widgets library.
  using TvxFormSizeQuery = std::function<std::optional<QSize>()>;

  explicit TvxAddObjectFormOptions(DaderEngine* component = nullptr);
  ~TvxAddObjectFormOptions() override;
  // Every property, the constraints and the size (the source's size as its getters read it).
  void Assign(const TPersistent* source) override;

  DaderEngine* Component() const { return FComponent; }

  VX_OPTION_PROPERTY(bool, Enabled)
  VX_OPTION_PROPERTY(bool, ShowAsModal)
  VX_OPTION_PROPERTY(TViewStyle, ListViewStyle)
  QObject* ImageListSmall() const { return FImageListSmall; }
  void SetImageListSmall(QObject* list);
  QObject* ImageListLarge() const { return FImageListLarge; }
  void SetImageListLarge(QObject* list);
  VX_OPTION_PROPERTY(int, ImageIndexTables)
  VX_OPTION_PROPERTY(int, ImageIndexViews)
  VX_OPTION_PROPERTY(int, ImageIndexProcs)
  VX_OPTION_PROPERTY(int, ImageIndexSynonyms)
  VX_OPTION_PROPERTY(int, ImageIndexQueries)
  VX_OPTION_PROPERTY(TPosition, Position)
  TvxAddObjectSizeConstraints* Constraints() const { return FConstraints.get(); }
  // Copies; reports one change.
  void SetConstraints(const TvxAddObjectSizeConstraints* value);
  // The dialog's size while it exists, the stored one otherwise.
  int Width() const;
  int Height() const;
  // Stores and reports; a dialog of another size gives its size back to the store.
  void SetWidth(int value);
  void SetHeight(int value);
  VX_OPTION_PROPERTY(bool, TablesVisible)
  VX_OPTION_PROPERTY(bool, ViewsVisible)
  VX_OPTION_PROPERTY(bool, ProceduresVisible)
  VX_OPTION_PROPERTY(bool, SynonymsVisible)

  void SetFormSizeQuery(TvxFormSizeQuery query) { FFormSizeQuery = std::move(query); }

private:
  std::optional<QSize> FormSize() const;

  DaderEngine* FComponent;
  bool FEnabled = true;
  bool FShowAsModal = true;
  TViewStyle FListViewStyle = vsList;
  QPointer<QObject> FImageListSmall;
  QPointer<QObject> FImageListLarge;
  int FImageIndexTables = -1;
  int FImageIndexViews = -1;
  int FImageIndexProcs = -1;
  int FImageIndexSynonyms = -1;
  int FImageIndexQueries = -1;
  TPosition FPosition = poMainFormCenter;
  std::unique_ptr<TvxAddObjectSizeConstraints> FConstraints;
  int FWidth = 294;
  int FHeight = 342;
  bool FTablesVisible = true;
  bool FViewsVisible = true;
  bool FProceduresVisible = true;
  bool FSynonymsVisible = true;
  TvxFormSizeQuery FFormSizeQuery;
};

} // namespace vx
