#include "host/services/encodings.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <mutex>
#include <string>

#include "base/language.h"
#include "base/text.h"
#include "base/utf8.h"
#include "vexa/host.h"

namespace vexa::host {
namespace {

// By charset number. Each is the superset that pages labelled with the plain name really use.
constexpr const char* kCodePages[] = {
    "CP1252", "GBK",    "BIG5",   "CP1252", "CP1253", "CP1252", "CP1251", "CP1252", "CP1252",
    "CP1250", "CP1252", "CP1252", "CP1250", "CP1252", "CP1251", "CP1252", "CP1250", "CP1250",
    "CP932",  "CP1254", "CP1258", "CP874",  "CP1252", "CP1255", "CP932",  "UTF-8",  "CP1252",
};

constexpr char32_t kFirstNonAscii = kLastAscii + 1;

// A code page whose characters have one byte or two.
class CodePage {
public:
    explicit CodePage(const char* name) : converter_(iconv_open("WCHAR_T", name)) {
        for (size_t byte = 0; byte < single_bytes_.size(); ++byte) {
            single_bytes_[byte] = convert(std::string(1, static_cast<char>(byte)));
        }
    }
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;
    ~CodePage() {
        if (is_open()) iconv_close(converter_);
    }

    char32_t take(std::string_view& text) {
        size_t length = 1;
        char32_t code = single_bytes_[static_cast<unsigned char>(text.front())];
        if (!code && text.size() > 1) {
            code = convert(std::string(text.substr(0, 2)));
            if (code) length = 2;
        }
        text.remove_prefix(length);
        return code ? code : kReplacementCharacter;
    }

private:
    bool is_open() const { return reinterpret_cast<intptr_t>(converter_) != -1; }

    // 0 unless the bytes are exactly one character.
    char32_t convert(std::string bytes) {
        if (!is_open()) return 0;
        char32_t code = 0;
        char* in = bytes.data();
        char* out = reinterpret_cast<char*>(&code);
        size_t in_left = bytes.size();
        size_t out_left = sizeof code;
        iconv(converter_, &in, &in_left, &out, &out_left);
        // Some converters hold a letter back in case an accent follows.
        iconv(converter_, nullptr, nullptr, &out, &out_left);
        return in_left == 0 ? code : 0;
    }

    iconv_t converter_;
    std::array<char32_t, UCHAR_MAX + 1> single_bytes_ = {};
};

char32_t take_character(std::string_view& text, int charset) {
    const bool known = charset >= 0 && charset < std::ssize(kCodePages);
    if (!known || charset == static_cast<int>(Encoding::Utf8) || is_ascii(text.front())) {
        return take_utf8(text);
    }

    static std::mutex pages_lock;
    static std::optional<CodePage> pages[std::size(kCodePages)];
    const std::lock_guard lock(pages_lock);
    if (!pages[charset]) pages[charset].emplace(kCodePages[charset]);
    return pages[charset]->take(text);
}

}  // namespace

char32_t take_utf8(std::string_view& text) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > kLongestCharacter || text.size() < length - 1) return kReplacementCharacter;

    char32_t code = lead & (UCHAR_MAX >> length);
    for (const unsigned char trail : text.substr(0, length - 1)) {
        if (std::countl_one(trail) != 1) return kReplacementCharacter;
        code = code << kTrailBits | (trail & kTrailMask);
    }
    text.remove_prefix(length - 1);
    return code < kSmallestOfLength[length] || length == kLongestCharacter ? kReplacementCharacter : code;
}

}  // namespace vexa::host

using namespace vexa;
using namespace vexa::host;

int parse_font(const char* source, char* target, int charset) {
    const std::string_view start(source, std::max<size_t>(strnlen(source, kLongestCharacter), 1));
    std::string_view rest = start;
    // The one ASCII character that comes here is DEL, for which another control character does as well.
    std::string code;
    append_utf8(code, std::max(take_character(rest, charset), kFirstNonAscii));
    std::ranges::copy(code, target);
    return static_cast<int>(start.size() - rest.size());
}

void convert_known_char_encoding_to_utf8(int charset, const char* text, int length, char** copy) {
    std::string_view rest(text, length < 0 ? std::strlen(text) : strnlen(text, length));
    std::string converted;
    while (!rest.empty()) append_utf8(converted, take_character(rest, charset));
    *copy = strdup(converted.c_str());
}
