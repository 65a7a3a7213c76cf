#include "browser/context.h"

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "base/files.h"
#include "base/paths.h"
#include "base/settings.h"
#include "base/text.h"
#include "browser/command_fifos.h"
#include "browser/history.h"
#include "browser/key_dispatch.h"
#include "browser/navigation.h"
#include "browser/theme.h"
#include "browser/url_frame.h"
#include "browser/video_mode.h"
#include "fetch/cache.h"
#include "fetch/cookie_jar.h"
#include "graphics/primitives.h"
#include "messages/catalogue.h"
#include "runtime/timers.h"
#include "services/downloads.h"
#include "services/unfinished_copy.h"
#include "widgets/osd.h"

namespace vexa {
namespace {

constexpr std::string_view kNetworkInterface = "eth0";

std::optional<std::string> firmware_version() {
    const auto file = read_file(paths::kFirmwareVersion, UserAgent::kFirmwareLength);
    if (!file || file->empty()) return std::nullopt;
    return std::string(before(*file, "\n"));
}

std::optional<std::string> hardware_address() {
    const Descriptor probe(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    ifreq request{};
    std::ranges::copy(kNetworkInterface, request.ifr_name);
    if (!probe || ioctl(probe.get(), SIOCGIFHWADDR, &request) != 0) return std::nullopt;

    std::string text;
    for (int i = 0; i < IFHWADDRLEN; ++i) {
        text += format(i == 0 ? "%02x" : ".%02x", static_cast<unsigned char>(request.ifr_hwaddr.sa_data[i]));
    }
    return text;
}

void init_user_agent(UserAgent& agent) {
    agent.firmware = firmware_version().value_or(agent.firmware);
    agent.hardware_address = hardware_address().value_or(agent.hardware_address);
}

void init_top_page(PageRecord& page) {
    // If not even the first page can be parsed, this is what remains to be done.
    page.state = PageState::StopBrowser;
    page.locked = page.deletion_locked = host_setting("lock") == "on";
    page.url = homepage_url;
    hist_init(page);
}

void config_window(BrowserRecord& browser) {
    x_set_window(browser.back_buffer);
}

}  // namespace

BrowserContext* init_browser_internal(BrowserRecord& browser) {
    auto context = std::make_unique<BrowserContext>();
    context->fifos = open_command_fifos();
    context->language = configured_language();
    init_theme(*context);
    init_top_page(context->top_page);
    build_url_frame(context->url_frame);
    init_user_agent(context->user_agent);
    cache_init(context->cache);
    prepare_cookie_jar();
    // Those of the history, the cache and a paste's note go where those files are read.
    for (const char* file : {paths::kFetchProgress, paths::kBrowserPlayList, paths::kUpnpPlayList}) {
        remove_drafts(file);
    }
    unlink(paths::kDownloadList);
    if (keep_unfinished_downloads()) show_notice(translate(download_fail, context->language));
    remove_last_unfinished();

    browser.context = context.release();
    browser_set_video_mode(browser, configured_video_mode());
    return browser.context;
}

void init_browser_external(BrowserRecord& browser) {
    config_window(browser);
    init_browser_event_handler();
}

void vexa_stop(BrowserRecord& browser) {
    const std::unique_ptr<BrowserContext> context(browser.context);
    if (!context) return;
    clear_history(context->top_page);
    vexa_free_page(browser, context->top_page);
    vexa_flush_timer(nullptr);
    browser.context = vexa_page = nullptr;
}

}  // namespace vexa
