// How far a paste, a delete or a rename has got, as the viewer sees it on the screen.
#pragma once

#include <cstdint>
#include <stop_token>

namespace vexa {

class FileOpProgress {
public:
    FileOpProgress(size_t items, std::stop_token stop) : items_(items), stop_(std::move(stop)) {}

    bool cancelled() const { return stop_.stop_requested(); }

    void begin_item(int64_t bytes = 0);

    void show_count() const;
    void show_percent(int percent) const;
    void show_opening() const;

    // Reports only now and then, and never for a small item.
    void add(int64_t bytes);

    // On standard error as well.
    void report() const;

private:
    int percent() const;

    size_t items_;
    std::stop_token stop_;
    size_t item_ = 0;  // from 1
    int64_t bytes_ = 0;
    int64_t bytes_done_ = 0;
    int64_t step_ = 0;  // between two reports; 0 for none
};

}  // namespace vexa
