// The rules of the elements that speak for the whole page: BASE, BODY, FRAMESET and SCRIPT.
#include "base/limits.h"
#include "base/text.h"
#include "layout/element_rules.h"
#include "page/node.h"

namespace vexa {
namespace {

// Without a value both the origin and the content width stay as they are.
void read_margin_width(RenderState& pass, const Attribute& attribute) {
    if (!attribute.value) return;
    pass.page.origin.x = pass.page.margins.left + atooi(*attribute.value);
    pass.extent.content_width = pass.page.view_content_width();
}

// A background that came from a META element stays.
void read_background(RenderState& pass, const Attribute& attribute) {
    const Object& body = pass.walk.object();
    // The background is replaced only while it is the one that image_of gives for this very
    // element.
    if (image_of(pass.page, body) == pass.page.background) {
        pass.page.background = request_image(pass, body, attribute.value, Tag::Body);
    }
}

// A value that matches none of the three leaves the kind as it was.
void read_media_kind(const Attribute& attribute, MediaLists& lists) {
    if (has_value(attribute, "VOD")) lists.kind = LinkKind::Video;
    if (has_value(attribute, "AOD")) lists.kind = LinkKind::Audio;
    if (has_value(attribute, "POD")) lists.kind = LinkKind::Photo;
}

void read_media_list(const Attribute& attribute, std::optional<std::string>& url) {
    // A lone "#" is a placeholder that keeps the list's earlier address.
    if (attribute.value != "#") read_text(attribute, url);
}

void read_file_mode(const Attribute& attribute, PageRecord& page) {
    FileMode& mode = page.file_mode;
    // The attribute's mere presence turns the logo on, even without a value.
    mode.shows_logo = true;
    // Letters add up in any order and either case, and none takes a right away: "c" gives the same
    // as "rw". An "l" counts only on a page whose deletion is locked already.
    for (const char letter : strlwr(attribute.value.value_or(""))) {
        mode.controls_locked |= letter == 'l' && page.deletion_locked;
        mode.read |= letter == 'r' || letter == 'c';
        mode.write |= letter == 'w' || letter == 'c';
    }
}

size_t frames_along(const WalkedNode& frameset, Attr lengths) {
    // Capping each direction here keeps the product in start_frameset small, however long the
    // lists are.
    return std::min(parse_multilength(frameset.value(lengths).value_or("")).size(), kFramesOfAPage);
}

}  // namespace

void base_attribute(RenderState& pass, const Attribute& attribute) {
    if (attribute.code != Attr::Href || !attribute.value) return;
    PageRecord& page = pass.page;
    // An address that cannot be resolved leaves the base as it was.
    if (auto url = page.resolve(*attribute.value)) page.base_url = std::move(*url);
}

void body_attribute(RenderState& pass, const Attribute& attribute) {
    PageRecord& page = pass.page;
    switch (attribute.code) {
        case Attr::Text: read_colour(attribute, pass.entry().colour); break;
        case Attr::Link: read_colour(attribute, pass.link_colour); break;
        case Attr::ALink:
        case Attr::FocusText: read_colour(attribute, page.colours.focus_text); break;
        // Sets the frame and, by falling through, the bar too. If FocusHighlight is also given,
        // whichever is read last decides the bar.
        case Attr::FocusColor: read_colour(attribute, page.colours.focus_frame); [[fallthrough]];
        case Attr::FocusHighlight: read_colour(attribute, page.colours.focus_bar); break;
        case Attr::MarginHeight:
            if (attribute.value) page.origin.y = page.margins.top + atooi(*attribute.value);
            break;
        case Attr::MarginWidth: read_margin_width(pass, attribute); break;
        case Attr::Background: read_background(pass, attribute); break;
        case Attr::OnLoad:
            // The first element with a handler keeps the place; later ones do not replace it.
            if (!page.layout.onload_element) page.layout.onload_element = pass.walk.object();
            break;
        case Attr::OnLoadSet:
            // A focus that is already set wins over the name given here.
            if (!page.layout.first_focus && attribute.value) {
                page.layout.first_focus = namepool_find(page, *attribute.value);
            }
            break;
        case Attr::Selected: read_media_kind(attribute, page.media_lists); break;
        case Attr::Vod: read_media_list(attribute, page.media_lists.video); break;
        case Attr::Aod: read_media_list(attribute, page.media_lists.audio); break;
        case Attr::Pod: read_media_list(attribute, page.media_lists.photo); break;
        case Attr::File: read_file_mode(attribute, page); break;
        default: break;
    }
}

void start_frameset(RenderState& pass) {
    pass.entry().kind = ElementKind::FrameSet;
    const size_t count = frames_along(pass.node(), Attr::Cols) * frames_along(pass.node(), Attr::Rows);
    // Framesets add up over the pass: 3 columns by 2 rows ask for 6 frames, and another of 2 by 1
    // makes 8, as far as the page's limit allows.
    pass.frames_wanted = std::min(pass.frames_wanted + count, kFramesOfAPage);
}

void start_script(RenderState& pass) {
    const std::optional<std::string_view> url = pass.node().value(Attr::Src);
    // A script without a source address has nothing to compare.
    if (!url) return;

    std::vector<LoadedScript>& scripts = pass.page.loaded_scripts;
    const auto loaded = std::ranges::find(scripts, pass.walk.object(), &LoadedScript::element);
    // Only an element that already has a loaded script can count as changed. The test for the end
    // must come first, as there is no record to read behind it.
    if (loaded == scripts.end() || loaded->url == *url) return;
    pass.changed_scripts.emplace_back(*url);
    // Noting the new address keeps the next pass from reporting the same change again.
    loaded->url = *url;
}

}  // namespace vexa
