#include "browser/lifecycle.h"

#include <pthread.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <thread>

#include "base/heap.h"
#include "base/paths.h"
#include "base/settings.h"
#include "base/units.h"
#include "base/url.h"
#include "browser/context.h"
#include "browser/run_loop.h"
#include "browser/theme.h"
#include "browser/video_mode.h"
#include "graphics/image.h"
#include "graphics/text.h"
#include "runtime/step_lock.h"
#include "vexa/host.h"
#include "widgets/osd.h"

const char* homepage_url = vexa::paths::kStartPageUrl;
HostThread qor_thread_browser;

namespace vexa {
namespace {

constexpr uint32_t kApplicationWindowId = 1;
constexpr std::chrono::milliseconds kParkedSleep{200};

// Scripts recurse on this stack, and the engine's limits count on its size.
constexpr size_t kBrowserStackSize = 8 * kMebibyte;

// Never freed: the host keeps its pointers to them.
AppRecord app_record;
BrowserRecord browser_record;
OsdRecord osd_record;
std::string start_url;

void take_start_url() {
    const HostContext& host = qor_dfb_global_context;
    const auto given = *host.argc > 1 ? AnalyseURL_((*host.argv)[1]) : std::nullopt;
    start_url = given.value_or(paths::kStartPageUrl);
    homepage_url = start_url.c_str();
}

bool init_main(Size size) {
    if (GrOpen() < 0) {
        std::puts("Can't open graphics");
        std::exit(EXIT_FAILURE);
    }
    HostWindow* window = GrNewWindow(kApplicationWindowId, Rect::at({}, size));
    app_record = {.window = window, .width = size.width, .height = size.height};
    browser_record = {.back_buffer = GrNewClrmap(size).release(),
                      .width = size.width,
                      .height = size.height,
                      .first_show = 1};
    osd_record = {.window = window, .width = size.width, .height = size.height};
    vexa_app = &app_record;
    vexa_browser = &browser_record;
    vexa_osd = &osd_record;
    if (!window || !browser_record.back_buffer) return false;
    osd_init(osd_record);
    return true;
}

void deinit_main() {
    free_image(browser_record.back_buffer);
    GrDestroyWindow(app_record.window);
    osd_deinit(osd_record);
    GrClean();
}

void wait_while_parked() {
    while (!host_asks_to_stop() && std::atomic_ref(app_record.window->active).load() == 0) {
        std::this_thread::sleep_for(kParkedSleep);
    }
}

void* vexa_main(void* /*unused*/) {
    while (take_step()) continue;
    shut_down();
    std::puts("[~vexa~] Quit!");
    std::fflush(stdout);
    return nullptr;
}

// The host's record of a thread holds a call that the host makes once it has joined the thread, and a host
// may call it without asking whether it is set. The browser thread has let go of all it held by then.
int thread_vexa_clean_up() {
    return 0;
}

void start_browser_thread() {
    qor_thread_browser.clean_up = thread_vexa_clean_up;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kBrowserStackSize);
    const int error = pthread_create(&qor_thread_browser.id, &attributes, vexa_main, nullptr);
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        std::fputs("error creating thread.", stdout);
        std::fflush(stdout);
        std::abort();
    }
}

}  // namespace

bool start_up() {
    try {
        take_start_url();
        text_init();
        link_internal_theme();
        if (init_main(kLargestScreen)) {
            vexa_set_state(app_record, APP_STARTING);
            vexa_set_state(browser_record, BROWSER_START);
            vexa_page = init_browser_internal(browser_record);
            init_browser_external(browser_record);
            return true;
        }
    } catch (const std::bad_alloc&) {
        // Reported below, like a screen that cannot be made.
    }
    std::fputs("vexa: not enough memory to start the browser\n", stderr);
    shut_down();
    return false;
}

bool take_step() {
    wait_while_parked();
    const StepLock lock = take_step_lock();
    if (host_asks_to_stop()) vexa_set_state(browser_record, BROWSER_STOP);

    switch (app_record.state) {
        case APP_STARTING: vexa_set_state(app_record, APP_RUNNING); break;
        case APP_RUNNING:
            run_vexa_browser(browser_record, app_record);
            if (app_record.state == APP_RUNNING) osd_scheduler(osd_record);
            break;
        case APP_QUIT: break;
        default: std::printf("Wrong main state 0x%x!!!\n", static_cast<unsigned>(app_record.state));
    }
    return app_record.state != APP_QUIT;
}

void shut_down() {
    const StepLock lock = take_step_lock();
    vexa_stop(browser_record);
    deinit_main();
    text_deinit();
}

}  // namespace vexa

int vexa_spawn() {
    vexa::shape_heap();
    if (!vexa::start_up()) return -1;
    vexa::start_browser_thread();
    return register_thread(&qor_thread_browser);
}
