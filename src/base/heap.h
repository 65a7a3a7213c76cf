// What the process's allocator keeps of memory that the program has freed. Left to itself it holds on to
// the free blocks of every thread's arena, so that after each large page the process keeps the peak of the
// largest one, and some more as free blocks are split between pages.
#pragma once

namespace vexa {

// Sets the allocator up once, before the threads start: few arenas.
void shape_heap();

// Hands the free pages of every arena back to the kernel, once a page has gone, unless there are few.
void give_back_free_memory();

}  // namespace vexa
