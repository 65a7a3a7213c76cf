#include "fetch/cache_index.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/files.h"
#include "base/text.h"
#include "fetch/cache.h"
#include "fetch/places.h"
#include "fuzz/targets.h"

namespace vexa {

namespace {

constexpr size_t kLargestFile = 4096;
constexpr size_t kFileDigits = 9;

// An index is read only where the files are still there at their sizes: the numbered names of the input get
// files of the size on the line after them, so that the records reach the trimming.
void make_named_files(std::string_view input) {
    const std::vector<std::string_view> lines = split(input, '\n');
    for (size_t line = 0; line + 1 < lines.size(); ++line) {
        std::string_view name = lines[line];
        if (!consume(name, paths::kCacheFolder) || name.empty() || name.size() > kFileDigits) continue;
        if (!std::ranges::all_of(name, [](char c) { return is_digit(c); })) continue;
        const size_t size = static_cast<size_t>(std::max(leading_number(lines[line + 1]), 0));
        if (size <= kLargestFile) replace_file(std::string(lines[line]), std::string(size, 'x'));
    }
}

}  // namespace

// An index is read, trimmed, and written for the next start.
void fuzz_cache_index(std::string_view input) {
    std::filesystem::remove_all(paths::kCacheFolder);
    std::filesystem::create_directories(paths::kCacheFolder);
    make_named_files(input);
    constexpr int64_t kLimit = 20'000'000;
    PageCache cache{.limit = kLimit};
    cache_parce(cache, input);
    const std::string fresh_file = next_cache_file(cache);
    for (const auto& entry : cache.entries) {
        std::string_view name = entry->file;
        insist(consume(name, paths::kCacheFolder) && !contains(name, "/"), "files are the cache's own");
        insist(entry->file != fresh_file, "a new picture gets a file of its own");
    }

    PageRecord page;
    cache_cleanup(page, cache);
    rewrite_index(cache);
    PageCache restarted;
    cache_load_file(restarted);
    for (const auto& entry : cache.entries) {
        if (entry->indexed) insist(cache_search(restarted, entry->url) != nullptr, "what is written is read");
    }
}

}  // namespace vexa
