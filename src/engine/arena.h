// The memory of one script context. It is counted, small blocks are cheap, and all of it is given back at
// once when the arena ends, so a page's objects need not be taken apart one by one. Browser thread only.
#pragma once

#include <array>
#include <cstddef>

namespace vexa {

class Arena {
public:
    Arena() = default;
    ~Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // As malloc, realloc and free.
    void* allocate(size_t size);
    void* resize(void* block, size_t size);
    void release(void* block);

    static size_t size_of(const void* block);
    size_t used() const { return used_; }

private:
    struct Slab;
    struct FreeBlock;
    struct LoneBlock;

    static constexpr size_t kGrain = 8;  // the engine needs no more than 8-byte alignment
    static constexpr size_t kLargestPooled = 1024;

    void* take_pooled(size_t span);
    void* take_lone(size_t span);
    bool add_slab();

    // Slabs of ended arenas, which spare the next page its page faults.
    static Slab* spare_slabs_;
    static size_t spare_count_;

    std::array<FreeBlock*, kLargestPooled / kGrain + 1> free_blocks_{};
    Slab* slabs_ = nullptr;
    size_t slab_count_ = 0;
    size_t slab_room_ = 0;  // what is still uncut of the first slab
    LoneBlock* lone_blocks_ = nullptr;
    size_t used_ = 0;
};

}  // namespace vexa
