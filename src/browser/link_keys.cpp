// The keys that act on the focused link: following it, playing from it, deleting it and telling of it.
#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/url.h"
#include "browser/key_handlers.h"
#include "browser/links.h"
#include "browser/navigation.h"
#include "graphics/code_pages.h"
#include "messages/catalogue.h"
#include "widgets/dialog.h"

namespace vexa {
namespace {

using enum LinkKind;

constexpr char kUpnpPages[] = VEXA_WEB_SERVER "/upnp/";
constexpr char kDeleteOneCommand[] = "de1";

const Link* focused_media(const PageRecord& page) {
    const Link* link = page.focused_link();
    return link && link->is_media() ? link : nullptr;
}

// The page's list of photos, beginning with the item if there is one.
Link photo_show(LinkKind kind, const std::string& list, const Link* item) {
    const auto pictures = item ? item->pictures() : std::nullopt;
    return {.href = kMuteLink, .kind = kind, .second_url = pictures ? "1," + list + *pictures : list};
}

// A single song is played as a list of one, so that the player offers the same keys as for the whole page.
std::optional<Link> list_of_one_song(const PageRecord& page, const Link& song) {
    const bool upnp = contains(page.base_url, kUpnpPages);
    const bool is_list =
        ends_with_ignoring_case(song.href, ".m3u") || ends_with_ignoring_case(song.href, ".cue");
    if (is_list || !(upnp || page.media_lists.audio)) return std::nullopt;

    const std::string file = upnp ? paths::kUpnpPlayList : paths::kBrowserPlayList;
    if (!replace_file(file, "1|0|0|" + url_escape_line_feeds(song.href) + "|")) return std::nullopt;
    return Link{.href = kFileScheme + file, .kind = Media | Audio | AudioList | (upnp ? Upnp : Page)};
}

std::optional<Link> list_for_enter(const PageRecord& page) {
    const Link* item = focused_media(page);
    if (!item) return std::nullopt;
    if (item->is_media(Photo)) {
        if (!page.media_lists.photo) return std::nullopt;
        return photo_show(Media | Photo, *page.media_lists.photo, item);
    }
    return item->is_media(Audio) ? list_of_one_song(page, *item) : std::nullopt;
}

std::optional<Link> list_for_play(const PageRecord& page, LinkKind medium) {
    const MediaLists& lists = page.media_lists;
    const Link* item = focused_media(page);
    const std::string start = item ? item->href : "";
    if (has(medium, Video) && lists.video) {
        return Link{.href = *lists.video + start, .kind = Media | Video | VideoList};
    }
    if (has(medium, Audio) && lists.audio) {
        return Link{.href = *lists.audio + start, .kind = Media | Audio | AudioList};
    }
    if (has(medium, Photo) && lists.photo) return photo_show(Media | Photo | PhotoList, *lists.photo, item);
    return std::nullopt;
}

KeyResult follow(BrowserRecord& browser, PageRecord& page, const std::optional<Link>& list) {
    if (list) {
        sendlink(browser, page, *list);
    } else if (page.focused && click(page, *page.focused) && page.focused) {
        sendlink(browser, page, *page.focused);  // which the handler may have moved
    }
    return KeyResult::Show;
}

void del_ok(PageRecord& page) {
    run_command(page, kDeleteOneCommand);
}

}  // namespace

KeyResult bk_enter(BrowserRecord& browser) {
    PageRecord& page = *browser.context->current_page;
    return follow(browser, page, list_for_enter(page));
}

KeyResult bk_play(BrowserRecord& browser) {
    PageRecord& page = *browser.context->current_page;
    const Link* item = focused_media(page);
    const auto medium = item ? item->kind : page.media_lists.kind;
    if (!page.focused || !medium) return KeyResult::Quiet;
    return follow(browser, page, list_for_play(page, *medium));
}

KeyResult bk_backspace(BrowserRecord& browser) {
    PageRecord& page = *browser.context->current_page;
    const Link* item = page.focused_link();
    // A stranger's page could dress any file of a drive up as something harmless.
    if (!item || !page.trusted || page.deletion_locked || !item->file.read || !item->file.write) {
        return KeyResult::Quiet;
    }
    del_ok(page);
    return KeyResult::Show;
}

KeyResult bk_info(BrowserRecord& browser) {
    const BrowserContext& context = *browser.context;
    const PageRecord& page = *context.current_page;
    const FocusHints* hints = page.focused ? page.focused->hints() : nullptr;
    if (hints && hints->title) {
        popup_alert(browser, {.title = translate(info_title, context.language),
                              .text = to_utf8(*hints->title, page.encoding),
                              .kind = DialogKind::Information});
    }
    return KeyResult::Show;
}

}  // namespace vexa
