/*
 * Checks how fetched files are numbered, indexed, trimmed and found again, and how the cookie jar
 * is prepared. A fetch is played in two steps: start_fetch adds a pending entry under the next
 * free number, and finish_fetch writes its file and reports it to the cache. Calling cache_init
 * again on the same cache acts as a restart, since it builds the entries anew from the index and
 * the files. The tests work on real folders under /tmp, so each begins by emptying the cache
 * folder, and two of them cannot run at once on the same system.
 */
#include "fetch/cache.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "base/files.h"
#include "base/heap.h"
#include "base/ram_disk.h"
#include "base/text.h"
#include "fetch/cache_index.h"
#include "fetch/cookie_jar.h"
#include "fetch/places.h"
#include "support/host.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

class Cache : public testing::Test {
protected:
    // The folder /tmp/apps is what tells the cache that there is a disk, so it must be there
    // before cache_init. Some tests remove it, hence it is made anew each time.
    void SetUp() override {
        fs::remove_all(paths::kCacheFolder);
        fs::create_directory("/tmp/apps");
        cache_init(cache);
    }

    std::shared_ptr<CacheEntry> start_fetch(const std::string& url) {
        auto entry = cache_add(cache, url, next_cache_file(cache));
        entry->pending = true;
        return entry;
    }

    // The file must be written first, because cache_update is told nothing of the content and has
    // to go by what is on the disk.
    void finish_fetch(CacheEntry& entry, std::string_view content) {
        put_file(entry.file, content);
        cache_update(cache, entry);
    }

    std::shared_ptr<CacheEntry> fetch(const std::string& url, std::string_view content) {
        auto entry = start_fetch(url);
        finish_fetch(*entry, content);
        return entry;
    }

    // Looking an entry up also counts as using it, so a call here changes what the next trim
    // removes.
    std::string content_of(const std::string& url) {
        const auto entry = cache_search(cache, url);
        return entry ? file_text(entry->file) : "unknown";
    }

    PageCache cache;
    PageRecord page;
};

TEST_F(Cache, SurvivesARestartOnlyWithADisk) {
    fetch("http://h/a", "AA");
    fetch("http://h/empty", "");
    // The line breaks in this URL would forge a second record if it were written to the index as
    // it stands. The index ends up with the record of the first fetch alone: URL, file, size 2 and
    // index number 0.
    fetch("http://h/x\n#http://h/forged\n/tmp/.cache/10000\n2", "X");
    EXPECT_EQ(file_text(paths::kCacheIndex), "\n#http://h/a\n/tmp/.cache/10000\n2\n0");
    EXPECT_EQ(content_of("http://h/empty"), "unknown");

    cache_init(cache);
    EXPECT_EQ(content_of("http://h/a"), "AA");
    EXPECT_EQ(cache.next_file_number, 10001);
    const int64_t persistent_limit = cache.limit;

    fs::remove("/tmp/apps");
    cache_init(cache);
    EXPECT_EQ(content_of("http://h/a"), "unknown");
    EXPECT_LT(cache.limit, persistent_limit);
}

TEST_F(Cache, IgnoresUnsoundIndexRecords) {
    for (const char* number : {"12345", "12346", "1", "2"}) {
        put_file(paths::kCacheFolder + std::string(number), "1234567");
    }
    put_file(paths::kCookieJar, "1");
    // Each refused record breaks a rule: a path outside the folder or with "..", a name that is no
    // number, a number with no room for a next one in an int, a size that is no number, a record
    // cut short, a file that is missing, or one of 7 bytes listed with 8.
    cache_parce(cache,
                "\n#a\n/etc/passwd\n1\n0\n#b\n/tmp/.cache/../0\n1\n0\n#c\n/tmp/.cache/coo\n1\n0"
                "\n#d\n/tmp/.cache/2147483647\n1\n0\n#e\n/tmp/.cache/1\nx\n0\n#cut"
                "\n#gone\n/tmp/.cache/99999\n7\n0\n#resized\n/tmp/.cache/12346\n8\n0"
                "\n#good\n/tmp/.cache/12345\n7\n3\n\n#late\n/tmp/.cache/2\n7\n0");
    ASSERT_EQ(cache.entries.size(), 1U);
    const CacheEntry& entry = *cache.entries.front();
    EXPECT_EQ(std::tie(entry.url, entry.size, entry.index_number), std::tuple("good", 7, 3));
    // One more than the 12345 of the accepted record. A refused record does not raise it, even
    // where its file exists.
    EXPECT_EQ(cache.next_file_number, 12346);
}

