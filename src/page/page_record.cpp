/*
 * Decides whether a page's own immediate move must wait, tears down its layout, and finds pictures
 * by their node. The pictures live in `images`, and `image_of_holder` points to the last one of
 * each node; add_image and drop_image keep the two in step.
 */
#include "page/page_record.h"

#include <algorithm>

#include "base/limits.h"
#include "base/url.h"

namespace vexa {

bool ForwardChain::holds_up(const std::string& url, const std::string& target) const {
    // A chain that the page does not stand at begins anew with it.
    if (!stands_at(url)) return target == url;
    // With A and B in the chain and the page at B, a move to A waits; one to C does not, unless
    // the chain is slowed or full.
    return slowed || std::ranges::count(pages, target) > 0 || pages.size() >= kImmediateForwardsInARow;
}

std::optional<std::string> PageRecord::resolve(std::string_view written_url) const {
    return AnalyseURL_(written_url, base_url, url);
}

bool own_move_waits(const PageRecord& page) {
    if (!page.forward || !page.forward->immediate) return false;
    if (page.chain.ended && page.chain.stands_at(page.url)) return true;
    const Forward& forward = *page.forward;
    switch (forward.way) {
        // A page's own URL counts as a circle whether or not the chain stands there, so an
        // immediate reload always waits.
        case Forward::Way::Reload: return page.chain.holds_up(page.url, page.url);
        case Forward::Way::History: return false;
        default: return forward.url && page.chain.holds_up(page.url, *forward.url);
    }
}

void release_layout(PageRecord& page) {
    // Cleared first, as it points to an atom that the pool frees below.
    page.focused = nullptr;
    page.focus_pixmap = {};

    PageLayout& layout = page.layout;
    layout.atoms = nullptr;
    layout.controls.clear();
    layout.marquees.clear();
    layout.tvids = {};
    layout.first_focus = {};
    layout.onload_element = {};
    layout.pool.release();
}

ImageRecord& add_image(PageRecord& page, const Object& holder) {
    // A list never moves its items, so pointers to other pictures outlast this.
    ImageRecord& image = page.images.emplace_back();
    image.holder = holder;
    if (holder) page.image_of_holder[holder.get()] = &image;
    return image;
}

void drop_image(PageRecord& page, ImageRecord& image) {
    // The node may have been given a newer picture since, whose place in the map must stay.
    if (const auto place = page.image_of_holder.find(image.holder.get());
        place != page.image_of_holder.end() && place->second == &image) {
        page.image_of_holder.erase(place);
    }
    if (page.background == &image) page.background = nullptr;

    // From the back: it is nearly always the one just added.
    for (auto place = page.images.end(); place != page.images.begin();) {
        if (&*--place == &image) {
            page.images.erase(place);
            return;
        }
    }
}

ImageRecord* image_of(const PageRecord& page, const Object& node) {
    if (!node || page.image_of_holder.empty()) return nullptr;
    const auto place = page.image_of_holder.find(node.get());
    return place == page.image_of_holder.end() ? nullptr : place->second;
}

}  // namespace vexa
