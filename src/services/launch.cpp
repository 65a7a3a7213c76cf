#include "services/launch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "base/files.h"
#include "base/process.h"
#include "base/text.h"
#include "base/url.h"
#include "runtime/events.h"
#include "services/host_apps.h"
#include "services/internet_tv.h"
#include "widgets/presentation.h"

namespace vexa {
namespace {

using enum LinkKind;

constexpr char kSyncFifo[] = "/tmp/apsync";
constexpr char kDiscInDrive[] = "file:///cdrom";

Arguments operator+(Arguments list, const Arguments& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

Arguments only_if(bool wanted, Arguments arguments) {
    return wanted ? std::move(arguments) : Arguments();
}

bool would_pass_for_option(const std::optional<std::string>& text) {
    return text && looks_like_option(*text);
}

Arguments option_with(const char* option, const std::optional<std::string>& value) {
    return only_if(value && !looks_like_option(*value), {option, value.value_or("")});
}

Arguments upnp_option(const MediaRequest& request) {
    return only_if(has(request.kind, Upnp), {"-upnpserver"});
}

const char* list_or_single(bool list) {
    return list ? "-playlist" : "-single";
}

void start_player(const MediaRequest& request, const Arguments& how, const std::string& url,
                  const Arguments& last = {}) {
    const Arguments first =
        Arguments{"play_amp"} + only_if(request.pictures.has_value(), {"-delay"}) + upnp_option(request);
    vexa_invoke_apps(HOST_MEDIA_PLAYER, first + how + Arguments{url, "-dram", "1"} + last);
}

void start_viewer(const MediaRequest& request, const Arguments& how, const Arguments& last = {}) {
    const Arguments item = only_if(!has(request.kind, Upnp), option_with("-item", request.item));
    vexa_invoke_apps(HOST_PHOTO_VIEWER, Arguments{"pod"} + upnp_option(request) + how +
                                            Arguments{*request.pictures} + item + last);
}

void play_alone(BrowserRecord& browser, const MediaRequest& request) {
    const Arguments prebuffer = option_with("-prebuf", request.prebuffer);
    if (has(request.kind, VideoList)) {
        start_player(request, {"-playlist"}, *request.url, prebuffer);
    } else if (has(request.kind, AudioList) || has(request.kind, Audio)) {
        start_player(request, {"-audio", "-bgimg", list_or_single(has(request.kind, AudioList))},
                     *request.url);
    } else if (const auto url =
                   has(request.kind, InternetTv) ? joost_handling(browser, *request.url) : request.url) {
        start_player(request, {"-single"}, *url, prebuffer);
    }
}

// Whichever of the two leads starts first and gets the keys.
void play_with_pictures(const MediaRequest& request) {
    const bool song_list = has(request.kind, AudioList);
    if (song_list || has(request.kind, Audio)) {
        const Arguments sync = only_if(song_list && has(request.kind, Synchronised), {"-sync"});
        start_player(request, {"-audio", list_or_single(song_list)}, *request.url, sync);
        start_viewer(request, {"-nokey", "-playlist"}, sync);
    } else {
        start_viewer(request,
                     has(request.kind, PhotoList) ? Arguments{"-gotkey", "-playlist"} : Arguments{"-single"});
        start_player(request, {"-audio", "-nokey", "-playlist"}, *request.url);
    }
}

Arguments blu_ray_option(LinkKind kind) {
    switch (kind) {
        case BluRaySimple: return {"-bd_bdlite"};
        case BluRayAvchd: return {"-bd_avchd"};
        case BluRay: return {"-bd_bdj"};
        default: return {};
    }
}

// The players write to whatever they find at the name: a link that another user left there, and that the
// browser may not remove, would lead them to any file. They keep in step only through a FIFO made anew.
bool make_sync_fifo() {
    unlink(kSyncFifo);
    return mkfifo(kSyncFifo, kAllWrite) == 0;
}

}  // namespace

void start_vod(BrowserRecord& browser, const MediaRequest& request) {
    if (would_pass_for_option(request.url) || would_pass_for_option(request.pictures)) return;
    MediaRequest played = request;
    const bool synchronised = has(played.kind, Synchronised) && make_sync_fifo();
    if (!synchronised) played.kind = without(played.kind, Synchronised);

    if (played.url && played.pictures) {
        play_with_pictures(played);
    } else if (played.url) {
        play_alone(browser, played);
    } else if (played.pictures) {
        start_viewer(played, {list_or_single(has(played.kind, PhotoList))});
    }

    if (synchronised) unlink(kSyncFifo);
    std::puts("on demand end");
    clear_event(browser);
}

void play_cd(BrowserRecord& browser, const std::optional<std::string>& url, LinkKind kind) {
    const std::string disc = url ? htmlunescape(*url) : kDiscInDrive;
    const bool in_drive = equals_ignoring_case(disc, kDiscInDrive);
    if (looks_like_option(disc)) return;
    vexa_invoke_apps(HOST_MEDIA_PLAYER,
                     Arguments{"play_amp", in_drive ? "-mount" : "-single", disc, "--dfb:quiet", "-dvd"} +
                         only_if(!in_drive, blu_ray_option(kind)));
    ShowPage(browser);
    clear_event(browser);
}

void launch_swf(std::string_view url) {
    consume(url, kFileScheme);
    start_flash_player(std::string(url));
}

void kexec() {}

}  // namespace vexa
