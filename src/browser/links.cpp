#include "browser/links.h"

#include <utility>

#include "base/files.h"
#include "base/paths.h"
#include "base/process.h"
#include "base/text.h"
#include "base/url.h"
#include "browser/forms.h"
#include "browser/navigation.h"
#include "browser/system_links.h"
#include "messages/catalogue.h"
#include "page/upcalls.h"
#include "script/page_script.h"
#include "services/downloads.h"
#include "services/launch.h"
#include "widgets/dialog.h"
#include "widgets/presentation.h"

namespace vexa {
namespace {

constexpr std::string_view kScriptScheme = "javascript:";
constexpr char kTorrentPage[] = VEXA_WEB_SERVER "/torrent/bt.cgi";
constexpr int kTorrentFailureSeconds = 3;

// Both ask for more than the scheme or the ending alone.
bool has_scheme(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && starts_with_ignoring_case(url, scheme);
}

bool has_ending(std::string_view url, std::string_view ending) {
    return url.size() > ending.size() && ends_with_ignoring_case(url, ending);
}

// One link being followed.
struct Activation {
    BrowserRecord& browser;
    PageRecord& page;
    const Link& link;

    std::string text(Message message) const { return translate(message, browser.context->language); }

    // The absolute URL, if it is fit to be a program's argument.
    std::optional<std::string> argument(std::string_view url) const {
        auto resolved = page.resolve(url);
        if (resolved && looks_like_option(*resolved)) resolved.reset();
        return resolved;
    }
};

void load_page(const Activation& a) {
    if (a.link.href == "#") return;
    if (auto url = a.page.resolve(a.link.href)) {
        send_page_on(a.page, {.way = Forward::Way::Load, .url = std::move(url)});
    }
}

void play(const Activation& a, LinkKind kind, const std::optional<std::string>& url,
          const std::optional<std::string>& pictures = std::nullopt) {
    if (!url && !pictures) return;
    start_vod(a.browser, {.kind = kind,
                          .url = url,
                          .pictures = pictures,
                          .item = a.link.second_url,
                          .prebuffer = a.link.prebuffer});
    ShowPage(a.browser);
}

void play_media(const Activation& a) {
    const Link& link = a.link;
    const bool silent = !link.is_media(LinkKind::Video) && equals_ignoring_case(link.href, kMuteLink);
    const bool with_pictures =
        link.second_url && (link.is_media(LinkKind::Audio) || link.is_media(LinkKind::Photo));
    play(a, link.kind, silent ? std::nullopt : a.argument(link.href),
         with_pictures ? a.argument(*link.pictures()) : std::nullopt);
}

void play_channel(const Activation& a) {
    if (const auto stream = start_lumotv(a.link.href)) {
        play(a, LinkKind::Media | LinkKind::Video, stream);
    } else {
        load_page(a);
    }
}

// The player reads a disc on one of the box's drives directly, not through the web server.
void play_disc(const Activation& a, LinkKind kind) {
    const std::string_view href = a.link.href;
    const std::string_view drives = paths::kDrivesUrl;
    const auto url = has_scheme(href, drives) ? std::string(kFileScheme) + paths::kDrives +
                                                    std::string(before(href.substr(drives.size()), "?"))
                                              : a.argument(href);
    if (url) play_cd(a.browser, url, kind);
}

void offer_blu_ray_modes(const Activation& a) {
    Dialog dialog{.title = a.text(popup_bd_title), .kind = DialogKind::List};
    if (!has_ending(a.link.href, ".iso")) dialog.button(DialogChoice::First) = {a.text(popup_bd_browse)};
    dialog.button(DialogChoice::Second) = {a.text(popup_bd_simple)};
    dialog.button(DialogChoice::Third) = {a.text(popup_bd_avchd)};
    switch (popup_general(a.browser, dialog).choice) {
        case DialogChoice::First: load_page(a); break;
        case DialogChoice::Second: play_disc(a, LinkKind::BluRaySimple); break;
        case DialogChoice::Third: play_disc(a, LinkKind::BluRayAvchd); break;
        default: break;
    }
}

void offer_download(const Activation& a) {
    if (!file_exists(paths::kInternalDisk)) {
        popup_alert(a.browser, {.title = a.text(download_fail), .text = a.text(download_fail_reason)});
        return;
    }
    const auto url = a.argument(a.link.href);
    const Dialog question{
        .title = a.text(download_title), .text = a.text(download_body), .kind = DialogKind::Information};
    if (!url || !popup_confirm(a.browser, question)) return;
    // A download that the viewer asked for is never dropped without a word.
    if (vexa_download_manager(*a.browser.context, *url) == Queuing::Failed) {
        popup_alert(a.browser, {.text = a.text(download_fail)});
    }
}

void offer_torrent(const Activation& a) {
    if (!torrent_client_installed()) {
        popup_general(a.browser, {.title = a.text(torrent_popup_fail_title),
                                  .text = a.text(torrent_popup_fail),
                                  .kind = DialogKind::Information,
                                  .timeout_s = kTorrentFailureSeconds});
        return;
    }
    const auto url = a.argument(a.link.href);
    if (!url) return;
    Dialog question{.title = a.text(torrent_popup_title),
                    .text = a.text(torrent_popup_msg),
                    .kind = DialogKind::Information};
    question.button(DialogChoice::Second) = {a.text(torrent_popup_but1), [&] { torrent_download(*url); }};
    question.button(DialogChoice::Third) = {a.text(torrent_popup_but2)};
    // The box's own page, at a fixed address, which the viewer chose to see.
    if (popup_general(a.browser, question).choice == DialogChoice::Second) {
        open_for_viewer(a.page, kTorrentPage);
    }
}

// Some URLs say what they are, whatever kind the link has. False for any other.
bool follow_by_url(const Activation& a) {
    const std::string& href = a.link.href;
    if (has_scheme(href, kScriptScheme)) {
        // What it changed shows at once, as after a handler.
        lay_out_what_changes(
            a.page, [&] { javascript_run(a.page, std::string_view(href).substr(kScriptScheme.size())); });
    } else if (has_ending(href, ".pls") && !a.link.is_media()) {
        play(a, LinkKind::Media | LinkKind::Video | LinkKind::VideoList, a.argument(href));
    } else if (has_scheme(href, "dvbi://")) {
        play_channel(a);
    } else if (has_ending(href, ".torrent")) {
        offer_torrent(a);
    } else if (is_stream_url(href)) {
        play(a, a.link.kind, a.argument(href));
    } else if (has_ending(href, ".cue") && a.link.kind != LinkKind::BluRay) {
        play(a, LinkKind::Media | LinkKind::Video | LinkKind::AudioList, a.argument(href));
    } else {
        return false;
    }
    return true;
}

void follow_by_kind(const Activation& a) {
    if (commands_the_box(a.link) && !a.page.trusted) return;
    const auto url = a.argument(a.link.href);
    switch (a.link.kind) {
        case LinkKind::StreamingTv: play_channel(a); break;
        case LinkKind::BluRay: offer_blu_ray_modes(a); break;
        case LinkKind::Disc:
        case LinkKind::BluRayAvchd:
        case LinkKind::BluRaySimple: play_disc(a, a.link.kind); break;
        case LinkKind::Download: offer_download(a); break;
        case LinkKind::DiskSetup: set_up_disk(a.browser, a.page, url); break;
        case LinkKind::Firmware:
            if (url) flash_firmware(*url);
            break;
        case LinkKind::Kexec:
            if (url) kexec();
            break;
        case LinkKind::Flash:
            if (url) launch_swf(*url);
            break;
        case LinkKind::Inert: break;
        default:
            if (a.link.is_media()) {
                play_media(a);
            } else {
                load_page(a);
            }
    }
}

}  // namespace

void sendlink(BrowserRecord& browser, PageRecord& page, const Link& link) {
    const Activation activation{browser, page, link};
    if (!follow_by_url(activation)) follow_by_kind(activation);
}

void sendlink(BrowserRecord& browser, PageRecord& page, const Atom& atom) {
    if (atom.is_control()) {
        submit_form(browser, page, atom.control());
    } else if (atom.link) {
        sendlink(browser, page, *atom.link);
    }
}

bool click(PageRecord& page, const Atom& atom) {
    return execBrowserEventHandler(page, atom.element, Attr::OnClick) != HandlerResult::Vetoed;
}

bool commands_the_box(const Link& link) {
    return link.kind == LinkKind::Firmware || link.kind == LinkKind::DiskSetup ||
           link.kind == LinkKind::Kexec;
}

bool is_stream_url(std::string_view url) {
    return has_scheme(url, "rtsp://") || has_scheme(url, "mms://") || has_ending(url, ".asx");
}

}  // namespace vexa
