// A layout pass that runs out of memory.
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "base/text.h"
#include "layout/layout_pass.h"
#include "layout/pass_fixture.h"
#include "layout/table_layout.h"

namespace {

// Of the layout pass on this thread; negative for no limit.
thread_local int allocations_left = -1;
// Counts, if set, only the blocks of the layout's share that placement takes, which alone are aligned: those
// run out where the share does.
thread_local bool only_placement = false;

// A limit of n lets n counted allocations through and fails the next one, which leaves the counter
// at -1. That turns the limit off, so exactly one allocation fails in a pass, and a negative
// counter afterwards tells the test that it happened. Allocations that are not counted leave the
// counter as it is.
bool fails(bool aligned) {
    const bool counted = allocations_left >= 0 && rs && (only_placement ? as && aligned : !as);
    return counted && allocations_left-- == 0;
}

}  // namespace

// This replaces the allocation of the whole test program. A failure has to be thrown, as callers
// of this form do not expect a null pointer.
void* operator new(size_t size) {
    void* memory = fails(false) ? nullptr : std::malloc(size);
    if (!memory) throw std::bad_alloc();
    return memory;
}
// This form takes no part in the counting, so a limit never makes it fail.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
void* operator new(size_t size, std::align_val_t alignment) {
    const auto bytes = static_cast<size_t>(alignment);
    // The size is rounded up to a multiple of the alignment, which aligned_alloc may insist on:
    // 100 bytes at 64 become 163 / 64 * 64 = 128.
    void* memory = fails(true) ? nullptr : std::aligned_alloc(bytes, (size + bytes - 1) / bytes * bytes);
    if (!memory) throw std::bad_alloc();
    return memory;
}
// Memory from aligned_alloc is released by free like any other, so the aligned forms need no
// bookkeeping of their own.
[[gnu::noinline]] void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace vexa {
namespace {

using OutOfMemory = PassTest;

// A container counts as complete once its last atom is set. An atom still of kind Cell never does;
// the cells that placement has dealt with are found under AtomKind::Box in the test further down.
bool is_complete(const Atom& atom) {
    switch (atom.kind) {
        case AtomKind::Table: return atom.table().layout->last != nullptr;
        case AtomKind::Block: return atom.block().last != nullptr;
        case AtomKind::Marquee: return atom.marquee().last != nullptr;
        default: return atom.kind != AtomKind::Cell;
    }
}

TEST_F(OutOfMemory, WhereverThePassEndsThePageIsWholeUpToThere) {
    // The markup nests a table, a marquee, a form and a list in one another, so that the failing
    // allocation falls inside each sort of container at some point.
    const std::string words = repeated("word ", 5);
    show("<style>td{color:red}</style><div><table><tfoot><tr><td colspan=2 rowspan=2>" + words +
         "<thead><tr><td><a href=x tvid=1 fip=1><marquee>" + words +
         "</marquee></a><td><table><td><form><select>"
         "<option>" +
         words + "</select><input></form></table></table></div>end");

    int failures = 0;
    // Every round lets one more allocation succeed than the last, so the failure moves through the
    // pass step by step. The loop ends with the first pass that stays within its limit.
    for (bool failed = true; failed; ++failures) {
        allocations_left = failures;
        renderpage(browser(), page());
        // The exchange reads the counter and lifts the limit at once, before the checks below
        // allocate anything.
        failed = std::exchange(allocations_left, -1) < 0;
        EXPECT_EQ(page().state, PageState::Idle);
        for (const Atom* atom : atoms()) EXPECT_TRUE(is_complete(*atom)) << "after " << failures;
    }
    EXPECT_GT(failures, 20);
    // The last round ran without a failure, so the page must be whole again after all the broken
    // ones.
    EXPECT_NE(text_atom("end"), nullptr);
}

struct PlacedText {
    std::string text;  // a copy: the next layout releases the atoms'
    Point at;

    bool operator==(const PlacedText&) const = default;
};

// The atoms keep their order and hidden ones are left out, so that a broken layout can be compared
// with the start of the whole one.
std::vector<PlacedText> shown_texts(const std::vector<Atom*>& atoms) {
    std::vector<PlacedText> shown;
    for (const Atom* atom : atoms) {
        if (atom->is_text() && !atom->flags.hidden) {
            shown.push_back({std::string(atom->text().text), {atom->x, atom->y}});
        }
    }
    return shown;
}

TEST_F(OutOfMemory, PlacementThatRunsOutShowsWhatCameBeforeInItsPlaceAndTablesInWholeRows) {
    constexpr int kRows = 40;
    constexpr int kColumns = 3;
    std::string rows;
    for (int row = 0; row < kRows; ++row) {
        rows += "<tr>";
        for (int column = 0; column < kColumns; ++column) {
            rows += format("<td>row %d cell %d ", row, column) + repeated("word ", 60);
        }
    }
    // Enough pieces of text for placement to need several blocks of its own, in a block around the table.
    const std::string paragraphs = repeated("<p>" + repeated("word ", 40), 300);
    show("before<div>" + paragraphs + "<table>" + rows + "</table><marquee>moving</marquee>" + paragraphs +
         "</div>after");
    const std::vector<PlacedText> whole = shown_texts(atoms());

    int with_rows_shown = 0;
    bool failed = true;
    for (int failures = 0; failed; ++failures) {
        only_placement = true;
        allocations_left = failures;
        renderpage(browser(), page());
        failed = std::exchange(allocations_left, -1) < 0;
        only_placement = false;

        const std::vector<PlacedText> shown = shown_texts(atoms());
        // This has to stop the test, because std::equal below reads as many elements of the whole
        // list as there are shown ones and would run past its end.
        ASSERT_LE(shown.size(), whole.size());
        EXPECT_TRUE(std::equal(shown.begin(), shown.end(), whole.begin())) << "after " << failures;

        // Adding the flag also makes an entry for a row whose cells are all hidden, so those rows
        // are erased before the count.
        std::map<int, int> cells_of_row;
        for (const Atom* atom : atoms(AtomKind::Box)) cells_of_row[atom->cell().row] += !atom->flags.hidden;
        std::erase_if(cells_of_row, [](const auto& row) { return row.second == 0; });
        // A single row may be shown in part. As soon as there are more, each of them must have all
        // its cells.
        if (cells_of_row.size() > 1) {
            for (const auto& [row, cells] : cells_of_row) EXPECT_EQ(cells, kColumns) << "row " << row;
        }
        with_rows_shown += failed && !cells_of_row.empty();

        for (const Atom* atom : atoms()) {
            if (!atom->flags.hidden) {
                EXPECT_LE(atom->box().bottom, page().document_size.height);
            }
        }
    }
    // Without this the test could pass although no failure ever fell where part of the table was
    // already placed.
    EXPECT_GT(with_rows_shown, 0);
}

}  // namespace
}  // namespace vexa
