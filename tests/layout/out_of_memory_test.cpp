// A layout pass that runs out of memory.
#include <cstdlib>
#include <new>

#include "layout/layout_pass.h"
#include "layout/pass_fixture.h"
#include "layout/table_layout.h"

namespace {

// Of the layout pass on this thread; negative for no limit.
thread_local int allocations_left = -1;

}  // namespace

void* operator new(size_t size) {
    const bool in_pass = allocations_left >= 0 && rs && !as;
    void* memory = in_pass && allocations_left-- == 0 ? nullptr : std::malloc(size);
    if (!memory) throw std::bad_alloc();
    return memory;
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace vexa {
namespace {

using OutOfMemory = PassTest;

bool is_complete(const Atom& atom) {
    switch (atom.kind) {
        case AtomKind::Table: return atom.table().layout->last != nullptr;
        case AtomKind::Block: return atom.block().last != nullptr;
        case AtomKind::Marquee: return atom.marquee().last != nullptr;
        default: return atom.kind != AtomKind::Cell;
    }
}

TEST_F(OutOfMemory, WhereverThePassEndsThePageIsWholeUpToThere) {
    const std::string words = repeated("word ", 5);
    show("<style>td{color:red}</style><div><table><tfoot><tr><td colspan=2 rowspan=2>" + words +
         "<thead><tr><td><a href=x tvid=1 fip=1><marquee>" + words +
         "</marquee></a><td><table><td><form><select>"
         "<option>" +
         words + "</select><input></form></table></table></div>end");

    int failures = 0;
    for (bool failed = true; failed; ++failures) {
        allocations_left = failures;
        renderpage(browser(), page());
        failed = std::exchange(allocations_left, -1) < 0;
        EXPECT_EQ(page().state, PageState::Idle);
        for (const Atom* atom : atoms()) EXPECT_TRUE(is_complete(*atom)) << "after " << failures;
    }
    EXPECT_GT(failures, 20);
    EXPECT_NE(text_atom("end"), nullptr);
}

}  // namespace
}  // namespace vexa
