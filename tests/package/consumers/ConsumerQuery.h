#pragma once

// The one row a backend's connection returns for a query, as text; what went wrong
// otherwise.
#include "metadata/db/TCustomConnection.h"
#include "metadata/db/TDataSet.h"
#include "metadata/db/TField.h"

#include <cstdio>
#include <exception>
#include <memory>

inline int ExpectOneValue(vx::TCustomConnection& connection, const char* sql, const char* expected)
{
  try {
    connection.Open();
    std::unique_ptr<vx::TDataSet> dataSet = connection.CreateDataSet();
    dataSet->PSSetCommandText(QString::fromUtf8(sql));
    dataSet->Open();
    const QString value = dataSet->Eof() ? QStringLiteral("<no row>") : dataSet->Fields(0).AsString();
    std::printf("%s\n", qPrintable(value));
    return value == QString::fromUtf8(expected) ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
