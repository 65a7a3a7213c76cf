// The cache of picture files. Only the browser thread
// touches it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "page/page_record.h"

namespace vexa {

void cache_init(PageCache& cache);

// The usable entry for the URL, which becomes the most recently used; its fetch may still be pending.
std::shared_ptr<CacheEntry> cache_search(PageCache& cache, std::string_view url);

std::shared_ptr<CacheEntry> cache_add(PageCache& cache, std::string url, std::string file);

// A fresh name in the cache folder, with no file under it.
std::string next_cache_file(PageCache& cache);

// Records what a finished fetch has left in the entry's file.
void cache_update(PageCache& cache, CacheEntry& entry);

// Deletes a fetched file that is of no use. The next request for its URL fetches it again.
void discard_fetched_file(CacheEntry& entry);

// Asks the next cache_cleanup to empty the cache.
void cache_reset(PageCache& cache);

// Trims the cache, before `page` is laid out or after it is released.
void cache_cleanup(PageRecord& page, PageCache& cache);

}  // namespace vexa
