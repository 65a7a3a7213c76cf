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
    if (holder) holder.slots().render_image = &image;
    return image;
}

void drop_image(PageRecord& page, ImageRecord& image) {
    if (image.holder && image.holder.slots().render_image == &image) {
        image.holder.slots().render_image = nullptr;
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

}  // namespace vexa
