#include "apps/demo/TvxDialectCheck.h"

#include "apps/demo/TvxDemoTexts.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "core/xml/TvxXmlDocument.h"
#include "metadata/TvxMetadataContainer.h"
#include "model/TvxDatasource.h"
#include "model/TvxDatasourceGroup.h"
#include "model/TvxLink.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <algorithm>
#include <memory>

namespace vx {

namespace {

constexpr struct {
  const char* ClassName;
  const char* Title;
} DialectTitles[] = {
    {"TvxUniversalSyntaxProvider", "Universal"},
    {"TvxSQL92SyntaxProvider", "SQL-92"},
    {"TvxMSSQLSyntaxProvider", "SQL Server"},
    {"TvxMSSQLCESyntaxProvider", "SQL Server Compact"},
    {"TvxSQL2003SyntaxProvider", "SQL:2003"},
    {"TvxSQL89SyntaxProvider", "SQL-89"},
    {"TvxPGSQLSyntaxProvider", "PostgreSQL"},
    {"TvxSQLiteSyntaxProvider", "SQLite"},
    {"TvxIBSyntaxProvider", "InterBase"},
    {"TvxOracleSyntaxProvider", "Oracle"},
    {"TvxFirebirdSyntaxProvider", "Firebird"},
    {"TvxInformixSyntaxProvider", "Informix"},
    {"TvxMSAccessSyntaxProvider", "Access"},
    {"TvxSybaseSyntaxProvider", "Sybase"},
    {"TvxDB2SyntaxProvider", "DB2"},
    {"TvxMYSQLSyntaxProvider", "MySQL"},
    {"TvxMimerSQLSyntaxProvider", "Mimer SQL"},
    {"TvxTeradataSyntaxProvider", "Teradata"},
    {"TvxAdvantageSyntaxProvider", "Advantage"},
    {"TvxNetezzaSyntaxProvider", "Netezza"},
};

// An engine of its own with a provider of its own, never shown: what the designer's
// engine would make of a text or a dialect change is tried here first. The providers
// outlive the engine that holds them.
class TScratch {
public:
  // With metadata (a container's XML): the links find their datasources through the
  // fields.
  explicit TScratch(const QMetaObject* dialect, const QString& metadata = {})
      : FProvider(NewProvider(dialect))
  {
    // Text that is no SELECT is an error, as in the demo's own engine.
    FEngine.SetAllowSleepMode(false);
    FEngine.SetSyntaxProvider(FProvider.get());
    if (!metadata.isEmpty())
      FEngine.MetadataContainer()->LoadFromXML(MetadataForDialect(metadata, *FProvider));
  }
  ~TScratch() { FEngine.SetSyntaxProvider(nullptr); }
  DaderEngine& Engine() { return FEngine; }
  // The engine's own dialect change, with the rules the designer's engine follows.
  void ChangeDialect(const QMetaObject* dialect)
  {
    FNext = NewProvider(dialect);
    FEngine.SetSyntaxProvider(FNext.get());
  }

private:
  static std::unique_ptr<TvxBaseSyntaxProvider> NewProvider(const QMetaObject* dialect)
  {
    return std::unique_ptr<TvxBaseSyntaxProvider>(TvxSyntaxProvidersList::CreateProvider(dialect));
  }

