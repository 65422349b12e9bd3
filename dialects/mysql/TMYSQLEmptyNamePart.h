#pragma once

#include "core/ast/TastTokenIdentifier.h"

namespace vx {

// A name part left empty (.t, .t.c): written as nothing before its dot.
class TMYSQLEmptyNamePart : public TastTokenIdentifier {
  VX_AST_CLASS(TMYSQLEmptyNamePart, TastTokenIdentifier)
public:
  explicit TMYSQLEmptyNamePart(TvxBaseSQLContext* context) : TastTokenIdentifier(context, QString(), false) {}
  void BuildSQLDirect(TSQLVavezar*, TSQLVavezarSelectFormat*) override {}
};

} // namespace vx
