// The keys that work on the box and its screen, whatever the page.
#include <ctime>
#include <sstream>

#include "base/files.h"
#include "base/text.h"
#include "base/units.h"
#include "browser/key_handlers.h"
#include "messages/catalogue.h"
#include "widgets/osd.h"

namespace vexa {
namespace {

constexpr char kDiscFifo[] = "/tmp/cdpipe";
constexpr char kEjectLine[] = "eject@cdrom\n";  // its reader expects the terminating zero too
constexpr char kMemoryFile[] = "/proc/meminfo";
constexpr int kNoon = 12;

template <typename Setting>
Setting after_in_turn(Setting setting, Setting last) {
    return setting == last ? Setting{} : static_cast<Setting>(static_cast<int>(setting) + 1);
}

}  // namespace

KeyResult bk_caplock(BrowserRecord& browser) {
    BrowserContext& context = *browser.context;
    context.input_mode = after_in_turn(context.input_mode, InputMode::Digits);
    show_notice(input_mode_name(context.input_mode, context.language));
    return KeyResult::Show;
}

KeyResult bk_zoom(BrowserRecord& browser) {
    const Message names[] = {zoom_off, zoom_50, zoom_100};
    BrowserContext& context = *browser.context;
    context.zoom = after_in_turn(context.zoom, Zoom::Double);
    show_notice(translate(names[static_cast<size_t>(context.zoom)], context.language));
    return KeyResult::Show;
}

KeyResult bk_time(BrowserRecord& /*browser*/) {
    const time_t now = std::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    const int hour = local.tm_hour > kNoon ? local.tm_hour - kNoon : local.tm_hour;
    show_notice(format("%02d:%02d %s", hour, local.tm_min, local.tm_hour >= kNoon ? "pm" : "am"));
    return KeyResult::Show;
}

KeyResult bk_memory(BrowserRecord& /*browser*/) {
    std::istringstream lines(read_file(kMemoryFile).value_or(""));
    std::string word;
    long long total = 0;
    long long free = 0;
    if (lines >> word >> total >> word >> word >> free && total > 0) {
        show_notice(format("Memory Used %lld%%", (total - free) * kWholePercent / total));
    }
    return KeyResult::Show;
}

KeyResult bk_eject(BrowserRecord& /*browser*/) {
    write_to_fifo(kDiscFifo, {kEjectLine, sizeof kEjectLine});
    return KeyResult::Show;
}

KeyResult bk_tvmode(BrowserRecord& /*browser*/) {
    return KeyResult::Show;
}

}  // namespace vexa

int bk_alpha() {
    return 0;
}

int bk_alpha_c() {
    return 0;
}

int bk_numeric() {
    return 0;
}
