/*
 * Counts the holds on a cache entry; the last to go drops the decoded picture, not the entry
 * itself.
 */
#include "page/image_record.h"

#include <utility>

namespace vexa {

CacheHold::CacheHold(std::shared_ptr<CacheEntry> entry) : entry_(std::move(entry)) {
    if (entry_) ++entry_->references;
}

CacheHold& CacheHold::operator=(CacheHold other) noexcept {
    entry_.swap(other.entry_);
    return *this;
}

CacheHold::~CacheHold() {
    if (entry_ && --entry_->references == 0) entry_->picture = {};
}

}  // namespace vexa
