#include "widgets/dialog_box.h"

#include <algorithm>

#include "base/paths.h"
#include "base/text.h"
#include "base/utf8.h"
#include "graphics/blit.h"
#include "graphics/image.h"
#include "graphics/primitives.h"
#include "messages/catalogue.h"

namespace vexa {
namespace {

constexpr char kStandardTitle[] = "Alert!!!";

constexpr int kBoxWidth = 346;
constexpr int kEmptyBoxHeight = 138;
constexpr int kFrameWidth = 2;
constexpr Point kMargin = {2 * kFrameWidth, 2 * kFrameWidth};  // round the box, for its two frames
constexpr int kFontSize = 16;
// Of the catalogue's texts, of file names, and of whatever a page asks with: prompt hands it over in UTF-8.
constexpr Encoding kTextEncoding = Encoding::Utf8;

// Places are counted from the box's top left corner.
constexpr Point kIconPlace = {30, 30};
constexpr Size kIconSize = {32, 32};

constexpr Point kTitlePlace = {82, 38};
constexpr int kTitleWidth = 174;
constexpr int kTitleFontSize = 18;

constexpr Point kMessagePlace = {30, 72};
constexpr int kMessageWidth = 286;
constexpr int kLineHeight = 16;
constexpr size_t kMaxLines = 4;

constexpr int kButtonLeft = 20;
constexpr int kButtonHeight = 30;
constexpr int kCaptionTop = 7;
constexpr int kRowButtonCount = 3;
constexpr int kRowButtonWidth = 88;
constexpr int kRowPitch = 108;
constexpr int kRowAboveBottom = 50;
constexpr int kListButtonWidth = 286;
constexpr int kListTop = 88;
constexpr int kListPitch = 48;

constexpr Point kEntryTopLeft = {32, 74};
constexpr Point kEntryBottomRight = {326, 93};
constexpr Point kEntryTextPlace = {42, 76};
constexpr int kEntryTextWidth = 275;

// Counted from the top of the text at the cursor.
constexpr Rect kBarCaret = {-2, 0, 0, 16};
constexpr Rect kUnderlineCaret = {-12, 14, 0, 16};

std::string_view fitting(const FontInfo& font, std::string_view text, int width) {
    return text.substr(0, text_charmax(font, text, width));
}

// Up to the last space that fits, which the line leaves out. Only a word that is wider than the line by
// itself is cut between two characters.
std::string_view next_line(const FontInfo& font, std::string_view text) {
    const std::string_view paragraph = text.substr(0, text.find('\n'));
    const std::string_view fits = fitting(font, paragraph, kMessageWidth);
    if (fits.size() == paragraph.size()) return fits;
    const size_t space = paragraph.rfind(' ', fits.size());
    return space == kNotFound || space == 0 ? fits : paragraph.substr(0, space);
}

std::vector<std::string_view> break_into_lines(const FontInfo& font, std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty() && lines.size() < kMaxLines) {
        const std::string_view line = next_line(font, text);
        lines.push_back(line);
        text.remove_prefix(line.size());
        if (!consume(text, "\n")) consume(text, " ");
    }
    return lines;
}

FontInfo message_font() {
    return text_font(kFontSize, kTeletype, kTextEncoding);
}

std::string icon_path(const Dialog& dialog) {
    if (!dialog.icon.empty()) return dialog.icon;
    return std::string(paths::kSdImages) +
           (dialog.kind == DialogKind::Error ? "/popup_error.png" : "/info.png");
}

// Leaves the colour of the field's text as the foreground.
void draw_field(Point top_left, Point bottom_right, bool focused) {
    const Colour edge = focused ? kSkyBlue : kFrameGrey;
    border3D(top_left, bottom_right, {kBlack, edge, edge, kFrameWidth});
    x_setcolor(focused ? kWhite : kDimGrey);
}

}  // namespace

std::vector<std::string_view> message_lines(std::string_view text) {
    return break_into_lines(message_font(), text);
}

