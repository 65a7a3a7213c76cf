// What this folder's sources, and the event source, share for talking to DirectFB.
#pragma once

#include <memory>

#include "vexa/host.h"

// For calls that fail only if the display itself is broken, which ends the process. Whatever a page can
// influence is clipped or checked before it gets here.
#define DFB_CHECK(call) ::vexa::check_directfb((call), #call, __FILE__, __LINE__)

namespace vexa {

inline void check_directfb(DFBResult result, const char* call, const char* file, int line) {
    if (result == DFB_OK) return;
    fprintf(stderr, "%s <%d>:\n\t", file, line);
    DirectFBErrorFatal(call, result);
}

inline IDirectFB* directfb() {
    return qor_dfb_global_context.dfb;
}

struct ReleaseInterface {
    void operator()(auto* interface) const { interface->Release(interface); }
};

template <typename Interface>
using InterfaceOwner = std::unique_ptr<Interface, ReleaseInterface>;

// DirectFB's own arithmetic is safe for coordinates within plus or minus this.
constexpr int kSafeCoordinate = 16000;

}  // namespace vexa