TEST_F(Cache, StartsWithTheRecordsWhoseFilesAreThereAndRemovesOtherNumberedFiles) {
    // The four get the numbers 10000 to 10003 in this order, so the files expected at the end are
    // those of "a" and "b".
    for (const char* url : {"a", "gone", "resized", "b"}) fetch(url, "11");
    fs::remove(cache_search(cache, "gone")->file);
    put_file(cache_search(cache, "resized")->file, "111");
    for (const char* name : {"77777", "coo", "notes"}) put_file(paths::kCacheFolder + std::string(name), "1");

    cache_init(cache);
    EXPECT_THAT(file_text(paths::kCacheIndex), Not(HasSubstr("gone")));
    cache_init(cache);  // from the index as the first start wrote it anew
    std::vector<std::string> urls;
    for (const auto& entry : cache.entries) urls.push_back(entry->url);
    EXPECT_THAT(urls, ElementsAre("b", "a"));
    std::vector<std::string> files;
    for (const auto& item : fs::directory_iterator(paths::kCacheFolder)) {
        files.push_back(item.path().filename());
    }
    // 10002 goes because its size no longer fits its record, and 77777 because no record names it.
    // Files whose names are not numbers are left alone.
    EXPECT_THAT(files, UnorderedElementsAre("10000", "10003", "coo", "notes", "doc", ".cf"));
}

TEST_F(Cache, TrimsTheLeastRecentlyUsedToHalfTheLimit) {
    // Five files of equal cost reach the limit exactly, which is enough to start a trim down to
    // two and a half. Counted from the latest use, "reused" and "new" fit, "at half" would make
    // three, and "held" stays only because of its hold.
    cache.limit = 5 * static_cast<int64_t>(ram_disk_cost(4));
    const auto reused = fetch("reused", "1234");
    const CacheHold held(fetch("held", "1234"));
    const auto old = fetch("old", "1234");
    const auto at_half = fetch("at half", "1234");
    fetch("new", "1234");
    cache_search(cache, "reused");

    cache_cleanup(page, cache);
    EXPECT_FALSE(file_exists(old->file) || file_exists(at_half->file));
    cache_init(cache);
    EXPECT_EQ(cache.entries.size(), 3U);
    for (const char* url : {"reused", "new", "held"}) EXPECT_EQ(content_of(url), "1234") << url;
}

TEST_F(Cache, RenumbersOnlyItsOwnFiles) {
    put_file("/tmp/local.png", "L");
    const auto a = fetch("a", "A");
    const auto b = fetch("b", "B");
    const auto late = start_fetch("late");
    const CacheHold local(cache_add(cache, "file:///tmp/local.png", "/tmp/local.png"));

    // A number this high makes the trim move the files to a new range, the latest first: b to
    // 55000 and a to 55001. The pending fetch ends up with the number after them, and the local
    // picture, which lies outside the folder, keeps its name.
    cache.next_file_number = 45001;
    cache_cleanup(page, cache);
    finish_fetch(*late, "C");
    EXPECT_EQ(b->file + a->file + late->file, "/tmp/.cache/55000/tmp/.cache/55001/tmp/.cache/55002");
    EXPECT_EQ(file_text("/tmp/local.png"), "L");

    cache_init(cache);
    EXPECT_EQ(content_of("a") + content_of("b") + content_of("late"), "ABC");
}

