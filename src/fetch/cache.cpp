#include "fetch/cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <unordered_set>

#include "base/files.h"
#include "base/limits.h"
#include "base/process.h"
#include "base/ram_disk.h"
#include "base/text.h"
#include "fetch/cache_index.h"
#include "fetch/places.h"
#include "vexa/host.h"

namespace vexa {
namespace {

using Place = PageCache::Entries::iterator;

// With the applications installed the cache outlasts the browser, and keeps more. Either way it leaves room
// in the fetched pictures' share for the next page's, since it is trimmed only between layouts.
constexpr char kApplicationsFolder[] = "/tmp/apps";
constexpr int64_t kLimit = kFetchedPictures / 2;
constexpr int64_t kLastingLimit = kFetchedPictures * 3 / 4;

// File numbers run through two ranges in turn, so that names stay short. Once a range's worth of numbers has
// been taken since the files were last moved, all files move to the start of the other range. However many
// files move, each then keeps its name until as many new ones have come.
constexpr int kLowRangeStart = 10000;
constexpr int kHighRangeStart = 55000;
constexpr int kRangeLength = 35000;

// Open to the programs of every user, whatever the umask of the host process, and the browser's own, so that
// nobody else can replace its files in it.
void make_shared_folder(const char* path) {
    make_fixed_folder(path, kSharedFolder);
}

// Only the cache's own file system: another drive may be in the middle of a long copy.
void flush_to_disk() {
    flush_drive(paths::kCacheFolder);
}

std::string take_file_name(PageCache& cache) {
    return paths::kCacheFolder + std::to_string(cache.next_file_number++);
}

void move_file(CacheEntry& entry, std::string name) {
    if (std::rename(entry.file.c_str(), name.c_str()) == 0) entry.file = std::move(name);
}

// A local picture's file is not the cache's.
int64_t charge_of(int64_t size) {
    return size > 0 ? static_cast<int64_t>(ram_disk_cost(static_cast<size_t>(size))) : 0;
}

bool is_unused(const CacheEntry& entry) {
    return entry.references == 0 && !entry.pending;
}

Place cache_remove_entry(PageCache& cache, Place place) {
    const CacheEntry& entry = **place;
    if (entry.size > 0) unlink(entry.file.c_str());
    const auto newest = cache.by_url.find(entry.url);
    if (newest != cache.by_url.end() && newest->second == place) cache.by_url.erase(newest);
    return cache.entries.erase(place);
}

int64_t total_size(const PageCache& cache) {
    int64_t total = 0;
    for (const auto& entry : cache.entries) total += charge_of(entry->size);
    return total;
}

// Local pictures and failed fetches.
void remove_entries_without_files(PageCache& cache) {
    for (auto place = cache.entries.begin(); place != cache.entries.end();) {
        const bool goes = (*place)->size == 0 && is_unused(**place);
        place = goes ? cache_remove_entry(cache, place) : std::next(place);
    }
}

// Keeps about half the limit. True if anything went.
bool remove_least_recently_used(PageCache& cache) {
    const size_t count = cache.entries.size();
    int64_t sum = 0;
    for (auto place = cache.entries.begin(); place != cache.entries.end();) {
        sum += charge_of((*place)->size);
        const bool goes = sum >= cache.limit / 2 && is_unused(**place);
        place = goes ? cache_remove_entry(cache, place) : std::next(place);
    }
    return cache.entries.size() != count;
}

// True if the files were renumbered.
bool renumber_if_due(PageCache& cache) {
    if (cache.next_file_number - cache.fresh_from <= kRangeLength) return false;
    cache.range_start = cache.range_start == kHighRangeStart ? kLowRangeStart : kHighRangeStart;
    cache.next_file_number = cache.range_start;

    // A page with very many pictures can leave files in both ranges.
    std::unordered_set<std::string> taken;
    for (const auto& entry : cache.entries) taken.insert(entry->file);

    for (const auto& entry : cache.entries) {
        entry->awaits_new_number = entry->pending;
        if (entry->pending || entry->size == 0) continue;
        std::string name = take_file_name(cache);
        while (taken.contains(name)) name = take_file_name(cache);
        move_file(*entry, std::move(name));
    }
    cache.fresh_from = cache.next_file_number;
    return true;
}

void empty_cache(PageCache& cache) {
    // Other pages may hold entries still. None of them may mistake a later file for its own.
    bool fetching = false;
    for (const auto& entry : cache.entries) {
        if (entry->pending) {
            entry->failed = fetching = true;
        } else if (entry->size > 0) {
            entry->file.clear();
            entry->size = 0;
        }
    }
    const int next_file_number = cache.next_file_number;
    run_shell("rm -rf /tmp/.cache/*;rm -f /tmp/.cache/.cf");
    cache_init(cache);
    if (fetching) cache.next_file_number = next_file_number;
}

}  // namespace

void cache_init(PageCache& cache) {
    cache = {};
    cache.next_file_number = cache.range_start = cache.fresh_from = kLowRangeStart;
    cache.persistent = is_directory(kApplicationsFolder);
    cache.limit = cache.persistent ? kLastingLimit : kLimit;

    // Before anything in it is read or removed: a link in its place could lead to a viewer's folder.
    make_shared_folder(paths::kCacheFolder);
    if (cache.persistent) run_shell(cache_load_file(cache) ? "rm -rf /tmp/.cache/doc" : "rm -rf /tmp/.cache");
    make_shared_folder(paths::kCacheFolder);
    make_shared_folder(paths::kCacheDocuments);
    remove_unlisted_files(cache);
    // The numbers that the index gave count as taken in the range they lie in.
    if (cache.next_file_number > kHighRangeStart) cache.range_start = cache.fresh_from = kHighRangeStart;
    cache.total = total_size(cache);
    flush_to_disk();
}

std::shared_ptr<CacheEntry> cache_search(PageCache& cache, std::string_view url) {
    const auto newest = cache.by_url.find(url);
    if (newest == cache.by_url.end() || (*newest->second)->failed) return nullptr;
    cache.entries.splice(cache.entries.begin(), cache.entries, newest->second);
    return cache.entries.front();
}

std::shared_ptr<CacheEntry> cache_add(PageCache& cache, std::string url, std::string file) {
    auto entry = std::make_shared<CacheEntry>();
    entry->url = std::move(url);
    entry->file = std::move(file);
    cache.entries.push_front(entry);

    // An old key points into the old entry, so it cannot stay.
    cache.by_url.erase(entry->url);
    cache.by_url.emplace(entry->url, cache.entries.begin());
    return entry;
}

std::string next_cache_file(PageCache& cache) {
    std::string name = take_file_name(cache);
    unlink(name.c_str());
    return name;
}

void cache_update(PageCache& cache, CacheEntry& entry) {
    entry.pending = false;
    const int64_t earlier_size = entry.size;
    entry.size = filesize(entry.file.c_str());
    if (entry.failed || entry.size <= 0) {
        discard_fetched_file(entry);
        return;
    }
    // Only a listed entry can have come this far: one that has left the list while its fetch was pending
    // was given up.
    cache.total += charge_of(entry.size) - charge_of(earlier_size);
    if (std::exchange(entry.awaits_new_number, false)) move_file(entry, take_file_name(cache));
    if (cache.persistent) append_to_index(entry);
}

void discard_fetched_file(CacheEntry& entry) {
    unlink(entry.file.c_str());
    entry.failed = true;
    entry.size = 0;
}

void cache_reset(PageCache& cache) {
    cache.reset_requested = true;
}

void cache_cleanup(PageRecord& page, PageCache& cache) {
    if (cache.reset_requested) {
        page.previous_background = {};
        empty_cache(cache);
        return;
    }
    bool files_changed = false;
    cache.total = total_size(cache);
    if (cache.total < cache.limit) {
        remove_entries_without_files(cache);
        files_changed = renumber_if_due(cache);
    } else {
        files_changed = remove_least_recently_used(cache);
        cache.total = total_size(cache);
    }
    if (files_changed && cache.persistent) {
        rewrite_index(cache);
        flush_to_disk();
    }
}

}  // namespace vexa
