// The cache of picture files, and the cookie jar that lives beside them.
#pragma once

#include "page/page_record.h"

namespace vexa {

void cache_init(PageCache& cache);

// Asks the next cache_cleanup to empty the cache.
void cache_reset(PageCache& cache);

// Trims the cache, before `page` is laid out or after it is released.
void cache_cleanup(PageRecord& page, PageCache& cache);

}  // namespace vexa
