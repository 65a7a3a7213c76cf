// What the layout pass learns of tables before they are placed.
#include "layout/pass_fixture.h"
#include "layout/table_layout.h"

namespace vexa {
namespace {

// Reads the measures from the table's layout and not from the pixels on the page, so minimum and
// maximum can be checked apart from the width that a column gets in the end.
class TableMeasures : public PassTest {
protected:
    using Widths = std::vector<int>;

    // A char array and not a string_view, so that it can be joined to a std::string with a plus.
    static constexpr char kBareTable[] = "<table cellspacing=0 cellpadding=0>";

    // Counts in the order of atoms(). An index past the last table throws, which fails the test
    // instead of reading a table that is not there.
    static const TableLayout& table(size_t index = 0) { return *nth(AtomKind::Table, index).table().layout; }

    // Takes a pointer to an int member, so one loop serves minimum, maximum and percent. It looks
    // at the first table of the page.
    static Widths widths(int TableColumn::*which) {
        Widths all;
        for (const TableColumn& column : table().columns) all.push_back(column.*which);
        return all;
    }

    // Content whose widths do not depend on the font: `count` unbreakable pieces of `width` each.
    static std::string pieces(int count, int width) {
        // A line can break between two pictures without a space. Four pieces of 10 thus have a
        // minimum of 10 and a maximum of 40.
        return repeated("<img src=none.png width=" + std::to_string(width) + ">", count);
    }
};

TEST_F(TableMeasures, ColumnsKnowTheirWidestWordAndLine) {
    show("<table border=5 cellpadding=3><td>a-mm x(y)<td width=200>i<td nowrap>m m");
    // On each side of the content are 1 for the border and 3 of padding. A border of 5 on the
    // table still counts as 1 in a cell.
    const int frame = 2 * (1 + 3);
    const int line = width_of("a-") + width_of("mm") + width_of(" ") + width_of("x") + width_of("(y)");
    const int unbroken = 2 * width_of("m") + width_of(" ");
    // "a-mm x(y)" can break after the hyphen and before the bracket, so the widest piece is "mm"
    // or "(y)". The given width of 200 raises only the maximum, and nowrap makes both the same.
    EXPECT_EQ(widths(&TableColumn::minimum), (Widths{std::max(width_of("mm"), width_of("(y)")) + frame,
                                                     width_of("i") + frame, unbroken + frame}));
    EXPECT_EQ(widths(&TableColumn::maximum), (Widths{line + frame, 200 + frame, unbroken + frame}));
}

TEST_F(TableMeasures, ASpanningCellWidensItsColumns) {
    // The columns begin at 10 to 40 and 20 to 80.
    const std::string first_row = "<tr><td>" + pieces(4, 10) + "<td>" + pieces(4, 20);
    // A content of 60 is 30 more than the minima of 10 and 20. The columns have 30 and 60 of room,
    // so they get 10 and 20 of it. A content of 131 is 11 past the maxima, split 6 and 5. Five
    // pieces of 30 fit the minima, but their line of 150 is 30 over the maxima, 15 for each.
    const struct {
        std::string content;
        Widths minimum;
        Widths maximum;
    } cases[] = {
        {pieces(1, 60), {20, 40}, {40, 80}},   // by the room that each has left
        {pieces(1, 131), {46, 85}, {46, 85}},  // past their maxima, evenly
        {pieces(5, 30), {10, 20}, {55, 95}},   // only the preferred widths
    };
    for (const auto& [content, minimum, maximum] : cases) {
        show(kBareTable + first_row + "<tr><td colspan=50>" + content);
        EXPECT_EQ(widths(&TableColumn::minimum), minimum) << content;
        EXPECT_EQ(widths(&TableColumn::maximum), maximum) << content;
        // The third box is the spanning cell. Its 50 columns are cut to the two that the first row
        // made.
        EXPECT_EQ(nth(AtomKind::Box, 2).cell().colspan, 2);
    }
}

// The span of 3 is cut to the two rows of its group. So c is pushed into the second column, while
// d, in the next group, begins in the first again.
TEST_F(TableMeasures, ARowspanPushesCellsAsideAndEndsWithItsGroup) {
    show("<table><tbody><tr><td rowspan=3>a<td>b<tr><td>c<tbody><tr><td>d");
    EXPECT_EQ(nth(AtomKind::Box, 0).cell().rowspan, 2);
    EXPECT_EQ(text("c").x, text("b").x);
    EXPECT_EQ(text("d").x, text("a").x);
}

TEST_F(TableMeasures, TheHeadGoesFirstAndTheFootLast) {
    show(
        "<div><table><tfoot><tr><td>foot<tbody><tr><td>body<thead><tr><td>head</table></div>"
        "<table><tfoot></tfoot><thead></thead></table>after");
    EXPECT_EQ(shown_text(), "head|body|foot|after");
    EXPECT_EQ(atoms(AtomKind::Table).size(), 1U);
    // A line, 1 of padding above and below, and 2 of spacing: 23 in all. The first text is at 2 +
    // 1 = 3.
    const int row = kLineHeight + 2 + 2;
    EXPECT_EQ(text("head").y, 3);
    EXPECT_EQ(text("foot").y, 3 + 2 * row);
    EXPECT_EQ(text("after").y, 2 + 3 * row);
}

TEST_F(TableMeasures, WidthsAskedFor) {
    show("<table width=50%><td>x");
    EXPECT_EQ(table().width, Length::pixels((page().view.width - 2 * page().origin.x) / 2));
    EXPECT_EQ(nth(AtomKind::Table).width, table().width.value);

    // The cell asks for nothing itself. Its column takes over the width of the table inside it.
    show("<table><td><table width=300><td>x");
    EXPECT_EQ(table().columns[0].wanted, Length::pixels(300));

    // The columns exist before there are cells for them: two plain ones and two from the span make
    // four, though the row has one cell.
    show("<table><colgroup><col><col></colgroup><colgroup span=2 width=25%></colgroup><tr><td>x");
    EXPECT_EQ(widths(&TableColumn::percent), (Widths{0, 0, 25, 25}));
}

TEST_F(TableMeasures, RowsAndColumnsEndAtTheirLimits) {
    // More than either limit, so both the cells of one row and the number of rows run past their
    // ends.
    const int more = std::max(kMaxTableRows, kMaxTableColumns) + 21;
    show("<table><col span=" + std::to_string(5 * more) + " width=1><tr>" + repeated("<td>", more) +
         repeated("<tr><td rowspan=1>", more));
    EXPECT_EQ(table().columns.size(), static_cast<size_t>(kMaxTableColumns));
    EXPECT_EQ(table().row_heights.size(), static_cast<size_t>(kMaxTableRows));
    // The first row's cells, and one in each row after it.
    EXPECT_EQ(atoms(AtomKind::Box).size(), static_cast<size_t>(kMaxTableColumns + kMaxTableRows - 1));
}

}  // namespace
}  // namespace vexa
