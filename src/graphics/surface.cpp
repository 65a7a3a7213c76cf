/*
 * Makes and releases DirectFB surfaces and the application window, and keeps the host's registries
 * in step with them. A pixmap is registered as soon as it is made and unregistered just before its
 * release, through GrFreeImage, which the destructor of Pixmap calls; GrClean releases whatever is
 * left in the list. Windows are registered separately, and their record is owned here from
 * GrNewWindow to GrDestroyWindow.
 */
#include "graphics/surface.h"

#include <cstring>

#include "graphics/directfb_calls.h"

namespace vexa {
namespace {

constexpr uint32_t kBrowserWindowType = 2;
constexpr int kWindowStacking = 3;
constexpr uint8_t kFullOpacity = 0xFF;

// Both ends of the list of registered pixmaps; the calls that add and remove take their addresses,
// as either end may change.
SurfaceNode* vexa_surfaces;
SurfaceNode* vexa_surfaces_end;

// Every surface rests in this state; drawing that turns blending off turns it on again.
void enable_blending(IDirectFBSurface* surface) {
    // Blits and drawn shapes have separate flags, so both must be set.
    DFB_CHECK(surface->SetBlittingFlags(surface, DSBLIT_BLEND_ALPHACHANNEL));
    DFB_CHECK(surface->SetDrawingFlags(surface, DSDRAW_BLEND));
}

template <typename Interface>
void release_and_clear(Interface*& interface) {
    if (interface) interface->Release(interface);
    interface = nullptr;
}

}  // namespace

Pixmap::~Pixmap() {
    GrFreeImage(surface_);
}

Size Pixmap::size() const {
    return GrGetImageInfo(surface_);
}

Target Target::from_word(void* word) {
    uint32_t magic = 0;
    // A window's record begins with its magic number, so the first four bytes tell the two kinds
    // apart. Whatever does not match is taken for a surface, and null gives an empty target.
    if (word) std::memcpy(&magic, word, sizeof magic);
    if (magic == VEXA_WINDOW_MAGIC) return static_cast<HostWindow*>(word);
    return static_cast<IDirectFBSurface*>(word);
}

Size Target::size() const {
    return GrGetImageInfo(surface_);
}

int GrOpen() {
    return directfb() ? 0 : -1;
}

void GrClean() {
    // The ends are cleared before the list is handed over, so no pointer to a released surface
    // stays in them.
    clean_surfaces(std::exchange(vexa_surfaces, nullptr), std::exchange(vexa_surfaces_end, nullptr));
}

HostWindow* GrNewWindow(uint32_t id, Rect place) {
    auto* window = new HostWindow{.magic = VEXA_WINDOW_MAGIC,
                                  .type = kBrowserWindowType,
                                  .id = id,
                                  .visible = 1,
                                  .active = 1,
                                  .takes_keys = 1,
                                  .takes_focus = 1,
                                  .opacity = kFullOpacity,
                                  .in_use = 1};
    DFBWindowDescription description{};
    // Fills in the record's window and surface, which the lines below use, so it must come first.
    qor_create_window_surface_events(window, &description, place.left, place.top, place.width(),
                                     place.height(), kWindowStacking, kFullOpacity);
    DFB_CHECK(window->window->RequestFocus(window->window));
    window->type = kBrowserWindowType;  // the host may have put its own there
    register_window(window);
    enable_blending(window->surface);
    return window;
}

void GrResizeWindow(HostWindow& window, Size size) {
    DFB_CHECK(window.window->Resize(window.window, size.width, size.height));
}

void GrDestroyWindow(HostWindow*& window) {
    if (!window) return;
    // Taken out of the registry while it is still whole; the DirectFB window goes after the events
    // and surface that belong to it.
    unregister_window(window);
    release_and_clear(window->events);
    release_and_clear(window->surface);
    release_and_clear(window->window);
    delete std::exchange(window, nullptr);
}

void GrFlip(Target target) {
    IDirectFBSurface* surface = target.surface();
    if (target.is_window()) DFB_CHECK(surface->Flip(surface, nullptr, DSFLIP_NONE));
}

Pixmap GrNewPixmap(Size size) {
    // 20480 by 819 passes, but 20480 by 820 is 16,793,600 pixels, more than the 16,777,216
    // allowed, though each side is within its limit.
    if (!fits_a_surface(size)) return {};

    DFBSurfaceDescription description{};
    description.flags =
        static_cast<DFBSurfaceDescriptionFlags>(DSDESC_WIDTH | DSDESC_HEIGHT | DSDESC_PIXELFORMAT);
    description.width = size.width;
    description.height = size.height;
    description.pixelformat = DSPF_ARGB;

    // Not fatal: a page can ask for more memory than there is.
    IDirectFBSurface* surface = nullptr;
    if (directfb()->CreateSurface(directfb(), &description, &surface) != DFB_OK) return {};
    // Must come before the Pixmap is made, whose destructor will unregister the surface.
    register_surface_simple(&vexa_surfaces, &vexa_surfaces_end, surface);
    enable_blending(surface);
    return Pixmap(surface);
}

Pixmap GrNewClrmap(Size size) {
    Pixmap pixmap = GrNewPixmap(size);
    // Clear ignores the drawing flags; a blended fill with a transparent colour would leave the
    // undefined contents showing.
    if (IDirectFBSurface* surface = pixmap.get()) DFB_CHECK(surface->Clear(surface, 0, 0, 0, 0));
    return pixmap;
}

void GrFreeImage(IDirectFBSurface* surface) {
    // A default or moved-from Pixmap comes here with null.
    if (!surface) return;
    // Unregistered first, so that GrClean can't release it a second time.
    unregister_surface_simple(&vexa_surfaces, &vexa_surfaces_end, surface);
    surface->Release(surface);
}

Size GrGetImageInfo(IDirectFBSurface* surface) {
    Size size;
    // For null the size stays as it was made, empty, which is what makes drawing on an empty
    // target do nothing.
    if (surface) DFB_CHECK(surface->GetSize(surface, &size.width, &size.height));
    return size;
}

}  // namespace vexa
