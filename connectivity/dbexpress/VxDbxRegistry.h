#pragma once

#include <QString>
#include <QStringList>

namespace vx {

// The named connections and the drivers of TSQLConnection, kept in two INI files: the
// connections file has a section per connection name with its DriverName and parameters,
// the drivers file a section per driver with LibraryName, VendorLib and GetDriverFunc.
// Both sit in the user's configuration folder unless set otherwise (applications, tests).

QString GetConnectionRegistryFile();
void SetConnectionRegistryFile(const QString& path);
QString GetDriverRegistryFile();
void SetDriverRegistryFile(const QString& path);

// The sections of the connections file, in file order.
QStringList GetConnectionNames();
// The Qt SQL drivers available, then the drivers file's other sections, in file order.
QStringList GetDriverNames();

// The name=value lines of a section (section name in any letter case); empty when the file
// or the section is missing.
QStringList ReadIniSection(const QString& file, const QString& section);
// One value of a section, blanks kept; empty when absent.
QString ReadIniValue(const QString& file, const QString& section, const QString& name);

} // namespace vx
