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

private:
    void* do_allocate(size_t bytes, size_t alignment) override;
    void do_deallocate(void* block, size_t bytes, size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    size_t left_;
    size_t set_aside_ = 0;
};

class PagePool {
public:
    PagePool() = default;
    PagePool(const PagePool&) = delete;
    PagePool& operator=(const PagePool&) = delete;
    ~PagePool() { release(); }

    template <typename T>
    T& DOM_malloc() {
        void* place = memory_.allocate(sizeof(T), alignof(T));
        if constexpr (!std::is_trivially_destructible_v<T>) {
            static_assert(std::is_nothrow_default_constructible_v<T>);
            owned_.push_back({place, [](void* record) { static_cast<T*>(record)->~T(); }});
        }
        return *new (place) T();
    }

    std::string_view keep(std::string_view text);

    // For what the pass that makes the layout needs only while it works, on the same budget.
    std::pmr::memory_resource* budget() { return &budget_; }

    // For a pixmap that the layout's atoms hold, and that goes with them: false if there is no room for it.
    bool set_aside(size_t bytes) { return budget_.set_aside(bytes); }

    // Makes `atom` the node's box until the pool is released.
    void bind(const Object& node, Atom& atom);

    void release();

private:
    struct Owned {
        void* record;
        void (*destroy)(void* record);
    };

    BudgetedMemory budget_{kLayoutMemory};
    std::pmr::monotonic_buffer_resource memory_{&budget_};
    std::pmr::vector<Owned> owned_{&budget_};
    std::pmr::vector<Object> bound_{&budget_};
};

}  // namespace vexa
