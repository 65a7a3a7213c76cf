// The 24 languages of the user interface and the 27 text encodings of pages.
#pragma once

#include <cstdint>

namespace vexa {

// In the order of every message table.
enum class Language : uint8_t {
    English,
    SimplifiedChinese,
    TraditionalChinese,
    German,
    Greek,
    Dutch,
    Russian,
    French,
    Italian,
    Czech,
    Swedish,
    Spanish,
    Polish,
    Portuguese,
    Bulgarian,
    Norwegian,
    Hungarian,
    Slovenian,
    Japanese,
    Turkish,
    Vietnamese,
    Thai,
    Danish,
    Hebrew,
};

constexpr int kLanguageCount = 24;

// A language's number also stands for its usual code page; those that a page can ask for by name are listed.
enum class Encoding : uint8_t {
    Latin1 = 0,
    Gb2312 = 1,
    Big5 = 2,
    Windows1253 = 4,
    Windows1251 = 6,
    Windows1250 = 9,
    Windows1254 = 19,
    Windows1255 = 23,
    ShiftJis = 24,
    Utf8 = 25,
    Windows1252 = 26,
};

constexpr Encoding default_encoding(Language language) {
    return static_cast<Encoding>(language);
}

constexpr bool is_shift_jis(Encoding encoding) {
    return encoding == Encoding::ShiftJis || encoding == default_encoding(Language::Japanese);
}

constexpr bool has_double_bytes(Encoding encoding) {
    return encoding == Encoding::Gb2312 || encoding == Encoding::Big5 || is_shift_jis(encoding);
}

}  // namespace vexa
