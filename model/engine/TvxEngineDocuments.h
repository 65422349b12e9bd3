#pragma once

#include <QString>

#include <map>
#include <vector>

namespace vx {

class DaderEngine;
class TvxXmlNode;
struct TvxPropertyKey;

// The engine's two XML documents: its settings as a "properties" document (root
// "properties", groups "system" and "visual"), written and read in the order of one
// key table, and the layout document (the SQL of the whole query and where the window
// of every datasource of every query stands, found again by SQL text).
//
// Some keys are settings of the widget (the side trees, the frame's colour): their
// values are held here until the widget puts its own accessors in their place
// (the engine's OnGetPropertyKeys). Runs on the user-interface thread.
class TvxEngineDocuments {
public:
  explicit TvxEngineDocuments(DaderEngine& engine) : FEngine(engine) {}
  TvxEngineDocuments(const TvxEngineDocuments&) = delete;
  TvxEngineDocuments& operator=(const TvxEngineDocuments&) = delete;

  // ---- Settings ----
  QString GetPropertiesXML() { return GetPropertiesXMLByXPath(QString(), QString()); }
  // Only the groups asked for; with neither the root alone.
  QString GetPropertiesXMLByTypes(bool nonVisual, bool visual);
  // Keeps what keepXPath selects, then removes what removeXPath selects (each when not empty).
  QString GetPropertiesXMLByXPath(const QString& keepXPath, const QString& removeXPath);
  // Empty or malformed text changes nothing; a missing key keeps its setting. A value
  // that does not convert raises; the settings read before it stay, the batch is closed.
  void SetPropertiesXML(const QString& xml);
  void GetPropertiesXMLNodes(TvxXmlNode root);
  void SetPropertiesXMLNodes(TvxXmlNode root);
  // Every key in writing order, after OnGetPropertyKeys had its say.
  std::vector<TvxPropertyKey> GetPropertyKeys();
  // The value held for a setting of the widget, or fallback when none was read.
  int HostSetting(const QString& path, int fallback) const;

  // ---- Layout ----
  // Empty when anything fails.
  QString GetLayout();
  // Loads the SQL, then places the windows of the datasources whose SQL matches.
  // Text that is not a layout changes nothing; failures are swallowed.
  void SetLayout(const QString& xml);

private:
  DaderEngine& FEngine;
  // Values of the widget's settings read or written while no widget supplies them.
  std::map<QString, int> FHostSettings;
};

} // namespace vx
