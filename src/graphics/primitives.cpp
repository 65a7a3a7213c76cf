#include "graphics/primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/directfb_calls.h"
#include "graphics/pixels.h"

namespace vexa {
namespace {

// An ellipse costs a step for each pixel of its radii, whether that can be seen or not.
constexpr int kMaxRadius = 4096;

bool is_safe(Point point) {
    return std::abs(point.x) <= kSafeCoordinate && std::abs(point.y) <= kSafeCoordinate;
}

// Shortens the line to what lies within the safe coordinates. False if nothing does.
bool shorten(Point& from, Point& to) {
    const Point start = from;
    const Point run = to - from;
    double enter = 0;
    double leave = 1;
    for (const auto axis : {&Point::x, &Point::y}) {
        if (run.*axis == 0) continue;
        const double low = static_cast<double>(-kSafeCoordinate - start.*axis) / run.*axis;
        const double high = static_cast<double>(kSafeCoordinate - start.*axis) / run.*axis;
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    const auto along = [&](double part) {
        return start + Point{static_cast<int>(std::lround(run.x * part)),
                             static_cast<int>(std::lround(run.y * part))};
    };
    from = along(enter);
    to = along(leave);
    return enter <= leave;
}

bool hardware_fills() {
    static const bool accelerated = [] {
        DFBGraphicsDeviceDescription device{};
        DFB_CHECK(directfb()->GetDeviceDescription(directfb(), &device));
        return (device.acceleration_mask & DFXL_FILLRECTANGLE) != 0;
    }();
    return accelerated;
}

// Without hardware for it, DirectFB fills a pixel at a time, which takes several times as long as this.
bool fill_directly(Target target, Rect area, Colour colour) {
    if (!is_opaque(colour) || hardware_fills()) return false;
    const Pixels pixels(target);
    if (pixels) pixels.fill(area, colour);
    return static_cast<bool>(pixels);
}

// The foreground colour, ready on a target. Blending an opaque colour changes no pixel and takes twenty times
// as long, so it is off meanwhile.
class Pen {
public:
    explicit Pen(Target target) {
        if (foreground() == kTransparent || !target.surface()) return;
        surface_ = target.surface();
        area_ = target.area();
        const Channels colour = channels_of(foreground());
        DFB_CHECK(surface_->SetColor(surface_, colour.red, colour.green, colour.blue, colour.alpha));
        if (is_opaque(foreground())) DFB_CHECK(surface_->SetDrawingFlags(surface_, DSDRAW_NOFX));
    }
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;
    ~Pen() {
        if (surface_) DFB_CHECK(surface_->SetDrawingFlags(surface_, DSDRAW_BLEND));
    }

    Rect area() const { return area_; }

    void fill(Rect wanted) const {
        const Rect part = intersection(wanted, area_);
        if (!part.empty() && !fill_directly(surface_, part, foreground())) {
            DFB_CHECK(surface_->FillRectangle(surface_, part.left, part.top, part.width(), part.height()));
        }
    }

    // The ends must be bounded.
    void line(Point from, Point to) const {
        const Rect box = {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1,
                          std::max(from.y, to.y) + 1};
        if (from.x == to.x || from.y == to.y) {
            fill(box);
            return;
        }
        if (intersection(box, area_).empty()) return;
        if ((is_safe(from) && is_safe(to)) || shorten(from, to)) {
            DFB_CHECK(surface_->DrawLine(surface_, from.x, from.y, to.x, to.y));
        }
    }

private:
    IDirectFBSurface* surface_ = nullptr;
    Rect area_;  // empty if there is nothing to draw with or on
};

enum class Interior : uint8_t { Hollow, Filled };

// One step of a quadrant, mirrored four ways. Each stroke ends a row below its start, which thickens the
// figure enough not to flicker on an interlaced screen.
void ellipse_plot(const Pen& pen, Point centre, Point step, Interior interior) {
    const int left = centre.x - step.x;
    const int right = centre.x + step.x;
    for (const int row : {centre.y - step.y, centre.y + step.y}) {
        if (interior == Interior::Filled) {
            pen.line({left, row}, {right + 1, row + 1});
        } else {
            pen.line({left, row}, {left + 2, row + 1});
            pen.line({right - 1, row}, {right + 1, row + 1});
        }
    }
}

// The midpoint algorithm: first the flat part of the quadrant, column by column, then the steep part, row by
// row.
void ellipse_draw(Target target, Point centre, Size radii, Interior interior) {
    if (std::min(radii.width, radii.height) < 0 || std::max(radii.width, radii.height) > kMaxRadius) return;
    const Pen pen(target);
    centre = bounded(centre);

    const int64_t a = int64_t{radii.width} * radii.width;
    const int64_t b = int64_t{radii.height} * radii.height;
    Point step = {0, radii.height};
    int64_t dx = 0;
    int64_t dy = 2 * a * radii.height;
    int64_t decision = (a >> 2) + b - a * radii.height;

    while (dx < dy) {
        const bool row_ends = decision > 0;
        if (row_ends || interior == Interior::Hollow) ellipse_plot(pen, centre, step, interior);
        if (row_ends) {
            dy -= 2 * a;
            decision -= dy;
            --step.y;
        }
        ++step.x;
        dx += 2 * b;
        decision += dx + b;
    }

    decision += (3 * (a - b) / 2 - dx - dy) >> 1;
    for (int64_t slope = 3 * a - dy; step.y >= 0; --step.y, slope += 2 * a) {
        ellipse_plot(pen, centre, step, interior);
        if (decision < 0) {
            ++step.x;
            dx += 2 * b;
            decision += dx;
        }
        decision += slope;
    }
}

// Calls `draw` for each ring of a bevel whose edge, at `start + ring * direction`, lies within 0 to `extent`.
// A page can ask for millions of rings.
void for_visible_rings(int rings, int start, int direction, int extent, const auto& draw) {
    const int first = std::max(0, direction > 0 ? -start : start - extent + 1);
    const int end = std::min(rings, direction > 0 ? extent - start : start + 1);
    for (int ring = first; ring < end; ++ring) draw(ring);
}

// From here on `low` and `high` are the box's inclusive corners.
void draw_light_edges(Point low, Point high, int rings) {
    const Pen pen(current_target());
    for_visible_rings(rings, low.y, 1, pen.area().height(), [&](int i) {
        if (low.x + i < high.x - 1 - i && low.y + i < high.y - i) {
            pen.line({low.x + i, low.y + i}, {high.x - 1 - i, low.y + i});
        }
    });
    for_visible_rings(rings, low.x, 1, pen.area().width(), [&](int i) {
        if (low.y + i < high.y - 1 - i && low.x + i < high.x - i) {
            pen.line({low.x + i, low.y + i}, {low.x + i, high.y - 1 - i});
        }
    });
}

void draw_dark_edges(Point low, Point high, int rings) {
    const Pen pen(current_target());
    for_visible_rings(rings, high.y, -1, pen.area().height(), [&](int i) {
        if (low.x + i < high.x - i && low.y + i <= high.y - i) {
            pen.line({low.x + i, high.y - i}, {high.x - i, high.y - i});
        }
    });
    for_visible_rings(rings, high.x, -1, pen.area().width(), [&](int i) {
        if (low.y + i < high.y - i && low.x + i <= high.x - i) {
            pen.line({high.x - i, low.y + i}, {high.x - i, high.y - i});
        }
    });
}

}  // namespace

void GrLine(Target target, Point from, Point to) {
    Pen(target).line(bounded(from), bounded(to));
}

void GrRect(Target target, Rect outline) {
    const auto [left, top, right, bottom] = bounded(outline);
    if (left >= right || top >= bottom) return;

    // No pixel twice, or a translucent outline would have darker corners.
    const Pen pen(target);
    pen.fill({left, top, right, top + 1});
    pen.fill({left, std::max(top + 1, bottom - 1), right, bottom});
    pen.fill({left, top + 1, left + 1, bottom - 1});
    pen.fill({std::max(left + 1, right - 1), top + 1, right, bottom - 1});
}

void GrFillRect(Target target, Rect area) {
    Pen(target).fill(area);
}

void GrEllipse(Target target, Point centre, Size radii) {
    ellipse_draw(target, centre, radii, Interior::Hollow);
}

void GrFillEllipse(Target target, Point centre, Size radii) {
    ellipse_draw(target, centre, radii, Interior::Filled);
}

void x_line(Point from, Point to) {
    GrLine(current_target(), from, to);
}

void x_rect(Rect outline) {
    GrRect(current_target(), outline);
}

void x_bar(Rect area) {
    GrFillRect(current_target(), area);
}

void x_circle(Point centre, int radius) {
    GrFillEllipse(current_target(), centre, {radius, radius});
}

void x_disc(Point centre, int radius) {
    GrEllipse(current_target(), centre, {radius, radius});
}

void border3D(Point top_left, Point bottom_right, const Bevel& bevel) {
    const Point low = bounded(top_left);
    const Point high = bounded(bottom_right);
    const int width = bounded(bevel.width);

    if (bevel.fill != kNoColour) {
        x_setcolor(bevel.fill);
        if (low.x + width < high.x - width && low.y + width < high.y - width) {
            x_bar({low.x + width, low.y + width, high.x - width + 1, high.y - width + 1});
        }
    }
    if (width < 1) return;
    if (bevel.light != kNoColour) {
        x_setcolor(bevel.light);
        draw_light_edges(low, high, width);
    }
    if (bevel.dark != kNoColour) {
        x_setcolor(bevel.dark);
        draw_dark_edges(low, high, width);
    }
}

}  // namespace vexa
