/*
 * Paints form controls, each inside the box of its atom. paint_control combines the atom's job,
 * its control and the control font into a ControlJob, and picks the painter by the control's type.
 * The painters draw the frame first and the content over it, and take the highlight colour from
 * the job when the control has the focus. Fields cut their text to what is scrolled into view
 * before they write it and place the caret after it. Drawing uses the colour last set with
 * x_setcolor, so the order of calls matters.
 */
#include "layout/control_painter.h"

#include <algorithm>
#include <string>

#include "base/text.h"
#include "base/utf8.h"
#include "fetch/pictures.h"

namespace vexa {
namespace {

// The caret's place lies slightly left of and above the end of the text before it. The offsets
// below count from that place.
constexpr Point kCaretFromText = {-2, -1};
constexpr int kCaretTop = 2;
constexpr int kCaretBottom = 18;
constexpr int kCaretThickness = 2;
constexpr int kPendingMarkLength = 10;

constexpr int kRadioRadius = 8;
constexpr int kRadioDotRadius = 3;
constexpr int kCheckboxSide = 16;

constexpr Point kUrlTextInset = {kControlTextInset.x, 7};
constexpr int kUrlBarTop = 5;
constexpr int kUrlBarBottom = 26;

struct Stroke {
    Point from;
    Point to;
};

// Offsets from the corner of the checkbox. The first three strokes form the short arm of the tick
// and the other three the long one, side by side for thickness.
constexpr Stroke kTick[] = {
    {{4, 7}, {6, 10}}, {{4, 8}, {6, 10}},  {{3, 8}, {6, 11}},
    {{12, 4}, {8, 9}}, {{12, 5}, {6, 11}}, {{13, 5}, {7, 11}},
};

void paint_field_frame(const ControlJob& job) {
    paint_frame(job.frame(), job.frame_colour(), kControlFrameWidth,
                job.focused ? kBlack : job.control.background);
}

void paint_button(const ControlJob& job) {
    paint_field_frame(job);
    if (job.control.value) {
        job.write(*job.control.value, job.box.corner() + kControlTextInset,
                  job.highlight_or(job.control.colour));
    }
}

// `text` is only what stands before the caret, since its width is what moves the caret to the
// right.
void paint_caret_after(const ControlJob& job, std::string_view text, Point text_corner) {
    draw_caret(job.context.key_timer, text_corner + kCaretFromText + Point{text_width_ex(job.font, text), 0});
}

// Starts at the byte offset first_shown, so anything scrolled out to the left is left out.
std::string_view visible_text(const TextField& field) {
    return text_between(field.text, field.first_shown, static_cast<int>(field.text.size()));
}

// What a field shows, and how many of those bytes stand before its caret.
struct ShownText {
    std::string text;
    size_t before_caret = 0;
};

ShownText plain_text(const TextField& field) {
    // The cursor counts from the start of the whole text, so with first_shown at 5 and the cursor
    // at 8, 3 bytes stand before the caret. A cursor left of the visible part gives 0.
    const std::string_view text = visible_text(field);
    return {std::string(text), text_between(text, 0, field.cursor - field.first_shown).size()};
}

// A mark for each character. The character being chosen by multi-tap has to be seen, but only in the field
// that it goes into.
ShownText masked_text(const ControlJob& job, const TextField& field) {
    const Encoding encoding = job.page.encoding;
    const std::string_view text = visible_text(field);
    const std::string_view before = text_between(text, 0, field.cursor - field.first_shown);
    // Marks count characters, not bytes, so a character of several bytes shows as one. As each
    // mark is a single byte, the count before the caret also serves as a byte offset.
    const int marks = std::min(character_count(text, encoding), job.control.columns);
    ShownText shown{std::string(marks, '*'), std::min<size_t>(character_count(before, encoding), marks)};
    // Only an ASCII character can replace a mark, because a mark has room for one byte. The check
    // of before_caret also ensures that `before` is not empty when back() is called.
    if (job.focused && job.context.key_timer.waiting() && shown.before_caret > 0 && is_ascii(before.back())) {
        shown.text[shown.before_caret - 1] = before.back();
    }
    return shown;
}

void paint_text_field(const ControlJob& job) {
    paint_field_frame(job);
    // A control whose state holds no TextField shows just its frame.
    const auto* field = std::get_if<TextField>(&job.control.state);
    if (!field) return;

    const ShownText shown =
        job.control.type == ControlType::Password ? masked_text(job, *field) : plain_text(*field);
    // A view into `shown`, which therefore has to live until the caret is painted.
    const std::string_view text = shown.text;
    const Point corner = job.box.corner() + kControlTextInset;
    const size_t fitting = text_charmax(job.font, text, job.control.columns * kControlCharacterWidth);
    job.write(text.substr(0, fitting), corner, job.control.colour);
    if (job.focused) paint_caret_after(job, text.substr(0, shown.before_caret), corner);
}

void paint_file_chooser(const ControlJob& job) {
    Rect name = job.frame();
    Rect button = job.frame();
    // The name ends at this offset from the box, but the button begins at the same offset from the
    // frame, which leaves the margin as a gap between them. The value is the caption of the
    // button.
    name.right = job.box.left + kFileNameWidth;
    button.left += kFileNameWidth;
    for (const Rect& part : {name, button}) {
        paint_frame(part, kCharcoal, kControlFrameWidth, job.control.background);
    }
    if (job.control.value) {
        job.write(*job.control.value, job.at(kFileNameWidth, 0) + kControlTextInset, job.control.colour);
    }
}

void paint_radio(const ControlJob& job) {
    const Point centre = job.at(job.atom.width / 2, job.atom.height / 2);
    x_setcolor(job.frame_colour());
    // Two discs on the same centre make the ring: radius 8 in the frame colour, then radius 6 in
    // the background.
    x_circle(centre, kRadioRadius);
    x_setcolor(job.control.background);
    x_circle(centre, kRadioRadius - kControlFrameWidth);
    if (!job.control.checked) return;
    x_setcolor(job.highlight_or(job.control.colour));
    x_circle(centre, kRadioDotRadius);
}

void paint_checkbox(const ControlJob& job) {
    // Centred in the atom: in the usual 24 by 24 the square starts 4 in from each side.
    const Point corner = job.at((job.atom.width - kCheckboxSide) / 2, (job.atom.height - kCheckboxSide) / 2);
    paint_frame(Rect::at(corner, {kCheckboxSide, kCheckboxSide}), job.frame_colour(), kControlFrameWidth,
                job.control.background);
    if (!job.control.checked) return;
    x_setcolor(job.highlight_or(job.control.colour));
    for (const Stroke& stroke : kTick) x_line(corner + stroke.from, corner + stroke.to);
}

void paint_image_button(const ControlJob& job) {
    const Rect frame = job.frame();
    ImageRecord* image = job.control.image;
    // The position has to be set before draw_image, which is given nothing but the record.
    if (image) image->position = frame.corner();
    if (!check_image(image) || !draw_image(*image)) {
        // Stands in for a picture that can't be drawn. It shows the focus by its own colour, so
        // the focus frame below is not needed.
        paint_outline({frame.left, frame.top, job.box.right - 1, job.box.bottom - 1},
                      job.highlight_or(kBevelDark));
        return;
    }
    if (job.focused) paint_frame(frame, job.page.colours.focus_frame, kControlFrameWidth);
}

// Cuts by the number of columns, not by the measured width as paint_text_field does.
std::string_view fitting_url(const ControlJob& job, std::string_view url) {
    return whole_characters(url, static_cast<size_t>(job.control.columns), job.page.encoding);
}

// It hangs below the field, with the newest entry at the top.
void paint_url_history(const ControlJob& job, const UrlEntry& entry) {
    const int count = static_cast<int>(entry.history.size());
    // With three entries, index 2 lies directly below the box and index 0 two rows further down.
    const auto row_top = [&](int index) {
        return job.box.bottom + kUrlHistoryRowHeight * (count - 1 - index);
    };
    const Rect field = job.frame();
    const Rect list{field.left, field.bottom, field.right,
                    job.box.bottom + kUrlHistoryRowHeight * count + kControlFrameWidth};
    paint_frame(list, kFrameGrey, kControlFrameWidth, kBlack);

    // The bar goes in before the rows, so that the chosen entry is written over it.
    if (entry.chosen) {
        const int top = row_top(*entry.chosen);
        paint_bar({list.left + kControlFrameWidth, top + kUrlBarTop, list.right - kControlFrameWidth - 1,
                   top + kUrlBarBottom},
                  kCharcoal);
    }
    for (int index = 0; index < count; ++index) {
        job.write(fitting_url(job, entry.history[index]), Point{job.box.left, row_top(index)} + kUrlTextInset,
                  kDimGrey);
    }
}

void paint_url_entry(const ControlJob& job) {
    const auto* entry = std::get_if<UrlEntry>(&job.control.state);
    // Once an entry of the history is chosen, the field has no caret and goes back to its plain
    // background, though the control still has the focus.
    const bool typing = job.focused && (!entry || !entry->chosen);
    paint_frame(job.frame(), job.frame_colour(), kControlFrameWidth,
                typing ? kBlack : job.control.background);
    if (!entry) return;

    const TextField& field = entry->field;
    const Point corner = job.box.corner() + kUrlTextInset;
    job.write(fitting_url(job, visible_text(field)), corner, job.control.colour);
    if (typing) paint_caret_after(job, text_between(field.text, field.first_shown, field.cursor), corner);
    if (job.in_use()) paint_url_history(job, *entry);
}

}  // namespace

void draw_caret(const KeyTimer& timer, Point place) {
    const bool pending = timer.waiting();
    const Point top_left =
        pending ? Point{-kPendingMarkLength, kCaretBottom - kCaretThickness} : Point{0, kCaretTop};
    const Point from = place + top_left;
    paint_bar({from.x, from.y, place.x + kCaretThickness, place.y + kCaretBottom}, kWhite);
}

std::string_view text_between(std::string_view text, int from, int to) {
    const int size = static_cast<int>(text.size());
    // `from` is clamped first because it is the lower bound for `to`. In "hello", -2 to 2 gives
    // "he", and 3 to 1 gives an empty view.
    from = std::clamp(from, 0, size);
    return text.substr(from, std::clamp(to, from, size) - from);
}

void paint_control(const PaintJob& atom_job) {
    const ControlJob job{atom_job, atom_job.atom.control(),
                         text_font(kControlFontSize, kTeletype, atom_job.page.encoding)};
    switch (job.control.type) {
        case ControlType::Text:
        case ControlType::Password: paint_text_field(job); break;
        case ControlType::Submit:
        case ControlType::Reset:
        case ControlType::Button: paint_button(job); break;
        case ControlType::File: paint_file_chooser(job); break;
        case ControlType::Radio: paint_radio(job); break;
        case ControlType::Checkbox: paint_checkbox(job); break;
        case ControlType::Image: paint_image_button(job); break;
        case ControlType::Select: paint_select(job); break;
        case ControlType::TextArea: paint_text_area(job); break;
        case ControlType::UrlEntry: paint_url_entry(job); break;
        case ControlType::Hidden: break;
    }
}

}  // namespace vexa
