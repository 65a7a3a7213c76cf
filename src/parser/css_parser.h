// From the text of a style sheet to the style objects that scripts see and every layout reads. A rule whose
// selector is not understood is left out, with its whole block.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/language.h"
#include "engine/engine.h"

namespace vexa {

// Adds the sheet, in the page's encoding, to the document of `owner`, its STYLE or LINK element. Its objects
// take what they need of `room`, in bytes of the engine's memory, and the sheet ends with the rules that fit.
void style_parser(std::string_view text, Encoding encoding, const Object& owner, size_t& room);

}  // namespace vexa
