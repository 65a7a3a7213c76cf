#include "base/own_servers.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <string>

#include "base/files.h"
#include "base/limits.h"
#include "base/text.h"
#include "base/url.h"

namespace vexa {
namespace {

constexpr char kHostsFile[] = "/etc/hosts";
constexpr std::string_view kSpaces = " \t\r";
// The loopback network, 127.0.0.0/8, is told by the first of the four bytes of an address.
constexpr int kLoopbackNetwork = 127;
constexpr int kNetworkShift = 24;

bool is_loopback_address(std::string_view text) {
    const std::string address(text);
    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1) {
        return ntohl(v4.s_addr) >> kNetworkShift == kLoopbackNetwork;
    }
    in6_addr v6{};
    return inet_pton(AF_INET6, address.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

// A line that the bound cut short could name another host, or another address.
std::string whole_lines_of_hosts_file() {
    std::string text = read_file(kHostsFile, kLongestHostsFile).value_or("");
    if (text.size() == kLongestHostsFile) text.resize(text.rfind('\n') + 1);
    return text;
}

std::string_view next_word(std::string_view& line) {
    line = skip_leading(line, kSpaces);
    return take_until(line, kSpaces);
}

// Every line that gives the name gives it a loopback address, and one line at least does: the resolver may
// take any of them.
bool leads_to_loopback(std::string_view host) {
    if (is_loopback_address(host)) return true;
    bool named = false;
    const std::string hosts = whole_lines_of_hosts_file();
    for (std::string_view line : split(hosts, '\n')) {
        line = before(line, "#");
        const std::string_view address = next_word(line);
        for (std::string_view name = next_word(line); !name.empty(); name = next_word(line)) {
            if (!equals_ignoring_case(name, host)) continue;
            if (!is_loopback_address(address)) return false;
            named = true;
        }
    }
    return named;
}

}  // namespace

bool is_own_server(std::string_view url) {
    if (!names_own_server(url)) return false;
    const std::string_view server = after(url, "://").value_or("");
    return leads_to_loopback(before(server, ":"));
}

}  // namespace vexa
