#pragma once

#include "core/base/TvxUpdatablePersistent.h"
#include "model/VxDesignerTypes.h"
#include "model/options/VxOptionProperty.h"

#include <array>
#include <memory>

namespace vx {

// One column of a datasource's field list. Assign copies what the receiving class
// and the source have in common, down from this base; another class raises
// EConvertError.
class TvxFieldsListBaseColumnOptions : public TvxUpdatablePersistent {
  Q_GADGET
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_PROPERTY(int DrawOrder READ DrawOrder WRITE SetDrawOrder)
  Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(QString Prefix READ Prefix WRITE SetPrefix)
  Q_PROPERTY(QString Suffix READ Suffix WRITE SetSuffix)
public:
  explicit TvxFieldsListBaseColumnOptions(IvxBatchUpdatable* parent = nullptr)
      : TvxUpdatablePersistent(parent)
  {
  }
  void Assign(const TPersistent* source) override;

  VX_OPTION_PROPERTY(bool, Visible)
  VX_OPTION_PROPERTY(int, DrawOrder)
  VX_OPTION_PROPERTY(int, Margin)
  // 0: measured from the content.
  VX_OPTION_PROPERTY(int, Width)
  VX_OPTION_PROPERTY(QString, Prefix)
  VX_OPTION_PROPERTY(QString, Suffix)

protected:
  bool FVisible = true;
  int FDrawOrder = 0;
  int FMargin = 2;
  int FWidth = 0;
  QString FPrefix;
  QString FSuffix;
};

// A column drawn as text.
class TvxFieldsListBaseTextColumnOptions : public TvxFieldsListBaseColumnOptions {
  Q_GADGET
  Q_PROPERTY(quint8 FontStyle READ FontStyle WRITE SetFontStyle)
  Q_PROPERTY(qint32 FontColor READ FontColor WRITE SetFontColor)
public:
  using TvxFieldsListBaseColumnOptions::TvxFieldsListBaseColumnOptions;
  void Assign(const TPersistent* source) override;

  VX_OPTION_PROPERTY(TvxFontStyles, FontStyle)
  // clNone: the list's font colour.
  VX_OPTION_PROPERTY(TColor, FontColor)

protected:
  TvxFontStyles FFontStyle = 0;
  TColor FFontColor = clNone;
};

// The key mark in front of a field.
class TvxFieldsListMarkColumnOptions : public TvxFieldsListBaseColumnOptions {
  Q_GADGET
public:
  explicit TvxFieldsListMarkColumnOptions(IvxBatchUpdatable* parent = nullptr);
  void Assign(const TPersistent* source) override;

  VX_OPTION_PROPERTY(TvxImageRef, PKIcon)

private:
  TvxImageRef FPKIcon{QStringLiteral("VXRDFIELDMARK_PRIMARYKEY"), {}, true};
};

// The field's name.
class TvxFieldsListNameColumnOptions : public TvxFieldsListBaseTextColumnOptions {
  Q_GADGET
  Q_PROPERTY(quint8 PKFontStyle READ PKFontStyle WRITE SetPKFontStyle)
  Q_PROPERTY(qint32 PKFontColor READ PKFontColor WRITE SetPKFontColor)
public:
  explicit TvxFieldsListNameColumnOptions(IvxBatchUpdatable* parent = nullptr);
  void Assign(const TPersistent* source) override;

  VX_OPTION_PROPERTY(TvxFontStyles, PKFontStyle)
  VX_OPTION_PROPERTY(TColor, PKFontColor)

private:
  TvxFontStyles FPKFontStyle = fsBold;
  TColor FPKFontColor = clNone;
};

// The field's type.
class TvxFieldsListTypeColumnOptions : public TvxFieldsListBaseTextColumnOptions {
  Q_GADGET
  Q_PROPERTY(vx::TvxDesignerTypes::TvxFieldTypeCase FieldTypeCase READ FieldTypeCase WRITE SetFieldTypeCase)
public:
  explicit TvxFieldsListTypeColumnOptions(IvxBatchUpdatable* parent = nullptr);
  void Assign(const TPersistent* source) override;

  VX_OPTION_PROPERTY(TvxFieldTypeCase, FieldTypeCase)

private:
  TvxFieldTypeCase FFieldTypeCase = ftcCapitalize;
};

// The field's description.
class TvxFieldsListDescriptionColumnOptions : public TvxFieldsListBaseTextColumnOptions {
  Q_GADGET
  Q_PROPERTY(bool ShowLongDescription READ ShowLongDescription WRITE SetShowLongDescription)
public:
  explicit TvxFieldsListDescriptionColumnOptions(IvxBatchUpdatable* parent = nullptr);
  // The text-column properties; ShowLongDescription is not copied.
  void Assign(const TPersistent* source) override;

