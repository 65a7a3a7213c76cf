#include "messages/catalogue.h"

#include <algorithm>

#include "base/settings.h"
#include "base/text.h"

int32_t language_pack_index = 0;

namespace vexa {
namespace {

static_assert(VEXA_LANGUAGE_COUNT == kLanguageCount);

constexpr const char* kLanguageSetting = "lang";

struct LanguageNames {
    Language language;
    std::string_view name;     // in commands
    std::string_view setting;  // in the host's settings
    bool setting_needs_exact_case = false;
};

// Thai has texts, but no name to be chosen by.
constexpr LanguageNames kLanguages[] = {
    {Language::English, "english", "english_lang"},
    {.language = Language::SimplifiedChinese,
     .name = "chinese",
     .setting = "chinese_lang",
     .setting_needs_exact_case = true},
    {Language::TraditionalChinese, "chinese_trad", "chinese_lang_trad"},
    {Language::German, "german", "german_lang"},
    {Language::Greek, "greek", "greek_lang"},
    {Language::Dutch, "dutch", "dutch_lang"},
    {Language::Russian, "russian", "russian_lang"},
    {Language::French, "french", "french_lang"},
    {Language::Italian, "italian", "italian_lang"},
    {Language::Czech, "czech", "czech_lang"},
    {Language::Swedish, "swedish", "swedish_lang"},
    {Language::Spanish, "spanish", "spanish_lang"},
    {Language::Polish, "polish", "polish_lang"},
    {Language::Portuguese, "pt", "pt_lang"},
    {Language::Bulgarian, "bulg", "bulg_lang"},
    {Language::Norwegian, "norwegian", "norwegian_lang"},
    {Language::Hungarian, "hu", "hu_lang"},
    {Language::Slovenian, "sl", "sl_lang"},
    {Language::Japanese, "japanese", "japanese_lang"},
    {Language::Turkish, "tr", "tr_lang"},
    {Language::Vietnamese, "vi", "vi_lang"},
    {Language::Danish, "da", "da_lang"},
    {Language::Hebrew, "he", "he_lang"},
};

template <typename Predicate>
Language language_where(Predicate matches) {
    const auto found = std::ranges::find_if(kLanguages, matches);
    return found == std::end(kLanguages) ? Language::English : found->language;
}

}  // namespace

const char* translate(Message message, Language language) {
    return message ? message[static_cast<size_t>(language)] : nullptr;
}

const char* pack_text(PackMessage message) {
    return language_pack[message * kLanguageCount + language_pack_index];
}

const char* input_mode_name(InputMode mode, Language language) {
    return numlockkey[static_cast<size_t>(language) * VEXA_INPUT_MODE_COUNT + static_cast<size_t>(mode)];
}

Language configured_language() {
    const std::string setting = host_setting(kLanguageSetting).value_or("");
    return language_where([&](const LanguageNames& names) {
        return names.setting_needs_exact_case ? names.setting == setting
                                              : equals_ignoring_case(names.setting, setting);
    });
}

// Programs that pass the host's setting on as it stands are understood too.
Language language_named(std::string_view name) {
    return language_where([&](const LanguageNames& names) {
        return equals_ignoring_case(names.name, name) || equals_ignoring_case(names.setting, name);
    });
}

}  // namespace vexa

using namespace vexa;

int32_t refresh_language_pack(uint32_t index) {
    language_pack_index = index < kLanguageCount ? static_cast<int32_t>(index) : 0;
    return language_pack_index;
}

void read_language_setting() {
    const auto setting = host_setting(kLanguageSetting);
    if (!setting) return;
    const Language language =
        language_where([&](const LanguageNames& names) { return names.setting == *setting; });
    refresh_language_pack(static_cast<uint32_t>(language));
}
