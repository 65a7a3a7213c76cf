// Putting the back buffer on the television.
#pragma once

#include "base/geometry.h"
#include "graphics/surface.h"
#include "vexa/records.h"

namespace vexa {

// Copies the back buffer to the window, enlarged round the focus if zoom is on, draws the layers and the
// overlays and flips.
void ShowPage(BrowserRecord& browser);

// A picture that lies over the page in its place and at its own size, whatever the zoom, for as long as it
// lives: a dialog is seen whole. One made later lies over those before it. Browser thread only.
class ScreenLayer {
public:
    ScreenLayer(Target picture, Point place);
    ~ScreenLayer();
    ScreenLayer(const ScreenLayer&) = delete;
    ScreenLayer& operator=(const ScreenLayer&) = delete;
};

}  // namespace vexa
