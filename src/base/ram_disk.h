// What a file takes of the RAM disk that /tmp is on the device: its bytes in whole pages of memory, and the
// entry that names it, which the kernel keeps in memory as well. A picture of 43 bytes takes a page.
#pragma once

#include <cstddef>

#include "base/heap.h"
#include "base/units.h"

namespace vexa {

// The inode and the name of one file, as the kernel's caches hold them, rounded up.
constexpr size_t kRamDiskEntry = 1 * kKibibyte;
// What the least of files takes.
constexpr size_t kSmallestRamDiskFile = kSmallestMemoryPage + kRamDiskEntry;

// Even an empty file has its entry; the bytes take whole pages.
inline size_t ram_disk_cost(size_t bytes) {
    const size_t page = memory_page();
    return (bytes + page - 1) / page * page + kRamDiskEntry;
}

}  // namespace vexa
