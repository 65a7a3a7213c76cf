#include "parser/resources.h"

#include <algorithm>

#include "base/clock.h"
#include "base/files.h"
#include "base/text.h"
#include "fetch/documents.h"
#include "fetch/image_queue.h"
#include "fetch/waiting.h"
#include "parser/css_parser.h"
#include "runtime/events.h"
#include "script/page_script.h"

namespace vexa {
namespace {

// None if the URL leads nowhere.
ImageRecord* load_picture(ParserState& state, const Object& holder, std::string_view url) {
    ImageRecord& image = add_image(state.page, holder);
    vexa_load_img(*state.browser.context, state.page, url, image);
    if (!image.entry) {
        drop_image(state.page, image);
        return nullptr;
    }
    image.written_url = url;
    return &image;
}

// The first one counts.
void load_page_background(ParserState& state, const StartTag& tag) {
    PageRecord& page = state.page;
    if (page.background) return;
    ImageRecord* image = load_picture(state, tag.element, tag.resource_url);
    if (!image) return;

    image->position = page.frame_offset;
    image->repeat = page.view;
    image->tile_x = image->tile_y = true;
    page.background = image;
    if (page.previous_background.entry() == image->entry.entry()) page.previous_background = {};
}

void load_table_background(ParserState& state, const StartTag& tag) {
    if (ImageRecord* image = load_picture(state, tag.element, tag.resource_url)) {
        image->tile_x = image->tile_y = true;
    }
}

void load_pictures(ParserState& state, const StartTag& tag) {
    load_picture(state, tag.element, tag.resource_url);
    const auto focus_url = seGetStringEx(tag.focus_image, Name::nodeValue);
    if (focus_url && !contains(*focus_url, "#")) load_picture(state, tag.focus_image, *focus_url);
}

// Each script and sheet takes a limited time, but a page can have thousands. Once it has kept the viewer
// waiting for as long as one script may, they can give up the rest of it, or leave it for another page, as
// they would a fetch. The FIFO is read even when no key waits.
void let_viewer_give_up(ParserState& state) {
    if (Clock::now() - state.began < script_time_limit()) return;
    bool keys_wait = true;
    while (!state.finished && keys_wait) {
        keys_wait = poll_key(state.browser).type != GR_EVENT_TIMEOUT;
        state.finished = gives_up_wait(state.browser, key_of(state.browser.event));
    }
}

// After a script or a sheet. Once the page has been sent elsewhere, the rest of this document must not undo
// that. A viewer who gave up the fetch of one wants no more of the page, which a server that holds each of
// its scripts would otherwise hold as long again for each.
void end_if_unwanted(ParserState& state, const Fetched& fetched) {
    let_viewer_give_up(state);
    const PageRecord& page = state.page;
    const bool sent_on =
        is_leaving(page.state) || (page.forward && page.forward->immediate && !own_move_waits(page));
    if (sent_on || is_giving_up(state.browser) || fetched.given_up) state.finished = true;
}

// A sheet is read whole, and takes half of what is left of the document's share at most, so that the rules
// made of it have the other half. A longer one is cut, and ends with the rules that were read whole.
size_t longest_sheet(const PageRecord& page) {
    const size_t used = std::min(seMemoryInUse(*page.script), kParsedTreeMemory);
    return std::min((kParsedTreeMemory - used) / 2, kLongestDocument);
}

void load_style_sheet(ParserState& state, const StartTag& tag) {
    if (!tag.enabled) return;
    const Fetched sheet = vexa_load_misc(state.browser, tag.resource_url, state.page.base_url);
    const auto text = sheet.file ? read_all(sheet.file, longest_sheet(state.page)) : std::nullopt;
    if (text && !text->empty()) {
        const SourceHold held(*state.page.script, text->size());
        style_parser(*text, state.page.encoding, tag.element, state.sheet_room);
    }
    end_if_unwanted(state, sheet);
}

}  // namespace

void load_resources(ParserState& state, const StartTag& tag) {
    if (tag.resource_url.empty()) return;
    switch (tag.traits.tag) {
        case Tag::Script:
        case Tag::Frame: break;
        case Tag::Link: load_style_sheet(state, tag); break;
        case Tag::Body:
        case Tag::Meta: load_page_background(state, tag); break;
        case Tag::Table:
        case Tag::Td:
        case Tag::Th: load_table_background(state, tag); break;
        default: load_pictures(state, tag); break;
    }
}

void run_script(ParserState& state, const StartTag& tag, std::string_view content) {
    if (!tag.enabled) return;
    PageRecord& page = state.page;
    Fetched script;
    if (!tag.resource_url.empty()) {
        script = vexa_load_misc(state.browser, tag.resource_url, page.base_url);
        if (script.file) javascript_run_file(page, script.file);
        page.loaded_scripts.push_back({tag.element, tag.resource_url});
    } else if (!content.empty()) {
        javascript_run(page, content);
    }
    end_if_unwanted(state, script);
}

}  // namespace vexa