  VX_OPTION_PROPERTY(bool, ShowLongDescription)

private:
  bool FShowLongDescription = true;
};

// The field lists of datasource windows, with their four columns (owned, reporting
// their changes here). Keeps the columns ordered by DrawOrder for drawing.
class TvxFieldsListOptions : public TvxUpdatablePersistent {
  Q_GADGET
  Q_PROPERTY(vx::TvxDesignerTypes::TvxFieldsListSortType SortType READ SortType WRITE SetSortType)
  Q_PROPERTY(bool KeyFieldsFirst READ KeyFieldsFirst WRITE SetKeyFieldsFirst)
  Q_PROPERTY(bool HideAsteriskItem READ HideAsteriskItem WRITE SetHideAsteriskItem)
  Q_PROPERTY(bool SelectAllFieldsByDefault READ SelectAllFieldsByDefault WRITE SetSelectAllFieldsByDefault)
  Q_PROPERTY(bool ShowCollapseExpandButton READ ShowCollapseExpandButton WRITE SetShowCollapseExpandButton)
  Q_PROPERTY(vx::TvxDesignerTypes::TAlign CollapseExpandButtonLocation READ CollapseExpandButtonLocation WRITE
                 SetCollapseExpandButtonLocation)
public:
  explicit TvxFieldsListOptions(IvxBatchUpdatable* parent = nullptr);
  ~TvxFieldsListOptions() override;
  // The four columns, SortType, HideAsteriskItem, SelectAllFieldsByDefault and the
  // collapse button's settings; not KeyFieldsFirst.
  void Assign(const TPersistent* source) override;

  TvxFieldsListMarkColumnOptions* MarkColumnOptions() const { return FMarkColumnOptions.get(); }
  TvxFieldsListNameColumnOptions* NameColumnOptions() const { return FNameColumnOptions.get(); }
  TvxFieldsListTypeColumnOptions* TypeColumnOptions() const { return FTypeColumnOptions.get(); }
  TvxFieldsListDescriptionColumnOptions* DescriptionColumnOptions() const
  {
    return FDescriptionColumnOptions.get();
  }
  // Copy, unless given the own object.
  void SetMarkColumnOptions(const TvxFieldsListMarkColumnOptions* value);
  void SetNameColumnOptions(const TvxFieldsListNameColumnOptions* value);
  void SetTypeColumnOptions(const TvxFieldsListTypeColumnOptions* value);
  void SetDescriptionColumnOptions(const TvxFieldsListDescriptionColumnOptions* value);

  VX_OPTION_PROPERTY(TvxFieldsListSortType, SortType)
  VX_OPTION_PROPERTY(bool, KeyFieldsFirst)
  VX_OPTION_PROPERTY(bool, HideAsteriskItem)
  VX_OPTION_PROPERTY(bool, SelectAllFieldsByDefault)
  VX_OPTION_PROPERTY(bool, ShowCollapseExpandButton)
  TAlign CollapseExpandButtonLocation() const { return FCollapseExpandButtonLocation; }
  // Only alTop or alBottom; anything else raises and changes nothing.
  void SetCollapseExpandButtonLocation(TAlign value);

  // The four columns by DrawOrder, ascending (equal orders in no fixed order).
  const std::array<TvxFieldsListBaseColumnOptions*, 4>& ColumnsByDrawOrder() const
  {
    return FColumnsByDrawOrder;
  }

protected:
  void DoUpdated() override;

private:
  void SortColumns();

  std::unique_ptr<TvxFieldsListMarkColumnOptions> FMarkColumnOptions;
  std::unique_ptr<TvxFieldsListNameColumnOptions> FNameColumnOptions;
  std::unique_ptr<TvxFieldsListTypeColumnOptions> FTypeColumnOptions;
  std::unique_ptr<TvxFieldsListDescriptionColumnOptions> FDescriptionColumnOptions;
  TvxFieldsListSortType FSortType = flsNone;
  bool FKeyFieldsFirst = true;
  bool FHideAsteriskItem = false;
  bool FSelectAllFieldsByDefault = false;
  bool FShowCollapseExpandButton = true;
  TAlign FCollapseExpandButtonLocation = alBottom;
  std::array<TvxFieldsListBaseColumnOptions*, 4> FColumnsByDrawOrder{};
};

} // namespace vx
