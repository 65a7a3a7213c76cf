// The keys of the remote control: what steps call them, and which keys of a PC stand for them.
#pragma once

#include "base/keys.h"

namespace vexa::host {

// One button, as both the steps and the desktop window see it. The window posts a key for each row
// that matches, so no two rows may share both pc_key and with_control; sharing just pc_key is
// fine, as "left" and "prev" do with Left.
struct RemoteButton {
    // Matched without regard to case. It needs at least two characters and must not start with
    // "0x", since steps read such words as a character or a key code before they look here.
    const char* name;
    RemoteKey key;
    // Null where no PC key stands for the button, as with "quit"; the window then passes over the
    // row, but steps can still name it.
    const char* pc_key = nullptr;  // as SDL names it
    // The rows with a letter set this because a plain letter also arrives as typed text and would
    // be posted twice.
    bool with_control = false;
};

// The help of ./run lists the names too.
constexpr RemoteButton kRemoteButtons[] = {
    {"up", RemoteKey::Up, "Up"},
    {"down", RemoteKey::Down, "Down"},
    {"left", RemoteKey::Left, "Left"},
    {"right", RemoteKey::Right, "Right"},
    {"enter", RemoteKey::Enter, "Return"},
    {"back", RemoteKey::Back, "Backspace"},
    {"esc", RemoteKey::Escape, "Escape"},
    {"clear", RemoteKey::Clear, "Delete"},
    {"home", RemoteKey::Home, "Home"},
    {"tab", RemoteKey::Tab, "Tab"},
    {"pageup", RemoteKey::PageUp, "PageUp"},
    {"pagedown", RemoteKey::PageDown, "PageDown"},
    {"red", RemoteKey::Red, "F1"},
    {"green", RemoteKey::Green, "F2"},
    {"yellow", RemoteKey::Yellow, "F3"},
    {"blue", RemoteKey::Blue, "F4"},
    {"repeat", RemoteKey::Repeat, "F5"},
    {"url", RemoteKey::Url, "F6"},
    {"info", RemoteKey::Info, "F7"},
    {"inputmode", RemoteKey::InputMode, "F8"},
    {"setup", RemoteKey::Setup, "F9"},
    {"options", RemoteKey::FileOptions, "F10"},
    {"zoom", RemoteKey::Zoom, "F11"},
    {"play", RemoteKey::Play, "F12"},
    {"playpause", RemoteKey::PlayPause, "P", true},
    {"ok", RemoteKey::Ok, "K", true},
    {"prev", RemoteKey::Previous, "Left", true},
    {"next", RemoteKey::Next, "Right", true},
    {"rewind", RemoteKey::Rewind, "R", true},
    {"forward", RemoteKey::Forward, "F", true},
    {"eject", RemoteKey::Eject, "E", true},
    {"time", RemoteKey::Time, "T", true},
    {"tvmode", RemoteKey::TvMode, "V", true},
    {"memory", RemoteKey::Memory, "M", true},
    {"user", RemoteKey::User, "U", true},
    {"audio", RemoteKey::Audio, "A", true},
    {"power", RemoteKey::Power, "Q", true},
    {"user2", RemoteKey::SecondUser},
    {"insert", RemoteKey::Insert},
    {"backspace", RemoteKey::KeyboardBack},
    {"space", RemoteKey::Space},
    {"quit", RemoteKey::Quit},
};

}  // namespace vexa::host
