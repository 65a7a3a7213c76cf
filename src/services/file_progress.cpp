/*
 * Counts the items and bytes of an operation and shows them on the screen. begin_item must come
 * before the bytes of an item are added, as it sets the total and the step that add and percent
 * work with.
 */
#include "services/file_progress.h"

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "base/units.h"
#include "widgets/osd.h"

namespace vexa {
namespace {

constexpr int64_t kLargestQuietItem = 31 * kMebibyte;
constexpr int64_t kLargestFixedStepItem = 1024 * kMebibyte;
constexpr int64_t kFixedStep = 16 * kMebibyte;

std::string progress_text(size_t item, size_t items, int percent) {
    return format("%zu / %zu items - %d%%", item, items, percent);
}

}  // namespace

void FileOpProgress::begin_item(int64_t bytes) {
    ++item_;
    bytes_ = bytes;
    bytes_done_ = 0;
    // Above 1 GiB the step is one percent of the item, otherwise 16 MiB; up to 31 MiB there is
    // none.
    step_ = bytes > kLargestFixedStepItem ? bytes / kWholePercent : kFixedStep;
    if (bytes <= kLargestQuietItem) step_ = 0;
}

void FileOpProgress::show_count() const {
    show_progress(format("%zu / %zu items", item_, items_));
}

void FileOpProgress::show_percent(int percent) const {
    show_progress(progress_text(item_, items_, percent));
}

void FileOpProgress::show_opening() const {
    show_percent(percent());
}

void FileOpProgress::add(int64_t bytes) {
    const int64_t before = bytes_done_;
    bytes_done_ += bytes;
    // Reports when a step boundary is crossed: with 16 MiB steps, going from 15 to 16 MiB takes
    // the quotient from 0 to 1.
    if (step_ > 0 && bytes_done_ < bytes_ && bytes_done_ / step_ != before / step_) report();
}

void FileOpProgress::report() const {
    show_percent(percent());
    std::fprintf(stderr, "%s\n", progress_text(item_, items_, percent()).c_str());
}

int FileOpProgress::percent() const {
    // A source that grows during its copy can pass the total, hence the cap.
    return bytes_ > 0 ? static_cast<int>(std::min(bytes_done_, bytes_) * kWholePercent / bytes_) : 0;
}

}  // namespace vexa
