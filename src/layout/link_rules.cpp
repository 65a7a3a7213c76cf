// The rules of links: their kinds, their shortcuts and where they send the focus.
#include "base/text.h"
#include "layout/element_rules.h"
#include "page/node.h"

namespace vexa {
namespace {

struct KindRule {
    Attr attribute;
    std::string_view value;  // empty: any
    LinkKind kind;
};

constexpr LinkKind kVideo = LinkKind::Media | LinkKind::Video;
constexpr LinkKind kAudio = LinkKind::Media | LinkKind::Audio;
constexpr LinkKind kPhoto = LinkKind::Media | LinkKind::Photo;

// The first row that fits counts.
constexpr KindRule kKindRules[] = {
    {Attr::Vod, "PLAYLIST", kVideo | LinkKind::VideoList},
    {Attr::Vod, "JOOST", kVideo | LinkKind::InternetTv},
    {Attr::Vod, {}, kVideo},
    {Attr::Aod, "PLAYLIST", kAudio | LinkKind::AudioList},
    {Attr::Aod, {}, kAudio},
    {Attr::Download, {}, LinkKind::Download},
    {Attr::Update, {}, LinkKind::Firmware},
    {Attr::Ezr, {}, LinkKind::DiskSetup},
    {Attr::Zcd, "3", LinkKind::BluRay},
    {Attr::Zcd, {}, LinkKind::Disc},
    {Attr::Type, "SWF", LinkKind::Flash},
    {Attr::Type, "QT", LinkKind::Inert},
    {Attr::Type, "KEXEC", LinkKind::Kexec},
};

// By the number that `pod` begins with, from 1.
constexpr LinkKind kPodKinds[] = {
    kPhoto | LinkKind::PhotoList,
    kAudio | LinkKind::AudioList,
    kPhoto,
    kAudio,
    kAudio | LinkKind::AudioList | LinkKind::Synchronised,
};

// Only a style that begins with this is read, so a width after another property has no effect.
constexpr std::string_view kWidthStyle = "width:";

// Where a stream comes from is said beside its kind, and outlasts a change of it.
void set_kind(Link& link, LinkKind kind) {
    // A link marked Upnp that then gets `pod` 3 ends as photo plus Upnp; the other bits of its old
    // kind are dropped.
    for (const LinkKind source : {LinkKind::Upnp, LinkKind::InternetTv}) {
        if (has(link.kind, source)) kind = kind | source;
    }
    link.kind = kind;
}

// If no row fits, the kind stays as it was. A `zcd` of 3 stops at the BluRay row, and any other
// value falls through to Disc, so a row with a value must stand before the one without.
void read_kind(const Attribute& attribute, Link& link) {
    for (const KindRule& rule : kKindRules) {
        if (rule.attribute == attribute.code && (rule.value.empty() || has_value(attribute, rule.value))) {
            set_kind(link, rule.kind);
            return;
        }
    }
}

void read_pod(std::string_view value, Link& link) {
    const int kind = atooi(value);
    // Numbers outside the table, here below 1 or above 5, leave the kind alone.
    if (kind >= 1 && kind <= std::ssize(kPodKinds)) set_kind(link, kPodKinds[kind - 1]);

    const std::string_view fields = after(value, ",").value_or("");
    // The second address needs two commas: "4,a,b" stores "a,b", while "4,a" stores nothing.
    if (!after(fields, ",").value_or("").empty()) link.second_url = fields;
}

void read_file_access(std::string_view value, FileAccess& file) {
    // The letters add up in any order, and unknown ones are ignored. A `c` grants both reading and
    // writing.
    for (const char letter : strlwr(value)) {
        file.read |= letter == 'r' || letter == 'c';
        file.write |= letter == 'w' || letter == 'c';
        file.selected |= letter == 's';
    }
}

void read_focus_redirect(RenderState& pass, std::string_view name, Link& link) {
    Object target = namepool_find(pass.page, name);
    const Tag tag = tag_of(target);
    // The focus may go to a form control or to an element with the same tag as this one. With any
    // other target the link keeps what it had.
    if (tag == Tag::Input || tag == Tag::Button || tag == Tag::Select || tag == Tag::TextArea ||
        tag == pass.node().tag) {
        link.focus_redirect = std::move(target);
        // A redirect beats a width. It clears one that was read before, and read_focus_width
        // refuses one that comes after, so the order of the attributes does not matter.
        link.focus_width.reset();
    }
}

void read_focus_width(std::string_view style, Link& link) {
    if (!link.focus_redirect && starts_with_ignoring_case(style, kWidthStyle)) {
        link.focus_width = atooi(style.substr(kWidthStyle.size()));
    }
}

void read_direction_target(RenderState& pass, const Attribute& attribute, Object& target) {
    // Without a value the target keeps what it had.
    if (!attribute.value || attribute.value->empty()) return;
    target = has_value(attribute, "#self") ? pass.walk.object() : namepool_find(pass.page, *attribute.value);
}

// The prefixes are taken off in order: first "_", then a key name is tried, and only if there is
// none may "#" and a number follow. So "_#12" acts on focus, takes lower numbers and has the
// number 12.
void add_tvid(TvidTable& table, std::string_view value, Atom& atom) {
    TvidEntry entry{.atom = &atom};
    entry.acts_on_focus = consume(value, "_");
    entry.key = tvid_key_named(value);
    if (entry.key) {
        // The first link to claim a named key keeps it. Numbers are not checked for duplicates.
        if (table.find(*entry.key)) return;
    } else {
        entry.takes_lower_numbers = consume(value, "#");
        if (value.empty() || !is_digit(value.front())) return;
        entry.number = atooi(value);
        // This covers the whole table, so it must be raised with every numbered entry that is
        // added.
        table.largest_number = std::max(table.largest_number, entry.number);
    }
    table.entries.push_back(entry);
}

// The entries form a list linked both ways, in the order in which their links close. The first has
// no older one, and `newest_fip` is its only loose end.
void add_fip(RenderState& pass, const OpenLink& link) {
    FipEntry& entry = pass.pool().DOM_malloc<FipEntry>();
    entry.atom = link.first;
    entry.older = pass.newest_fip;
    if (entry.older) entry.older->newer = &entry;
    pass.newest_fip = link.record->fip = &entry;
}

// Only now is it certain that the link has an atom for them to lead to.
void add_shortcuts(RenderState& pass, const OpenLink& link) {
    // The attributes are read from the current node, so this must run while that is still the
    // link's own element.
    for (const Attribute& attribute : pass.node().attributes) {
        if (attribute.code == Attr::Fip) add_fip(pass, link);
        if (attribute.code == Attr::Tvid && attribute.value) {
            add_tvid(pass.page.layout.tvids, *attribute.value, *link.first);
        }
    }
}

// Gives a link without content an atom of its own, hidden, which carries the record, the element
// and the id.
void append_link_holder(RenderState& pass, const OpenLink& link) {
    Atom& holder = close_atom(pass);
    holder.flags.hidden = true;
    holder.link = link.record;
    holder.node = link.element;
    holder.id = link.id;
    if (link.has_handlers) holder.element = link.element;
}

}  // namespace

void start_anchor(RenderState& pass) {
    // These are set before open_link, which may return without opening a link.
    pass.entry().width = {};
    pass.entry().colour = pass.link_colour;
    open_link(pass);
}

void open_link(RenderState& pass) {
    const std::optional<std::string_view> href = pass.node().value(Attr::Href);
    // An empty `href` still opens a link, but a missing one does not. Then the entry does not
    // become a Link, and link_attribute ignores the attributes that follow.
    if (!href) return;

    Link& link = pass.pool().DOM_malloc<Link>();
    link.href = *href;
    // The open atom is noted as the first one, and close_link compares with it to see whether the
    // link stayed empty.
    pass.links.push_back({.record = &link, .element = pass.walk.object(), .first = pass.open_atom});
    pass.entry().kind = ElementKind::Link;
}

void link_attribute(RenderState& pass, const Attribute& attribute) {
    // This check also guards the `back()` below: open_link sets the kind only after it has pushed
    // a link.
    if (pass.entry().kind != ElementKind::Link) return;
    OpenLink& open = pass.links.back();
    Link& link = *open.record;
    const std::string_view value = attribute.value.value_or("");
    switch (attribute.code) {
        case Attr::Id: open.id = pass.open_atom->id; break;
        case Attr::OnBlur:
        case Attr::OnChange:
        case Attr::OnClick:
        case Attr::OnFocus: open.has_handlers = true; break;
        case Attr::OnFocusLoad: link.follows_on_focus = true; break;
        // This adds a bit instead of replacing the kind, and set_kind carries it through later
        // changes.
        case Attr::UpnpAv: link.kind = link.kind | LinkKind::Upnp; break;
        case Attr::Pod: read_pod(value, link); break;
        case Attr::File: read_file_access(value, link.file); break;
        case Attr::OnFocusSet: read_focus_redirect(pass, value, link); break;
        case Attr::Style: read_focus_width(value, link); break;
        case Attr::PreBuf: read_text(attribute, link.prebuffer); break;
        default:
            // Both readers see the attribute, since each ignores the codes it does not know.
            read_kind(attribute, link);
            read_focus_hint(pass, attribute, link.hints);
            break;
    }
}

void close_link(RenderState& pass) {
    // This refers into the stack, so the link may only be popped after its last use. The caller
    // must have a link open.
    const OpenLink& link = pass.links.back();
    // The open atom has not changed since the link began, so nothing in it was closed.
    if (pass.open_atom == link.first) {
        append_link_holder(pass, link);
    } else if (const std::optional<int> width = link.record->focus_width) {
        // The width counts only for a link with content; an empty one has just its hidden holder.
        grow_to(pass.extent.content_width, *width);
        grow_to(pass.pen, *width);
    }
    pass.pool().bind(link.element, *link.first);
    add_shortcuts(pass, link);
    pass.links.pop_back();
}

void read_focus_hint(RenderState& pass, const Attribute& attribute, FocusHints& hints) {
    switch (attribute.code) {
        case Attr::Alt: read_text(attribute, hints.title); break;
        case Attr::OnKeyUpSet: read_direction_target(pass, attribute, hints.up); break;
        case Attr::OnKeyDownSet: read_direction_target(pass, attribute, hints.down); break;
        case Attr::OnKeyLeftSet: read_direction_target(pass, attribute, hints.left); break;
        case Attr::OnKeyRightSet: read_direction_target(pass, attribute, hints.right); break;
        default: break;
    }
}

}  // namespace vexa
