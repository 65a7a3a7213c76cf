// Direct access to the pixels of a pixmap, for as long as the object lives.
#pragma once

#include <span>

#include "base/colour.h"
#include "graphics/surface.h"

namespace vexa {

class Pixels {
public:
    explicit Pixels(Target pixmap);
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    ~Pixels();

    // False for an empty pixmap, for a surface whose pixels are not colours, or if there is no memory behind
    // it.
    explicit operator bool() const { return surface_ != nullptr; }

    Size size() const { return size_; }
    std::span<Colour> row(int y) const;

    // `area` must lie within the pixmap.
    void fill(Rect area, Colour colour) const;

private:
    IDirectFBSurface* surface_ = nullptr;
    Size size_;
    void* start_ = nullptr;
    int pitch_ = 0;  // in bytes
};

}  // namespace vexa
