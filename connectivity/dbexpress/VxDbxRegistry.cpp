/*
 * Answers where the connections and drivers INI files lie and reads names, sections and values out
 * of them. The two paths are shared by the whole process and guarded by one mutex, while reading
 * itself runs outside the lock. Nothing read is cached: each lookup parses its file again through
 * ReadIni, so a change on disk shows at the next call.
 */
#include "connectivity/dbexpress/VxDbxRegistry.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QStandardPaths>

#include <mutex>

namespace vx {

namespace {

// An empty path means the default file, so setting an empty path returns to it.
struct TRegistryFiles {
  std::mutex Lock;
  QString Connections;
  QString Drivers;
};

TRegistryFiles& Files()
{
  static TRegistryFiles files;
  return files;
}

QString DefaultFile(const char* name)
{
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("vorlex/") + QLatin1String(name));
}

// Sections and their lines, in file order; ';' and '#' start comment lines.
QList<std::pair<QString, QStringList>> ReadIni(const QString& path)
{
  QList<std::pair<QString, QStringList>> sections;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return sections;
  // A file that cannot be opened gives no sections, and lines ahead of the first section header
  // are dropped.
  for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
      continue;
    if (line.startsWith(u'[') && line.endsWith(u']'))
      sections.append({line.mid(1, line.size() - 2).trimmed(), {}});
    else if (!sections.isEmpty() && line.contains(u'=')) {
      // Values keep their blanks: callers decide what to trim.
      QString kept = raw;
      kept.remove(u'\r');
      // Cuts the leading blanks only: "  Key= a " is kept as "Key= a ".
      sections.last().second.append(kept.mid(raw.indexOf(line.front())));
    }
  }
  return sections;
}

} // namespace

QString GetConnectionRegistryFile()
{
  std::lock_guard lock(Files().Lock);
  return Files().Connections.isEmpty() ? DefaultFile("dbxconnections.ini") : Files().Connections;
}

void SetConnectionRegistryFile(const QString& path)
{
  std::lock_guard lock(Files().Lock);
  Files().Connections = path;
}

QString GetDriverRegistryFile()
{
  std::lock_guard lock(Files().Lock);
  return Files().Drivers.isEmpty() ? DefaultFile("dbxdrivers.ini") : Files().Drivers;
}

void SetDriverRegistryFile(const QString& path)
{
  std::lock_guard lock(Files().Lock);
  Files().Drivers = path;
}

QStringList GetConnectionNames()
{
  QStringList names;
  for (const auto& section : ReadIni(GetConnectionRegistryFile()))
    names << section.first;
  return names;
}

QStringList GetDriverNames()
{
  QStringList names = QSqlDatabase::drivers();
  // A section named "qsqlite" adds nothing when Qt already lists QSQLITE.
  for (const auto& section : ReadIni(GetDriverRegistryFile()))
    if (!names.contains(section.first, Qt::CaseInsensitive))
      names << section.first;
  return names;
}

QStringList ReadIniSection(const QString& file, const QString& section)
{
  // With two sections of the same name the first one wins.
  for (const auto& [name, lines] : ReadIni(file))
    if (name.compare(section, Qt::CaseInsensitive) == 0)
      return lines;
  return {};
}

QString ReadIniValue(const QString& file, const QString& section, const QString& name)
{
  for (const QString& line : ReadIniSection(file, section)) {
    // Only the first '=' separates: "Key=a=b" gives "a=b".
    const qsizetype eq = line.indexOf(u'=');
    if (QStringView(line).left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
      return line.mid(eq + 1);
  }
  return {};
}

} // namespace vx
