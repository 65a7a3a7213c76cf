#include "base/heap.h"

#include <malloc.h>

#include "base/units.h"

namespace vexa {
namespace {

// The browser thread and the picture thread allocate the most; each arena more keeps free blocks of its own.
constexpr int kArenas = 2;
// A block this large, a document's text or a layout's table, comes from a mapping of its own and goes back
// whole when freed. Naming the size stops the allocator from raising it after each large block it frees,
// which would leave later ones in the arenas, split among the small blocks of the next page.
constexpr int kOwnMapping = 128 * kKibibyte;

}  // namespace

void shape_heap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, kArenas);
    mallopt(M_MMAP_THRESHOLD, kOwnMapping);
#endif
}

void give_back_free_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace vexa
