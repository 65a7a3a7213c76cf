// The shortcuts that a page gives its links with the `tvid` attribute: a named remote key, or a number to
// type.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/keys.h"

namespace vexa {

struct Atom;

enum class TvidKey : uint8_t {
    PageUp,
    PageDown,
    Escape,
    Tab,
    Red,
    Green,
    Yellow,
    Blue,
    Back,
    Left,
    Right,
    Repeat,
    Play,
    Home,
    User,
    Setup,
    Clear,
    Url,
    Refresh,
    Next,
    Info,
};

std::optional<TvidKey> tvid_key_named(std::string_view name);
std::optional<TvidKey> tvid_key_for(RemoteKey key);

struct TvidEntry {
    std::optional<TvidKey> key;  // none: it is `number`
    int number = 0;
    bool takes_lower_numbers = false;  // written with '#'; the typed number is added to the URL
    bool acts_on_focus = false;        // written with '_'
    Atom* atom = nullptr;
};

struct TvidTable {
    std::vector<TvidEntry> entries;
    int largest_number = -1;
    std::optional<int> typed;  // waits for another digit

    const TvidEntry* find(TvidKey key) const;
};

}  // namespace vexa
