// What the on-screen display shows. Any thread may ask.
#pragma once

#include <string>

#include "widgets/osd.h"

namespace vexa {

inline std::string text_on_screen() {
    return OsdLock().slot(Overlay::Text).text;
}

inline bool is_shown(Overlay overlay) {
    return is_in_use(OsdLock().slot(overlay));
}

}  // namespace vexa
