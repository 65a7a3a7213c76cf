// The pictures of a page, and the cached files behind them.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/geometry.h"
#include "engine/engine.h"
#include "graphics/surface.h"

namespace vexa {

struct CacheEntry {
    std::string url;
    std::string file;
    int index_number = 0;  // carried through the index file
    int64_t size = 0;      // of a fetched file; always 0 for a local picture, whose file is not the cache's
    int references = 0;    // the holds on it
    bool pending = false;
    bool failed = false;             // together with `pending`: whatever the fetch brings is thrown away
    bool indexed = false;            // the index file has its record
    bool awaits_new_number = false;  // the files were renumbered during its fetch
    bool undecodable = false;        // a local picture that could not be decoded
    std::optional<Size> own_size;    // of the picture, from its file's header
    // Decoded when first drawn, at the size drawn if that is smaller than its own, and kept while anything
    // holds the entry and the decoded pictures' share of memory allows.
    Pixmap picture;
};

// One reference to a cache entry, which stays valid even if the cache drops it.
class CacheHold {
public:
    CacheHold() = default;
    explicit CacheHold(std::shared_ptr<CacheEntry> entry);
    CacheHold(CacheHold&& other) noexcept = default;
    CacheHold& operator=(CacheHold other) noexcept;
    ~CacheHold();

    explicit operator bool() const { return entry_ != nullptr; }
    CacheEntry* operator->() const { return entry_.get(); }
    const std::shared_ptr<CacheEntry>& entry() const { return entry_; }

private:
    std::shared_ptr<CacheEntry> entry_;
};

struct ImageRecord {
    Point position;  // on the drawing target
    Size size;       // that the picture is drawn at
    Point offset;    // into the drawn picture, where the visible part begins
    Size repeat;     // the area to cover; empty for none
    bool tile_x = false;
    bool tile_y = false;
    std::string written_url;
    CacheHold entry;
    Object holder;  // the node whose picture it is
};

struct PageCache {
    using Entries = std::list<std::shared_ptr<CacheEntry>>;

    Entries entries;                                                 // most recently used first
    std::unordered_map<std::string_view, Entries::iterator> by_url;  // the newest entry of each URL
    int next_file_number = 0;
    // The range of numbers that the files were last moved to, and the first number after them there.
    int range_start = 0;
    int fresh_from = 0;
    // What the listed entries' files take of the RAM disk: counted anew at each start and trim, and raised by
    // each fetch that comes in between, so that it is never less than what the folder holds of them.
    int64_t total = 0;
    int64_t limit = 0;
    bool persistent = false;
    bool reset_requested = false;
};

}  // namespace vexa
