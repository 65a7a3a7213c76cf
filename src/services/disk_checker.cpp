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
#include "services/drive_paths.h"
#include "widgets/osd.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr char kProgressFifo[] = "/tmp/scanfifo";
constexpr char kBlockScanner[] = "badblocks";
constexpr char kProcesses[] = "/proc";
constexpr auto kPollPause = 100ms;
constexpr auto kScannerStartPause = 2s;
constexpr int kScannerTries = 10;

class ProgressFifo {
public:
    ProgressFifo() {
        unlink(kProgressFifo);
        if (mkfifo(kProgressFifo, kAllWrite) != 0) return;
        reading_end_ = open_file(kProgressFifo, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
        if (!reading_end_) return;
        fchmod(reading_end_.get(), kAllWrite);
        writing_end_ = open_file(kProgressFifo, O_WRONLY | O_NOFOLLOW);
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

// The checker starts the scanner in its own process group, which is the checker's: another scan of another
// disk, started by someone else, is none of this one's business. The checker is not reaped while this looks,
// so its group's number cannot have been given to anyone else.
std::vector<pid_t> block_scanners_of(const Child& checker) {
    std::vector<pid_t> scanners;
    for (const std::string& entry : names_in(kProcesses).value_or(std::vector<std::string>())) {
        // "pid (name) state parent group ...", where the name may hold blanks and brackets
        const std::string status = read_file(kProcesses + ('/' + entry) + "/stat").value_or("");
        const size_t name_start = status.find('(');
        const size_t name_end = status.rfind(')');
        if (name_start == kNotFound || name_end == kNotFound || name_end < name_start) continue;

        std::istringstream fields(status.substr(0, name_start) + status.substr(name_end + 1));
        pid_t pid = 0;
        std::string state;
        pid_t parent = 0;
        pid_t group = 0;
        const std::string_view name =
            std::string_view(status).substr(name_start + 1, name_end - name_start - 1);
        if (fields >> pid >> state >> parent >> group && group == checker.pid() && name == kBlockScanner) {
            scanners.push_back(pid);
        }
    }
    return scanners;
}

void await_block_scanner(Child& checker, const std::stop_token& stop) {
    for (int tries = 0; tries < kScannerTries && !checker.poll() && block_scanners_of(checker).empty();
         ++tries) {
        if (!long_wait(kScannerStartPause, stop)) return;
    }
}

// Never by force: the scanner has a block of the disk in its hands, which it must put back. False if it is
// not running.
bool interrupt_block_scanner(const Child& checker) {
    const std::vector<pid_t> scanners = block_scanners_of(checker);
    if (scanners.empty()) return false;
    for (const pid_t scanner : scanners) kill(scanner, SIGINT);
    for (int tries = 0; tries < kScannerTries && !block_scanners_of(checker).empty(); ++tries) long_wait(1s);
    return true;
}

void interrupt(Child& checker, const ProgressFifo& fifo) {
    show_progress(kCancellingScan);
    bool scanner_told = interrupt_block_scanner(checker);
    checker.signal(SIGINT);
    while (!child_has_ended(checker.pid())) {
        // A checker that is interrupted early still starts the scanner, and waits for hours until it is done.
        if (!scanner_told) scanner_told = interrupt_block_scanner(checker);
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
