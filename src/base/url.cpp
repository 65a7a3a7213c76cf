#include "base/url.h"

#include <algorithm>
#include <vector>

#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"

namespace vexa {
namespace {

constexpr size_t kShortestScheme = 2;
constexpr size_t kLongestScheme = 5;
constexpr std::string_view kSchemeEnd = "://";
constexpr std::string_view kLongestNetworkPrefix = "https://";
constexpr std::string_view kSeparators = "/\\";

bool is_absolute(std::string_view url) {
    const size_t colon = url.find(':');
    return colon >= kShortestScheme && colon <= kLongestScheme && url.find('/') == colon + 1;
}

bool is_network_url(std::string_view url) {
    return url.starts_with("http") || url.starts_with("HTTP") || url.starts_with("ftp") ||
           url.starts_with("FTP");
}

// Where the host begins: past the scheme's colon and all the slashes after it.
size_t host_start(std::string_view url) {
    const auto rest = after(url, ":");
    return rest ? url.size() - skip_leading(*rest, "/").size() : 0;
}

// The scheme, the host and the port, up to the path, the query or the fragment.
std::string_view server_of(std::string_view url) {
    return url.substr(0, url.find_first_of("/?#", host_start(url)));
}

// The host of a server, under any port; nothing if more than a port follows it.
std::optional<std::string_view> host_of(std::string_view server) {
    const std::string_view host_and_port = server.substr(host_start(server));
    if (!skip_leading(after(host_and_port, ":").value_or(""), kDigits).empty()) return std::nullopt;
    return before(host_and_port, ":");
}

std::string with_fragment(std::string_view document_url, std::string_view fragment) {
    std::string result(before(document_url, "#"));
    if (result.find('/', kLongestNetworkPrefix.size()) == kNotFound) result += '/';
    return result.append(fragment);
}

std::string below_base(std::string_view base, std::string_view url) {
    std::string result(url.starts_with('/') ? base.substr(0, base.find('/', host_start(base))) : base);
    if (!result.ends_with('/')) result += '/';
    return result.append(skip_leading(url, "/"));
}

std::optional<std::string> make_absolute(std::string_view url, std::string_view base,
                                         std::string_view document_url) {
    if (is_absolute(url)) return std::string(url);
    if (url.starts_with('#')) {
        const std::string_view document = document_url.empty() ? base : document_url;
        if (document.empty()) return std::nullopt;
        return with_fragment(document, url);
    }
    if (!base.empty()) return below_base(base, url);
    return std::string(url.starts_with('.') || url.starts_with('/') ? kFileScheme : kHttpScheme).append(url);
}

}  // namespace

std::optional<std::string> AnalyseURL_(std::string_view url, std::string_view base,
                                       std::string_view document_url) {
    url = skip_leading(url, " ");
    if (url.empty()) return std::nullopt;

    auto result = make_absolute(url, base, document_url);
    if (!result) return std::nullopt;
    if (is_file_url(*result)) return htmlunescape(*result);
    if (is_network_url(*result)) return url_escape_spaces(url_normalize_path(*result));
    return result;
}

std::string ProcessBaseURL_(std::string_view url) {
    if (!contains(url, ":")) return std::string(url);
    const size_t start = host_start(url);
    url = url.substr(0, url.find_first_of("#;?", start));
    const size_t last_separator = url.find_last_of(kSeparators);
    if (last_separator != kNotFound && last_separator >= start) url = url.substr(0, last_separator + 1);
    return std::string(url);
}

std::string url_normalize_path(std::string_view url) {
    const std::string_view up_to_query = url.substr(0, url.find_first_of("?#"));
    const size_t path_start =
        std::min(up_to_query.find_first_of(kSeparators, host_start(up_to_query)), up_to_query.size());

    std::vector<std::string_view> kept;  // each with the separator before it
    for (std::string_view path = up_to_query.substr(path_start); !path.empty();) {
        const std::string_view segment = path.substr(0, path.find_first_of(kSeparators, 1));
        const std::string_view name = segment.substr(1);
        path.remove_prefix(segment.size());

        if (name == ".." && !kept.empty()) kept.pop_back();
        if (!is_dot_name(name)) {
            kept.push_back(segment);
        } else if (path.empty()) {
            kept.push_back(segment.substr(0, 1));  // it still names a folder
        }
    }

    std::string result(url.substr(0, path_start));
    for (const std::string_view segment : kept) result += segment;
    return result.append(url.substr(up_to_query.size()));
}

std::string url_escape_spaces(std::string_view url) {
    return replace_all(url, " ", "%20");
}

std::string url_escape_line_feeds(std::string_view url) {
    return replace_all(url, "\n", "%0A");
}

std::string htmlunescape(std::string_view text) {
    constexpr size_t kEscapeLength = 3;

    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const bool has_room = text.size() >= kEscapeLength && text[0] == '%';
        const auto high = has_room ? hex_digit(text[1]) : std::nullopt;
        const auto low = has_room ? hex_digit(text[2]) : std::nullopt;
        const int byte = high && low ? *high * kHexadecimal + *low : 0;
        result += byte != 0 ? static_cast<char>(byte) : text[0];
        text.remove_prefix(byte != 0 ? kEscapeLength : 1);
    }
    return result;
}

bool is_file_url(std::string_view url) {
    return url.starts_with("file") || url.starts_with("FILE");
}

std::string_view file_url_path(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == kNotFound) return {};
    return url.substr(std::min(colon + kSchemeEnd.size(), url.size()));
}

bool names_own_server(std::string_view url) {
    const std::string_view server = server_of(url);
    return std::ranges::any_of(paths::kOwnServers,
                               [&](std::string_view own) { return equals_ignoring_case(server, own); });
}

bool names_the_box(std::string_view url) {
    const std::optional<std::string_view> host = host_of(server_of(url));
    return host && std::ranges::any_of(paths::kOwnServers, [&](std::string_view own) {
               return equals_ignoring_case(*host, host_of(own).value_or(""));
           });
}

}  // namespace vexa
