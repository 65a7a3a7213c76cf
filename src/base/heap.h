// What the process's allocator keeps of memory that the program has freed. Left to itself it holds on to
// the free blocks of every thread's arena, so that after each large page the process keeps the peak of the
// largest one, and some more as free blocks are split between pages.
#pragma once

#include <cstddef>

#include "base/units.h"

namespace vexa {

// The processor's page of memory: what the kernel hands out and takes back whole, as it does for the bytes of
// a file on a RAM disk. The smallest of the processors that the box runs on serves bounds that must hold
// before the page is known.
constexpr size_t kSmallestMemoryPage = 4 * kKibibyte;
size_t memory_page();

// Sets the allocator up once, before the threads start: few arenas.
void shape_heap();

// Hands the free pages of every arena back to the kernel, once a page has gone, unless there are few.
void give_back_free_memory();

}  // namespace vexa
