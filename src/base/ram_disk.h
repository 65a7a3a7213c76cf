// What a file takes of the RAM disk that /tmp is on the device: its bytes in whole pages of memory, and the
// entry that names it, which the kernel keeps in memory as well. A picture of 43 bytes takes a page.
#pragma once

#include <unistd.h>

#include <cstddef>

#include "base/units.h"

namespace vexa {

// The inode and the name of one file, as the kernel's caches hold them, rounded up.
constexpr size_t kRamDiskEntry = 1 * kKibibyte;
// The smallest page of the processors that the box runs on: what the least of files takes, for bounds that
// must hold before the page is known.
constexpr size_t kSmallestRamDiskPage = 4 * kKibibyte;
constexpr size_t kSmallestRamDiskFile = kSmallestRamDiskPage + kRamDiskEntry;

inline size_t ram_disk_page() {
    static const size_t page = [] {
        const long size = sysconf(_SC_PAGESIZE);
        return size > 0 ? static_cast<size_t>(size) : kSmallestRamDiskPage;
    }();
    return page;
}

// Even an empty file has its entry; the bytes take whole pages.
inline size_t ram_disk_cost(size_t bytes) {
    const size_t page = ram_disk_page();
    return (bytes + page - 1) / page * page + kRamDiskEntry;
}

}  // namespace vexa
