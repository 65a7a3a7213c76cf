/*
 * Widens the columns of a table from their minimum until the available width is used or their
 * content is satisfied. settle_column_widths hands the layout to a short-lived TableWidths, which
 * sorts the columns into four kinds and serves percentages, pixels, relative shares and automatic
 * columns in that order. Widths are written straight into the layout, and spare() measures the
 * table anew after each step, so the order of the steps decides who gets the room. The sharing
 * itself is done by share_by_weight, which is told by a weight function what each column's claim
 * is.
 */
#include "layout/column_widths.h"

#include <algorithm>
#include <vector>

#include "base/geometry.h"

namespace vexa {
namespace {

using Sum = long long;
using Columns = std::vector<TableColumn*>;

// Fixed-point units of a relative share and of a column's tightness.
constexpr int kShareUnit = 16;
constexpr int kTightnessUnit = 1024;

int minimum_of(const TableColumn& column) {
    return column.minimum;
}

// What a column has been given above its minimum so far. It changes as widths are written.
int gain_of(const TableColumn& column) {
    return column.width - column.minimum;
}

// A column that wants 40 but needs 60 has no claim, rather than a negative one.
int wanted_gain_of(const TableColumn& column) {
    return std::max(column.wanted.value - column.minimum, 0);
}

Sum sum_of(const Columns& columns, ColumnWeight weight) {
    Sum sum = 0;
    for (const TableColumn* column : columns) sum += weight(*column);
    return sum;
}

// Each column gets its minimum and its part of `extra`. The last one with a weight gets what rounding leaves.
void share_by_weight(const Columns& columns, Sum extra, ColumnWeight weight) {
    // Sharing 100 among three equal weights gives 33, then 67 / 2 = 33, then the remaining 34. If
    // all weights are zero, the columns just get their minimum. Each weight is read before its
    // column's width is written, because gain_of depends on that width.
    Sum weights = sum_of(columns, weight);
    for (TableColumn* column : columns) {
        const int own = weight(*column);
        const Sum share = weights > 0 ? extra * own / weights : 0;
        column->width = bounded(column->minimum + share);
        extra -= share;
        weights -= own;
    }
}

void widen(const Columns& columns, ColumnWeight gain) {
    for (TableColumn* column : columns) column->width = bounded(column->minimum + gain(*column));
}

// The kinds of column are served in turn. Each step returns true if it leaves room for the next.
class TableWidths {
public:
    TableWidths(TableLayout& layout, int border, int available)
        : layout_(layout), border_(border), available_(available) {}

    void settle() {
        if (spare() <= 0) return;
        sort_columns();
        if (serve_percentage_columns() && serve_pixel_columns() && serve_relative_columns()) {
            serve_auto_columns();
        }
    }

private:
    // Negative once the columns have outgrown the available width.
    Sum spare() const { return available_ - table_width(layout_, border_); }

    // Otherwise the table takes no more than its content asks for.
    bool must_fill() const { return layout_.width.given() || percent_sum_ > 0; }

    void sort_columns() {
        for (TableColumn& column : layout_.columns) {
            // The sum is capped at the whole: 60 and 50 percent become 60 and 40. A column left
            // with 0 is then sorted by its wanted length, so the cap has to come before kind_of.
            column.percent = std::min(column.percent, kWholePercent - percent_sum_);
            percent_sum_ += column.percent;
            kind_of(column).push_back(&column);
        }
    }

    Columns& kind_of(const TableColumn& column) {
        if (column.percent > 0) return percentage_;
        if (column.wanted.in_pixels()) return pixel_;
        return column.wanted.unit == Length::Unit::Relative ? relative_ : auto_;
    }

    // The width at which each percentage holds its column's content, and the rest holds the other columns.
    Sum natural_percentage_base() const {
        // A column with a maximum of 50 at 25 percent asks for a base of 200. The added 1 keeps
        // the divisor above zero when the percentages fill the whole.
        Sum others = 0;
        Sum base = 0;
        for (const TableColumn& column : layout_.columns) {
            if (column.percent > 0) {
                base = std::max(base, Sum{kWholePercent} * column.maximum / column.percent);
            } else {
                others += column.minimum;
            }
        }
        return std::max(base, others * (kWholePercent + 1) / (kWholePercent + 1 - percent_sum_));
    }

