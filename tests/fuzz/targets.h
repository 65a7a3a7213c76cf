// What the fuzzer feeds, and what the kept cases are replayed through. A target takes any bytes, and ends the
// process if a promise is broken. Its seeds and kept cases are in cases/NAME, and the phrases that its inputs
// are built from in words/NAME.txt.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vexa {

void fuzz_page(std::string_view input);
void fuzz_style_sheet(std::string_view input);
void fuzz_url(std::string_view input);
void fuzz_fifo(std::string_view input);
void fuzz_cache_index(std::string_view input);
void fuzz_image_header(std::string_view input);
void fuzz_picture(std::string_view input);

struct FuzzTarget {
    const char* name;
    void (*run)(std::string_view input);
};

constexpr FuzzTarget kFuzzTargets[] = {
    {"page", fuzz_page},       {"style_sheet", fuzz_style_sheet}, {"url", fuzz_url},
    {"fifo", fuzz_fifo},       {"cache_index", fuzz_cache_index}, {"image_header", fuzz_image_header},
    {"picture", fuzz_picture},
};

inline void insist(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

}  // namespace vexa
