#pragma once

#include "core/parse/EvxSQLError.h"

#include <QString>
#include <QStringList>

struct QMetaObject;

namespace vx {

class DaderEngine;
class TvxBaseSyntaxProvider;

// The readable name of a dialect for the dialect box and the messages ("InterBase" for
// TvxIBSyntaxProvider); a name made from the class name for a dialect the table lacks.
QString DialectDisplayName(const QString& className);

// How a text reads in a dialect, found on a scratch engine: the designer's model is
// never touched.
struct TvxDialectReading {
  bool Parsed = false;
  QString Error;
  TvxPos ErrorPos;
};
TvxDialectReading ReadInDialect(const QMetaObject* dialect, const QString& text);

// What the engine's query would lose in another dialect, empty when nothing: the query
// is copied to a scratch engine, which changes its dialect as the designer's would and
// writes the query in the new one; that text is read back in the new dialect and its
// joins compared with the original's. Each entry names one loss. A text that does not
// read back tells no loss (it may be the writer's fault, not the dialect's).
QStringList LossesInDialect(DaderEngine& engine, const QMetaObject* dialect);

// The connection's metadata (the container's XML) as names of the text's dialect find
// it. The objects of a server without schemas sit in its default database ("main"."T"
// on SQLite); a dialect that resolves a plain name to itself or to schema-qualified
// names never adds that database, so for such a dialect the default database is taken
// off the names that carry it. Keys, types and relations stay as read.
QString MetadataForDialect(const QString& xml, const TvxBaseSyntaxProvider& dialect);

} // namespace vx
