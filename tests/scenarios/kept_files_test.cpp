// What the box keeps from one start to the next: the viewer's logins, history and selection, and what a kill
// left half done. Whatever a start finds there, it comes up within its bounds and loses nothing else.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/files.h"
#include "base/limits.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/units.h"
#include "fetch/places.h"
#include "host/services/settings.h"
#include "scenarios/pages.h"

// Only a build with a sanitizer has it, whose allocator takes several times what the box has.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace vexa {
namespace {

namespace fs = std::filesystem;

constexpr char kKeptCache[] = "/tmp/apps";  // with it, the cache outlasts the browser
using host::kSettingsFile;
using paths::kCacheFolder;
using paths::kCacheIndex;
using paths::kCookieJar;
using paths::kSetAsideCookieJar;
constexpr char kHeard[] = "/tmp/heard";

constexpr char kMeasure[] = "sh grep VmHWM /proc/$PPID/status\n";  // the host's peak

// A file of `bytes` made of `line` over and over, written a piece at a time.
void put_repeated(const std::string& path, std::string_view line, size_t bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::app);
    const std::string piece = repeated(line, kMebibyte / line.size());
    for (size_t written = 0; written < bytes; written += piece.size()) file << piece;
}

class KeptFiles : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        fs::remove(kHeard);
    }

    void TearDown() override { fs::remove_all(kKeptCache); }

    static std::string hear_cookies() {
        return serve_cgi(
            "hear.cgi", R"sh(echo "$HTTP_COOKIE" >>/tmp/heard; printf 'Content-Type: text/html\n\nheard')sh");
    }
};

// A session on the box's own pages writes no index, and an index can be lost or spoilt in other ways. The
// cache then starts empty; the viewer's logins do not go with it.
TEST_F(KeptFiles, ALoginOutlivesAKeptCacheThatLostItsIndex) {
    fs::create_directories(kKeptCache);
    const std::string login =
        serve_cgi("login.cgi", R"sh(printf 'Content-Type: text/html\nSet-Cookie: login=yes\n\nin')sh");
    const std::string hear = hear_cookies();
    const struct {
        const char* name;
        void (*spoil)();
    } kIndexes[] = {
        {"none", [] {}},
        {"empty", [] { put_file(kCacheIndex, ""); }},
        {"folder", [] { fs::create_directories(std::string(kCacheIndex) + "/inside"); }},
    };
    for (const auto& index : kIndexes) {
        fs::remove_all(kCacheFolder);
        fs::remove_all("/tmp/.cookies");
        fs::remove(kHeard);
        fs::remove(kHistory);
        play(login, "");
        put_file(kCacheFolder + std::string("10000"), "a picture");
        index.spoil();

        fs::remove(kHistory);
        play(hear, "");
        EXPECT_EQ(file_text(kHeard), "login=yes\n") << index.name;
        EXPECT_FALSE(file_exists(kCacheFolder + std::string("10000"))) << index.name;
    }
}

TEST_F(KeptFiles, AJarThatCannotBeReadIsSetAsideAndFetchesBeginANewOne) {
    const std::string hear = hear_cookies();
    put_file(kCookieJar, "127.0.0.1\tFALSE\t/\tFALSE\t0\tkept\tyes\n");
    chmod(kCookieJar, 0);
    play(hear, "");
    chmod(kSetAsideCookieJar, kOwnerOnly);
    EXPECT_EQ(file_text(kSetAsideCookieJar), "127.0.0.1\tFALSE\t/\tFALSE\t0\tkept\tyes\n");
    EXPECT_TRUE(fs::is_regular_file(kCookieJar));
    EXPECT_EQ(file_text(kHeard), "\n");
}

