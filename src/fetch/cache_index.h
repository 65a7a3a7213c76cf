// The index file, by which a persistent cache finds its pictures again after a restart. A record is four
// lines: '#' and the URL, the file, its size and an index number.
#pragma once

#include <string_view>

#include "page/image_record.h"

namespace vexa {

// False if there is no index to read.
bool cache_load_file(PageCache& cache);

// Adds an entry for every sound record: one whose file is the cache's and still has the size written. False
// if any record was passed over.
bool cache_parce(PageCache& cache, std::string_view index);

// Deletes the numbered files in the cache folder that no entry names. The cookie jar, the index and the
// documents' folder stay.
void remove_unlisted_files(const PageCache& cache);

void append_to_index(CacheEntry& entry);
void rewrite_index(PageCache& cache);

}  // namespace vexa
