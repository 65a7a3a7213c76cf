#include "services/wizard_screen.h"

#include "base/clock.h"
#include "base/text.h"
#include "page/browser_context.h"
#include "widgets/osd.h"

namespace vexa {
namespace {

constexpr std::chrono::milliseconds kTick{100};

// Drawing goes by the real clock, so that waits which have been sped up do not spend their time on it.
void tick() {
    static uint32_t last_drawn = 0;
    if (timer_now_ms() - last_drawn >= kTick.count() / 2) {
        osd_scheduler(*vexa_osd);
        last_drawn = timer_now_ms();
    }
    long_wait(kTick);
}

}  // namespace

WizardScreen::WizardScreen(int browser_width)
    : place_(browser_width == kSdWidth ? kSdProgressPlace : kHdProgressPlace) {}

void WizardScreen::show(PackMessage message) const {
    show_progress(pack_text(message), place_);
}

void WizardScreen::show(PackMessage message, int percent) const {
    show_progress(format("%s %d%%", pack_text(message), percent), place_);
}

void wait_on_screen(std::chrono::milliseconds time) {
    for (; time.count() > 0; time -= kTick) tick();
}

std::optional<int> wait_on_screen(Child& child, std::chrono::milliseconds time) {
    for (; time.count() > 0 && !child.poll(); time -= kTick) tick();
    return child.poll();
}

bool pthread_system(const Command& command) {
    Child child(command);
    return wait_on_screen(child, std::chrono::milliseconds::max()) == 0;
}

}  // namespace vexa
