#include "services/applications.h"

#include <cstdio>

#include "base/clock.h"
#include "base/process.h"
#include "base/text.h"
#include "vexa/host.h"
#include "vexa/vexa.h"
#include "widgets/osd.h"

const char* const ezr_apps_name[][2] = {
    {"smbd", "nmbd"},
    {"nfsd", "mountd"},
    {"pure-ftpd", ""},
    {"ms-mips", ""},
    {"msUPnP-mips", "mDNSrespd-mips"},
    {"transmission-daemon", ""},
    {"nzbget", ""},
    {"client", ""},
    {"reset_ezr", ""},
    {"ezrdaemon", ""},
};

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr int kStopSeconds = 2;
constexpr int kKillTries = 61;

// The wizard's pages that say which service would not stop.
constexpr int kTorrentsRunOn = 30;
constexpr int kFtpRunsOn = 31;
constexpr int kSharingRunsOn = 32;
constexpr int kMediaServerRunsOn = 33;
constexpr int kOtherServiceRunsOn = 34;

struct Daemon {
    const char* name;  // as `ps` shows it
    int wizard_page = kOtherServiceRunsOn;
};

// In the order in which they are waited for.
constexpr Daemon kDaemons[] = {
    {"/transmission-daemon"},
    {"/client"},
    {"/nzbget"},
    {"/ezrdaemon"},
    {"/smbclient.cgi"},
    {"/php"},
    {"/httpd"},
    {"/msUPnP-mips"},
    {"/mDNSrespd-mips"},
    {"/mscanner", kMediaServerRunsOn},
    {"/ms-mips", kMediaServerRunsOn},
    {"/smbd", kSharingRunsOn},
    {"/nmbd", kSharingRunsOn},
    {"pure-ftpd (SERVER)", kFtpRunsOn},
    {"/btpd", kTorrentsRunOn},
};

int run_quietly(std::vector<std::string> arguments) {
    return run_program({.arguments = std::move(arguments), .discard_output = true, .discard_errors = true});
}

bool wait_until_gone(std::string_view name, void (*wait_a_second)()) {
    for (int tries = 0; tries < kKillTries; ++tries) {
        const auto processes = program_output({.arguments = {"ps"}});
        if (!processes) {
            std::fputs("fail open tmp1.txt 3\n", stderr);
        } else if (contains(*processes, name)) {
            wait_a_second();
        } else {
            return true;
        }
    }
    return false;
}

}  // namespace

bool is_running(const std::string& program) {
    return run_quietly({"pidof", program}) == 0;
}

int kill_applications(void (*wait_a_second)()) {
    // The services' script may be in the middle of starting them.
    if (!wait_until_gone("init_ezr", wait_a_second)) return kOtherServiceRunsOn;
    run_program({.arguments = {"/ezr/apps/etc/init_ezr", "stop"}});
    for (const Daemon& daemon : kDaemons) {
        if (!wait_until_gone(daemon.name, wait_a_second)) return daemon.wizard_page;
    }
    return 0;
}

}  // namespace vexa

using namespace vexa;

int stop_ezr() {
    show_progress("Stopping EZR applications...");
    if (run_quietly({"/etc/init_ezr", "stop"}) == 0) return 0;

    int seconds_left = kStopSeconds;
    for (const auto& names : ezr_apps_name) {
        for (const std::string name : names) {
            for (; seconds_left > 0 && !name.empty() && is_running(name); --seconds_left) long_wait(1s);
        }
    }
    return 0;
}

int start_ezr() {
    if (ezr_version_check(nullptr, nullptr) != 0) return 0;
    show_progress("Starting EZR applications...");
    return run_quietly({"/etc/init_ezr", "start"});
}

int kill_ezr() {
    return kill_applications([] { long_wait(1s); });
}
