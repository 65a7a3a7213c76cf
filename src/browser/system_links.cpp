#include "browser/system_links.h"

#include <utility>

#include "base/clock.h"
#include "base/process.h"
#include "base/settings.h"
#include "services/disk_setup.h"
#include "widgets/osd.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

// Without its frames the demo walker stays away. Returns them.
OsdFrame* stop_demo_walker() {
    const OsdLock lock;
    osd_clear(*vexa_osd, Overlay::Demo);
    return std::exchange(vexa_osd->demo_frames, nullptr);
}

void resume_demo_walker(OsdFrame* frames) {
    const OsdLock lock;
    vexa_osd->demo_frames = frames;
}

}  // namespace

void flash_firmware(const std::string& url) {
    OsdFrame* const demo_frames = stop_demo_walker();
    Child flasher({.arguments = {"fwup", url}, .directory = "/"});
    while (!host_asks_to_stop()) {
        if (flasher.poll().value_or(0) != 0) {
            resume_demo_walker(demo_frames);
            return;
        }
        long_wait(1s);
    }
    flasher.release();  // killed half-way, it would leave a box that never starts again
}

void set_up_disk(BrowserRecord& browser, PageRecord& page, const std::optional<std::string>& url) {
    OsdFrame* const demo_frames = stop_demo_walker();
    format_ezr(page, browser.width, url);
    resume_demo_walker(demo_frames);
}

}  // namespace vexa
