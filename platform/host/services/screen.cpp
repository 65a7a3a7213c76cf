#include "host/services/screen.h"

#include <sys/time.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "vexa/host.h"

#ifdef VEXA_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

HostWindow qor_window_flashlite;

namespace vexa::host {
namespace {

constexpr std::pair<const char*, const char*> kDirectFbOptions[] = {
    {"system", "dummy"},
    {"mode", "1280x720"},
    {"pixelformat", "ARGB"},
    {"desktop-buffer-mode", "frontonly"},
    {"no-banner", nullptr},
    {"quiet", nullptr},
    {"no-sighandler", nullptr},
    {"no-cursor", nullptr},
    {"no-deinit-check", nullptr},
    {"disable-module", "linux_input"},
    {"disable-module", "keyboard"},
    {"disable-module", "input_hub"},
    {"disable-module", "ps2mouse"},
};

IDirectFBDisplayLayer* layer;

// A flip copies its window to the layer's surface, which is the screen. Nothing else writes there.
std::mutex screen_lock;
std::atomic<uint32_t> flips;
decltype(IDirectFBSurface::Flip) directfb_flip;

// Either lock keeps the window. There are two because keys must get through while the browser is parked.
std::mutex parking_lock;
std::mutex window_lock;
HostWindow* application_window;

DFBResult flip_under_lock(IDirectFBSurface* surface, const DFBRegion_C* region, DFBSurfaceFlipFlags flags) {
    const std::lock_guard lock(screen_lock);
    ++flips;
    return directfb_flip(surface, region, flags);
}

IDirectFBWindow* create_window(DFBWindowDescription& description, const DFBRectangle& place,
                               DFBWindowCapabilities capabilities) {
    description = {
        .flags = static_cast<DFBWindowDescriptionFlags>(DWDESC_CAPS | DWDESC_WIDTH | DWDESC_HEIGHT |
                                                        DWDESC_POSX | DWDESC_POSY | DWDESC_PIXELFORMAT),
        .caps = capabilities,
        .width = place.w,
        .height = place.h,
        .pixelformat = DSPF_ARGB,
        .posx = place.x,
        .posy = place.y,
    };
    IDirectFBWindow* window = nullptr;
    require(layer->CreateWindow(layer, &description, &window), "create a window");
    return window;
}

// The library sizes the Flash player's window to the video mode, which is how this host learns of the mode.
DFBDimension output_size() {
    DFBDimension size = {kScreenWidth, kScreenHeight};
    qor_window_flashlite.window->GetSize(qor_window_flashlite.window, &size.w, &size.h);
    return size;
}

}  // namespace

void require(DFBResult result, const char* what) {
    if (result == DFB_OK) return;
    std::fprintf(stderr, "vexa-host: cannot %s: %s\n", what, DirectFBErrorString(result));
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

void open_screen() {
#ifdef VEXA_CHECKS_LEAKS
    // DirectFB never frees what it makes while starting, such as its settings and its lists of modules.
    const __lsan::ScopedDisabler excuse;
#endif
    // Given no arguments, DirectFB would read and print the process's own.
    char program[] = "vexa-host";
    char* arguments[] = {program, nullptr};
    char** vector = arguments;
    int count = 1;
    require(DirectFBInit(&count, &vector), "set up DirectFB");
    for (const auto& [name, value] : kDirectFbOptions) {
        require(DirectFBSetOption(name, value), "set up DirectFB");
    }

    IDirectFB*& dfb = qor_dfb_global_context.dfb;
    require(DirectFBCreate(&dfb), "start DirectFB");
    require(dfb->GetDisplayLayer(dfb, DLID_PRIMARY, &layer), "open the screen");
    require(layer->SetCooperativeLevel(layer, DLSCL_ADMINISTRATIVE), "take the screen");

    DFBWindowDescription description;
    qor_window_flashlite = {
        .magic = VEXA_WINDOW_MAGIC,
        .window = create_window(description, {0, 0, kScreenWidth, kScreenHeight}, DWCAPS_INPUTONLY),
    };
}

void close_screen() {
    IDirectFBWindow* flash_window = std::exchange(qor_window_flashlite.window, nullptr);
    flash_window->Release(flash_window);
    layer->Release(layer);
    IDirectFB* dfb = std::exchange(qor_dfb_global_context.dfb, nullptr);
    dfb->Release(dfb);
}

Picture screenshot() {
    const std::lock_guard lock(screen_lock);
    IDirectFBSurface* screen = nullptr;
    require(layer->GetSurface(layer, &screen), "read the screen");
    Picture picture = copy_of(*screen, output_size());
    screen->Release(screen);
    for (uint32_t& pixel : picture.pixels) pixel |= kAlphaMask;
    return picture;
}

uint32_t flip_count() {
    return flips;
}

bool post_key(uint32_t key) {
    const std::lock_guard lock(window_lock);
    if (!application_window) return false;
    DFBEvent event{};
    event.window.clazz = DFEC_WINDOW;
    event.window.type = DWET_KEYDOWN;
    event.window.key_symbol = static_cast<DFBInputDeviceKeySymbol>(key);
    // As the device's input drivers do: the browser counts the viewer's rhythm by it.
    gettimeofday(&event.window.timestamp, nullptr);
    return application_window->events->PostEvent(application_window->events, &event) == DFB_OK;
}

void with_browser_parked(const std::function<void()>& work) {
    const std::lock_guard lock(parking_lock);
    if (!application_window) return;
    std::atomic_ref(application_window->active) = 0;
    work();
    std::atomic_ref(application_window->active) = 1;
}

}  // namespace vexa::host

using namespace vexa::host;

void qor_create_window_surface_events(HostWindow* window, DFBWindowDescription* description, int x, int y,
                                      int width, int height, int /*stacking*/, int opacity) {
    const std::lock_guard lock(screen_lock);
    IDirectFBWindow* made = window->window = create_window(*description, {x, y, width, height}, DWCAPS_NONE);
    require(made->GetSurface(made, &window->surface), "get a window's surface");
    require(made->CreateEventBuffer(made, &window->events), "create an event buffer");
    require(window->surface->Clear(window->surface, 0, 0, 0, UINT8_MAX), "clear a window");
    require(made->SetOpacity(made, opacity), "show a window");
    directfb_flip = std::exchange(window->surface->Flip, flip_under_lock);
}

void register_window(HostWindow* window) {
    const std::scoped_lock lock(parking_lock, window_lock);
    if (!application_window) application_window = window;
}

void unregister_window(HostWindow* window) {
    const std::scoped_lock lock(parking_lock, window_lock, screen_lock);
    // Hidden now, so that its release does not repaint the screen under a reader.
    if (window->window) window->window->SetOpacity(window->window, 0);
    if (application_window == window) application_window = nullptr;
}

int check_sd_hd() {
    return output_size().w >= kScreenWidth ? HOST_OUTPUT_HD : HOST_OUTPUT_SD;
}
