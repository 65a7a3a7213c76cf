// The two controls that show rows and scroll through them: the select and the text area.
#include <algorithm>

#include "layout/control_painter.h"

namespace vexa {
namespace {

constexpr int kScrollBarWidth = 16;  // and the height of its buttons
// With fewer rows than this, the bar is only its two buttons.
constexpr int kFewestRowsWithTrack = 3;
constexpr int kHeadingLineLeft = 6;
constexpr int kHeadingLineRight = 29;
constexpr Point kTextAreaInset = {kControlTextInset.x, 11};

// Within its button, for the left half; the right half mirrors it.
struct Arrow {
    Point tail;
    Point tip;
};

// The mirror of x is 15 - x, so the left stroke from (4, 6) to (7, 9) is met by one from (11, 6)
// to (8, 9), and together they make the point of the arrow.
constexpr Arrow kDownArrow = {{4, 6}, {7, 9}};
constexpr Arrow kUpArrow = {{4, 9}, {7, 6}};

// `room` is how many rows fit and `count` how many there are. With 5 rows of room and 6 in all,
// starting at 0 shows rows 0 to 4 with more below; starting at 3 stops at the end, 6.
struct ShownRows {
    int first = 0;
    int room = 0;
    int count = 0;

    int end() const { return std::min(first + room, count); }
    bool more_below() const { return first + room < count; }
};

Rect inside_of(const ControlJob& job) {
    return shrunk(job.frame(), kControlFrameWidth, kControlFrameWidth);
}

Rect scroll_bar_of(const ControlJob& job) {
    Rect bar = inside_of(job);
    // The bar lies inside the frame, against its right edge.
    bar.left = bar.right - kScrollBarWidth;
    return bar;
}

void paint_knob(Rect box, Colour edge, Colour fill) {
    paint_frame(box, kBlack, 1);
    paint_frame(shrunk(box, 1, 1), edge, 1, fill);
}

// Being active changes only the colours, so a button keeps its place and shape when there is
// nothing to scroll to.
void paint_arrow_button(Point corner, const Arrow& arrow, bool active) {
    paint_knob(Rect::at(corner, {kScrollBarWidth, kScrollBarWidth}), active ? kFrameGrey : kCharcoal, kBlack);
    const auto mirrored = [&](Point point) { return corner + Point{kScrollBarWidth - 1 - point.x, point.y}; };
    x_setcolor(active ? kWhite : kDimGrey);
    x_line(corner + arrow.tail, corner + arrow.tip);
    x_line(mirrored(arrow.tail), mirrored(arrow.tip));
}

void paint_down_button(const ControlJob& job, bool useful) {
    const Rect bar = scroll_bar_of(job);
    // A disabled control shows its arrows as inactive however many rows it has.
    paint_arrow_button({bar.left, bar.bottom - kScrollBarWidth}, kDownArrow, useful && !job.control.disabled);
}

void paint_scroll_bar(const ControlJob& job, ShownRows rows) {
    const Rect bar = scroll_bar_of(job);
    paint_down_button(job, rows.more_below());
    paint_arrow_button(bar.corner(), kUpArrow, rows.first > 0 && !job.control.disabled);
    if (rows.room < kFewestRowsWithTrack) return;

    const Rect track = shrunk(bar, 0, kScrollBarWidth);
    paint_bar({track.left, track.top, track.right - 1, track.bottom - 1}, kCharcoal);
    // If everything fits there is no knob. This also keeps the count above zero for the divisions
    // below.
    if (rows.room >= rows.count) return;
    // The knob is to the track what the shown rows are to all of them. On a track of 100 with 5 of
    // 20 rows shown from row 10, it begins at 50 and is 25 long. Multiplying comes first, as the
    // quotient of the rows alone would be 0.
    const int top = track.top + track.height() * rows.first / rows.count;
    const int length = track.height() * rows.room / rows.count;
    paint_knob({track.left, top, track.right, top + length + 1}, kFrameGrey, kCharcoal);
}

// The current option follows a rule of its own: it has a bar while the control is focused, and
// otherwise only if it is selected in a multiple select of several rows. In a single select
// without focus it therefore has none, even if selected.
bool has_bar(const ControlJob& job, const SelectList& list, int index) {
    if (job.control.disabled) return false;
    if (index != list.current) return list.options[index].selected;
    return job.focused || (list.options[index].selected && job.control.multiple && job.control.rows > 1);
}

void paint_option_bar(const ControlJob& job, int row) {
    const Rect inside = inside_of(job);
    const int top = inside.top + row * kControlRowHeight;
    // The bar stops short of the scroll bar, whose width is kept free on the right.
    paint_bar({inside.left, top, inside.right - kScrollBarWidth - 1, top + kControlRowHeight}, kCharcoal);
}

void paint_option_label(const ControlJob& job, const Option& option, int row, bool current) {
    if (option.label.empty()) return;
    const Point corner =
        job.at(option.in_group ? kOptionGroupIndent : 0, row * kControlRowHeight) + kControlTextInset;
    Colour colour = current ? job.highlight_or(job.control.colour) : job.control.colour;
    // Grey overrules the highlight of the current row, but a heading keeps its colour even when
    // disabled.
    if (option.disabled && !option.heading) colour = kDimGrey;
    job.write(option.label, corner, colour);
    if (!option.heading) return;

    // The rule under a heading lies one row below the top of its text and spans the box, not the
    // text. A heading with an empty label has returned above and gets none.
    const int y = corner.y + kControlRowHeight;
    x_setcolor(job.control.colour);
    x_line({job.box.left + kHeadingLineLeft, y}, {job.box.right - kHeadingLineRight, y});
}

// All the bars go first, since a label reaches a little into the next row.
void paint_options(const ControlJob& job, const SelectList& list, ShownRows rows) {
    for (int index = rows.first; index < rows.end(); ++index) {
        if (has_bar(job, list, index)) paint_option_bar(job, index - rows.first);
    }
    for (int index = rows.first; index < rows.end(); ++index) {
        paint_option_label(job, list.options[index], index - rows.first, index == list.current);
    }
}

void paint_lines(const ControlJob& job, const TextArea& area, ShownRows rows) {
    for (int index = rows.first; index < rows.end(); ++index) {
        // Lines are only positions in the one text, so they must match it when this runs.
        const TextArea::Line line = area.lines[index];
        const std::string_view text = text_between(area.text, line.start, line.start + line.length);
        const Point corner = job.at(0, (index - rows.first) * kControlRowHeight) + kTextAreaInset;
        job.write(text, corner, job.control.colour);
        // The caret is drawn only in a text area in use, and only if the cursor's line is among
        // those shown.
        if (!job.in_use() || index != area.cursor_line) continue;

        // The column counts into the text of the line, so the caret's place is the measured width
        // of what comes before it.
        const int before_cursor = text_width_ex(job.font, text_between(text, 0, area.cursor_column));
        draw_caret(job.context.key_timer, corner + Point{before_cursor, 1});
    }
}

}  // namespace

void paint_select(const ControlJob& job) {
    paint_frame(job.frame(), job.frame_colour(), kControlFrameWidth, job.control.background);
    // If the state holds no list, the count stays 0: the frame and inactive buttons are still
    // painted.
    ShownRows rows{.room = job.control.rows};
    if (const auto* list = std::get_if<SelectList>(&job.control.state)) {
        rows.first = list->first_shown;
        rows.count = static_cast<int>(list->options.size());
        paint_options(job, *list, rows);
    }
    if (rows.room > 1) {
        paint_scroll_bar(job, rows);
    } else {
        // A select of one row has no room for a bar, so it has the down button alone, active if
        // there is a second option to choose.
        paint_down_button(job, rows.count > 1);
    }
}

void paint_text_area(const ControlJob& job) {
    paint_frame(job.frame(), job.frame_colour(), kControlFrameWidth,
                job.in_use() ? kCharcoal : job.control.background);
    ShownRows rows{.room = job.control.rows};
    if (const auto* area = std::get_if<TextArea>(&job.control.state)) {
        rows.first = area->first_shown;
        rows.count = static_cast<int>(area->lines.size());
        paint_lines(job, *area, rows);
    }
    // Unlike a select, a text area has the full bar for any number of rows.
    paint_scroll_bar(job, rows);
}

}  // namespace vexa
