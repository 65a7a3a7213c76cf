// Everything that vexa/host.h promises the library, without the program around it. Tests and benchmarks start
// these services themselves.
#pragma once

namespace vexa::host {

// The library deletes, unmounts and reboots, so whatever runs it must refuse to do so anywhere else.
bool inside_box();

// One at a time, and it must outlive the browser. The process ends with a message if the screen cannot be
// opened.
class Services {
public:
    Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();
};

// The library reads it in vexa_spawn. Null stands for none.
void set_start_url(const char* url);

}  // namespace vexa::host
