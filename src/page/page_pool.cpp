#include "page/page_pool.h"

#include <algorithm>
#include <new>
#include <utility>

namespace vexa {

void* BudgetedMemory::do_allocate(size_t bytes, size_t alignment) {
    if (bytes > left_) throw std::bad_alloc();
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

std::string_view PagePool::keep(std::string_view text) {
    if (text.empty()) return {};
    auto* copy = static_cast<char*>(memory_.allocate(text.size(), 1));
    std::ranges::copy(text, copy);
    return {copy, text.size()};
}

void PagePool::bind(const Object& node, Atom& atom) {
    if (!node) return;
    void*& slot = node.slots().render_node;
    if (!slot) bound_.push_back(node);
    slot = &atom;
}

void PagePool::release() {
    for (const Object& node : bound_) node.slots().render_node = nullptr;
    bound_.clear();
    for (const Owned& owned : owned_) owned.destroy(owned.record);
    owned_.clear();
    memory_.release();
    budget_.forget_set_aside();
}

}  // namespace vexa
