#include "services/disk_checker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <sstream>

#include "base/clock.h"
#include "base/files.h"
#include "base/process.h"
#include "base/text.h"
#include "base/units.h"
#include "services/applications.h"
#include "widgets/osd.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr char kProgressFifo[] = "/tmp/scanfifo";
constexpr char kBlockScanner[] = "badblocks";
constexpr auto kPollPause = 100ms;
constexpr auto kScannerStartPause = 2s;
constexpr int kScannerTries = 10;

class ProgressFifo {
public:
    ProgressFifo() {
        unlink(kProgressFifo);
        if (mkfifo(kProgressFifo, kAllWrite) != 0) return;
        chmod(kProgressFifo, kAllWrite);
        reading_end_ = open_file(kProgressFifo, O_RDONLY | O_NONBLOCK);
        if (reading_end_) writing_end_ = open_file(kProgressFifo, O_WRONLY);
    }
    ProgressFifo(const ProgressFifo&) = delete;
    ProgressFifo& operator=(const ProgressFifo&) = delete;
    ~ProgressFifo() { unlink(kProgressFifo); }

    const Descriptor& writing_end() const { return writing_end_; }

    // Takes all there is, since a full FIFO would hold the checker up.
    std::string read_scan_fifo() const { return read_all(reading_end_).value_or(""); }

private:
    Descriptor reading_end_;
    Descriptor writing_end_;
};

void await_block_scanner(Child& checker, const std::stop_token& stop) {
    for (int tries = 0; tries < kScannerTries && !checker.poll() && !is_running(kBlockScanner); ++tries) {
        if (!long_wait(kScannerStartPause, stop)) return;
    }
}

// Never by force: the scanner has a block of the disk in its hands, which it must put back. False if it is
// not running.
bool interrupt_block_scanner() {
    if (!is_running(kBlockScanner)) return false;
    run_program({.arguments = {"killall", "-INT", kBlockScanner}, .discard_errors = true});
    for (int tries = 0; tries < kScannerTries && is_running(kBlockScanner); ++tries) long_wait(1s);
    return true;
}

void interrupt(Child& checker, const ProgressFifo& fifo) {
    show_progress(kCancellingScan);
    bool scanner_told = interrupt_block_scanner();
    checker.signal(SIGINT);
    while (!checker.poll()) {
        // A checker that is interrupted early still starts the scanner, and waits for hours until it is done.
        if (!scanner_told) scanner_told = interrupt_block_scanner();
        fifo.read_scan_fifo();
        long_wait(kPollPause);
    }
}

}  // namespace

int run_scan_process(const std::string& device, const std::stop_token& stop) {
    const ProgressFifo fifo;
    if (!fifo.writing_end()) return check_result::kOperationError;
    const int progress = fifo.writing_end().get();

    hide_text();
    Child checker({.arguments = {"e2fsck", "-p", "-c", "-c", format("-C %d", progress), device},
                   .path = "/bin/e2fsck",
                   .inherited = progress});
    await_block_scanner(checker, stop);
    show_progress("Scanning bad sector(s)...");
    while (!checker.poll() && long_wait(kPollPause, stop)) {
        if (const auto text = scan_progress_text(fifo.read_scan_fifo())) show_progress(*text);
    }

    const bool cancelled = !checker.poll();
    if (cancelled) interrupt(checker, fifo);
    hide_text();
    if (cancelled) return check_result::kCancelled;
    const int status = checker.wait();
    return status == kCannotStart || status > kKilledBySignal ? check_result::kOperationError : status;
}

std::optional<std::string> scan_progress_text(std::string_view lines) {
    const std::vector<std::string_view> pieces = split(lines, '\n');
    if (pieces.size() < 2) return std::nullopt;

    std::istringstream line{std::string(pieces[pieces.size() - 2])};
    int pass = 0;
    unsigned long long current = 0;
    unsigned long long maximum = 0;
    if (!(line >> pass >> current >> maximum)) return std::nullopt;
    const unsigned long long percent =
        current < maximum ? current * kWholePercent / maximum : std::min(current, 1ULL) * kWholePercent;
    return format("Pass stage %d : %llu%%", pass, percent);
}

}  // namespace vexa
