#include "page/tvid.h"

#include <algorithm>
#include <array>

#include "base/text.h"

namespace vexa {
namespace {

struct Shortcut {
    TvidKey key;
    std::string_view name;
    std::array<RemoteKey, 3> codes;
};

constexpr Shortcut kShortcuts[] = {
    {TvidKey::PageUp, "PGUP", {RemoteKey::PageUp}},
    {TvidKey::PageDown, "PGDN", {RemoteKey::PageDown}},
    {TvidKey::Escape, "ESC", {RemoteKey::Escape}},
    {TvidKey::Tab, "TAB", {RemoteKey::Tab}},
    {TvidKey::Red, "RED", {RemoteKey::Red}},
    {TvidKey::Green, "GREEN", {RemoteKey::Green}},
    {TvidKey::Yellow, "YELLOW", {RemoteKey::Yellow}},
    {TvidKey::Blue, "BLUE", {RemoteKey::Blue}},
    {TvidKey::Back, "BACK", {RemoteKey::KeyboardBack, RemoteKey::Previous, RemoteKey::Back}},
    {TvidKey::Left, "LEFT", {RemoteKey::Left}},
    {TvidKey::Right, "RIGHT", {RemoteKey::Right}},
    {TvidKey::Repeat, "REPEAT", {RemoteKey::Repeat}},
    {TvidKey::Play, "PLAY", {RemoteKey::PlayPause, RemoteKey::Play}},
    {TvidKey::Home, "HOME", {RemoteKey::Home}},
    {TvidKey::User, "USR", {RemoteKey::User}},
    {TvidKey::Setup, "SETUP", {RemoteKey::Setup}},
    {TvidKey::Clear, "CLEAR", {RemoteKey::Clear}},
    {TvidKey::Url, "URL", {RemoteKey::Url}},
    {TvidKey::Refresh, "REFRESH", {}},
    {TvidKey::Next, "NEXT", {RemoteKey::Next}},
    {TvidKey::Info, "INFO", {RemoteKey::Info}},
};

}  // namespace

std::optional<TvidKey> tvid_key_named(std::string_view name) {
    for (const Shortcut& shortcut : kShortcuts) {
        if (equals_ignoring_case(shortcut.name, name)) return shortcut.key;
    }
    return std::nullopt;
}

std::optional<TvidKey> tvid_key_for(RemoteKey key) {
    for (const Shortcut& shortcut : kShortcuts) {
        if (key != RemoteKey::None && std::ranges::count(shortcut.codes, key) > 0) return shortcut.key;
    }
    return std::nullopt;
}

const TvidEntry* TvidTable::find(TvidKey key) const {
    const auto found = std::ranges::find(entries, std::optional(key), &TvidEntry::key);
    return found != entries.end() ? &*found : nullptr;
}

}  // namespace vexa
