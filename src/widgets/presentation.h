// Putting the back buffer on the television.
#pragma once

#include "vexa/records.h"

namespace vexa {

// Copies the back buffer to the window, enlarged round the focus if zoom is on, draws the overlays and flips.
void ShowPage(BrowserRecord& browser);

}  // namespace vexa
