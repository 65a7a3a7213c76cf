// vexa-host [--window] [--set NAME=VALUE]... [--steps FILE] [--out DIR] [URL]
//
// The stand-in for the device's host process. ./run starts it in a box.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <future>
#include <memory>
#include <span>

#include "base/files.h"
#include "base/process.h"
#include "base/text.h"
#include "host/program/failure.h"
#include "host/program/session.h"
#include "host/program/steps.h"
#include "host/services/services.h"
#include "host/services/settings.h"
#include "host/services/surface_registry.h"

namespace vexa::host {
namespace {

constexpr char kPidFile[] = "/run/vexa-host.pid";

struct Options {
    bool window = false;
    std::unique_ptr<FILE, int (*)(FILE*)> steps{nullptr, std::fclose};
    std::string shot_folder = "/vexa/out";
    const char* start_url = nullptr;
};

// Standard input is moved out of the way, so that no child reads the steps.
FILE* open_steps(const std::string& path) {
    if (path != "-") return std::fopen(path.c_str(), "re");
    // Descriptor 0 is still in use here, so the duplicate gets another number; close-on-exec keeps
    // it from children.
    FILE* steps = fdopen(fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0), "r");
    // The descriptor that dup2 makes is not close-on-exec, so children inherit /dev/null as their
    // standard input.
    dup2(open_file("/dev/null", O_RDONLY).get(), STDIN_FILENO);
    return steps;
}

bool take_option(Options& options, const std::string& name, const std::string& value) {
    if (name == "--set") {
        const std::optional<std::string_view> text = after(value, "=");
        return (text && store_setting(before(value, "="), text)) ||
               fail("cannot store the setting '" + std::string(before(value, "=")) + "'");
    }
    if (name == "--steps") {
        options.steps.reset(open_steps(value));
        return options.steps || fail("cannot read '" + value + "'");
    }
    if (name != "--out") return fail("unknown option '" + name + "'");
    options.shot_folder = value;
    return true;
}

bool read_options(Options& options, std::span<char*> words) {
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string name = *word;
        if (!looks_like_option(name)) {
            // With several URLs the last one wins. The pointer goes into argv, which lives as long
            // as the process.
            options.start_url = *word;
        } else if (name == "--window") {
            // This is the one option without a value. Any other takes the next word before its
            // name is checked, so an unknown option at the very end is reported as having nothing
            // after it.
            options.window = true;
        } else if (++word == words.end()) {
            return fail("nothing follows '" + name + "'");
        } else if (!take_option(options, name, *word)) {
            return false;
        }
    }
    return true;
}

// The flasher finds the host by the file.
void stop_on_signals() {
    struct sigaction action {};
    // The handler may only do what is allowed in a signal context; stop_browser just stores an
    // atomic flag, which the main thread's loop acts on.
    action.sa_handler = [](int) { stop_browser(); };
    // A read that a signal interrupts, such as that of the steps, resumes instead of failing.
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
    // Written after the handlers are in place, so whoever reads the number can signal at once
    // without killing the process outright.
    replace_file(kPidFile, std::to_string(getpid()));
}

bool play_and_stop(const Options& options) {
    const bool played = play_steps(*options.steps, options.shot_folder);
    // Needed after failed steps too: serve_browser on the main thread returns only when the
    // browser has ended.
    stop_browser();
    return played;
}

bool run_browser(const Options& options, const Desktop* desktop) {
    const std::optional<Library> library = load_library();
    if (!library || !start_browser(*library)) return false;

    std::future<bool> played;
    // The options hold a unique_ptr and cannot be copied, hence the reference. It stays valid
    // because the future is waited for before this function returns.
    if (options.steps) played = std::async(std::launch::async, play_and_stop, std::cref(options));
    serve_browser(desktop);
    // get() waits for the player to finish, which it does soon after the browser's end, since
    // waiting steps give up their wait then.
    if (played.valid() && !played.get()) return false;
    // Counted only now, when the browser has ended and the steps are over, so that surfaces still
    // in use are not taken for leaks.
    return unreturned_surfaces() == 0 ||
           fail(format("the library leaked %d surfaces", unreturned_surfaces()));
}

bool run(std::span<char*> arguments) {
    if (!inside_box()) return fail("this runs only in a box; use ./run");
    Options options;
    if (!read_options(options, arguments)) return false;
    stop_on_signals();

    // Lives until run returns, and so outlasts the browser's whole run.
    const Services services;
    set_start_url(options.start_url);
    const Desktop* desktop = options.window ? open_desktop() : nullptr;
    // Steps can be played without being watched.
    if (options.window && !desktop && !options.steps) return false;

    const bool succeeded = run_browser(options, desktop);
    if (desktop) desktop->close();
    unlink(kPidFile);
    return succeeded;
}

}  // namespace
}  // namespace vexa::host

int main(int argc, char** argv) {
    // Keeps the library's lines in order with those of its children.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return vexa::host::run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
}
