// The component's settings as a "properties" document: the key table, written and
// read in its order.
#include "model/engine/DaderEngine.h"

#include "core/base/VxScopeGuard.h"
#include "core/utils/VxColors.h"
#include "model/options/TvxSelectListOptions.h"
#include "model/xml/TvxPropertyKeys.h"

namespace vx {

namespace {

// These two prefixes split the table into its two groups. GetPropertiesXMLByTypes selects by the
// same words in its XPath, so a change here has to be made there as well.
const QString kSystem = QStringLiteral("system/");
const QString kVisual = QStringLiteral("visual/");

// A setting of the widget (the side trees, the frame's colour): its key, its default
// and its enumerator names. The engine holds the value while no widget supplies it.
struct THostKey {
  // A path is plain Latin-1 text and becomes a QString only when the key is built. Names stays
  // empty for values that are written as numbers, such as widths and colours.
  const char* Path;
  int Default;
  QStringList Names;
};

// The position of a name is its value, so the order must not change: the default 3 of
// "visual/metadata-tree/grouping-type" stands for "ogtDatabaseSchema", counting from 0.
const QStringList& GroupingTypeNames()
{
  static const QStringList names{"ogtNone",
                                 "ogtDatabase",
                                 "ogtType",
                                 "ogtDatabaseSchema",
                                 "ogtDatabaseType",
                                 "ogtTypeDatabase",
                                 "ogtDatabaseSchemaType",
                                 "ogtDatabaseTypeSchema",
                                 "ogtTypeDatabaseSchema"};
  return names;
}

// Here "ostNone" stands last with the value 3, and the default 0 is "ostName"; in the grouping
// names the none entry comes first.
const QStringList& SortingTypeNames()
{
  static const QStringList names{"ostName", "ostTypeName", "ostSchemaTypeName", "ostNone"};
  return names;
}

// The keys between "visual/dader-vavezar/border-width" and "visual/dader-designer/...",
// in table order.
std::vector<THostKey> TreeKeys()
{
  // Flags are kept as the integers 1 and 0 with the boolean names, since a host setting holds an
  // int whatever its kind. By default the user's objects are shown and the system ones are not.
  const QStringList& b = BooleanNames();
  return {
      {"visual/metadata-tree/visible", 1, b},
      {"visual/metadata-tree/width", 150, {}},
      {"visual/metadata-tree/color", clWindow, {}},
      {"visual/metadata-tree/grouping-type", 3, GroupingTypeNames()},
      {"visual/metadata-tree/sorting-type", 0, SortingTypeNames()},
      {"visual/metadata-tree/default-expand-level", -1, {}},
      {"visual/metadata-tree/show-user-tables", 1, b},
      {"visual/metadata-tree/show-system-tables", 0, b},
      {"visual/metadata-tree/show-user-views", 1, b},
      {"visual/metadata-tree/show-system-views", 0, b},
      {"visual/metadata-tree/show-user-procedures", 1, b},
      {"visual/metadata-tree/show-system-procedures", 0, b},
      {"visual/metadata-tree/show-user-synonyms", 1, b},
      {"visual/metadata-tree/show-system-synonyms", 0, b},
      {"visual/structure-tree/visible", 1, b},
      {"visual/structure-tree/width", 150, {}},
      {"visual/structure-tree/color", clWindow, {}},
      {"visual/structure-tree/expand-unions-nodes", 1, b},
      {"visual/structure-tree/expand-query-nodes", 1, b},
      {"visual/structure-tree/expand-from-nodes", 1, b},
      {"visual/structure-tree/expand-fields-nodes", 1, b},
      {"visual/structure-tree/show-fields", 1, b},
      {"visual/structure-tree/show-from", 1, b},
  };
}

} // namespace

// Looks the value up without storing anything, so a setting never written keeps answering the
// default of its table row, and FHostSettings holds only what was really set.
int DaderEngine::HostSetting(const QString& path, int fallback) const
{
  auto it = FHostSettings.find(path);
  return it == FHostSettings.end() ? fallback : it->second;
}

// Builds the whole table anew at each call; writing, reading and filtering all go through it, so a
// setting added here takes part in all three. The keys hold pointers to this engine and to its
// select list options, so a table must not outlive them. The order of the rows is the order of the
// document.
std::vector<TvxPropertyKey> DaderEngine::GetPropertyKeys()
{
  using E = DaderEngine;
  using S = TvxSelectListOptions;
  const QStringList& b = BooleanNames();
  // Makes a key whose value lives in FHostSettings under its own path. The path and the default
  // are captured by value, because the key is used after the arguments of this call are gone.
  auto host = [this](const QString& path, int fallback, const QStringList& names) {
    return TvxPropertyKey{path,
                          [this, path, fallback] { return HostSetting(path, fallback); },
                          [this, path](int value) { FHostSettings[path] = value; },
                          names,
                          {},
                          {}};
  };
  // The prefixes join with the short names below: this one and "quote-all-identifiers" give
  // "system/internal-sql-formatter/quote-all-identifiers".
  const QString sql = kSystem + QStringLiteral("internal-sql-formatter/");
  const QString frame = kVisual + QStringLiteral("dader-vavezar/");
  std::vector<TvxPropertyKey> keys{
      PropertyKey<E, bool>(kSystem + "offline-mode", this, &E::WorkOffline, &E::SetWorkOffline, b),
      PropertyKey<E, bool>(kSystem + "use-custom-expression-builder", this, &E::UseCustomExpressionVavezar,
                           &E::SetUseCustomExpressionVavezar, b),
      // Spelled so in every document ever written.
      PropertyKey<E, bool>(kSystem + "parsing-error-on-unknoun-objects", this,
                           &E::ParsingErrorOnUnknownObjects, &E::SetParsingErrorOnUnknownObjects, b),
      PropertyKey<E, bool>(kSystem + "can-reorder-datasources", this, &E::CanReorderDatasources,
                           &E::SetCanReorderDatasources, b),
      PropertyKey<E, bool>(sql + "use-alternative-names", this, &E::UseAltNames, &E::SetUseAltNames, b),
      PropertyKey<E, bool>(sql + "quote-all-identifiers", this, &E::QuoteAllIdentifiers,
                           &E::SetQuoteAllIdentifiers, b),
      PropertyKey<E, TvxObjectPrefixSkipping>(sql + "object-prefix-skipping", this, &E::ObjectPrefixSkipping,
                                              &E::SetObjectPrefixSkipping, ObjectPrefixSkippingNames()),
      host(frame + "color", clWindow, {}),
      PropertyKey<E, TColor>(frame + "border-color", this, &E::BorderColor, &E::SetBorderColor),
      PropertyKey<E, TvxBorderStyle>(frame + "border-style", this, &E::BorderStyle, &E::SetBorderStyle,
                                     EnumNames<TvxBorderStyle>()),
      PropertyKey<E, int>(frame + "border-width", this, &E::BorderWidth, &E::SetBorderWidth),
  };
  // The rows of the trees go in here, after the frame's border width and before the designer's
  // keys, which keeps the document's order.
  for (const THostKey& k : TreeKeys())
    keys.push_back(host(QString::fromLatin1(k.Path), k.Default, k.Names));

  const QString designer = kVisual + QStringLiteral("dader-designer/");
  const QString tabs = designer + QStringLiteral("subqueries-tabs/");
  const QString grid = designer + QStringLiteral("grid/");
  // The column settings and the grouping style belong to the options object, so their keys are
  // bound to it and not to the engine, although they stand among the engine's grid keys.
  S* options = FSelectListOptions.get();
  // Inserted in one piece at the end, since the rows before it had to be followed by the tree keys
  // first. Columns are named by their paths, so a row may have its accessor changed without harm
  // to documents, but not its path.
  keys.insert(
      keys.end(),
      {
          PropertyKey<E, TTabStyle>(tabs + "style", this, &E::TabStyle, &E::SetTabStyle,
                                    EnumNames<TTabStyle>()),
          PropertyKey<E, bool>(tabs + "hot-track", this, &E::TabHotTrack, &E::SetTabHotTrack, b),
          PropertyKey<E, TColor>(tabs + "color", this, &E::SubqueriesTabColor, &E::SetSubqueriesTabColor),
          PropertyKey<E, TvxUnionNavBarPosition>(designer + "union-navbar/position", this, &E::UnionNavBarPos,
                                                 &E::SetUnionNavBarPos, EnumNames<TvxUnionNavBarPosition>()),
          PropertyKey<E, TColor>(grid + "color", this, &E::GridColor, &E::SetGridColor),
          PropertyKey<E, bool>(grid + "visible", this, &E::ColumnsPaneVisible, &E::SetColumnsPaneVisible, b),
          PropertyKey<S, bool>(grid + "use-MS-style-grouping", options, &S::UseMSStyleGrouping,
                               &S::SetUseMSStyleGrouping, b),
          PropertyKey<S, int>(grid + "select-column-width", options, &S::SelectColumnWidth,
                              &S::SetSelectColumnWidth),
          PropertyKey<S, int>(grid + "expression-column-width", options, &S::ExpressionColumnWidth,
                              &S::SetExpressionColumnWidth),
          PropertyKey<S, int>(grid + "aggregate-column-width", options, &S::AggregateColumnWidth,
                              &S::SetAggregateColumnWidth),
          PropertyKey<S, int>(grid + "alias-column-width", options, &S::AliasColumnWidth,
                              &S::SetAliasColumnWidth),
          PropertyKey<S, int>(grid + "sort-type-column-width", options, &S::SortTypeColumnWidth,
                              &S::SetSortTypeColumnWidth),
          PropertyKey<S, int>(grid + "sort-order-column-width", options, &S::SortOrderColumnWidth,
                              &S::SetSortOrderColumnWidth),
          PropertyKey<S, int>(grid + "grouping-column-width", options, &S::GroupingColumnWidth,
                              &S::SetGroupingColumnWidth),
          PropertyKey<S, int>(grid + "grouping-type-column-width", options, &S::GroupingTypeColumnWidth,
                              &S::SetGroupingTypeColumnWidth),
          PropertyKey<S, int>(grid + "conditions-type-column-width", options, &S::ConditionsTypeColumnWidth,
                              &S::SetConditionsTypeColumnWidth),
          PropertyKey<S, int>(grid + "conditions-column-width", options, &S::ConditionsColumnWidth,
                              &S::SetConditionsColumnWidth),
          PropertyKey<E, TColor>(designer + "work-area/color", this, &E::BkColor, &E::SetBkColor),
          PropertyKey<E, bool>(designer + "work-area/snap-to-grid", this, &E::SnapToGrid, &E::SetSnapToGrid,
                               b),
          PropertyKey<E, int>(designer + "work-area/grid-size", this, &E::GridSize, &E::SetGridSize),
          PropertyKey<E, TColor>(designer + "table/color", this, &E::TableColor, &E::SetTableColor),
          PropertyKey<E, int>(designer + "table/default-width", this, &E::DefaultTableWidth,
                              &E::SetDefaultTableWidth),
          PropertyKey<E, int>(designer + "table/max-height", this, &E::MaxTableHeight, &E::SetMaxTableHeight),
          PropertyKey<E, bool>(designer + "table/checks-count-in-caption", this,
                               &E::TableChecksCountInCaption, &E::SetTableChecksCountInCaption, b),
          PropertyTextKey(
              designer + "link/type", [this] { return LinkPainterClassName(); },
              [this](const QString& name) { SetLinkPainterClassName(name); }),
      });
  // The application gets the finished table by reference and may add, change or remove rows. This
  // happens at every build, so a handler has to supply its own keys each time, for reading as well
  // as for writing.
  if (OnGetPropertyKeys)
    OnGetPropertyKeys(keys);
  return keys;
}

// Takes the values through the getters of a fresh table, so the nodes show the settings as they
// are at this moment.
void DaderEngine::GetPropertiesXMLNodes(TvxXmlNode root)
{
  WritePropertyKeys(root, GetPropertyKeys());
}

// Reading calls one setter after another. The batch holds their updates together until the last
// one is done, and it is closed even if a setter throws; the settings applied up to then stay. The
// table is built before the batch opens, so a failure there leaves no batch behind.
void DaderEngine::SetPropertiesXMLNodes(TvxXmlNode root)
{
  const std::vector<TvxPropertyKey> keys = GetPropertyKeys();
  BeginUpdate();
  TryFinally([&] { ReadPropertyKeys(root, keys); }, [&] { EndUpdate(); });
}

// Both paths are applied to the document made from the full table: the first names what to keep,
// the second what to take out.
QString DaderEngine::GetPropertiesXMLByXPath(const QString& keepXPath, const QString& removeXPath)
{
  return PropertyKeysXML(GetPropertyKeys(), keepXPath, removeXPath);
}

// Four cases: both flags give the whole document, one flag gives its own group, and none of them
// takes both groups out. What remains in the last case are keys outside "system" and "visual",
// such as those an OnGetPropertyKeys handler may add.
QString DaderEngine::GetPropertiesXMLByTypes(bool nonVisual, bool visual)
{
  if (nonVisual && visual)
    return GetPropertiesXML();
  if (nonVisual)
    return GetPropertiesXMLByXPath(QStringLiteral("/properties/system"), QString());
  if (visual)
    return GetPropertiesXMLByXPath(QStringLiteral("/properties/visual"), QString());
  return GetPropertiesXMLByXPath(QString(), QStringLiteral("/properties/visual | /properties/system"));
}

// Text that does not load as a properties document changes no setting. The document object has to
// live until the reading is done, because the root node passed on belongs to it.
void DaderEngine::SetPropertiesXML(const QString& xml)
{
  TvxXmlDocument document;
  if (LoadPropertiesDocument(xml, document))
    SetPropertiesXMLNodes(document.DocumentElement());
}

} // namespace vx
