// What the viewer sees during a step of the set-up wizard. The steps run on the browser thread, which takes
// no keys meanwhile, so every wait must keep the overlays moving itself.
#pragma once

#include <chrono>

#include "base/geometry.h"
#include "base/process.h"
#include "messages/catalogue.h"

namespace vexa {

class WizardScreen {
public:
    explicit WizardScreen(int browser_width);

    void show(PackMessage message) const;
    void show(PackMessage message, int percent) const;

private:
    Point place_;
};

void wait_on_screen(std::chrono::milliseconds time);

// Waits for the child's end, but no longer than that. Returns its status.
std::optional<int> wait_on_screen(Child& child, std::chrono::milliseconds time);

// Runs the program to its end. True if it succeeded.
bool pthread_system(const Command& command);

}  // namespace vexa
