// The DOM interfaces as scripts see them: a global object for each, whose `prototype` has its methods and
// constants and is linked to that of its base.
#pragma once

#include "engine/engine.h"

namespace vexa {

// In this order, since the later ones build on the first. False if memory ran out.
bool Initialize_DOMCoreLib(ScriptContext& context);
bool Initialize_DOMHTMLLib(ScriptContext& context);
bool Initialize_DOMStyleLib(ScriptContext& context);

}  // namespace vexa
