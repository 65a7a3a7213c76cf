// key_customise: from the codes that the host sends to the keys that the browser acts on. Raw codes are
// looked up in two tables; OK means play on a media link of a page with a PLAY shortcut or a video list, and
// enter everywhere else; and the second key of a combination, pressed soon enough after the first, flips the
// deletion lock of a locked box. Both keys of the combination also do their own work.

#include <iterator>
#include <utility>

#include "base/clock.h"
#include "page/upcalls.h"

namespace vexa {
namespace {

using enum RemoteKey;

constexpr unsigned kConvert1First = 127;
constexpr RemoteKey key_convert1[] = {Clear, Play, Escape, Previous, Next,   Repeat, Url,
                                      Setup, Time, Red,    Green,    Yellow, Blue};

constexpr unsigned kConvert2First = 152;
constexpr RemoteKey key_convert2[] = {Info, Zoom, Audio, Insert, Home, TvMode};

// Two keys in quick succession, which let a parent lift the deletion lock of a locked box for a while.
constexpr auto kCombinationFirst = static_cast<RemoteKey>(0x1B27);
constexpr auto kCombinationSecond = static_cast<RemoteKey>(0x1C3D);
constexpr uint32_t kCombinationMilliseconds = 4000;

RemoteKey from_raw_code(RemoteKey key) {
    const auto code = static_cast<unsigned>(key);
    if (code - kConvert1First < std::size(key_convert1)) return key_convert1[code - kConvert1First];
    if (code - kConvert2First < std::size(key_convert2)) return key_convert2[code - kConvert2First];
    return key;
}

RemoteKey meaning_of_ok(const PageRecord& page) {
    const Link* link = page.focused_link();
    if (!link || !link->is_media()) return Enter;
    return page.layout.tvids.find(TvidKey::Play) || page.media_lists.video ? Play : Enter;
}

void setup_check(PageRecord& top_page, RemoteKey key) {
    if (key != kCombinationSecond || !top_page.locked) return;
    top_page.deletion_locked = !top_page.deletion_locked;
    top_page.request(PageState::Relayout);
}

}  // namespace

RemoteKey key_customise(BrowserContext& context, PageRecord& page, RemoteKey key) {
    key = key == Ok ? meaning_of_ok(page) : from_raw_code(key);

    const auto begun = std::exchange(context.combination_begun, std::nullopt);
    if (begun && timer_now_ms() - *begun <= kCombinationMilliseconds) setup_check(context.top_page, key);
    if (key == kCombinationFirst) context.combination_begun = timer_now_ms();
    return key;
}

}  // namespace vexa
