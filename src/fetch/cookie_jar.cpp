#include "fetch/cookie_jar.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/files.h"
#include "base/limits.h"
#include "base/settings.h"
#include "base/text.h"
#include "fetch/places.h"

namespace vexa {
namespace {

// Only the browser and the programs it runs may read the cookies, and nobody else can put anything in the
// folder, such as a link at the name that a wget writes its next jar under.
constexpr mode_t kPrivateFolder = S_IRWXU;

constexpr char kPortalCookie[] = "MyRQL";  // and the setting that holds its value

struct PortalName {
    const char* setting;
    const char* otherwise;
};

constexpr PortalName kPortalNames[] = {
    {"portal_host", "www.portal.invalid"},
    {"portal_domain", "portal.invalid"},
};

bool make_cookie_folder() {
    return make_fixed_folder(paths::kCookieFolder, kPrivateFolder);
}

// The jar, and one set aside, are all that the folder keeps. Anything else is a draft of a jar that a wget
// or a start was killed while writing.
void remove_drafts_of_jars() {
    std::error_code ignored;
    const std::filesystem::path kept[] = {paths::kCookieJar, paths::kSetAsideCookieJar};
    for (const auto& item : std::filesystem::directory_iterator(paths::kCookieFolder, ignored)) {
        if (std::ranges::find(kept, item.path()) == std::end(kept)) {
            std::filesystem::remove_all(item.path(), ignored);
        }
    }
}

// Emptied, it would log the viewer out of every site, and what it held could not be had back; grown past
// its bound, every fetch would read it whole. Set aside, it is still there for whoever wants it.
void set_aside_unreadable_jar() {
    struct stat status {};
    if (lstat(paths::kCookieJar, &status) != 0 || S_ISLNK(status.st_mode)) return;
    const Descriptor jar = open_file(paths::kCookieJar, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (jar && S_ISREG(status.st_mode) && static_cast<size_t>(status.st_size) <= kLongestCookieJar) return;
    std::error_code ignored;
    std::filesystem::remove_all(paths::kSetAsideCookieJar, ignored);
    std::rename(paths::kCookieJar, paths::kSetAsideCookieJar);
}

}  // namespace

bool make_cookie_jar() {
    if (!make_cookie_folder()) return false;
    open_fixed_file(paths::kCookieJar, O_RDONLY | O_CREAT, kOwnerOnly);
    return true;
}

void prepare_cookie_jar() {
    make_cookie_folder();
    remove_drafts_of_jars();
    set_aside_unreadable_jar();

    const auto login = host_setting(kPortalCookie);
    if (!login) {
        open_fixed_file(paths::kCookieJar, O_RDONLY, kOwnerOnly);
        return;
    }
    std::string jar;
    for (const PortalName& name : kPortalNames) {
        jar += host_setting(name.setting).value_or(name.otherwise);
        jar += format("\tFALSE\t/\tFALSE\t0\t%s\t%s\n", kPortalCookie, login->c_str());
    }
    replace_file(paths::kCookieJar, jar, kOwnerOnly);
}

}  // namespace vexa
