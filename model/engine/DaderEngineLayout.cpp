// The layout document of the engine: the SQL of the whole query and where the window
// of every datasource of every query stands, found again by SQL text.
#include "model/engine/DaderEngine.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/xml/TvxXmlDocument.h"
#include "core/xml/VxXmlHelpers.h"
#include "model/TvxDatasourceGroup.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"

#include <memory>

namespace vx {

namespace {

// The one builder of every SQL text of the document: the server's settings, without
// expanding virtual fields and objects (a reload must find the same text again).
std::unique_ptr<TSQLVavezarFast> LayoutVavezar(const TvxBaseSQLContext& context)
{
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
  TvxXmlNode element = parent.AppendElement(QStringLiteral("UnionSubDader"));
  if (TvxDatasourceGroup* group = unionSubDader->FromGroup())
    group->SaveLayout(element, vavezar);
}

void SaveSubDaderLayout(TvxSubDader* subDader, TvxXmlNode parent, TSQLVavezar* vavezar)
{
  TvxXmlNode element = parent.AppendElement(QStringLiteral("SubDader"));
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
  if (!element)
    return;
  TvxXmlNode child = element.FirstChild();
  for (TvxUnionSubDader* unionSubDader : subDader->UnionSubQueries()) {
    if (!child)
      break;
    if (TvxDatasourceGroup* group = unionSubDader->FromGroup())
      group->LoadLayout(child, vavezar);
    child = child.NextSibling();
  }
}

} // namespace

QString DaderEngine::GetLayout()
{
  try {
    std::unique_ptr<TSQLVavezarFast> vavezar = LayoutVavezar(*FSQLContext);
    TvxXmlDocument document;
    TvxXmlNode root = document.CreateDocumentElement(QStringLiteral("VorlexLayout"));
    TSQLSelectStatement* tree = GetResultDaderAST();
    root.AppendElement(QStringLiteral("SQL")).SetText(tree ? tree->SimpleSQL(vavezar.get()) : QString());
    TvxXmlNode subQueries = root.AppendElement(QStringLiteral("SubQueries"));
    for (TvxSubDader* subDader : FSubQueries)
      SaveSubDaderLayout(subDader, subQueries, vavezar.get());
    return document.Xml();
  } catch (const std::exception&) {
    return QString();
  }
}

void DaderEngine::SetLayout(const QString& xml)
{
  try {
    std::unique_ptr<TSQLVavezarFast> vavezar = LayoutVavezar(*FSQLContext);
    TvxXmlDocument document;
    document.LoadXML(xml);
    TvxXmlNode root = document.DocumentElement();
    TvxXmlNode sql = root ? root.FirstChildElement(QStringLiteral("SQL")) : TvxXmlNode();
    if (!sql)
      return;
    SetSql(sql.Text());
    TvxXmlNode subQueries = root.FirstChildElement(QStringLiteral("SubQueries"));
    if (!subQueries)
      return;
    // Loading a layout changes no query, but keep to a copy all the same.
    const std::vector<TvxSubDader*> queries = FSubQueries;
    for (TvxSubDader* subDader : queries)
      LoadSubDaderLayout(subDader, subQueries, vavezar.get());
  } catch (const std::exception&) {
    // A layout is a convenience: whatever was applied before the failure stays.
  }
}

} // namespace vx
