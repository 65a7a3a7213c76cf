// The rules of pictures and image maps.
#include "base/text.h"
#include "fetch/image_queue.h"
#include "fetch/pictures.h"
#include "layout/element_rules.h"
#include "page/node.h"
#include "script/lists.h"

namespace vexa {
namespace {

constexpr int kMissingPictureSide = 16;

// Only backgrounds tile: those of the body, tables and cells. The body's also starts at the
// frame's offset and repeats over the view.
ImageRecord& new_image(PageRecord& page, const Object& holder, Tag tag) {
    ImageRecord& image = add_image(page, holder);
    image.tile_x = image.tile_y = tag == Tag::Body || tag == Tag::Table || tag == Tag::Td || tag == Tag::Th;
    if (tag == Tag::Body) {
        image.position = page.frame_offset;
        image.repeat = page.view;
    }
    return image;
}

// Multiplies in long long, as two large sides can exceed an int, and caps the result at
// kMaxPageNumber. A picture with a zero side gives 0 instead of dividing by it.
int scaled(int side, int numerator, int denominator) {
    if (denominator == 0) return 0;
    return static_cast<int>(std::min<long long>(1LL * side * numerator / denominator, kMaxPageNumber));
}

// A side that was not asked for follows from the picture's shape.
Size drawn_size(Size asked, std::optional<Size> picture) {
    // Without a decoded picture there is no shape to follow, so each missing side gets the
    // placeholder's: 0 by 40 becomes 16 by 40.
    if (!picture) {
        return {asked.width > 0 ? asked.width : kMissingPictureSide,
                asked.height > 0 ? asked.height : kMissingPictureSide};
    }
    if (asked == Size{}) return *picture;
    // For a picture of 200 by 100, an asked height of 50 gives a width of 50 * 200 / 100 = 100. If
    // both sides are given they stand, even if that distorts the picture.
    if (asked.width == 0) {
        asked.width = scaled(asked.height, picture->width, picture->height);
    } else if (asked.height == 0) {
        asked.height = scaled(asked.width, picture->height, picture->width);
    }
    return asked;
}

// It takes the place of the link's focus bar. A link that passes the focus on never shows one.
ImageRecord* request_focus_image(RenderState& pass) {
    const Attribute* source = pass.node().attribute(Attr::OnFocusSrc);
    Link* link = pass.link();
    if (!source || (link && link->focus_redirect)) return nullptr;
    if (link) link->focus_width.reset();

    // The attribute's own object is the holder, not the element, so this picture gets a record
    // apart from the one for SRC.
    const Object holder = seGetObjectEx(attributes_of(pass.walk.object()), source->index);
    return request_image(pass, holder, source->value, Tag::Img);
}

// Only a name within the page counts: "#nav" looks up "nav", and "nav" alone is ignored. The tag
// is checked because the name may belong to another kind of element.
void use_map(RenderState& pass, Atom& image) {
    std::string_view name = pass.node().value(Attr::UseMap).value_or("");
    if (!consume(name, "#")) return;
    const Object map = namepool_find(pass.page, name);
    if (tag_of(map) == Tag::Map) pass.pool().bind(map, image);
}

// Takes the sign off before the digits are read: " -5" gives -5 and "+7" gives 7.
int signed_number(std::string_view text) {
    text = skip_leading(text, " \t\r\n");
    if (consume(text, "-")) return -atooi(text);
    consume(text, "+");
    return atooi(text);
}

// Coordinates that the list leaves out keep the values from the entry, so "10,20" sets only the
// left and top. Corners may come in either order: "50,40,10,20" becomes 10,20,50,40. A box with no
// area gives none.
std::optional<Rect> area_box(const StyleEntry& entry, std::optional<std::string_view> coords) {
    if (!coords) return std::nullopt;
    Rect corners{entry.left, entry.top, entry.width.value, entry.height};
    for (int* field : {&corners.left, &corners.top, &corners.right, &corners.bottom}) {
        if (!coords) break;
        *field = signed_number(*coords);
        coords = after(*coords, ",");
    }
    if (corners.left > corners.right) std::swap(corners.left, corners.right);
    if (corners.top > corners.bottom) std::swap(corners.top, corners.bottom);
    return corners.empty() ? std::nullopt : std::optional(corners);
}

}  // namespace

// Can return null: without a URL, or with one that starts with '#', no new record is made, though
// one the holder already has is returned.
ImageRecord* request_image(RenderState& pass, const Object& holder, std::optional<std::string_view> url,
                           Tag tag) {
    ImageRecord* image = image_of(pass.page, holder);
    if (!url) return image;
    if (image) {
        // An unchanged URL keeps its picture through a new layout. While a load is pending the
        // record is left alone, even if the URL differs.
        if (image->written_url == *url || (image->entry && image->entry->pending)) return image;
        clear_image(*image);
    }
    // Checked after the clearing, so a change to such a URL still takes the old picture away.
    if (url->starts_with('#')) return image;

    if (!image) image = &new_image(pass.page, holder, tag);
    // Noted so that the next layout can tell whether the URL has changed.
    image->written_url = *url;
    vexa_load_img(*pass.browser.context, pass.page, *url, *image);
    return image;
}

// Zero sides mean "not asked for" to drawn_size, so sizes from around the picture must not remain.
// Style sheets and attributes then fill in what the page asks for.
void start_image(RenderState& pass) {
    StyleEntry& entry = pass.entry();
    entry.border = 0;
    entry.width = {};
    entry.height = 0;
    pass.run_width = 0;
}

void image_attribute(RenderState& pass, const Attribute& attribute) {
    if (attribute.code == Attr::Width) read_number(attribute, pass.entry().width.value);
    if (attribute.code == Attr::Height) read_number(attribute, pass.entry().height);
}

void finish_image(RenderState& pass) {
    const WalkedNode& node = pass.node();
    StyleEntry& entry = pass.entry();
    const Picture picture{.image = request_image(pass, pass.walk.object(), node.value(Attr::Src), Tag::Img),
                          .focus_image = request_focus_image(pass),
                          .border = entry.border,
                          .hspace = node.number(Attr::HSpace),
                          .vspace = node.number(Attr::VSpace)};
    // No record means no atom, and so no space on the page. A picture that has a record but is not
    // decoded yet still gets its placeholder.
    if (!picture.image) return;

    const std::optional<Size> decoded = check_image(picture.image);
    const Size size = drawn_size({entry.width.value, entry.height}, decoded);
    // Stored only once decoded; the placeholder's size stays out of the record. The focus picture
    // takes the size of the main one, since it is drawn in the same place.
    if (decoded) picture.image->size = size;
    if (picture.focus_image) picture.focus_image->size = size;

    // The atom covers the border and spacing on both sides: a width of 100 with border 2 and
    // hspace 5 takes 114.
    entry.width = Length::pixels(size.width + 2 * (picture.border + picture.hspace));
    entry.height = size.height + 2 * (picture.border + picture.vspace);
    Atom& atom = append_atom(pass, AtomKind::Image);
    atom.data = picture;
    use_map(pass, atom);
}

// Copies the object into the pool because walk.object() refers into the walk's path, a vector that
// may move as the walk goes down to the areas.
void start_map(RenderState& pass) {
    Object& map = pass.pool().DOM_malloc<Object>();
    map = pass.walk.object();
    pass.entry().map = &map;
}

void finish_area(RenderState& pass) {
    StyleEntry& entry = pass.entry();
    const std::optional<Rect> box = area_box(entry, pass.node().value(Attr::Coords));
    if (!entry.map || !box) {
        // Without a box it leaves nothing, not even a holder of its link.
        if (entry.kind == ElementKind::Link) pass.links.pop_back();
        // With its link taken off the list, the entry must no longer be a Link, or close_element
        // would call close_link for it.
        entry.kind = ElementKind::Plain;
        return;
    }
    // The box replaces the entry's own place and size, and `absolute` takes the area out of the
    // flow of the text.
    entry.left = box->left;
    entry.top = box->top;
    entry.width = Length::pixels(bounded(box->width()));
    entry.height = bounded(box->height());
    entry.flags.absolute = true;
    append_atom(pass, AtomKind::MapArea).data = MapArea{*entry.map};
}

}  // namespace vexa
