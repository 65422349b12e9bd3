#pragma once

// A replay action of the grammars that read keyword phrases and durations.

#include "core/actions/VxParserActions.h"

namespace vx::actions {

// Tokens and nodes read as one expression (a keyword phrase, a duration with its unit).
UExpr NodesList(const TvxBaseParser& parser, std::unique_ptr<TastNodeWithList> list);

} // namespace vx::actions
