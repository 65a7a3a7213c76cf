// The memory of one layout of a page: its atoms and everything they point to. It is all released together, so
// a page that is laid out again and again does not grow.
#pragma once

#include <memory_resource>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/engine.h"

namespace vexa {

struct Atom;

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

    // Makes `atom` the node's box until the pool is released.
    void bind(const Object& node, Atom& atom);

    void release();

private:
    struct Owned {
        void* record;
        void (*destroy)(void* record);
    };

    std::pmr::monotonic_buffer_resource memory_;
    std::vector<Owned> owned_;
    std::vector<Object> bound_;
};

}  // namespace vexa
