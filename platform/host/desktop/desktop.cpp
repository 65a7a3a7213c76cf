/*
 * Shows the host's screen in an SDL window and turns key presses there into remote-control keys.
 * The host reaches the three functions through the table at the end: opening creates the window
 * and renderer, each serving call drains SDL's event queue and then redraws if there is something
 * new, and closing tears everything down. They share the window, the renderer and the number of
 * the last flip shown as plain unguarded variables, so one thread must make all the calls, opening
 * first.
 */
#include "host/desktop/desktop.h"

#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string>

#include "host/remote.h"
#include "host/services/screen.h"

namespace vexa::host {
namespace {

SDL_Window* window;
SDL_Renderer* renderer;
// Empty means that the next pass draws whatever the flip count is, because an empty optional
// equals no number.
std::optional<uint32_t> flips_shown;

void print_key_map() {
    constexpr int kColumns = 3;
    std::puts("The keyboard is the remote control. In a text field, letters type themselves and Delete");
    std::puts("erases; digits spell letters, as on a telephone, until F8 has been pressed twice.");
    int printed = 0;
    for (const RemoteButton& button : kRemoteButtons) {
        if (!button.pc_key) continue;
        const std::string pc_key = std::string(button.with_control ? "Ctrl+" : "") + button.pc_key;
        // The counter goes up before the test, so the line breaks after entries 3, 6 and 9.
        std::printf("  %-10s %-12s%s", pc_key.c_str(), button.name, ++printed % kColumns ? "" : "\n");
    }
    std::puts("");
}

void press(const SDL_Keysym& pressed) {
    const SDL_Keycode code = pressed.sym == SDLK_KP_ENTER ? SDLK_RETURN : pressed.sym;
    const bool control = pressed.mod & KMOD_CTRL;
    for (const RemoteButton& button : kRemoteButtons) {
        // Ctrl has to match exactly: Left alone posts "left", Ctrl+Left posts "prev", and Ctrl+Up
        // posts nothing.
        if (button.pc_key && button.with_control == control && SDL_GetKeyFromName(button.pc_key) == code) {
            post_key(static_cast<uint32_t>(button.key));
        }
    }
}

void type(const char* text) {
    for (; *text; ++text) {
        // SDL delivers the text as UTF-8; bytes that map to no printable key are dropped.
        if (is_printable(key_for(*text))) post_key(*text);
    }
}

void mirror_screen() {
    if (flips_shown == flip_count()) return;
    // Noted before the picture is taken, so a flip that lands in between causes another redraw
    // instead of being missed.
    flips_shown = flip_count();
    const Picture picture = screenshot();
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC,
                                             picture.width, picture.height);
    if (!texture) return;
    SDL_UpdateTexture(texture, nullptr, picture.pixels.data(),
                      picture.width * static_cast<int>(sizeof(uint32_t)));
    SDL_RenderSetLogicalSize(renderer, picture.width, picture.height);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(texture);
}

const char* open_window() {
    // Leaves SIGINT and SIGTERM to the handlers that the host program installs before it opens the
    // window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Left to itself, SDL would settle for a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    // The box has no graphics card. Under Wayland SDL has no other way, and renders in software.
    if (SDL_getenv("DISPLAY")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return SDL_GetError();

    window = SDL_CreateWindow("Vexa", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                              kScreenHeight, SDL_WINDOW_RESIZABLE);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return SDL_GetError();
    print_key_map();
    return nullptr;
}

bool serve_window() {
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_KEYDOWN: press(event.key.keysym); break;
            case SDL_TEXTINPUT: type(event.text.text); break;
            // Exposing or resizing the window can lose what it showed, so the next mirror_screen
            // draws even without a new flip.
            case SDL_WINDOWEVENT: flips_shown.reset(); break;
            case SDL_QUIT: open = false; break;
            default: break;
        }
    }
    mirror_screen();
    return open;
}

void close_window() {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

}  // namespace
}  // namespace vexa::host

// The header's extern "C" declaration gives this constant external linkage and a plain name, by
// which open_desktop looks it up.
const vexa::host::Desktop vexa_desktop = {vexa::host::open_window, vexa::host::serve_window,
                                          vexa::host::close_window};