// The files lie at 10000 and 10001. If the new numbers began at 10000 again, b would be moved
// first and land on the file of a.
TEST_F(Cache, RenumberingOverwritesNothing) {
    fetch("a", "A");
    fetch("b", "B");
    cache.next_file_number = 90001;
    cache_cleanup(page, cache);
    EXPECT_EQ(content_of("a") + content_of("b"), "AB");
}

// More files than a range of numbers holds, as a start from an index may list: each moves once, and then
// keeps its name from one trim to the next.
TEST_F(Cache, RenumbersEachFileOnceHoweverManyThereAre) {
    constexpr int kFiles = 36'000;
    // Keeps the trim from removing anything, so that only the numbering is at work.
    cache.limit = INT64_MAX;
    for (int file = 0; file < kFiles; ++file) fetch(std::to_string(file), "1");
    cache.next_file_number = 45001;

    const auto names = [&] {
        std::vector<std::string> files;
        for (const auto& entry : cache.entries) files.push_back(entry->file);
        return files;
    };
    const std::vector<std::string> before = names();
    cache_cleanup(page, cache);
    const std::vector<std::string> moved = names();
    EXPECT_NE(moved.front(), before.front());
    for (int trim = 0; trim < 3; ++trim) {
        fetch(format("new %d", trim), "1");
        cache_cleanup(page, cache);
    }
    const std::vector<std::string> after = names();
    // New entries go to the front, so the files from before are the last kFiles of the list, in
    // the same order and with the names they got from the first move.
    EXPECT_TRUE(std::ranges::equal(moved, std::span(after).last(kFiles)));
}

TEST_F(Cache, ChargesEachFileWhatItTakesOnTheRamDisk) {
    fetch("tiny", std::string(43, 'x'));
    fetch("two pages", std::string(memory_page() + 1, 'x'));
    cache_cleanup(page, cache);
    EXPECT_EQ(cache.total, static_cast<int64_t>(ram_disk_cost(43) + ram_disk_cost(memory_page() + 1)));
    // Works the sum out without ram_disk_cost: one page for 43 bytes, two for a page and one byte,
    // and an entry for each file.
    EXPECT_EQ(cache.total, static_cast<int64_t>(3 * memory_page() + 2 * kRamDiskEntry));
}

TEST_F(Cache, AResetLeavesOldEntriesHarmless) {
    const auto running = start_fetch("running");
    const CacheHold held(fetch("held", "H"));
    cache_reset(cache);
    cache_cleanup(page, cache);
    EXPECT_EQ(content_of("held"), "unknown");
    EXPECT_FALSE(file_exists(paths::kCacheIndex));

    fetch("new", "N");
    finish_fetch(*running, "R");
    // Just "N" means that the late "R" has not replaced the new file and that neither old entry
    // leads to any content.
    EXPECT_EQ(content_of("new") + file_text(running->file) + file_text(held->file), "N");
}

TEST_F(Cache, KeepsTheCookieJarPrivate) {
    constexpr auto kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    fs::remove("/tmp/apps");
    put_file(paths::kCookieJar, "old");
    prepare_cookie_jar();
    EXPECT_EQ(file_text(paths::kCookieJar), "old");
    EXPECT_EQ(fs::status(paths::kCookieJar).permissions(), kPrivate);

    set_setting("MyRQL", "key");
    set_setting("portal_host", "www.p.test");
    set_setting("portal_domain", "p.test");
    prepare_cookie_jar();
    // One line for each of the two hosts, in the cookie file format that wget reads: domain,
    // whether subdomains count, path, whether only secure, expiry, name and value. The expiry of 0
    // marks a session cookie.
    EXPECT_EQ(file_text(paths::kCookieJar),
              "www.p.test\tFALSE\t/\tFALSE\t0\tMyRQL\tkey\np.test\tFALSE\t/\tFALSE\t0\tMyRQL\tkey\n");
    EXPECT_EQ(fs::status(paths::kCookieJar).permissions(), kPrivate);
}

}  // namespace
}  // namespace vexa
