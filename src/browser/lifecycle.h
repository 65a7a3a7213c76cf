// The life of the library. vexa_spawn starts it up and has a thread take its steps; tests and benchmarks take
// them themselves.
#pragma once

namespace vexa {

// False, after a message, if the screen or the records cannot be made.
bool start_up();

// One pass of the main loop. False once the browser has stopped.
bool take_step();

void shut_down();

}  // namespace vexa
