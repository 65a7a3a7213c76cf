// The media player, the photo viewer and the Flash player. They play nothing: they note what they were
// handed.
#pragma once

#include <string>
#include <vector>

#include "vexa/records.h"

namespace vexa::host {

struct Launch {
    HostApplication application;
    std::vector<std::string> arguments;  // for the Flash player, its content path and its launch counter
};

void open_applications();
void close_applications();

// Those since the last call, oldest first. Any thread may ask.
std::vector<Launch> take_launches();

// Whether get_window_node knows the application. At first it knows all three.
void set_installed(HostApplication application, bool installed);

}  // namespace vexa::host
