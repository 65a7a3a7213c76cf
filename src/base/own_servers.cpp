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

// The one address that the box's server listens on. Any other local program may listen on the rest of the
// loopback network, or on the IPv6 loopback, under the same port.
bool is_servers_address(std::string_view text) {
    const std::string address(text);
    in_addr v4{};
    return inet_pton(AF_INET, address.c_str(), &v4) == 1 && ntohl(v4.s_addr) == INADDR_LOOPBACK;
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

// Every line that gives the name gives it the server's address, and one line at least does: the resolver may
// take any of them.
bool leads_to_server(std::string_view host) {
    if (is_servers_address(host)) return true;
    bool named = false;
    const std::string hosts = whole_lines_of_hosts_file();
    for (std::string_view line : split(hosts, '\n')) {
        line = before(line, "#");
        const std::string_view address = next_word(line);
        for (std::string_view name = next_word(line); !name.empty(); name = next_word(line)) {
            if (!equals_ignoring_case(name, host)) continue;
            if (!is_servers_address(address)) return false;
            named = true;
        }
    }
    return named;
}

}  // namespace

bool is_own_server(std::string_view url) {
    if (!names_own_server(url)) return false;
    const std::string_view server = after(url, "://").value_or("");
    return leads_to_server(before(server, ":"));
}

}  // namespace vexa
