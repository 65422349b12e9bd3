/*
 * Converts the engine's settings and its layout to XML text and back. For the settings,
 * GetPropertyKeys builds a table of paths with getters and setters bound to the engine, its select
 * list options or FHostSettings, and both writing and reading go through that table. For the
 * layout, GetLayout stores each query's SQL next to its datasource groups, while SetLayout loads
 * the main SQL first and then finds each query's element by comparing newly built SQL with the
 * stored text. Both directions therefore build their text with the settings of LayoutVavezar.
 */
#include "model/engine/TvxEngineDocuments.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/utils/VxColors.h"
#include "core/xml/TvxXmlDocument.h"
#include "core/xml/VxXmlHelpers.h"
#include "model/TvxDatasourceGroup.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxSelectListOptions.h"
#include "model/xml/TvxPropertyKeys.h"

#include <memory>

namespace vx {

// ---- Settings ------------------------------------------------------------------------------

namespace {

// Both prefixes end with a slash, so a key name is appended to them directly.
const QString kSystem = QStringLiteral("system/");
const QString kVisual = QStringLiteral("visual/");

// A setting of the widget (the side trees, the frame's colour): its key, its default
// and its enumerator names. The engine holds the value while no widget supplies it.
struct THostKey {
  const char* Path;
  int Default;
  QStringList Names;
};

const QStringList& GroupingTypeNames()
{
  // The order matters, because TreeKeys gives its default as a number: counted from zero, 3 is
  // ogtDatabaseSchema. An entry inserted before it would shift that meaning.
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

const QStringList& SortingTypeNames()
{
  // Counted from zero as well, so the default 0 in TreeKeys is ostName.
  static const QStringList names{"ostName", "ostTypeName", "ostSchemaTypeName", "ostNone"};
  return names;
}

// The keys between "visual/dader-vavezar/border-width" and "visual/dader-designer/...",
// in table order.
std::vector<THostKey> TreeKeys()
{
  // Flags are held as the integers 0 and 1 like the other settings here; this list supplies their
  // texts.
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

int TvxEngineDocuments::HostSetting(const QString& path, int fallback) const
{
  // The fallback is returned but not stored, so a setting that was never written keeps following
  // the default its caller passes.
  auto it = FHostSettings.find(path);
  return it == FHostSettings.end() ? fallback : it->second;
}

std::vector<TvxPropertyKey> TvxEngineDocuments::GetPropertyKeys()
{
  using E = DaderEngine;
  using S = TvxSelectListOptions;
  // The keys capture this pointer, the options pointer and this object, so a table may be used
  // only while all three live. It is built anew on each call, which lets a handler installed in
  // the meantime take part.
  E* e = &FEngine;
  const QStringList& b = BooleanNames();
  // Makes a key whose value lives in FHostSettings. The width of the metadata tree, for example,
  // reads as 150 until its setter stores 200, and as 200 from then on. Path and fallback are
  // captured by value because the key outlives this call.
  auto host = [this](const QString& path, int fallback, const QStringList& names) {
    return TvxPropertyKey{path,
                          [this, path, fallback] { return HostSetting(path, fallback); },
                          [this, path](int value) { FHostSettings[path] = value; },
                          names,
                          {},
                          {}};
  };
  const QString sql = kSystem + QStringLiteral("internal-sql-formatter/");
  const QString frame = kVisual + QStringLiteral("dader-vavezar/");
  std::vector<TvxPropertyKey> keys{
      PropertyKey<E, bool>(kSystem + "offline-mode", e, &E::WorkOffline, &E::SetWorkOffline, b),
      PropertyKey<E, bool>(kSystem + "use-custom-expression-builder", e, &E::UseCustomExpressionVavezar,
                           &E::SetUseCustomExpressionVavezar, b),
      // Spelled so in every document ever written.
      PropertyKey<E, bool>(kSystem + "parsing-error-on-unknoun-objects", e, &E::ParsingErrorOnUnknownObjects,
                           &E::SetParsingErrorOnUnknownObjects, b),
      PropertyKey<E, bool>(kSystem + "can-reorder-datasources", e, &E::CanReorderDatasources,
                           &E::SetCanReorderDatasources, b),
      PropertyKey<E, bool>(sql + "use-alternative-names", e, &E::UseAltNames, &E::SetUseAltNames, b),
      PropertyKey<E, bool>(sql + "quote-all-identifiers", e, &E::QuoteAllIdentifiers,
                           &E::SetQuoteAllIdentifiers, b),
      PropertyKey<E, TvxObjectPrefixSkipping>(sql + "object-prefix-skipping", e, &E::ObjectPrefixSkipping,
                                              &E::SetObjectPrefixSkipping, ObjectPrefixSkippingNames()),
      host(frame + "color", clWindow, {}),
      PropertyKey<E, TColor>(frame + "border-color", e, &E::BorderColor, &E::SetBorderColor),
      PropertyKey<E, TvxBorderStyle>(frame + "border-style", e, &E::BorderStyle, &E::SetBorderStyle,
                                     EnumNames<TvxBorderStyle>()),
      PropertyKey<E, int>(frame + "border-width", e, &E::BorderWidth, &E::SetBorderWidth),
  };
  // Added between the frame's keys and the designer's keys, because the place in the table decides
  // the place in the written document.
  for (const THostKey& k : TreeKeys())
    keys.push_back(host(QString::fromLatin1(k.Path), k.Default, k.Names));

  const QString designer = kVisual + QStringLiteral("dader-designer/");
  const QString tabs = designer + QStringLiteral("subqueries-tabs/");
  const QString grid = designer + QStringLiteral("grid/");
  // The grid keys have two owners: colour and visibility belong to the engine, while the grouping
  // style and the column widths belong to this options object, so each key is bound to its own
  // object.
  S* options = e->SelectListOptions();
  keys.insert(
      keys.end(),
      {
          PropertyKey<E, TTabStyle>(tabs + "style", e, &E::TabStyle, &E::SetTabStyle, EnumNames<TTabStyle>()),
          PropertyKey<E, bool>(tabs + "hot-track", e, &E::TabHotTrack, &E::SetTabHotTrack, b),
          PropertyKey<E, TColor>(tabs + "color", e, &E::SubqueriesTabColor, &E::SetSubqueriesTabColor),
          PropertyKey<E, TvxUnionNavBarPosition>(designer + "union-navbar/position", e, &E::UnionNavBarPos,
                                                 &E::SetUnionNavBarPos, EnumNames<TvxUnionNavBarPosition>()),
          PropertyKey<E, TColor>(grid + "color", e, &E::GridColor, &E::SetGridColor),
          PropertyKey<E, bool>(grid + "visible", e, &E::ColumnsPaneVisible, &E::SetColumnsPaneVisible, b),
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
          PropertyKey<E, TColor>(designer + "work-area/color", e, &E::BkColor, &E::SetBkColor),
          PropertyKey<E, bool>(designer + "work-area/snap-to-grid", e, &E::SnapToGrid, &E::SetSnapToGrid, b),
          PropertyKey<E, int>(designer + "work-area/grid-size", e, &E::GridSize, &E::SetGridSize),
          PropertyKey<E, TColor>(designer + "table/color", e, &E::TableColor, &E::SetTableColor),
          PropertyKey<E, int>(designer + "table/default-width", e, &E::DefaultTableWidth,
                              &E::SetDefaultTableWidth),
          PropertyKey<E, int>(designer + "table/max-height", e, &E::MaxTableHeight, &E::SetMaxTableHeight),
          PropertyKey<E, bool>(designer + "table/checks-count-in-caption", e, &E::TableChecksCountInCaption,
                               &E::SetTableChecksCountInCaption, b),
          PropertyTextKey(
              designer + "link/type", [e] { return e->LinkPainterClassName(); },
              [e](const QString& name) { e->SetLinkPainterClassName(name); }),
      });
  // Comes last so that the handler gets the complete table. Once it has replaced the accessors of
  // a widget key, the value in FHostSettings is no longer used through that key.
  if (e->OnGetPropertyKeys)
    e->OnGetPropertyKeys(keys);
  return keys;
}

void TvxEngineDocuments::GetPropertiesXMLNodes(TvxXmlNode root)
{
  // The same table drives the reading in SetPropertiesXMLNodes, so a key added to it is covered in
  // both directions.
  WritePropertyKeys(root, GetPropertyKeys());
}

void TvxEngineDocuments::SetPropertiesXMLNodes(TvxXmlNode root)
{
  // Built before the batch opens, so that an exception from the OnGetPropertyKeys handler cannot
  // leave an update open.
  const std::vector<TvxPropertyKey> keys = GetPropertyKeys();
  FEngine.BeginUpdate();
  // The setters run inside one update of the engine, and the second function closes it even when a
  // value raises part of the way through.
  TryFinally([&] { ReadPropertyKeys(root, keys); }, [&] { FEngine.EndUpdate(); });
}

QString TvxEngineDocuments::GetPropertiesXMLByXPath(const QString& keepXPath, const QString& removeXPath)
{
  return PropertyKeysXML(GetPropertyKeys(), keepXPath, removeXPath);
}

QString TvxEngineDocuments::GetPropertiesXMLByTypes(bool nonVisual, bool visual)
{
  // With both groups wanted there is nothing to filter, so the document is returned with every key
  // of the table.
  if (nonVisual && visual)
    return GetPropertiesXML();
  if (nonVisual)
    return GetPropertiesXMLByXPath(QStringLiteral("/properties/system"), QString());
  if (visual)
    return GetPropertiesXMLByXPath(QStringLiteral("/properties/visual"), QString());
  // An empty keep path filters nothing, so here the two groups are taken out by the remove path
  // instead; the XPath union names both in one expression.
  return GetPropertiesXMLByXPath(QString(), QStringLiteral("/properties/visual | /properties/system"));
}

void TvxEngineDocuments::SetPropertiesXML(const QString& xml)
{
  TvxXmlDocument document;
  // The setters run only when the text could be loaded, so a rejected text does not even open an
  // update on the engine.
  if (LoadPropertiesDocument(xml, document))
    SetPropertiesXMLNodes(document.DocumentElement());
}

// ---- Layout --------------------------------------------------------------------------------

namespace {

// The one builder of every SQL text of the document: the server's settings, without
// expanding virtual fields and objects (a reload must find the same text again).
std::unique_ptr<TSQLVavezarFast> LayoutVavezar(const TvxBaseSQLContext& context)
{
  // The server's builder belongs to the context and is only read here. Its settings are copied
  // into a new object, so switching off the expansion below does not change the SQL built
  // elsewhere with the original.
  const TSQLVavezarFast* server = context.SQLVavezarExpressionForServer();
  auto vavezar = std::make_unique<TSQLVavezarFast>();
  vavezar->Assign(server);
  vavezar->SetMetadataContainer(server->MetadataContainer());
  vavezar->SetExpandVirtualFields(false);
  vavezar->SetExpandVirtualObjects(false);
  return vavezar;
}

void SaveUnionSubDaderLayout(TvxUnionSubDader* unionSubDader, TvxXmlNode parent, TSQLVavezar* vavezar)
{
  // The element is written even for a member without a FROM group, because loading pairs members
  // and elements by position. If only the first and third members have a group, the empty second
  // element keeps the third one in its place.
  TvxXmlNode element = parent.AppendElement(QStringLiteral("UnionSubDader"));
  if (TvxDatasourceGroup* group = unionSubDader->FromGroup())
    group->SaveLayout(element, vavezar);
}

void SaveSubDaderLayout(TvxSubDader* subDader, TvxXmlNode parent, TSQLVavezar* vavezar)
{
  TvxXmlNode element = parent.AppendElement(QStringLiteral("SubDader"));
  // This text is the key by which LoadSubDaderLayout finds the element again, so saving and
  // loading must build it in the same way.
  element.SetAttribute(QStringLiteral("SQL"), subDader->GetResultSQL(vavezar));
  for (TvxUnionSubDader* unionSubDader : subDader->UnionSubQueries())
    SaveUnionSubDaderLayout(unionSubDader, element, vavezar);
}

// The query's element is the first whose SQL is the query's; its union sub-queries take
// the element's children by position.
void LoadSubDaderLayout(TvxSubDader* subDader, TvxXmlNode parent, TSQLVavezar* vavezar)
{
  TvxXmlNode element = FindChildByNameAndAttribute(QStringLiteral("SubDader"), QStringLiteral("SQL"),
                                                   subDader->GetResultSQL(vavezar), parent);
  // A query whose text is not in the layout keeps the window positions it has; the other queries
  // are still looked up.
  if (!element)
    return;
  TvxXmlNode child = element.FirstChild();
  for (TvxUnionSubDader* unionSubDader : subDader->UnionSubQueries()) {
    // The shorter side ends the pairing: with three members and two stored elements, the third
    // member is left as it is.
    if (!child)
      break;
    if (TvxDatasourceGroup* group = unionSubDader->FromGroup())
      group->LoadLayout(child, vavezar);
    // Moves on even when the member had no group, matching the empty element written for it on
    // saving.
    child = child.NextSibling();
  }
}

} // namespace

QString TvxEngineDocuments::GetLayout()
{
  try {
    std::unique_ptr<TSQLVavezarFast> vavezar = LayoutVavezar(*FEngine.SQLContext());
    TvxXmlDocument document;
    TvxXmlNode root = document.CreateDocumentElement(QStringLiteral("VorlexLayout"));
    TSQLSelectStatement* tree = FEngine.GetResultDaderAST();
    // A query without a tree still gets an SQL element, only an empty one. SetLayout gives up when
    // the element is missing, so leaving it out would make such a layout impossible to load.
    root.AppendElement(QStringLiteral("SQL")).SetText(tree ? tree->SimpleSQL(vavezar.get()) : QString());
    TvxXmlNode subQueries = root.AppendElement(QStringLiteral("SubQueries"));
    // Every query in the engine's list gets its element directly under SubQueries. How the queries
    // nest is not recorded, since loading looks them up by their SQL alone.
    for (TvxSubDader* subDader : FEngine.SubQueries())
      SaveSubDaderLayout(subDader, subQueries, vavezar.get());
    return document.Xml();
  } catch (const std::exception&) {
    // A document that was only partly built is dropped, so the caller gets either the whole layout
    // or an empty string.
    return QString();
  }
}

void TvxEngineDocuments::SetLayout(const QString& xml)
{
  try {
    std::unique_ptr<TSQLVavezarFast> vavezar = LayoutVavezar(*FEngine.SQLContext());
    TvxXmlDocument document;
    document.LoadXML(xml);
    TvxXmlNode root = document.DocumentElement();
    // A missing root and a missing SQL element both end in the return below, before anything in
    // the engine has changed.
    TvxXmlNode sql = root ? root.FirstChildElement(QStringLiteral("SQL")) : TvxXmlNode();
    if (!sql)
      return;
    // Has to come before SubQueries() is read: the positions belong to the queries of the loaded
    // text, not to those the engine held before.
    FEngine.SetSql(sql.Text());
    TvxXmlNode subQueries = root.FirstChildElement(QStringLiteral("SubQueries"));
    // A layout with SQL but without this element has still loaded its query; only the window
    // positions are not restored.
    if (!subQueries)
      return;
    // Loading a layout changes no query, but keep to a copy all the same.
    const std::vector<TvxSubDader*> queries = FEngine.SubQueries();
    for (TvxSubDader* subDader : queries)
      LoadSubDaderLayout(subDader, subQueries, vavezar.get());
  } catch (const std::exception&) {
    // A layout is a convenience: whatever was applied before the failure stays.
  }
}

} // namespace vx
