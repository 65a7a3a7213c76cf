// Handing media to the host's player, photo viewer and Flash player.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "page/browser_context.h"
#include "page/link.h"

namespace vexa {

struct MediaRequest {
    LinkKind kind = LinkKind::Media;
    std::optional<std::string> url;       // for the player
    std::optional<std::string> pictures;  // for the photo viewer
    std::optional<std::string> item;      // where the viewer starts
    std::optional<std::string> prebuffer;
};

void start_vod(BrowserRecord& browser, const MediaRequest& request);

// Without a URL, the disc in the drive.
void play_cd(BrowserRecord& browser, const std::optional<std::string>& url, LinkKind kind);

void launch_swf(std::string_view url);

// Starts the streaming client and returns the URL at which it serves the channel.
std::optional<std::string> start_lumotv(const std::string& channel);

void kexec();

}  // namespace vexa
