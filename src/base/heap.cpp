#include "base/heap.h"

#include <malloc.h>
#include <unistd.h>

#include "base/units.h"

namespace vexa {
namespace {

// The browser thread and the picture thread allocate the most; each arena more keeps free blocks of its own.
constexpr int kArenas = 2;
// Less than this, free in the arenas, is kept for the next page: handing it back costs that page the faults
// that take it again, a millisecond for a menu.
constexpr size_t kKeptFreeMemory = 2 * kMebibyte;

}  // namespace

size_t memory_page() {
    static const size_t page = [] {
        const long size = sysconf(_SC_PAGESIZE);
        return size > 0 ? static_cast<size_t>(size) : kSmallestMemoryPage;
    }();
    return page;
}

void shape_heap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

void give_back_free_memory() {
#ifdef __GLIBC__
    if (mallinfo2().fordblks >= kKeptFreeMemory) malloc_trim(0);
#endif
}

}  // namespace vexa
