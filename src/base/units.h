// The units that limits and shares are written in.
#pragma once

#include <cstddef>

namespace vexa {

constexpr size_t kKibibyte = 1024;
constexpr size_t kMebibyte = 1024 * kKibibyte;

constexpr int kWholePercent = 100;

}  // namespace vexa
