// A link of the page. All the boxes of one link point to the same record, which is how they are known to
// belong together.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace vexa {

struct Atom;

// What following a link does: one of the plain kinds, or `Media` with the bits after it.
enum class LinkKind : uint16_t {
    Page = 0,
    Firmware = 1,
    StreamingTv = 2,
    DiskSetup = 3,
    Disc = 4,
    Kexec = 5,
    Download = 6,
    Flash = 7,
    Inert = 8,
    BluRay = 9,
    BluRayAvchd = 10,
    BluRaySimple = 11,

    Media = 0x100,
    Video = 0x1,
    Audio = 0x2,
    Photo = 0x4,
    VideoList = 0x10,
    AudioList = 0x20,
    PhotoList = 0x40,
    Synchronised = 0x80,
    Upnp = 0x400,
    InternetTv = 0x800,
};

constexpr LinkKind operator|(LinkKind a, LinkKind b) {
    return static_cast<LinkKind>(static_cast<uint16_t>(a) | static_cast<uint16_t>(b));
}

constexpr bool has(LinkKind kind, LinkKind bits) {
    return (kind | bits) == kind;
}

constexpr LinkKind without(LinkKind kind, LinkKind bits) {
    return static_cast<LinkKind>(static_cast<uint16_t>(kind) & ~static_cast<uint16_t>(bits));
}

// What the `file` attribute lets the file manager do with an item.
struct FileAccess {
    bool read = false;
    bool write = false;
    bool selected = false;
};

// What a link or a control says about itself to the keys.
struct FocusHints {
    std::optional<std::string> title;
    Object up;  // the elements that the arrow keys go to
    Object down;
    Object left;
    Object right;
};

// A stop of the rev and fwd keys.
struct FipEntry {
    FipEntry* older = nullptr;
    FipEntry* newer = nullptr;
    Atom* atom = nullptr;
};

// The link of an audio or photo item that has nothing to play.
constexpr char kMuteLink[] = "mute";

struct Link {
    std::string href;
    LinkKind kind = LinkKind::Page;
    FileAccess file;
    std::optional<std::string> second_url;  // of a media link: "seconds,pictures"
    std::optional<std::string> prebuffer;
    FocusHints hints;
    FipEntry* fip = nullptr;
    bool follows_on_focus = false;
    Object focus_redirect;           // the element that gets the focus instead
    std::optional<int> focus_width;  // the least width of the focus bar

    bool is_media() const { return has(kind, LinkKind::Media); }
    bool is_media(LinkKind medium) const { return has(kind, LinkKind::Media | medium); }

    // What follows the first comma of the second URL, or all of it.
    std::optional<std::string> pictures() const;
};

}  // namespace vexa
