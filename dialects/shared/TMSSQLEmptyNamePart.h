#pragma once

// A name part left empty (db..t), as the T-SQL family writes it and the Informix and Netezza
// grammars read it too.

#include "core/ast/TastTokenIdentifier.h"

namespace vx {

// A name part left empty (db..t): written as nothing before its dot.
class TMSSQLEmptyNamePart : public TastTokenIdentifier {
  VX_AST_CLASS(TMSSQLEmptyNamePart, TastTokenIdentifier)
public:
  explicit TMSSQLEmptyNamePart(TvxBaseSQLContext* context) : TastTokenIdentifier(context, QString(), false) {}
  void BuildSQLDirect(TSQLVavezar*, TSQLVavezarSelectFormat*) override {}
};

} // namespace vx
