#include "browser/command_fifos.h"

#include "base/paths.h"
#include "base/text.h"
#include "base/url.h"
#include "browser/commands.h"
#include "browser/line_reader.h"
#include "page/upcalls.h"

namespace vexa {

class CommandFifos {
public:
    LineReader urls{paths::kUrlFifo};
    LineReader commands{paths::kCommandFifo};
};

namespace {

constexpr std::string_view kConditionEnd = "::";

// A third colon, or a slash, lets the prefix stand for everything that begins with it.
bool prefix_applies(std::string_view prefix, std::string_view action, std::string_view shown) {
    if (!consume(shown, prefix)) return false;
    return shown.empty() || shown.starts_with('?') || action.starts_with(':') || action.starts_with('/');
}

// The URL that one line asks for, if any.
std::optional<std::string> follow_url_line(PageRecord& top_page, std::string_view line,
                                           const std::string& shown) {
    line = skip_leading(line, " ");
    const size_t condition_end = line.find(kConditionEnd, 1);
    if (condition_end == kNotFound) return AnalyseURL_(line);

    std::string_view action = line.substr(condition_end + kConditionEnd.size());
    if (!prefix_applies(line.substr(0, condition_end), action, shown)) return std::nullopt;

    action = skip_leading(action, ": ");
    if (action.empty()) return shown;
    if (!action.starts_with('|')) return AnalyseURL_(action);
    top_page.request(PageState::Relayout);
    return std::nullopt;
}

std::optional<std::string> follow_url_lines(PageRecord& top_page, const std::vector<std::string>& lines) {
    std::optional<std::string> last;
    for (const std::string& line : lines) {
        if (auto url = follow_url_line(top_page, line, last.value_or(top_page.url))) last = std::move(url);
    }
    return last;
}

}  // namespace

std::shared_ptr<CommandFifos> open_command_fifos() {
    return std::make_shared<CommandFifos>();
}

std::optional<std::string> read_url_fifo(BrowserRecord& browser) {
    BrowserContext& context = *browser.context;
    if (context.current_page->internal) return std::nullopt;
    return follow_url_lines(context.top_page, context.fifos->urls.read_lines());
}

std::optional<std::string> read_from_fifo(BrowserRecord& browser, UrlLines url_lines) {
    BrowserContext& context = *browser.context;
    std::optional<std::string> url;
    if (url_lines == UrlLines::Discard) {
        context.fifos->urls.read_lines();
    } else {
        url = read_url_fifo(browser);
    }
    run_commands(browser, context.fifos->commands.read_lines());
    return url;
}

}  // namespace vexa
