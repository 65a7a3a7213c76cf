#include "engine/arena.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "base/units.h"

#if defined(__SANITIZE_ADDRESS__)
#define VEXA_CHECKED_MEMORY
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXA_CHECKED_MEMORY
#endif
#endif

namespace vexa {
namespace {

constexpr size_t kSlabSize = 64 * kKibibyte;
constexpr size_t kMaxSpareSlabs = 48;

// A freed block serves only its own size again, so what can be wasted that way is bounded.
#ifdef VEXA_CHECKED_MEMORY
constexpr size_t kMaxSlabs = 0;  // the sanitizer sees only what comes from malloc
#else
constexpr size_t kMaxSlabs = 128;
#endif

// In front of every block.
struct alignas(8) Header {
    uint32_t span;  // of the block and this header
    bool pooled;
};

Header* header_of(void* block) {
    return static_cast<Header*>(block) - 1;
}

}  // namespace

struct Arena::Slab {
    Slab* next;
    alignas(Header) std::byte bytes[kSlabSize];
};

struct Arena::FreeBlock {
    FreeBlock* next;
};

// A block from malloc.
struct Arena::LoneBlock {
    LoneBlock* next;
    LoneBlock** link;  // what points to this one
    Header header;
};

Arena::Slab* Arena::spare_slabs_ = nullptr;
size_t Arena::spare_count_ = 0;

Arena::~Arena() {
    while (lone_blocks_) std::free(std::exchange(lone_blocks_, lone_blocks_->next));
    while (slabs_) {
        Slab* slab = std::exchange(slabs_, slabs_->next);
        if (spare_count_ == kMaxSpareSlabs) {
            delete slab;
        } else {
            slab->next = std::exchange(spare_slabs_, slab);
            ++spare_count_;
        }
    }
}

void* Arena::allocate(size_t size) {
    if (size == 0 || size > INT32_MAX) return nullptr;
    const size_t span = size + sizeof(Header);
    void* block = span <= kLargestPooled ? take_pooled((span + kGrain - 1) / kGrain * kGrain) : nullptr;
    if (!block) block = take_lone(span);
    if (block) used_ += header_of(block)->span;
    return block;
}

void* Arena::resize(void* block, size_t size) {
    const size_t old_size = size_of(block);
    if (size != 0 && size <= old_size && old_size - size < kGrain) return block;
    void* moved = allocate(size);
    if (!moved && size != 0) return nullptr;
    if (moved && block) std::memcpy(moved, block, std::min(size, old_size));
    release(block);
    return moved;
}

void Arena::release(void* block) {
    if (!block) return;
    const Header header = *header_of(block);
    used_ -= header.span;
    if (header.pooled) {
        FreeBlock*& first = free_blocks_[header.span / kGrain];
        first = new (block) FreeBlock{first};
        return;
    }
    LoneBlock* lone = static_cast<LoneBlock*>(block) - 1;
    *lone->link = lone->next;
    if (lone->next) lone->next->link = lone->link;
    std::free(lone);
}

size_t Arena::size_of(const void* block) {
    return block ? (static_cast<const Header*>(block) - 1)->span - sizeof(Header) : 0;
}

void* Arena::take_pooled(size_t span) {
    if (FreeBlock*& first = free_blocks_[span / kGrain]) return std::exchange(first, first->next);
    if (slab_room_ < span && !add_slab()) return nullptr;
    std::byte* start = slabs_->bytes + (kSlabSize - slab_room_);
    slab_room_ -= span;
    return new (start) Header{static_cast<uint32_t>(span), true} + 1;
}

void* Arena::take_lone(size_t span) {
    void* memory = std::malloc(offsetof(LoneBlock, header) + span);
    if (!memory) return nullptr;
    auto* lone = new (memory) LoneBlock{lone_blocks_, &lone_blocks_, {static_cast<uint32_t>(span), false}};
    if (lone->next) lone->next->link = &lone->next;
    lone_blocks_ = lone;
    return lone + 1;
}

bool Arena::add_slab() {
    if (slab_count_ == kMaxSlabs) return false;
    Slab* slab = nullptr;
    if (spare_slabs_) {
        slab = std::exchange(spare_slabs_, spare_slabs_->next);
        --spare_count_;
    } else {
        slab = new (std::nothrow) Slab;
        if (!slab) return false;
    }
    slab->next = std::exchange(slabs_, slab);
    ++slab_count_;
    slab_room_ = kSlabSize;
    return true;
}

}  // namespace vexa
