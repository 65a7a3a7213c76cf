#include "host/services/surface_registry.h"

#include <atomic>
#include <utility>

#include "vexa/host.h"

struct SurfaceNode {
    IDirectFBSurface* surface;
    SurfaceNode* previous;
    SurfaceNode* next;
};

namespace vexa::host {
namespace {

std::atomic<int> unreturned;

}  // namespace

int unreturned_surfaces() {
    return unreturned;
}

}  // namespace vexa::host

void register_surface_simple(SurfaceNode** first, SurfaceNode** last, IDirectFBSurface* surface) {
    auto* node = new SurfaceNode{.surface = surface, .previous = *last};
    (*last ? (*last)->next : *first) = node;
    *last = node;
    ++vexa::host::unreturned;
}

void unregister_surface_simple(SurfaceNode** first, SurfaceNode** last, IDirectFBSurface* surface) {
    // From the end: the newest surfaces are the first to go.
    SurfaceNode* node = *last;
    while (node && node->surface != surface) node = node->previous;
    if (!node) return;
    (node->previous ? node->previous->next : *first) = node->next;
    (node->next ? node->next->previous : *last) = node->previous;
    delete node;
    --vexa::host::unreturned;
}

void clean_surfaces(SurfaceNode* first, SurfaceNode* /*last*/) {
    while (first) {
        first->surface->Release(first->surface);
        delete std::exchange(first, first->next);
    }
}
