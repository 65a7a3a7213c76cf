#include "base/url.h"

#include "base/text.h"
#include "fuzz/targets.h"

namespace vexa {

// Three lines: a URL as a page writes it, the base, and the document's own URL.
void fuzz_url(std::string_view input) {
    std::vector<std::string_view> lines = split(input, '\n');
    lines.resize(3);
    // Copies, so that the sanitizer sees a read beyond the end of each.
    const std::string written(lines[0]), base(lines[1]), document(lines[2]);

    const std::string url = AnalyseURL_(written, ProcessBaseURL_(base), document).value_or("");
    insist(contains(input, {"", 1}) || !contains(url, {"", 1}), "resolving makes no zero byte");
    if (is_file_url(url)) insist(url.ends_with(file_url_path(url)), "a file's path is the end of its URL");
    names_own_server(url);

    const std::string normal = url_normalize_path(url);
    insist(url_normalize_path(normal) == normal, "a normalised URL stays as it is");
    insist(!contains(url_escape_spaces(written), " "), "no space is left unescaped");
    insist(htmlunescape(written).size() <= written.size(), "decoding makes nothing longer");
}

}  // namespace vexa
