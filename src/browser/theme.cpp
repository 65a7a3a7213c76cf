#include "browser/theme.h"

#include <unistd.h>

#include <algorithm>

#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "graphics/image.h"
#include "layout/values.h"
#include "widgets/osd.h"

namespace vexa {
namespace {

constexpr char kInternalTheme[] = "/share/Photo/_theme_";
constexpr char kFactoryTheme[] = "/opt/qor/share/images/localhost.images";
constexpr char kThemedUrls[] = "file://" VEXA_THEMED_IMAGES "/";
constexpr char kColourFile[] = "/.config";
constexpr size_t kColourFileLimit = 199;
constexpr size_t kColourValueLimit = 15;

constexpr std::array<Colour, kThemeColourCount> kFactoryColours = {
    0xFFAAAAAA, kWhite, 0xFF505050, kAmber, kSkyBlue, 0xFFCCFFCC, 0xFF626262,
};

// A theme has one of these for each kind of screen.
struct PictureSet {
    const char* folder;  // within the theme
    const char* link;    // through which pages reach it
    ImageRecord BrowserContext::*logo;
    const char* logo_file;
    Rect logo_place;

    std::string within(std::string_view theme) const { return std::string(theme) + folder; }
};

constexpr PictureSet kPictureSets[] = {
    {"/sd", paths::kSdImages, &BrowserContext::sd_logo, "/opt/qor/share/images/vexa/bgsd_logo.png",
     Rect::at({575, 375}, {89, 75})},
    {"/hd", paths::kHdImages, &BrowserContext::hd_logo, "/opt/qor/share/images/vexa/bghd_logo.png",
     Rect::at({1044, 569}, {129, 110})},
};

// A real folder in the link's place stays.
void point_at(const PictureSet& set, std::string_view theme) {
    unlink(set.link);
    [[maybe_unused]] const int result = symlink(set.within(theme).c_str(), set.link);
}

bool link_if_present(const PictureSet& set, std::string_view theme) {
    if (!is_directory(set.within(theme))) return false;
    point_at(set, theme);
    return true;
}

void show_logo(BrowserContext& context, const PictureSet& set) {
    Pixmap& picture = (context.*set.logo).entry->picture;
    if (!picture) picture = load_image(set.logo_file);
}

bool take_theme(BrowserContext& context, std::string_view theme) {
    bool changed = false;
    for (const PictureSet& set : kPictureSets) {
        if (!link_if_present(set, theme)) continue;
        show_logo(context, set);
        changed = true;
    }
    return changed;
}

bool mend_broken_links(BrowserContext& context) {
    bool changed = false;
    for (const PictureSet& set : kPictureSets) {
        if (is_directory(set.link)) continue;
        changed = true;
        if (link_if_present(set, kInternalTheme)) continue;
        point_at(set, kFactoryTheme);
        (context.*set.logo).entry->picture = {};
    }
    return changed;
}

// Reads "N = value" from what follows the word "color", and returns the rest.
std::string_view read_colour(BrowserContext& context, std::string_view text) {
    const int index = text.empty() ? -1 : text.front() - '1';
    if (index < 0 || index >= kThemeColourCount) return text;
    text = skip_leading(text.substr(1), " ");
    if (!consume(text, "=")) return text;
    text = skip_leading(text, " ");

    std::string_view value = text.substr(0, kColourValueLimit);
    value = {value.begin(), std::ranges::find_if(value, [](char c) { return is_blank(c) || c == '/'; })};
    context.theme_colours[index] = getcolor(value);
    return text.substr(value.size());
}

}  // namespace

void link_internal_theme() {
    for (const PictureSet& set : kPictureSets) link_if_present(set, kInternalTheme);
}

void init_theme(BrowserContext& context) {
    for (const PictureSet& set : kPictureSets) {
        context.*set.logo = {.position = set.logo_place.corner(),
                             .size = set.logo_place.size(),
                             .entry = CacheHold(std::make_shared<CacheEntry>())};
        if (is_directory(set.within(kInternalTheme))) show_logo(context, set);
    }
    context.theme_colours = kFactoryColours;
    browser_change_fontcolor(context, std::string(kInternalTheme) + kColourFile);
}

void browser_change_fontcolor(BrowserContext& context, const std::string& path) {
    const auto file = read_file(path, kColourFileLimit);
    if (!file) {
        context.theme_colours = kFactoryColours;
        return;
    }
    std::string_view text = *file;
    while (const auto rest = after(text, "color")) text = read_colour(context, *rest);
}

void change_theme_(BrowserContext& context, std::optional<std::string_view> drive) {
    const std::string theme = drive ? "/" + std::string(*drive) + "/Photo/_theme_" : kInternalTheme;
    if (!(drive ? take_theme(context, theme) : mend_broken_links(context))) return;

    browser_change_fontcolor(context, theme + kColourFile);
    osd_reload(*vexa_osd);

    // Under the menu or the URL entry it is the top page that has the background.
    PageRecord& page = context.top_page;
    if (page.background && page.background->written_url.starts_with(kThemedUrls)) {
        drop_image(page, *page.background);
    }
    page.previous_background = {};
}

}  // namespace vexa
