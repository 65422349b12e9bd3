#pragma once

#include "core/base/TCollection.h"

#include <QObject>

#include <cstdint>
#include <functional>

namespace vx {

class TParams;
class TvxBaseSQLContext;
class TvxMetadataObject;

enum class TvxMetadataFilterApplyFor : std::uint8_t {
  mfTables = 0,
  mfViews = 1,
  mfProcedures = 2,
  mfSynonyms = 3
};
// A set of TvxMetadataFilterApplyFor, one bit per value (all four = 15).
using TvxMetadataFilterApplyForSet = std::uint8_t;
inline constexpr TvxMetadataFilterApplyForSet mfAll = 0x0F;
constexpr TvxMetadataFilterApplyForSet MetadataFilterKindBit(TvxMetadataFilterApplyFor kind)
{
  return TvxMetadataFilterApplyForSet(1u << unsigned(kind));
}

// One rule: the object kinds it applies to, a schema mask and an object mask
// ("%" any run of characters, "_" one character; text in [...] or "..." is
// literal), and whether matching objects are included or excluded. An empty mask
// and "%" both match everything and give no SQL condition.
class TvxMetadataFilterItem : public TCollectionItem {
  Q_GADGET
  Q_PROPERTY(quint8 ApplyFor READ ApplyFor WRITE SetApplyFor)
  Q_PROPERTY(QString SchemaMask READ SchemaMask WRITE SetSchemaMask)
  Q_PROPERTY(bool SchemaMaskCaseSensitive READ SchemaMaskCaseSensitive WRITE SetSchemaMaskCaseSensitive)
  Q_PROPERTY(QString ObjectMask READ ObjectMask WRITE SetObjectMask)
  Q_PROPERTY(bool ObjectMaskCaseSensitive READ ObjectMaskCaseSensitive WRITE SetObjectMaskCaseSensitive)
  Q_PROPERTY(bool Exclude READ Exclude WRITE SetExclude)
public:
  explicit TvxMetadataFilterItem(TCollection* collection);

  TvxMetadataFilterApplyForSet ApplyFor() const { return FApplyFor; }
  void SetApplyFor(TvxMetadataFilterApplyForSet value) { FApplyFor = value; }
  bool AppliesTo(TvxMetadataFilterApplyFor kind) const
  {
    return (FApplyFor & MetadataFilterKindBit(kind)) != 0;
  }
  const QString& SchemaMask() const { return FSchemaMask; }
  void SetSchemaMask(const QString& value) { FSchemaMask = value; }
  bool SchemaMaskCaseSensitive() const { return FSchemaMaskCaseSensitive; }
  void SetSchemaMaskCaseSensitive(bool value) { FSchemaMaskCaseSensitive = value; }
  const QString& ObjectMask() const { return FObjectMask; }
  void SetObjectMask(const QString& value) { FObjectMask = value; }
  bool ObjectMaskCaseSensitive() const { return FObjectMaskCaseSensitive; }
  void SetObjectMaskCaseSensitive(bool value) { FObjectMaskCaseSensitive = value; }
  bool Exclude() const { return FExclude; }
  void SetExclude(bool value) { FExclude = value; }

  // Both masks match the object's raw schema and name texts.
  bool Matches(const TvxMetadataObject& object) const;

  // From a filter item the six properties; other sources raise EConvertError.
  void Assign(const TPersistent* source) override;

private:
  TvxMetadataFilterApplyForSet FApplyFor = mfAll;
  QString FSchemaMask = QStringLiteral("%");
  bool FSchemaMaskCaseSensitive = true;
  QString FObjectMask = QStringLiteral("%");
  bool FObjectMaskCaseSensitive = true;
  bool FExclude = false;
};

// Which database objects are loaded into a container and which are cleared from
// it: tested in memory, or turned into a condition for catalogue queries.
class TvxMetadataFilter : public TOwnedCollection {
public:
  explicit TvxMetadataFilter(TObject* owner = nullptr);

  TvxMetadataFilterItem* Add() { return static_cast<TvxMetadataFilterItem*>(TCollection::Add()); }
  TvxMetadataFilterItem* Insert(int index)
  {
    return static_cast<TvxMetadataFilterItem*>(TCollection::Insert(index));
  }
  TvxMetadataFilterItem* Items(int index) const
  {
    return static_cast<TvxMetadataFilterItem*>(TCollection::Items(index));
  }
  // Writing assigns the given item's properties.
  void SetItems(int index, const TvxMetadataFilterItem* item) { Items(index)->Assign(item); }

  // Whether the object passes: an include rule of its kind matches (or there is
  // none) and no exclude rule of its kind matches. Objects of other classes pass.
  bool FilterMetadataObject(const TvxMetadataObject* object) const;

  // The SQL condition for the given kind over the catalogue's schema and object
  // columns; empty when the filter imposes nothing. The masks' single quotes are
  // doubled so the text stays one string literal; a server that reads backslashes in
  // literals as escapes needs the bound form below.
  QString CreatePrefilterCondition(TvxBaseSQLContext* sqlContext, const QString& schemaColumn,
                                   const QString& objectColumn, TvxMetadataFilterApplyFor kind,
                                   const QString& anyStringWildcard, const QString& anyCharWildcard) const;
  // The same condition with every mask bound as a new parameter of params (":VX_MASKn"),
  // so that no reading of quotes or backslashes in string literals comes into play. A
  // pattern that holds a backslash names "!" as its LIKE escape character (a "!" of the
  // mask doubled), so that the backslash matches itself, as it does in memory.
  QString CreatePrefilterCondition(TvxBaseSQLContext* sqlContext, const QString& schemaColumn,
                                   const QString& objectColumn, TvxMetadataFilterApplyFor kind,
                                   const QString& anyStringWildcard, const QString& anyCharWildcard,
                                   TParams& params) const;

private:
  QString BuildPrefilterCondition(
      TvxBaseSQLContext* sqlContext, const QString& schemaColumn, const QString& objectColumn,
      TvxMetadataFilterApplyFor kind, const QString& anyStringWildcard, const QString& anyCharWildcard,
      const std::function<QString(const QString& pattern, const QString& upper)>& writePattern) const;
};

} // namespace vx
