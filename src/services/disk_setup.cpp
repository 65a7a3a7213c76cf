#include "services/disk_setup.h"

#include <unistd.h>

#include <cstdio>

#include "base/files.h"
#include "base/paths.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/units.h"
#include "page/upcalls.h"
#include "services/applications.h"
#include "services/bundle_install.h"
#include "services/drive_paths.h"
#include "services/format_log.h"
#include "widgets/osd.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr char kWizard[] = VEXA_WEB_SERVER "/ezrwizard.cgi?windex=";
constexpr char kSetUpStep[] = "ezrwizard.cgi?windex=6";
constexpr int kSuccessPage = 7;
constexpr int kChosenBundlePage = 11;
constexpr int kInstallFailedPage = 40;
constexpr int kFormatFailedPage = 41;

constexpr char kFormatScript[] = "/tmp/init_hd";
constexpr char kDiskPlan[] = "/tmp/hdpart";
constexpr size_t kPlanChoiceOffset = 7;
constexpr char kPlanFormats = '1';
constexpr char kPlanKeeps = '2';
constexpr char kInstalledDiskInfo[] = "/ezr/.hdinfo";

constexpr int kMaxMisses = 61;
constexpr int kLastPhase = 81;
constexpr auto kFormatPause = 5s;
constexpr auto kLastPhasePause = 20s;

bool follow_format(const WizardScreen& screen) {
    int shown = 0;
    screen.show(PACK_PROGRESS, shown);
    for (int misses = 0; misses < kMaxMisses && !host_asks_to_stop(); ++misses) {
        const auto percent = format_progress(shown);
        if (!percent) {
            wait_on_screen(1s);
            continue;
        }
        if (*percent != shown) misses = 0;
        shown = *percent;
        screen.show(PACK_PROGRESS, shown);
        if (shown == kWholePercent) {
            wait_on_screen(1s);
            return true;
        }
        wait_on_screen(shown >= kLastPhase ? kLastPhasePause : kFormatPause);
    }
    return false;
}

std::optional<OldApplications> follow_plan(Child& script, const WizardScreen& screen) {
    const std::string plan = read_fixed_file(kDiskPlan).value_or("");
    const char choice = plan.size() > kPlanChoiceOffset ? plan[kPlanChoiceOffset] : '\0';
    if (choice == kPlanKeeps) {
        wait_on_screen(script, std::chrono::milliseconds::max());
        return OldApplications::Remove;
    }
    if (choice == kPlanFormats && follow_format(screen)) return OldApplications::None;
    return std::nullopt;
}

// Nothing comes back if it fails.
std::optional<OldApplications> prepare_disk(const WizardScreen& screen) {
    if (!file_exists(kFormatScript)) return std::nullopt;
    Child script(shell_command(kFormatScript));
    if (!script) {
        std::puts("pthread_format thread creating failed!");
        return std::nullopt;
    }
    const auto outcome = follow_plan(script, screen);
    if (!script.poll()) script.release();  // it has the partition table in its hands
    return outcome;
}

bool disk_has_ext_file_system() {
    const auto mounts = program_output({.arguments = {"mount"}});
    if (!mounts) std::fputs("fail open tmp1.txt 1\n", stderr);
    return mounts && contains(*mounts, " /ezr type ext");
}

// Returns the wizard's next page.
int setup_ezr_disk(const std::string& url, const WizardScreen& screen) {
    if (const int page = kill_applications([] { wait_on_screen(1s); }); page != 0) return page;
    const auto old_applications = prepare_disk(screen);
    if (!old_applications) return kFormatFailedPage;

    screen.show(PACK_DOWNLOADING);
    if (const auto info = read_fixed_file("/tmp/hdinfo")) replace_file(kInstalledDiskInfo, *info);
    give_to_viewer(kInstalledDiskInfo);
    return disk_has_ext_file_system() && install_ezr_apps(url, *old_applications, screen)
               ? kSuccessPage
               : kInstallFailedPage;
}

std::string take_wizard_step(int browser_width, const std::optional<std::string>& url) {
    if (!url) return kWizard + std::to_string(kInstallFailedPage);
    if (!contains(*url, kSetUpStep)) return kWizard + std::to_string(kChosenBundlePage) + "&location=" + *url;

    const int page = setup_ezr_disk(*url, WizardScreen(browser_width));
    hide_text();
    unlink(kFormatLog);
    return kWizard + std::to_string(page);
}

}  // namespace

void format_ezr(PageRecord& page, int browser_width, const std::optional<std::string>& url) {
    show_busy_ring();
    osd_scheduler(*vexa_osd);
    read_language_setting();
    vexa_new_page(page, take_wizard_step(browser_width, url));
}

}  // namespace vexa
