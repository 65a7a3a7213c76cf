// A window on the desktop that mirrors the screen and makes the PC's keyboard the remote control. It lives in
// a module that the host loads when it is wanted. For the main thread only.
#pragma once

namespace vexa::host {

struct Desktop {
    const char* (*open)();  // prints the key map; on failure returns the reason
    bool (*serve)();        // passes keys in and the picture out; false once the viewer has closed the window
    void (*close)();
};

}  // namespace vexa::host

extern "C" const vexa::host::Desktop vexa_desktop;
