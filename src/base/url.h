// Turning URLs as pages write them into absolute ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa {

constexpr char kFileScheme[] = "file://";
constexpr char kHttpScheme[] = "http://";

// Resolves `url` against `base`; a lone fragment goes with `document_url`, or failing that with `base`. An
// empty base or document URL is none. File URLs come back percent-decoded, network URLs normalised. Nothing
// comes back for a blank URL, or for a fragment that has no document.
std::optional<std::string> AnalyseURL_(std::string_view url, std::string_view base = {},
                                       std::string_view document_url = {});

// The URL of the folder that holds the document.
std::string ProcessBaseURL_(std::string_view url);

// Removes the "." and ".." segments of the path, never going above its root.
std::string url_normalize_path(std::string_view url);
std::string url_escape_spaces(std::string_view url);

// For a URL that goes into a file of lines, where it must not begin one of its own.
std::string url_escape_line_feeds(std::string_view url);

// Decodes every '%' that two hexadecimal digits follow, except an escaped zero, which would cut a path short.
std::string htmlunescape(std::string_view text);

bool is_file_url(std::string_view url);
// What follows the "://" of a file URL; empty if there is no colon.
std::string_view file_url_path(std::string_view url);

// Whether the URL is of one of the box's own web servers, by its name alone. Where a name leads is for
// `is_own_server` to say.
bool names_own_server(std::string_view url);
// Whether the URL is of this machine under a name of one of those servers, on any port.
bool names_the_box(std::string_view url);

}  // namespace vexa
