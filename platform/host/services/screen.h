// The television: DirectFB without a display, the windows on it, and what it shows.
#pragma once

#include <directfb.h>

#include <cstdint>
#include <functional>

#include "host/services/picture.h"

namespace vexa::host {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

void open_screen();
void close_screen();

// Ends the process with a message unless the call succeeded.
void require(DFBResult result, const char* what);

// The rest may be called from any thread.

// What was last flipped, as far as the video mode shows it.
Picture screenshot();
uint32_t flip_count();

// False if the library has no window.
bool post_key(uint32_t key);

// Does `work` with the library's window inactive, which parks the browser between two steps. The window, and
// so the library's records, last until it is done. Without a window nothing is done.
void with_browser_parked(const std::function<void()>& work);

}  // namespace vexa::host