    bool serve_percentage_columns() {
        if (percentage_.empty()) return true;
        const bool alone = percentage_.size() == layout_.columns.size();
        // Percentages that stand alone are scaled up to fill the table: at 300 available and 60
        // percent in total, the base is 500, and a column of 30 percent gets 151.
        Sum base = alone ? available_ * kWholePercent / percent_sum_ : available_;
        if (!layout_.width.given()) {
            base = natural_percentage_base();
            // This lasts: the later steps also measure their room against the narrower table.
            available_ = std::min(available_, alone ? base * percent_sum_ / kWholePercent : base);
        }
        for (TableColumn* column : percentage_) {
            // The extra pixel makes up for rounding down. If the columns overshoot together,
            // shrink_percentage_columns takes the excess back.
            column->width = std::max(column->width, bounded(base * column->percent / kWholePercent + 1));
        }

        const Sum left = spare();
        if (left < 0) shrink_percentage_columns(-left);
        return left > 0;
    }

    // Those with the least to give go first, so that the others can make up for them.
    void shrink_percentage_columns(Sum excess) {
        // A copy, so that sorting leaves percentage_ alone. Columns without gain are dropped
        // first, since the sort key divides by the gain.
        Columns columns = percentage_;
        std::erase_if(columns, [](const TableColumn* column) { return gain_of(*column) == 0; });
        std::ranges::stable_sort(columns, std::greater(), [](const TableColumn* column) {
            return Sum{kTightnessUnit} * column->width / gain_of(*column);
        });

        Sum widths = sum_of(columns, [](const TableColumn& column) { return column.width; });
        for (TableColumn* column : columns) {
            // Take 30 from two columns of 100 with gains of 10 and 50. The first owes 15 but gives
            // 10, and the second then gives the other 20.
            const Sum take = std::min<Sum>(gain_of(*column), column->width * excess / widths);
            widths -= column->width;
            column->width -= static_cast<int>(take);
            excess -= take;
        }
    }

    bool serve_pixel_columns() {
        if (pixel_.empty()) return true;
        const Sum wanted = sum_of(pixel_, wanted_gain_of);
        const Sum room = spare();
        const bool others_follow = !relative_.empty() || !auto_.empty();
        if (wanted == room || (wanted < room && others_follow)) {
            widen(pixel_, wanted_gain_of);
            return wanted < room;
        }
        // The pixel columns come last here or want too much. With gains of 60 and 120 wanted and
        // room for 90, they get 30 and 60.
        share_by_weight(pixel_, must_fill() ? room : std::min(room, wanted),
                        wanted > 0 ? wanted_gain_of : minimum_of);
        return false;
    }

    bool serve_relative_columns() {
        if (relative_.empty()) return true;
        // Measured before the widths change, because share_by_weight below starts again from the
        // minimum.
        const Sum room = spare();
        const auto shares = [](const TableColumn* column) { return std::max(column->wanted.value, 1); };
        Sum unit = 0;
        for (const TableColumn* column : relative_) {
            // The unit suits the most demanding column. Maxima of 90 for 3 shares and 50 for 1
            // give 480 and 800, so the widths become 150 and 50.
            unit = std::max(unit, Sum{kShareUnit} * column->maximum / shares(column));
        }
        for (TableColumn* column : relative_) {
            column->width = std::max(column->minimum, bounded(unit * shares(column) / kShareUnit));
        }

        const Sum left = spare();
        if (left > 0 && !auto_.empty()) return true;
        if (left < 0 || (left > 0 && must_fill())) share_by_weight(relative_, room, gain_of);
        return false;
    }

    void serve_auto_columns() {
        const Sum room = spare();
        if (!must_fill() && room >= sum_of(auto_, slack_of)) {
            widen(auto_, slack_of);
            return;
        }
        // If every minimum is zero, weighing by minimum would give nobody anything, so the columns
        // count equally.
        share_by_weight(auto_, room, sum_of(auto_, minimum_of) > 0 ? minimum_of : equal_weight);
    }

    TableLayout& layout_;
    int border_;
    Sum available_;
    int percent_sum_ = 0;
    Columns percentage_;
    Columns pixel_;
    Columns relative_;
    Columns auto_;
};

}  // namespace

int settle_column_widths(TableLayout& layout, int border, int available) {
    TableWidths(layout, border, available).settle();
    return bounded(table_width(layout, border));
}

}  // namespace vexa
