#include "browser/video_mode.h"

#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "browser/url_frame.h"
#include "graphics/surface.h"
#include "vexa/host.h"

namespace vexa {
namespace {

constexpr char kTelevisionNameFile[] = "/tmp/tvname";
constexpr size_t kTelevisionNameLength = 10;

struct Screen {
    Size size;
    Margins margins;
    bool hd;
    const char* user_agent_text;
};

// By VideoMode.
constexpr Screen kScreens[] = {
    {{kSdWidth, 480}, {48, 40, 24}, false, "720x480;   Browser Res624x416-32bits;   Res720x480; "},
    {{kSdWidth, 576}, {48, 40, 40}, false, "720x576;   Browser Res624x496-32bits;   Res720x576; "},
    {kLargestScreen, {88, 32, 32}, true, "1280x720;  Browser Res1100x656-32bits;  Res1280x720;"},
    {kLargestScreen, {88, 32, 32}, true, "1920x1280; Browser Res1100x656-32bits;  Res1280x720;"},
};

struct ModeName {
    std::string_view name;
    VideoMode mode;
};

constexpr ModeName kSettingValues[] = {
    {"2", VideoMode::Pal},    {"4", VideoMode::Pal},     {"5", VideoMode::Hd},
    {"6", VideoMode::Hd},     {"7", VideoMode::FullHd},  {"8", VideoMode::FullHd},
    {"9", VideoMode::FullHd}, {"10", VideoMode::FullHd}, {"11", VideoMode::FullHd},
};

constexpr ModeName kCommandNames[] = {
    {"480i", VideoMode::Ntsc},    {"480p", VideoMode::Ntsc},    {"576i", VideoMode::Pal},
    {"576p", VideoMode::Pal},     {"720i", VideoMode::Hd},      {"720p", VideoMode::Hd},
    {"1080i", VideoMode::FullHd}, {"1080p", VideoMode::FullHd},
};

VideoMode television_mode() {
    const std::string name = read_fixed_file(kTelevisionNameFile, kTelevisionNameLength).value_or("");
    return contains(name, "720") || contains(name, "1080") ? VideoMode::Hd : VideoMode::Ntsc;
}

}  // namespace

VideoMode configured_video_mode() {
    const auto setting = host_setting("video_output");
    if (setting == "0") return television_mode();
    for (const auto& [value, mode] : kSettingValues) {
        if (setting == value) return mode;
    }
    return VideoMode::Ntsc;
}

std::optional<VideoMode> video_mode_named(std::string_view name) {
    if (equals_ignoring_case(name, "auto")) return television_mode();
    for (const ModeName& known : kCommandNames) {
        if (equals_ignoring_case(name, known.name)) return known.mode;
    }
    return std::nullopt;
}

void browser_set_video_mode(BrowserRecord& browser, VideoMode mode) {
    const Screen& screen = kScreens[static_cast<size_t>(mode)];
    browser.width = screen.size.width;
    browser.height = screen.size.height;

    BrowserContext& context = *browser.context;
    context.hd = screen.hd;
    context.user_agent.screen = screen.user_agent_text;
    context.top_page.view = screen.size;
    context.top_page.margins = screen.margins;
    fit_url_frame(context.url_frame, screen.size.width);
    GrResizeWindow(qor_window_flashlite, screen.size);
}

}  // namespace vexa
