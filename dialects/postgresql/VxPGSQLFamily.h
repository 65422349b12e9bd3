#pragma once

// What the PostgreSQL and Netezza dialects report alike: their aggregate, built-in
// and set-operator names, their sized types, and their row limits, which are the
// LIMIT and OFFSET nodes of the statement's extender (TPgSQLSubSelectStatementExtender).

#include <QString>
#include <QStringList>

#include <memory>

namespace vx {

class TSQLQualifiedNamesList;
class TSQLSelectStatement;

namespace pgsql_family {

// Clear the list, then add the names (as identifiers that ignore case).
void StarAggregateNames(TSQLQualifiedNamesList& list);
void Prefixed1ParamAggregateNames(TSQLQualifiedNamesList& list);
// Append to the list.
void AppendMultiParamAggregateNames(TSQLQualifiedNamesList& list);
void AppendBuiltinFunctionNames(TSQLQualifiedNamesList& list);
QStringList UnionOperators();
// False for the character and bit types whose size is written, true otherwise.
bool IsFixedSizeType(const QString& typeName);

// The statement's LIMIT and OFFSET as texts (empty where absent); false for no statement.
bool GetStatementLimits(const TSQLSelectStatement* statement, QString& offset, QString& count);
// A copy of the statement with these limits (an empty text removes that one); a text
// that is no integer raises EConvertError before anything is built.
std::unique_ptr<TSQLSelectStatement> TransformStatementLimits(const TSQLSelectStatement* statement,
                                                              const QString& offset, const QString& count);

} // namespace pgsql_family

} // namespace vx
