#pragma once

#include "core/ast/TSQLQualifiedName.h"

namespace vx {

class TSQLFromSource;

// The name of a database object inside a statement. Once bound to the FROM source
// it refers to, the source decides how the object is called.
class TSQLDatabaseObject : public TSQLQualifiedName {
  VX_AST_CLASS(TSQLDatabaseObject, TSQLQualifiedName)
public:
  explicit TSQLDatabaseObject(TvxBaseSQLContext* context) : TSQLQualifiedName(context) {}
  ~TSQLDatabaseObject() override;

  // The FROM source this name refers to; not owned; null while unbound.
  TSQLFromSource* Datasource() const { return FDatasource; }
  void SetDatasource(TSQLFromSource* source) { FDatasource = source; }

  // The name; from another database object also the binding (by reference).
  void Assign(const TPersistent* source) override;

private:
  TSQLFromSource* FDatasource = nullptr;
};

} // namespace vx