// Each fixed file is written beside its name, and renamed; a kill in between leaves the draft.
TEST_F(KeptFiles, DraftsThatAKillLeftAreRemovedAtTheNextStart) {
    const std::string drafts[] = {kHistory + std::string(".a1B2c3"), "/tmp/cpunfinished.Zz9yY8",
                                  kCacheIndex + std::string(".q0w9e8"), kCookieJar + std::string(".new"),
                                  kCookieJar + std::string(".x1y2z3")};
    const std::string others[] = {kHistory + std::string(".kept"), "/tmp/vhistory.a1B2c3"};
    fs::create_directories(kKeptCache);
    for (const std::string& file : drafts) put_file(file, "half");
    for (const std::string& file : others) put_file(file, "not a draft");
    play(serve("page.html", dark_page("page")), "");
    for (const std::string& file : drafts) EXPECT_FALSE(file_exists(file)) << file;
    for (const std::string& file : others) EXPECT_EQ(file_text(file), "not a draft") << file;
}

// A history that names no page would open an error page at every start, and be saved again at every stop.
TEST_F(KeptFiles, AFolderOrGarbageAtTheHistorysNameGivesWay) {
    using namespace std::string_literals;
    const std::string page = serve("page.html", dark_page("page"));
    const std::string older = serve("older.html", dark_page("older"));
    const std::string garbage =
        "\x7f"
        "ELF\x01\x01\x00\x00\n\x89PNG\r\n\x1a\nnot a url\nhttp://"s +
        std::string(kLongestStoredUrl, 'h') + "\n" + older + "\n\xff\xfe:x\n";
    const struct {
        const char* name;
        bool folder;             // or else the garbage
        const char* first_page;  // that the start loads
    } kHistories[] = {{"folder", true, "page.html"}, {"garbage", false, "older.html"}};
    for (const auto& history : kHistories) {
        fs::remove_all(kHistory);
        if (history.folder) {
            fs::create_directories(kHistory + "/inside"s);
        } else {
            put_file(kHistory, garbage);
        }
        const Playthrough played = play(page, "");
        EXPECT_THAT(pages_of(played), ElementsAre(history.first_page)) << history.name;
        EXPECT_EQ(file_text(kHistory), kServer + std::string(history.first_page) + "\n") << history.name;
    }
}

// Grown past anything that the box writes, each is read only as far as its bound: the start takes about as
// long as ever, and the box's memory as ever, and what lay past the bound is not saved again.
TEST_F(KeptFiles, HugeStoredFilesLeaveTheStartAsItWas) {
    constexpr size_t kHuge = 100 * kMebibyte;
    const std::string page = serve("page.html", dark_page("page"));
    const std::string settings = file_text(kSettingsFile);
    const struct {
        const char* name;
        const char* path;
        std::string_view line;
        const char* read_as;  // what the fetches or the next start read in its place; none if the same
    } kFiles[] = {
        {"history", kHistory, "h", kHistory},
        {"index", kCacheIndex, "\n", kCacheIndex},
        {"settings", kSettingsFile, "name=value\n", nullptr},
        {"cookie jar", kCookieJar, "127.0.0.1\tFALSE\t/\tFALSE\t0\tcrumb\tyes\n", kCookieJar},
    };
    fs::create_directories(kKeptCache);
    for (const auto& file : kFiles) {
        put_repeated(file.path, file.line, kHuge);
        const auto began = std::chrono::steady_clock::now();
        const Playthrough played = play(page, kMeasure);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        std::printf("with a %s of 100 MB: %.1f s, peak %.1f MiB\n", file.name, took.count(),
                    static_cast<double>(peak_bytes(played)) / kMebibyte);
        // Many times what a start takes, where a file read whole took from 40 s to over a minute.
        EXPECT_LT(took, std::chrono::seconds(30)) << file.name;
        if (!__sanitizer_get_current_allocated_bytes) {
            EXPECT_LT(peak_bytes(played), kBoxMemory) << file.name;
        }
        if (file.read_as && fs::exists(file.read_as)) {  // a spoilt index goes
            EXPECT_LT(fs::file_size(file.read_as), kHuge) << file.name;
        }
        fs::remove_all(file.path);
        put_file(kSettingsFile, settings);
    }
}

}  // namespace
}  // namespace vexa
