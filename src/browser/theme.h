// Themes: folders of pictures and a file of seven colours, on the internal disk or a drive, which take the
// place of the box's own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "page/browser_context.h"

namespace vexa {

// Points the web server's picture folders at the internal disk's theme, where it has one.
void link_internal_theme();

// Sets up the logos and the colours.
void init_theme(BrowserContext& context);

// Sets all seven colours of the theme from the file at `path`, not only those of the fonts.
void browser_change_fontcolor(BrowserContext& context, const std::string& path);

// Takes a drive's theme; with no drive, gives up a theme whose drive has gone.
void change_theme_(BrowserContext& context, std::optional<std::string_view> drive);

}  // namespace vexa
