// Running `e2fsck` on a device, with its progress on the screen.
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace vexa {

// The bits of the checker's exit code.
namespace check_result {
constexpr int kFixed = 1;
constexpr int kFixedNeedsReboot = 2;
constexpr int kLeftUnfixed = 4;
constexpr int kOperationError = 8;
constexpr int kUsageError = 16;
constexpr int kCancelled = 32;
constexpr int kLibraryError = 128;
}  // namespace check_result

constexpr char kCancellingScan[] = "Cancelling scan disk process...";

// Returns the checker's exit code; kOperationError if it did not start or was killed.
int run_scan_process(const std::string& device, const std::stop_token& stop);

// What to show for the last whole line of the checker's progress, if that is one.
std::optional<std::string> scan_progress_text(std::string_view lines);

}  // namespace vexa
