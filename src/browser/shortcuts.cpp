#include "browser/shortcuts.h"

#include <utility>

#include "base/text.h"
#include "browser/links.h"
#include "widgets/osd.h"

namespace vexa {
namespace {

// What of the focused link a "_" shortcut works on.
std::optional<std::string> focused_item(const Link& shortcut, const Link& focus) {
    const bool is_audio = focus.is_media(LinkKind::Audio);
    const bool is_photo = focus.is_media(LinkKind::Photo);
    const bool is_mute = focus.href == kMuteLink;
    if (shortcut.is_media(LinkKind::Photo)) return is_audio || is_photo ? focus.pictures() : focus.href;
    if (shortcut.is_media(LinkKind::Audio)) {
        if (shortcut.href == kMuteLink || (is_mute && (is_audio || is_photo))) return std::nullopt;
        return focus.href;
    }
    if (is_photo) return focus.pictures();
    if (is_audio && is_mute) return std::nullopt;
    return focus.href;
}

// The item becomes the end of the shortcut's query, where it cannot have a query of its own.
std::optional<std::string> joined(const PageRecord& page, std::string_view url, std::string_view item) {
    const auto head = page.resolve(url);
    const auto tail = page.resolve(item);
    if (!head || !tail) return std::nullopt;
    return *head + replace_all(*tail, "?", "%3f");
}

Link aimed_at_focus(const PageRecord& page, Link link) {
    const Link* focus = page.focused_link();
    const auto item = focus ? focused_item(link, *focus) : std::nullopt;
    if (!item) return link;

    if (!link.is_media(LinkKind::Photo)) {
        link.href = joined(page, link.href, *item).value_or(link.href);
    } else if (const auto pictures = link.pictures()) {
        const size_t kept = link.second_url->size() - pictures->size();
        link.second_url =
            link.second_url->substr(0, kept) + joined(page, *pictures, *item).value_or(*pictures);
    }
    return link;
}

KeyResult follow(BrowserRecord& browser, PageRecord& page, const TvidEntry& entry) {
    const Link* link = entry.atom->link;
    if (link && click(page, *entry.atom)) {
        sendlink(browser, page, entry.acts_on_focus ? aimed_at_focus(page, *link) : *link);
    }
    return KeyResult::Show;
}

KeyResult follow_number(BrowserRecord& browser, PageRecord& page, int number) {
    for (const TvidEntry& entry : page.layout.tvids.entries) {
        if (entry.key) continue;
        if (!entry.takes_lower_numbers) {
            if (entry.number == number) return follow(browser, page, entry);
        } else if (number <= entry.number && entry.atom->link && click(page, *entry.atom)) {
            Link numbered = *entry.atom->link;
            numbered.href += std::to_string(number);
            sendlink(browser, page, numbered);
            return KeyResult::Show;
        }
    }
    hide_text();
    return KeyResult::Quiet;
}

KeyResult type_digit(BrowserRecord& browser, PageRecord& page, int number) {
    TvidTable& table = page.layout.tvids;
    if (number > table.largest_number) {
        hide_text();
        return KeyResult::Quiet;
    }
    show_notice(std::to_string(number));
    if (number * kDecimal > table.largest_number + 1) return follow_number(browser, page, number);

    table.typed = number;
    browser.context->key_timer.start();
    return KeyResult::Show;
}

}  // namespace

std::optional<KeyResult> tvidtick(BrowserRecord& browser, PageRecord& page, RemoteKey key) {
    TvidTable& table = page.layout.tvids;
    if (table.entries.empty()) return std::nullopt;

    const std::optional<int> typed = std::exchange(table.typed, std::nullopt);
    if (key == RemoteKey::None && typed) return follow_number(browser, page, *typed);
    if (is_digit(key)) {
        return type_digit(browser, page, typed.value_or(0) * kDecimal + (character_of(key) - '0'));
    }
    if (typed) hide_text();

    const auto named = tvid_key_for(key);
    const TvidEntry* entry = named ? table.find(*named) : nullptr;
    if (!entry) return std::nullopt;
    return follow(browser, page, *entry);
}

}  // namespace vexa
