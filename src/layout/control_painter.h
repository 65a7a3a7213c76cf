// What the painters of form controls share.
#pragma once

#include <string_view>

#include "layout/paint_job.h"

namespace vexa {

constexpr int kControlMargin = 2;  // between a control's box and its frame
constexpr int kControlFrameWidth = 2;
constexpr Point kControlTextInset = {kControlPadding / 2, 3};

struct ControlJob : PaintJob {
    const Control& control;
    FontInfo font;

    Rect frame() const { return shrunk(box, kControlMargin, kControlMargin); }
    Colour highlight_or(Colour plain) const { return focused ? page.colours.focus_frame : plain; }
    Colour frame_colour() const { return highlight_or(control.disabled ? kCharcoal : kFrameGrey); }
    bool in_use() const { return focused && control.open; }

    void write(std::string_view text, Point top_left, Colour colour) const {
        x_setcolor(colour);
        text_out(font, text, top_left);
    }
};

// While multi-tap may still change the last character, it is a line below that.
void draw_caret(const KeyTimer& timer, Point place);

// The part of the text between two offsets, which may lie anywhere.
std::string_view text_between(std::string_view text, int from, int to);

void paint_select(const ControlJob& job);
void paint_text_area(const ControlJob& job);

}  // namespace vexa
