/*
 * Brings the host's services back to a known state before a test, and passes the test's keys,
 * settings and pictures on to them. The launches seen so far are kept here between calls of
 * launches_of, until reset_host clears them.
 */
#include "support/host.h"

#include <gtest/gtest.h>

#include <atomic>

#include "host/services/services.h"
#include "host/services/settings.h"
#include "vexa/host.h"

namespace vexa {
namespace {

std::vector<host::Launch> launches;

}  // namespace

void reset_host() {
    // kSettingsFile is an absolute path, so joined to platform/box/root it names the checkout's
    // copy of the same file.
    put_file(host::kSettingsFile, file_text(source_file("platform/box/root") + host::kSettingsFile));
    host::set_start_url(nullptr);
    std::atomic_ref(qor_global_state).store(0);
    host::close_applications();
    host::open_applications();
    launches.clear();
    forget_calls();
}

void set_setting(std::string_view name, std::optional<std::string_view> value) {
    EXPECT_TRUE(host::store_setting(name, value)) << name;
}

void post_key(RemoteKey key) {
    EXPECT_TRUE(host::post_key(static_cast<uint32_t>(key))) << "there is no window";
}

std::vector<Arguments> launches_of(HostApplication application) {
    // New launches of every application are added to those already kept. A question about one
    // application therefore does not lose another's, and asking twice gives the earlier launches
    // again.
    for (host::Launch& launch : host::take_launches()) launches.push_back(std::move(launch));
    std::vector<Arguments> lists;
    for (const host::Launch& launch : launches) {
        if (launch.application == application) lists.push_back(launch.arguments);
    }
    return lists;
}

void save_png(const host::Picture& picture, const std::string& name) {
    EXPECT_TRUE(host::write_png(picture, "/vexa/out/" + name + ".png")) << name;
}

void save_png(IDirectFBSurface& surface, const std::string& name) {
    save_png(host::copy_of(surface), name);
}

}  // namespace vexa
