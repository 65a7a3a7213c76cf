// The memory of one layout of a page: its atoms and everything they point to, and the pixmaps of its
// marquees. It is all released together, so a page that is laid out again and again does not grow. A layout
// has kLayoutMemory at most: past that the pool throws std::bad_alloc, and the layout ends with the atoms
// that it has.
#pragma once

#include <memory_resource>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/limits.h"
#include "base/units.h"
#include "engine/engine.h"

namespace vexa {

struct Atom;

// Memory from the heap, up to a number of bytes at a time.
class BudgetedMemory : public std::pmr::memory_resource {
public:
    explicit BudgetedMemory(size_t bytes) : left_(bytes) {}

    // Counts bytes that are held elsewhere, such as pixmaps, until forget_set_aside; false, and nothing
    // counted, if they do not fit.
    bool set_aside(size_t bytes);
    void forget_set_aside();
    size_t left() const { return left_; }

    // Keeps back `bytes`, or as much as is left, from what may be allocated until give_back, for work that
    // comes after.
    void hold_back(size_t bytes);
    void give_back();

private:
    void* do_allocate(size_t bytes, size_t alignment) override;
    void do_deallocate(void* block, size_t bytes, size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    size_t left_;
    size_t set_aside_ = 0;
    size_t held_back_ = 0;
};

// Memory handed out in order from blocks of one size, and given back all at once. A buffer whose blocks grow
// with each one asks at last for more than a budget has left, and so leaves up to a third of it unused; this
// one uses a budget to within a block.
class ChunkedMemory : public std::pmr::memory_resource {
public:
    static constexpr size_t kChunkBytes = 64 * kKibibyte;
    static constexpr size_t kChunkAlignment = 64;  // a cache line

    explicit ChunkedMemory(std::pmr::memory_resource* upstream) : upstream_(upstream) {}
    ChunkedMemory(const ChunkedMemory&) = delete;
    ChunkedMemory& operator=(const ChunkedMemory&) = delete;
    ~ChunkedMemory() override { release(); }

    void release();

private:
    struct Chunk {
        Chunk* previous = nullptr;
        size_t bytes = 0;  // with this header
    };

    void* do_allocate(size_t bytes, size_t alignment) override;
    void do_deallocate(void* /*block*/, size_t /*bytes*/, size_t /*alignment*/) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }
    Chunk* new_chunk(size_t bytes);

    std::pmr::memory_resource* upstream_;
    Chunk* last_ = nullptr;  // whose free part is [free_, free_ + free_bytes_)
    void* free_ = nullptr;
    size_t free_bytes_ = 0;
};

class PagePool {
public:
    PagePool() = default;
    PagePool(const PagePool&) = delete;
    PagePool& operator=(const PagePool&) = delete;
    ~PagePool() { release(); }

    template <typename T>
    T& DOM_malloc() {
        static_assert(std::is_nothrow_default_constructible_v<T>);
        if constexpr (std::is_trivially_destructible_v<T>) {
            return *new (memory_.allocate(sizeof(T), alignof(T))) T();
        } else {
            // Both first, so that a failure leaves nothing to undo.
            auto* owned = static_cast<Owned*>(memory_.allocate(sizeof(Owned), alignof(Owned)));
            T* record = new (memory_.allocate(sizeof(T), alignof(T))) T();
            *owned = {.record = record,
                      .destroy = [](void* made) { static_cast<T*>(made)->~T(); },
                      .previous = last_owned_};
            last_owned_ = owned;
            return *record;
        }
    }

    std::string_view keep(std::string_view text);

    // For what the pass that makes the layout needs only while it works, on the same budget.
    std::pmr::memory_resource* budget() { return &budget_; }

    // For a pixmap that the layout's atoms hold, and that goes with them: false if there is no room for it.
    bool set_aside(size_t bytes) { return budget_.set_aside(bytes); }

    // For the steps of a layout that come later, which the first must not starve.
    void hold_back(size_t bytes) { budget_.hold_back(bytes); }
    void give_back() { budget_.give_back(); }

    // Makes `atom` the node's box until the pool is released.
    void bind(const Object& node, Atom& atom);

    void release();
    size_t left() const { return budget_.left(); }

private:
    // Beside each record that has a destructor, newest first.
    struct Owned {
        void* record;
        void (*destroy)(void* record);
        Owned* previous;
    };

    BudgetedMemory budget_{kLayoutMemory};
    ChunkedMemory memory_{&budget_};
    Owned* last_owned_ = nullptr;
    std::pmr::vector<Object> bound_{&budget_};
};

}  // namespace vexa
