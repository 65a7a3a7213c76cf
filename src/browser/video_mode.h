// The four video modes, and the names that the host's setting and the "tv=" command have for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "page/browser_context.h"

namespace vexa {

enum class VideoMode : uint8_t { Ntsc, Pal, Hd, FullHd };

// What the back buffer has room for; the SD modes show its top left part.
constexpr Size kLargestScreen = {1280, 720};

VideoMode configured_video_mode();
std::optional<VideoMode> video_mode_named(std::string_view name);

void browser_set_video_mode(BrowserRecord& browser, VideoMode mode);

}  // namespace vexa
