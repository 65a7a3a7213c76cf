#include "page/browser_context.h"

#include "base/settings.h"

AppRecord* vexa_app;
BrowserRecord* vexa_browser;
OsdRecord* vexa_osd;
BrowserContext* vexa_page;

namespace vexa {

std::string UserAgent::text() const {
    std::string product = "Quorin/" + firmware;
    if (firmware.size() < kFirmwareLength) return product;
    return product + "/00-000 Firefox/0.8.0+ (vexa2 TV Res" + screen + "  mac_addr=" + hardware_address + ")";
}

bool is_stopping(const BrowserRecord& browser) {
    return browser.state == BROWSER_STOP || host_asks_to_stop();
}

bool is_giving_up(const BrowserRecord& browser) {
    return is_stopping(browser) || (browser.context && browser.context->top_load.left);
}

}  // namespace vexa
