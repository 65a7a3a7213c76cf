#include "services/internet_tv.h"

#include <atomic>

#include "base/clock.h"
#include "base/files.h"
#include "base/limits.h"
#include "base/process.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/url.h"
#include "fetch/documents.h"
#include "services/launch.h"

namespace vexa {
namespace {

constexpr char kStreamingClient[] = "sp-sc-auth";
constexpr char kPortMapper[] = "/opt/qor/app/opt/zeruvavu/default/upnpnat";
constexpr int kOutletPort = 19000;
constexpr int kFirstLocalPort = 9000;
constexpr int kLocalPortCount = 1000;

struct Mapping {
    const char* protocol;
    const char* name;
};

constexpr Mapping kMappings[] = {{"1", "LUMOTCP"}, {"0", "LUMOUDP"}};

std::atomic<int> local_port = 0;

std::optional<std::string> quoted_value(std::string_view text, std::string_view opening) {
    const auto rest = after(text, opening);
    if (!rest || !contains(*rest, "\"")) return std::nullopt;
    return std::string(before(*rest, "\""));
}

}  // namespace

std::optional<std::string> joost_handling(BrowserRecord& browser, const std::string& url) {
    const auto host = host_setting("internet_tv_host");
    const std::string& address = browser.context->user_agent.hardware_address;
    const Fetched fetched = host ? vexa_load_misc(browser, url + address, url) : Fetched{};
    const auto answer = fetched.file ? read_all(fetched.file, kLongestServiceAnswer) : std::nullopt;
    if (!answer) return std::nullopt;

    const std::string_view flash = after(*answer, "<flash").value_or("");
    const auto enclosure = quoted_value(flash, "enclosure=\"");
    const auto signature = quoted_value(flash, "signature=\"");
    if (!enclosure || !signature) return std::nullopt;
    return kHttpScheme + *host + "/r/?c=" + address + "&u=" + *enclosure + "&s=" + *signature + "&t=m";
}

std::optional<std::string> start_lumotv(const std::string& channel) {
    if (looks_like_option(channel)) return std::nullopt;
    local_port = kFirstLocalPort + microseconds_of_second() % kLocalPortCount;
    const std::string port = std::to_string(local_port);
    const std::string account =
        host_setting("lumotv_user").value_or("lumotv") + ':' + host_setting("lumotv_password").value_or("");

    run_in_background(
        {.arguments = {kStreamingClient, "-v", "-u", account, channel, port, std::to_string(kOutletPort)},
         .discard_output = true});
    for (const auto& [protocol, name] : kMappings) {
        run_in_background({.arguments = {kPortMapper, "add", port, protocol, name}});
    }
    return format("http://127.0.0.1:%d/", kOutletPort);
}

}  // namespace vexa

void end_lumotv() {
    using namespace vexa;
    run_program({.arguments = {"killall", kStreamingClient}});
    const std::string port = std::to_string(local_port.exchange(0));
    for (const Mapping& mapping : kMappings) {
        run_in_background({.arguments = {kPortMapper, "remove", port, mapping.protocol}});
    }
}
