/*
 * Loads the shared objects that lie beside the host executable and looks up by name what the host
 * uses of them. Both public functions go through load and find, which report the loader's own
 * message on failure. Nothing is ever unloaded, so the pointers handed out stay valid until the
 * process ends.
 */
#include "host/program/modules.h"

#include <dlfcn.h>

#include <filesystem>

#include "host/program/failure.h"

namespace vexa::host {
namespace {

void* load(const char* file) {
    // Independent of the working directory: for a program at /opt/a/vexa-host, "libvexa.so"
    // becomes /opt/a/libvexa.so.
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(file);
    void* module = dlopen(path.c_str(), RTLD_NOW);
    if (!module) fail(dlerror());
    return module;
}

template <typename Symbol>
bool find(void* module, const char* name, Symbol*& symbol) {
    symbol = reinterpret_cast<Symbol*>(dlsym(module, name));
    return symbol || fail(dlerror());
}

}  // namespace

std::optional<Library> load_library() {
    void* module = load("libvexa.so");
    Library library{};
    // The chain stops at the first failure, so one message appears. For variables the lookup
    // yields their address: library.app points to the library's vexa_app pointer and is
    // dereferenced at each use.
    const bool complete =
        module && find(module, "vexa_spawn", library.spawn) &&
        find(module, "screen_saver_event", library.screen_saver) &&
        find(module, "vexa_key_waits", library.key_waits) && find(module, "vexa_app", library.app) &&
        find(module, "vexa_browser", library.browser) && find(module, "vexa_osd", library.osd);
    return complete ? std::optional(library) : std::nullopt;
}

const Desktop* open_desktop() {
    void* module = load("libvexa-desktop.so");
    Desktop* desktop = nullptr;
    if (!module || !find(module, "vexa_desktop", desktop)) return nullptr;
    const char* reason = desktop->open();
    if (!reason) return desktop;
    fail(std::string("cannot open a window (") + reason + "); --headless does without one");
    return nullptr;
}

}  // namespace vexa::host