DialogBox::DialogBox(const Dialog& dialog, Language language, Size screen)
    : dialog_(dialog), font_(message_font()), icon_(load_image(icon_path(dialog))) {
    if (!dialog.text_entry && !is_list()) lines_ = break_into_lines(font_, dialog.text);
    choose_buttons(language);
    const int height = measure_height();
    const Point corner = {(screen.width - kBoxWidth) / 2, (screen.height - height) / 2};
    // The frames lie round the box and take in both of its corners.
    layer_ = GrNewPixmap({kBoxWidth + 2 * kMargin.x + 1, height + 2 * kMargin.y + 1});
    place_ = corner - kMargin;
    box_ = Rect::at(layer_ ? kMargin : corner, {kBoxWidth, height});
    place_buttons();
}

void DialogBox::choose_buttons(Language language) {
    const int places = is_list() ? kDialogButtonCount : kRowButtonCount;
    for (int index = dialog_.text_entry ? 1 : 0; index < places; ++index) {
        if (const std::optional<DialogButton>& button = dialog_.buttons[index]) {
            buttons_.push_back({choice_of_button(index), button->caption});
        }
    }
    if (is_list()) buttons_.push_back({DialogChoice::Cancel, translate(popup_button_cancel, language)});
}

int DialogBox::measure_height() const {
    if (dialog_.text_entry) return kEmptyBoxHeight + kLineHeight;
    if (is_list()) {
        return kEmptyBoxHeight + kLineHeight + kListPitch * (static_cast<int>(buttons_.size()) - 1);
    }
    return kEmptyBoxHeight + kLineHeight * static_cast<int>(lines_.size());
}

// A list closes up over a missing button; a row keeps the gap.
void DialogBox::place_buttons() {
    int list_y = box_.top + kListTop;
    for (PlacedButton& button : buttons_) {
        const int left = box_.left + kButtonLeft;
        button.top_left =
            is_list() ? Point{left, list_y}
                      : Point{left + kRowPitch * button_index(button.choice), box_.bottom - kRowAboveBottom};
        list_y += kListPitch;
    }
}

TextEntry DialogBox::make_entry() const {
    const std::string_view text = whole_characters(dialog_.text, kFieldTextLimit, kTextEncoding);
    return {{.text = std::string(text)}, kTextEncoding, kFieldTextLimit, font_, kEntryTextWidth};
}

void DialogBox::draw_background() const {
    const Point corner = box_.corner();
    border3D(corner - kMargin, Point{box_.right, box_.bottom} + kMargin,
             {kBlack, kFrameGrey, kFrameGrey, kMargin.x});
    GrDrawImageToFit(current_target(), Rect::at(corner + kIconPlace, kIconSize), icon_);

    x_setcolor(kWhite);
    Point place = corner + kMessagePlace;
    for (const std::string_view line : lines_) {
        text_out(font_, line, place);
        place.y += kLineHeight;
    }

    const FontInfo title_font = text_font(kTitleFontSize, kTeletype, kTextEncoding);
    x_setcolor(kAmber);
    text_out(title_font, fitting(title_font, dialog_.title.value_or(kStandardTitle), kTitleWidth),
             corner + kTitlePlace);
}

void DialogBox::popup_draw_button(const PlacedButton& button, bool focused) const {
    const int width = is_list() ? kListButtonWidth : kRowButtonWidth;
    const std::string_view caption = fitting(font_, button.caption, width - 2 * kFrameWidth);
    draw_field(button.top_left, button.top_left + Point{width - 1, kButtonHeight}, focused);
    text_out(font_, caption,
             button.top_left + Point{(width - text_width_ex(font_, caption)) / 2, kCaptionTop});
}

void DialogBox::draw_entry(const TextEntry& entry, Caret caret) const {
    const Point text_place = box_.corner() + kEntryTextPlace;
    draw_field(box_.corner() + kEntryTopLeft, box_.corner() + kEntryBottomRight, caret != Caret::None);
    text_out(font_, entry.visible(), text_place);
    if (caret == Caret::None) return;

    const Rect shape = caret == Caret::Bar ? kBarCaret : kUnderlineCaret;
    x_bar(Rect::at(text_place + Point{entry.cursor_offset(), 0} + shape.corner(), shape.size()));
}

}  // namespace vexa
