#include "widgets/presentation.h"

#include <algorithm>
#include <vector>

#include "graphics/blit.h"
#include "page/browser_context.h"
#include "widgets/osd.h"

namespace vexa {
namespace {

struct Layer {
    Target picture;
    Point place;
};

std::vector<Layer> layers;  // from the lowest

// The part of the screen that a zoom enlarges to fill it.
Size zoom_window(Zoom zoom, Size screen) {
    constexpr int kWhole = 4;
    constexpr int kThreeQuarters = 3;
    const int part = zoom == Zoom::Double ? kWhole / 2 : kThreeQuarters;
    return {screen.width * part / kWhole, screen.height * part / kWhole};
}

// Along one axis: the window is centred on the focus, or starts with it if the focus is too long to fit.
int window_start(int focus_start, int focus_length, int window, int screen) {
    const int start = focus_length >= window ? focus_start : focus_start + ((focus_length - window) >> 1);
    return std::clamp(start, 0, screen - window);
}

Rect zoomed_part(const PageRecord& page, Zoom zoom, Size screen) {
    const Size window = zoom_window(zoom, screen);
    const Rect& focus = page.focus_rect;
    if (focus.right == 0 && focus.bottom == 0) {
        return Rect::at({(screen.width - window.width) / 2, (screen.height - window.height) / 2}, window);
    }

    const Point corner = page.to_screen(focus.corner());
    return Rect::at({window_start(corner.x, focus.width(), window.width, screen.width),
                     window_start(corner.y, focus.height(), window.height, screen.height)},
                    window);
}

}  // namespace

void ShowPage(BrowserRecord& browser) {
    const BrowserContext* context = browser.context;
    const Size screen = screen_size(browser);
    const Rect whole = Rect::at({}, screen);
    const bool zoomed = context && context->zoom != Zoom::Off && context->current_page;

    stretch_pixmap(vexa_osd->window, whole, browser.back_buffer,
                   zoomed ? zoomed_part(*context->current_page, context->zoom, screen) : whole);
    for (const Layer& layer : layers) {
        copy_pixmap(vexa_osd->window, layer.place, layer.picture, layer.picture.area());
    }
    osd_show(*vexa_osd, screen);
    GrFlip(vexa_osd->window);
}

ScreenLayer::ScreenLayer(Target picture, Point place) {
    layers.push_back({picture, place});
}

// Layers end in the reverse order of their making.
ScreenLayer::~ScreenLayer() {
    layers.pop_back();
}

}  // namespace vexa
