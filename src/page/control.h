// Form controls and their forms. The layout pass makes them, the keys change them and the painter shows them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/colour.h"
#include "engine/engine.h"
#include "page/link.h"

namespace vexa {

struct Atom;
struct ImageRecord;

enum class ControlType : uint8_t {
    Text,
    Password,
    Submit,
    Reset,
    Button,
    File,
    Hidden,
    Radio,
    Checkbox,
    Image,
    Select,
    TextArea,
    UrlEntry,
};

constexpr int kControlFontSize = 16;
constexpr int kControlCharacterWidth = 11;
constexpr int kControlRowHeight = 16;
constexpr int kControlHeight = 24;   // of a control with one row
constexpr int kControlPadding = 24;  // both sides of a field's text or a button's caption together
constexpr int kFileNameWidth = 100;  // beside the button of a file chooser
constexpr int kOptionGroupIndent = 10;
constexpr int kUrlEntryHeight = 32;
constexpr int kUrlHistoryRowHeight = 28;
constexpr int kUrlHistoryLimit = 10;
constexpr int kFieldTextLimit = 250;
constexpr int kTextAreaLimit = 2046;

constexpr int list_height(int rows) {
    return (rows - 1) * kControlRowHeight + kControlHeight;
}

// Offsets count bytes.
struct TextField {
    std::string text;
    int first_shown = 0;
    int cursor = 0;
};

struct UrlEntry {
    TextField field;
    std::vector<std::string> history;  // oldest first
    std::optional<int> chosen;         // in the open history list; none while the field itself is current
};

struct Option {
    std::optional<std::string> value;
    std::string label;
    bool selected = false;
    bool selected_by_default = false;
    bool disabled = false;
    bool in_group = false;
    bool heading = false;  // an OPTGROUP's own row

    bool operator==(const Option&) const = default;
    bool selectable() const { return !disabled && !heading; }
};

struct SelectList {
    std::vector<Option> options;
    int first_shown = 0;
    int current = 0;
    int published = 0;  // `selectedIndex` as the browser last read or wrote it; any other is a script's

    // In the first row, or as near to it as the end of the list allows.
    void show_current(int rows) {
        first_shown = std::max(std::min(current, static_cast<int>(options.size()) - rows), 0);
    }
};

struct TextArea {
    struct Line {
        int start = 0;
        int length = 0;  // without its line break
    };

    std::string text;
    std::vector<Line> lines;  // parse_textarea leaves at least one
    int first_shown = 0;
    int cursor_line = 0;
    int cursor_column = 0;
};

struct FormRecord {
    std::optional<std::string> action;
    bool post = false;
    Object element;  // only if it has a submit or reset handler
    std::vector<Atom*> controls;
};

struct Control {
    ControlType type = ControlType::Text;
    FormRecord* form = nullptr;
    std::optional<std::string> name;
    std::optional<std::string> value;  // from the page: a caption, what is submitted, or the first text
    FocusHints hints;

    bool checked = false;
    bool checked_by_default = false;
    bool multiple = false;
    bool read_only = false;
    bool disabled = false;
    bool open = false;           // its list is down, or the text area is being edited
    bool set_by_script = false;  // the next layout forgets what the viewer did to it

    Colour colour = kWhite;
    Colour background = kBlack;
    int columns = 0;  // characters shown
    int rows = 1;     // of a select or text area
    int max_length = 0;
    int closed_y = 0;              // where it goes back to when its list closes
    ImageRecord* image = nullptr;  // of an image button, once decoded

    // Text and Password have a TextField, the three last types their own; a select without options has none.
    std::variant<std::monostate, TextField, SelectList, TextArea, UrlEntry> state;

    bool is_tickable() const { return type == ControlType::Radio || type == ControlType::Checkbox; }

    bool takes_text() const {
        return type == ControlType::Text || type == ControlType::Password || type == ControlType::TextArea ||
               type == ControlType::UrlEntry;
    }
};

}  // namespace vexa
