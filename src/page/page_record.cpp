#include "page/page_record.h"

#include "base/url.h"

namespace vexa {

std::optional<std::string> PageRecord::resolve(std::string_view written_url) const {
    return AnalyseURL_(written_url, base_url, url);
}

void release_layout(PageRecord& page) {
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
    ImageRecord& image = page.images.emplace_back();
    image.holder = holder;
    if (holder) page.image_of_holder[holder.get()] = &image;
    return image;
}

void drop_image(PageRecord& page, ImageRecord& image) {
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
