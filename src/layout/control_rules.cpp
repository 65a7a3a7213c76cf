// The rules of forms, inputs and text areas, and what all controls share.
#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"
#include "fetch/pictures.h"
#include "layout/element_rules.h"

namespace vexa {
namespace {

// A row ties the name in the TYPE attribute to a control type. default_value is used only where
// the input has no VALUE.
struct InputType {
    std::string_view name;
    ControlType type;
    const char* default_value = nullptr;
};

// TEXT has to stay first, as input_type falls back to the first row.
constexpr InputType kInputTypes[] = {
    {"TEXT", ControlType::Text},
    {"PASSWORD", ControlType::Password},
    {"SUBMIT", ControlType::Submit, "Submit"},
    {"RESET", ControlType::Reset, "Reset"},
    {"BUTTON", ControlType::Button},
    {"FILE", ControlType::File},
    {"HIDDEN", ControlType::Hidden},
    {"RADIO", ControlType::Radio, "on"},
    {"CHECKBOX", ControlType::Checkbox, "on"},
    {"IMAGE", ControlType::Image},
    {"URL", ControlType::UrlEntry},
};

constexpr int kTickDrop = 4;
constexpr int kDefaultFieldColumns = 10;
constexpr Size kTickSize = {24, 24};
constexpr Size kMissingButtonPicture = {20, 20};
// The sum of both sides: the painter puts the picture at the corner of the frame, 2 pixels in from
// the box.
constexpr int kButtonPictureFrame = 4;

constexpr int kDefaultTextAreaColumns = 20;
constexpr int kDefaultTextAreaRows = 2;
constexpr int kMaxTextAreaColumns = 253;
constexpr int kMaxTextAreaRows = 254;

// The comparison ignores case, and a missing or unknown TYPE makes a text field.
const InputType& input_type(const WalkedNode& input) {
    const std::string_view name = input.value(Attr::Type).value_or("");
    for (const InputType& row : kInputTypes) {
        if (equals_ignoring_case(row.name, name)) return row;
    }
    return kInputTypes[0];
}

// A limit that is no number of characters, as "", "-1" or "x", is no limit; the field's own still holds.
int field_limit(std::optional<std::string_view> written) {
    const std::string_view limit = written.value_or("");
    // Leading blanks are skipped, so " 40" is read from the 4 on. The test for the end comes
    // first, because a blank text has no character to look at.
    const auto digits = std::ranges::find_if_not(limit, is_blank);
    if (digits == limit.end() || !is_digit(*digits)) return kFieldTextLimit;
    return std::min(atooi(limit.substr(static_cast<size_t>(digits - limit.begin()))), kFieldTextLimit);
}

// Needs control.value to be set already, as the field starts with that text. It also sets
// max_length and columns, which field_width uses afterwards.
TextField make_field(const WalkedNode& input, Encoding encoding, Control& control) {
    control.max_length = field_limit(input.value(Attr::MaxLength));
    const int columns = std::min(input.number(Attr::Size), kFieldTextLimit);
    // Without a usable SIZE, a short limit narrows the field: a MAXLENGTH of 4 gives 4 columns
    // instead of 10.
    control.columns = columns > 0 ? columns : std::min(control.max_length, kDefaultFieldColumns);

    const std::string_view text = control.value ? *control.value : std::string_view();
    // Cut at the limit without splitting a character.
    return {std::string(whole_characters(text, static_cast<size_t>(control.max_length), encoding))};
}

int field_width(const Control& control) {
    return control.columns * kControlCharacterWidth + kControlPadding;
}

Size make_text_field(const WalkedNode& input, Encoding encoding, Control& control) {
    control.state = make_field(input, encoding, control);
    return {field_width(control), kControlHeight};
}

Size make_url_entry(const WalkedNode& input, Encoding encoding, Control& control) {
    UrlEntry entry{make_field(input, encoding, control)};
    // Each LABEL attribute with a value adds an entry, in the order written, until the limit is
    // reached. Later ones are dropped. The last one added appears at the top of the painted list.
    for (const Attribute& attribute : input.attributes) {
        if (attribute.code == Attr::Label && attribute.value &&
            std::ssize(entry.history) < kUrlHistoryLimit) {
            entry.history.emplace_back(*attribute.value);
        }
    }
    control.state = std::move(entry);
    return {field_width(control), kUrlEntryHeight};
}

// Without a value the caption is empty, and the button is only as wide as its padding.
Size make_button(RenderState& pass, Control& control) {
    const std::string_view caption = control.value ? *control.value : std::string_view();
    control.columns = static_cast<int>(caption.size());
    return {control_text_width(pass, caption) + kControlPadding, kControlHeight};
}

// The box has no files to offer.
Size make_file_field(RenderState& pass, Control& control) {
    control.disabled = true;
    // Replaces any VALUE from the page, and has to come before make_button, which measures it. The
    // painter writes it in the part to the right of the file name.
    control.value = "Browse...";
    const Size button = make_button(pass, control);
    return {kFileNameWidth + button.width, button.height};
}

Size make_image_button(RenderState& pass, Control& control) {
    ImageRecord* image = request_image(pass, pass.walk.object(), pass.node().value(Attr::Src), Tag::Input);
    const std::optional<Size> picture = check_image(image);
    // control.image stays unset here, and the painter then draws an outline of this substitute
    // size.
    if (!picture) return kMissingButtonPicture;
    image->size = *picture;
    control.image = image;
    return {picture->width + kButtonPictureFrame, picture->height + kButtonPictureFrame};
}

Size make_input(RenderState& pass, Control& control) {
    switch (control.type) {
        case ControlType::Text:
        case ControlType::Password: return make_text_field(pass.node(), pass.page.encoding, control);
        case ControlType::UrlEntry: return make_url_entry(pass.node(), pass.page.encoding, control);
        case ControlType::File: return make_file_field(pass, control);
        case ControlType::Image: return make_image_button(pass, control);
        case ControlType::Radio:
        case ControlType::Checkbox: return kTickSize;
        // The input still gets an atom, of no size, because append_control is what lists it with
        // its form.
        case ControlType::Hidden: return {};
        // Submit, Reset and Button, which differ only in their caption.
        default: return make_button(pass, control);
    }
}

// How much append_control takes off the entry's top. Ticks have a smaller box than the other
// controls and a drop of their own.
int drop_of(ControlType type) {
    if (type == ControlType::Hidden) return 0;
    return type == ControlType::Radio || type == ControlType::Checkbox ? kTickDrop : kControlDrop;
}

}  // namespace

void start_form(RenderState& pass) {
    // Controls that follow join this form through append_control, for as long as pass.form points
    // to it.
    pass.form = &pass.pool().DOM_malloc<FormRecord>();
    pass.entry().opened_form = true;
}

// Relies on start_form having set pass.form. Any METHOD other than post leaves form.post as it
// was.
void form_attribute(RenderState& pass, const Attribute& attribute) {
    FormRecord& form = *pass.form;
    if (attribute.code == Attr::Action) read_text(attribute, form.action);
    if (attribute.code == Attr::Method && has_value(attribute, "post")) form.post = true;
    if (attribute.code == Attr::OnSubmit || attribute.code == Attr::OnReset) {
        // The form refers to its element only if it has a handler for submit or reset.
        form.element = pass.walk.object();
    }
}

void start_control(RenderState& pass) {
    // Clears what came from the surroundings, so that a colour found in append_control must have
    // been set for this control.
    pass.entry().background = kNoColour;
    pass.entry().colour = kNoColour;
    pass.run_width = 0;
}

void finish_input(RenderState& pass) {
    const InputType& type = input_type(pass.node());
    // The order matters: the value is filled in before make_input, since fields copy it and
    // buttons are measured by it.
    Control& control = new_control(pass, type.type);
    if (const auto value = pass.node().value(Attr::Value)) {
        control.value = *value;
    } else if (type.default_value) {
        control.value = type.default_value;
    }
    append_control(pass, control, make_input(pass, control));
}

void finish_textarea(RenderState& pass) {
    Control& control = new_control(pass, ControlType::TextArea);
    const int columns = pass.node().number(Attr::Cols);
    const int rows = pass.node().number(Attr::Rows);
    // Zero, a negative number or a missing attribute gives the default, and larger numbers are cut
    // to the maximum.
    control.columns = columns > 0 ? std::min(columns, kMaxTextAreaColumns) : kDefaultTextAreaColumns;
    control.rows = rows > 0 ? std::min(rows, kMaxTextAreaRows) : kDefaultTextAreaRows;
    control.max_length = kTextAreaLimit;
    // The default text goes into the control, while the area below holds the current text. The two
    // can differ.
    control.value = pass.walk.text(Name::defaultValue);

    TextArea& area = control.state.emplace<TextArea>();
    area.text =
        whole_characters(pass.walk.text(Name::value).value_or(""), kTextAreaLimit, pass.page.encoding);
    // Comes after the text and the columns are set, as it works on both.
    parse_textarea(area, 0, control.columns, pass.page.encoding);
    append_control(pass, control,
                   {control.columns * kControlCharacterWidth + kListPadding,
                    control.rows * kControlRowHeight + kControlHeight});
}

// Makes the control and reads the attributes common to all types. It isn't on the page yet: the
// caller has to pass it to append_control once its size is known.
Control& new_control(RenderState& pass, ControlType type) {
    Control& control = pass.pool().DOM_malloc<Control>();
    control.type = type;
    // Locked controls stay disabled, since the attributes below can only switch this on.
    control.disabled = pass.page.file_mode.controls_locked;
    for (const Attribute& attribute : pass.node().attributes) {
        switch (attribute.code) {
            case Attr::Name: read_text(attribute, control.name); break;
            case Attr::Checked: control.checked = control.checked_by_default = true; break;
            // MULTIPLE counts only for a select, and READONLY for everything but a select.
            case Attr::Multiple: control.multiple = type == ControlType::Select; break;
            case Attr::ReadOnly: control.read_only = type != ControlType::Select; break;
            case Attr::Disabled: control.disabled = true; break;
            default: read_focus_hint(pass, attribute, control.hints); break;
        }
    }
    return control;
}

void append_control(RenderState& pass, Control& control, Size size) {
    StyleEntry& entry = pass.entry();
    // A colour set for the control wins, then grey for one that can't be changed. Otherwise the
    // control keeps its own.
    if (entry.colour != kNoColour) {
        control.colour = entry.colour;
    } else if (control.read_only || control.disabled) {
        control.colour = kDimGrey;
    }
    if (entry.background != kNoColour) control.background = entry.background;

    // A select has dropped already, before the style sheets had their say.
    if (control.type != ControlType::Select) entry.top = bounded(entry.top - drop_of(control.type));
    // Position and size go into the entry before append_atom, which is handed nothing but the pass
    // and the kind.
    entry.width = Length::pixels(size.width);
    entry.height = size.height;
    Atom& atom = append_atom(pass, AtomKind::Control);
    atom.data = &control;
    atom.node = pass.walk.object();

    // The page lists every control, a form only its own. Outside a form, control.form is null.
    pass.page.layout.controls.push_back(&atom);
    if (pass.form) pass.form->controls.push_back(&atom);
    control.form = pass.form;
}

int control_text_width(RenderState& pass, std::string_view text) {
    // This changes pass.font, so a caller that goes on measuring other text has to set its font
    // again.
    text_setfont_info(pass.font, kControlFontSize, kTeletype, pass.page.encoding);
    return bounded(text_width_ex(pass.font, text));
}

}  // namespace vexa
