// A test's handles on the host's services, which run for the whole of every test program. support/box.h has
// those on the files and programs around it.
#pragma once

#include <directfb.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/keys.h"
#include "host/services/applications.h"
#include "host/services/picture.h"
#include "host/services/screen.h"
#include "support/box.h"

namespace vexa {

// Done before each test: the box's first settings (English, HD), no start URL, no stop request, no launches
// and no recorded calls. Other files stay as the last test left them.
void reset_host();

// No value removes it.
void set_setting(std::string_view name, std::optional<std::string_view> value);

// Into the event buffer of the library's window. Any thread may.
void post_key(RemoteKey key);

// The argument lists that the application has been handed during this test. The Flash player's are its
// content path and its launch counter. host::set_installed takes an application away.
std::vector<Arguments> launches_of(HostApplication application);

// Under ctest these appear as build/PRESET/screenshots/NAME.png; by hand, give platform/box/enter `--out
// DIR`. host::screenshot() is the screen as last flipped, and host::copy_of() the pixels of any surface.
void save_png(const host::Picture& picture, const std::string& name);
void save_png(IDirectFBSurface& surface, const std::string& name);

}  // namespace vexa
