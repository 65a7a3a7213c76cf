// The engine keeps text as UTF-8, and pages come in any encoding. So each byte goes in as the code point of
// its value, which takes two bytes there if it is above 127, and comes out as a byte again. This also keeps
// pages from spelling the engine's hidden keys, which begin with bytes that no such text begins with.
#include <algorithm>
#include <charconv>
#include <limits>

#include "base/text.h"
#include "base/utf8.h"
#include "engine/values.h"

namespace vexa {
namespace {

constexpr size_t kLongestStoredCharacter = 2 * kLongestCharacter;  // each of its bytes doubled

bool is_high(char byte) {
    return !is_ascii(byte);
}

uint8_t* put_byte(uint8_t* out, uint8_t byte) {
    if (byte <= kLastAscii) {
        *out++ = byte;
    } else {
        *out++ = kTwoByteLead | byte >> kTrailBits;
        *out++ = kTrailMark | (byte & kTrailMask);
    }
    return out;
}

uint8_t* put_bytes(uint8_t* out, std::string_view bytes) {
    for (const char byte : bytes) out = put_byte(out, byte);
    return out;
}

duk_hstring* intern_bytes(duk_heap& heap, std::string_view bytes) {
    const size_t size = bytes.size() + (is_all_ascii(bytes) ? 0 : std::ranges::count_if(bytes, is_high));
    if (size > DUK_HSTRING_MAX_BYTELEN) return nullptr;
    if (size == 0) return DUK_HEAP_STRING_EMPTY_STRING(&heap);
    if (size == bytes.size()) {
        return duk_heap_strtable_intern(&heap, reinterpret_cast<const uint8_t*>(bytes.data()), size);
    }

    auto* widened = static_cast<uint8_t*>(DUK_ALLOC(&heap, size));
    if (!widened) return nullptr;
    put_bytes(widened, bytes);
    duk_hstring* text = duk_heap_strtable_intern(&heap, widened, size);
    DUK_FREE(&heap, widened);
    return text;
}

duk_hstring* intern_number(duk_heap& heap, int number) {
    char digits[std::numeric_limits<int>::digits10 + 2];
    return intern_bytes(heap, {digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr});
}

}  // namespace

InternedText::InternedText(ScriptContext& context, std::string_view bytes) : thread_(context.thread) {
    hold(intern_bytes(context.heap(), bytes));
}

duk_hstring* InternedText::intern(ScriptContext& context, const Key& key) {
    if (key.kind == Key::Kind::Text) return intern_bytes(context.heap(), key.text);
    if (static_cast<size_t>(key.index) >= context.indexes.size()) {
        return intern_number(context.heap(), key.index);
    }

    duk_hstring*& kept = context.indexes[key.index];
    if (!kept) {
        kept = intern_number(context.heap(), key.index);
        if (kept) DUK_HSTRING_INCREF(context.thread, kept);
    }
    return kept;
}

void push_bytes(duk_hthread* thread, std::string_view bytes) {
    duk_hstring* text = intern_bytes(*thread->heap, bytes);
    if (!text) DUK_ERROR_ALLOC_FAILED(thread);
    duk_push_hstring(thread, text);
}

std::string_view stored_form(duk_hstring* text) {
    return {reinterpret_cast<const char*>(DUK_HSTRING_GET_DATA(text)), DUK_HSTRING_GET_BYTELEN(text)};
}

std::string bytes_of(duk_hstring* text) {
    std::string bytes(stored_form(text));
    auto out = std::ranges::find_if(bytes, is_high);
    for (auto in = out; in != bytes.end();) {
        uint8_t byte = *in++;
        if (byte >= kTwoByteLead && in != bytes.end()) byte = byte << kTrailBits | (*in++ & kTrailMask);
        *out++ = static_cast<char>(byte);
    }
    bytes.erase(out, bytes.end());
    return bytes;
}

uint8_t* hooks::put_unicode(uint8_t* out, uint32_t code) {
    std::string bytes;
    append_utf8(bytes, code);
    return put_bytes(out, bytes);
}

void hooks::append_character(duk_hthread* thread, duk_bufwriter_ctx* writer, uint32_t code, bool is_unicode) {
    DUK_BW_ENSURE(thread, writer, kLongestStoredCharacter);
    writer->p = is_unicode || code > kLastByte ? put_unicode(writer->p, code) : put_byte(writer->p, code);
}

}  // namespace vexa
