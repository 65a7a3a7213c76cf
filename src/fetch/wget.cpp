#include "fetch/wget.h"

#include <sys/stat.h>

#include <initializer_list>

#include "base/limits.h"
#include "base/own_servers.h"
#include "base/text.h"
#include "fetch/cookie_jar.h"
#include "fetch/places.h"

namespace vexa {
namespace {

void add(Command& command, std::initializer_list<std::string_view> arguments) {
    for (const std::string_view argument : arguments) command.arguments.emplace_back(argument);
}

// The mask is for the cookie jar, which any fetch may be the one to create. On the device /tmp is memory,
// and a link may lead to a film or to a server that never stops.
Command quiet_wget(size_t longest_file) {
    return {.arguments = {"wget", "-q"}, .file_mask = S_IRWXG | S_IRWXO, .longest_file = longest_file};
}

void add_session(Command& command, const UserAgent& agent, std::string_view timeout) {
    add(command, {"-U", agent.text(), "-P", paths::kCacheFolder, "--tries=3", timeout});
    // Without cookies, where the jar cannot be the browser's own.
    if (!make_cookie_jar()) return;
    add(command, {"--keep-session-cookies", "--save-cookies", paths::kCookieJar});
    add(command, {"--load-cookies", paths::kCookieJar});
}

}  // namespace

void go_directly_to_own_server(Command& wget, std::string_view url) {
    wget.without_proxy = is_own_server(url);
    // Last, so that the others keep their places.
    if (wget.without_proxy) wget.arguments.emplace_back("--no-proxy");
}

Command document_command(const UserAgent& agent, std::string_view url, LoadFlags flags) {
    Command command = quiet_wget(kLongestDocument);
    add(command, {"-H", "--convert-links", "--header=Accept-Charset:iso-8859-1,utf-8;q=0.7,*;q=0.7"});
    add_session(command, agent, "--timeout=90");

    if (const auto data = after(url, "?"); data && flags.post) {
        add(command, {"-O", paths::kFetchedDocument, "--post-data", *data, before(url, "?")});
    } else {
        add(command, {"-x", "-O", paths::kFetchedDocument});
        if (flags.no_cache) add(command, {"--no-cache"});
        add(command, {url});
    }
    go_directly_to_own_server(command, url);
    return command;
}

Command picture_command(const UserAgent& agent, const std::string& url, const std::string& file) {
    Command command = quiet_wget(kLongestPicture);
    add_session(command, agent, "--timeout=60");
    add(command, {"-O", file, url});
    go_directly_to_own_server(command, url);
    return command;
}

}  // namespace vexa
