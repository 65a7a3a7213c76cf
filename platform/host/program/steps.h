// Playing a viewer's part from a script, one step a line. The help of ./run describes the steps.
#pragma once

#include <cstdio>
#include <string>

namespace vexa::host {

// Plays each line as it is read, up to the first that fails; that one is reported. The browser must have been
// started, and another thread must be serving it.
bool play_steps(FILE& steps, const std::string& shot_folder);

}  // namespace vexa::host
