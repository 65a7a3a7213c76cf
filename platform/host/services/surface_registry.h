// The list of the library's surfaces, by which those it forgot are released at the end.
#pragma once

namespace vexa::host {

// How many surfaces the library has registered and not taken off the list itself. No leak checker sees those,
// because the list points to them.
int unreturned_surfaces();

}  // namespace vexa::host