  std::unique_ptr<TvxBaseSyntaxProvider> FProvider;
  std::unique_ptr<TvxBaseSyntaxProvider> FNext;
  DaderEngine FEngine;
};

// One link of a join: its two datasources by their names in the query, each with
// whether its side is outer, the lesser name first so that a flipped link is the same.
struct TJoin {
  QString Left;
  bool LeftOuter = false;
  QString Right;
  bool RightOuter = false;
  // Names compare as the letter case of the dialects may differ.
  friend bool operator==(const TJoin& a, const TJoin& b)
  {
    return a.Left.compare(b.Left, Qt::CaseInsensitive) == 0 &&
           a.Right.compare(b.Right, Qt::CaseInsensitive) == 0 && a.LeftOuter == b.LeftOuter &&
           a.RightOuter == b.RightOuter;
  }
};

QString NameOf(const TvxDatasource* datasource)
{
  return datasource ? datasource->GetNameInDader() : QString();
}

// What a query's joins are, in every union member of every query, whatever the place
// (FROM or WHERE) the dialect writes them in.
std::vector<TJoin> JoinsOf(DaderEngine& engine)
{
  std::vector<TJoin> joins;
  for (TvxUnionSubDader* member : engine.GetUnionSubQueriesList()) {
    std::vector<TvxLink*> links;
    if (member->FromGroup())
      member->FromGroup()->GetLinksRecursive(links);
    for (const TvxLink* link : links) {
      TJoin join{NameOf(link->LeftDatasource()), link->LeftType() == ltOuter, NameOf(link->RightDatasource()),
                 link->RightType() == ltOuter};
      if (join.Right.compare(join.Left, Qt::CaseInsensitive) < 0) {
        std::swap(join.Left, join.Right);
        std::swap(join.LeftOuter, join.RightOuter);
      }
      joins.push_back(join);
    }
  }
  return joins;
}

QStringList DatasourcesOf(DaderEngine& engine)
{
  QStringList names;
  for (TvxUnionSubDader* member : engine.GetUnionSubQueriesList())
    for (const TvxDatasource* datasource : member->GetDatasources())
      names << NameOf(datasource).toLower();
  names.sort();
  return names;
}

// The names of a qualified-name element ("item" children), in order.
QStringList ItemsOf(const TvxXmlNode& node)
{
  QStringList items;
  for (const TvxXmlNode& item : node.SelectNodes(QStringLiteral("item")))
    items << item.Attribute(QStringLiteral("name")).toLower();
  return items;
}

} // namespace

QString MetadataForDialect(const QString& xml, const TvxBaseSyntaxProvider& dialect)
{
  if (xml.isEmpty())
    return xml;
  TvxXmlDocument document;
  try {
    document.LoadXML(xml);
  } catch (const std::exception&) {
    return xml;
  }
  const TvxXmlNode root = document.DocumentElement();
  const TvxXmlNode defaultDatabase = root.FirstChildElement(QStringLiteral("default_database"));
  if (!defaultDatabase)
    return xml;
  const TvxXmlNode defaultSchemas = root.FirstChildElement(QStringLiteral("default_schemas"));
  const bool schemasAdded = defaultSchemas && !defaultSchemas.SelectNodes(QStringLiteral("*")).isEmpty();
  // The lookups of such a dialect put the default database before a plain name.
  if (dialect.IsSupportDatabases() && (!dialect.IsSupportSchemas() || schemasAdded))
    return xml;
  const QStringList database = ItemsOf(defaultDatabase);
  for (const TvxXmlNode& node :
       root.SelectNodes(QStringLiteral("//database | //child_database | //ref_database")))
    if (ItemsOf(node) == database)
      node.Parent().RemoveChild(node);
  return document.Xml();
}

QString DialectDisplayName(const QString& className)
{
  for (const auto& entry : DialectTitles)
    if (className == QLatin1String(entry.ClassName))
      return QLatin1String(entry.Title);
  QString title = className;
  if (title.startsWith(QLatin1String("Tvx")))
    title.remove(0, 3);
  if (title.endsWith(QLatin1String("SyntaxProvider")))
    title.chop(int(qstrlen("SyntaxProvider")));
  return title;
}

TvxDialectReading ReadInDialect(const QMetaObject* dialect, const QString& text)
{
  TvxDialectReading reading;
  try {
    TScratch scratch(dialect);
    scratch.Engine().SetSql(text);
    reading.Parsed = true;
  } catch (const EvxSQLError& e) {
    reading.Error = e.Message();
    reading.ErrorPos = e.ErrorPos();
  } catch (const Exception& e) {
    reading.Error = e.Message();
  } catch (const std::exception& e) {
    reading.Error = QString::fromLocal8Bit(e.what());
  }
  return reading;
}

QStringList LossesInDialect(DaderEngine& engine, const QMetaObject* dialect)
{
  const QString sql = engine.GetSql();
  if (sql.isEmpty() || !engine.SyntaxProvider())
    return {};
  try {
    const QString metadata = engine.MetadataContainer()->GetXML();
    TScratch copy(engine.SyntaxProvider()->metaObject(), metadata);
    copy.Engine().SetSql(sql);
    copy.ChangeDialect(dialect);
    const QString written = copy.Engine().GetSql();
    TScratch reread(dialect, metadata);
    reread.Engine().SetSql(written);

    QStringList losses;
    const std::vector<TJoin> before = JoinsOf(engine);
    const std::vector<TJoin> after = JoinsOf(reread.Engine());
    for (const TJoin& join : before) {
      if ((!join.LeftOuter && !join.RightOuter) || std::find(after.begin(), after.end(), join) != after.end())
        continue;
      losses << DemoText("the outer join of %1 and %2 becomes an inner join").arg(join.Left, join.Right);
    }
    if (losses.isEmpty() &&
        (before.size() != after.size() || DatasourcesOf(engine) != DatasourcesOf(reread.Engine())))
      losses << DemoText("the tables and their joins read back differently");
    return losses;
  } catch (const std::exception&) {
    return {};
  }
}

} // namespace vx
