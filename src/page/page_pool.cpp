/*
 * Supplies a layout's memory in two layers: BudgetedMemory counts what is drawn from the heap and
 * throws std::bad_alloc past its limit, and ChunkedMemory cuts chunks into pieces that are freed
 * only together. PagePool puts records and kept text in the chunks, but its list of bound nodes
 * straight on the budget. Bytes set aside or held back lower the same count until they are
 * returned.
 */
#include "page/page_pool.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace vexa {

void* BudgetedMemory::do_allocate(size_t bytes, size_t alignment) {
    if (bytes > left_) throw std::bad_alloc();
    // Allocated before it is counted, so that a throw here leaves the budget as it was.
    void* block = std::pmr::new_delete_resource()->allocate(bytes, alignment);
    left_ -= bytes;
    return block;
}

void BudgetedMemory::do_deallocate(void* block, size_t bytes, size_t alignment) {
    std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
    left_ += bytes;
}

bool BudgetedMemory::set_aside(size_t bytes) {
    if (bytes > left_) return false;
    left_ -= bytes;
    set_aside_ += bytes;
    return true;
}

void BudgetedMemory::forget_set_aside() {
    left_ += std::exchange(set_aside_, 0);
}

void BudgetedMemory::hold_back(size_t bytes) {
    const size_t held = std::min(bytes, left_);
    left_ -= held;
    held_back_ += held;
}

void BudgetedMemory::give_back() {
    left_ += std::exchange(held_back_, 0);
}

ChunkedMemory::Chunk* ChunkedMemory::new_chunk(size_t bytes) {
    return new (upstream_->allocate(bytes, kChunkAlignment)) Chunk{.bytes = bytes};
}

void* ChunkedMemory::do_allocate(size_t bytes, size_t alignment) {
    if (void* place = std::align(alignment, bytes, free_, free_bytes_)) {
        free_ = static_cast<std::byte*>(place) + bytes;
        free_bytes_ -= bytes;
        return place;
    }
    // A large request has a chunk of its own, and the free part of the last one stays in use.
    const size_t own = sizeof(Chunk) + bytes + alignment;
    if (own > kChunkBytes / 4) {
        Chunk* chunk = new_chunk(own);
        if (last_) {
            // Linked in behind the current chunk, so that last_ still owns the free range and
            // release() finds this one too.
            chunk->previous = std::exchange(last_->previous, chunk);
        } else {
            last_ = chunk;
        }
        void* place = chunk + 1;
        size_t room = own - sizeof(Chunk);
        return std::align(alignment, bytes, place, room);
    }
    Chunk* chunk = new_chunk(kChunkBytes);
    chunk->previous = last_;
    last_ = chunk;
    free_ = chunk + 1;
    free_bytes_ = kChunkBytes - sizeof(Chunk);
    // Does not recurse again: what gets here needs at most 16 KiB with header and alignment, and
    // the new chunk has 64.
    return do_allocate(bytes, alignment);
}

void ChunkedMemory::release() {
    while (last_) {
        Chunk* chunk = std::exchange(last_, last_->previous);
        upstream_->deallocate(chunk, chunk->bytes, kChunkAlignment);
    }
    free_ = nullptr;
    free_bytes_ = 0;
}

std::string_view PagePool::keep(std::string_view text) {
    if (text.empty()) return {};
    auto* copy = static_cast<char*>(memory_.allocate(text.size(), 1));
    std::ranges::copy(text, copy);
    return {copy, text.size()};
}

void PagePool::bind(const Object& node, Atom& atom) {
    if (!node) return;
    void*& slot = node.slots().render_node;
    // Listed before the slot is set: if the list cannot grow, no node is left pointing at an atom
    // that release() would not clear. A node bound again is listed already.
    if (!slot) bound_.push_back(node);
    slot = &atom;
}

void PagePool::release() {
    for (const Object& node : bound_) node.slots().render_node = nullptr;
    bound_.clear();
    // Newest first, and before the chunks go, since both the records and this chain lie in them.
    for (; last_owned_; last_owned_ = last_owned_->previous) last_owned_->destroy(last_owned_->record);
    memory_.release();
    budget_.forget_set_aside();
}

}  // namespace vexa
