#include "fetch/cache_index.h"

#include <filesystem>

#include "base/text.h"
#include "fetch/cache.h"
#include "fetch/places.h"
#include "fuzz/targets.h"

namespace vexa {

// An index is read, trimmed, and written for the next start.
void fuzz_cache_index(std::string_view input) {
    std::filesystem::create_directories(paths::kCacheFolder);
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
