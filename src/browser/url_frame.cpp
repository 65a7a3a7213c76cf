#include "browser/url_frame.h"

namespace vexa {
namespace {

constexpr int kFrameHeight = 76;
constexpr Point kOrigin = {90, 40};
constexpr int kEntryInset = 5;

}  // namespace

void build_url_frame(PageRecord& frame) {
    frame.internal = true;
    // Only ASCII can be typed into it, and the addresses that it offers again are what was typed.
    frame.encoding = Encoding::Utf8;
    frame.origin = kOrigin;
    frame.margins = {.top = kOrigin.y, .bottom = -kOrigin.y};
    frame.colours = {.background = kCharcoal, .focus_frame = kAmber};

    PagePool& pool = frame.layout.pool;
    auto& entry = pool.DOM_malloc<Control>();
    entry.type = ControlType::UrlEntry;
    entry.max_length = kFieldTextLimit;
    entry.state = UrlEntry{};
    entry.form = &pool.DOM_malloc<FormRecord>();

    auto& atom = pool.DOM_malloc<Atom>();
    atom.kind = AtomKind::Control;
    atom.data = &entry;
    atom.x = kEntryInset;
    atom.height = kUrlEntryHeight;

    entry.form->controls = {&atom};
    frame.layout.controls = {&atom};
    frame.layout.atoms = &atom;
}

void fold_url_frame(PageRecord& frame) {
    Control& entry = frame.layout.atoms->control();
    entry.open = false;
    std::get<UrlEntry>(entry.state).chosen.reset();
}

void fit_url_frame(PageRecord& frame, int screen_width) {
    frame.view = {screen_width, kFrameHeight};
    frame.document_size = frame.view;

    Atom& atom = *frame.layout.atoms;
    atom.width = screen_width - 2 * (kOrigin.x + kEntryInset);
    atom.control().columns = (atom.width - kControlPadding) / kControlCharacterWidth;
}

}  // namespace vexa
