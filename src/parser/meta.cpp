/*
 * Acts on two values of a META's `http-equiv`, ignoring case, and passes over all others. A
 * refresh fills in the page's `forward`, and may end the parse through `state.finished`. A content
 * type may change the page's encoding, which otherwise stays as it was.
 */
#include "parser/meta.h"

#include <algorithm>

#include "base/clock.h"
#include "base/text.h"
#include "script/nodes.h"

namespace vexa {
namespace {

struct Charset {
    std::string_view name;
    Encoding encoding;
};

constexpr Charset kCharsets[] = {
    {"gb2312", Encoding::Gb2312},
    {"utf-8", Encoding::Utf8},
    {"big5", Encoding::Big5},
    {"sjis", Encoding::ShiftJis},
    {"Shift_JIS", Encoding::ShiftJis},
    {"windows-1250", Encoding::Windows1250},
    {"windows-1251", Encoding::Windows1251},
    {"windows-1252", Encoding::Windows1252},
    {"windows-1253", Encoding::Windows1253},
    {"windows-1254", Encoding::Windows1254},
    {"windows-1255", Encoding::Windows1255},
};

// One leading space and the label go, so " URL=a.html" gives "a.html". Text without a label is
// taken whole as the address.
std::string_view without_url_label(std::string_view text) {
    constexpr std::string_view kLabels[] = {"url=", "url ="};

    consume(text, " ");
    for (const std::string_view label : kLabels) {
        if (starts_with_ignoring_case(text, label)) return text.substr(label.size());
    }
    return text;
}

void set_refresh(ParserState& state, std::string_view content) {
    PageRecord& page = state.page;
    if (!page.forward) page.forward.emplace();

    const int32_t now = vexa_jiffies();
    const int32_t delay = leading_number(skip_leading(content, " "));
    // The delay is cut so that the sum cannot overflow: with `now` at 2147483600 and a delay of
    // 100, only 47 is added.
    page.forward->due = now + std::min(delay, INT32_MAX - now);
    page.forward->immediate = delay == 0;
    // Without a ';' or an address that resolves, only the time is set.
    if (const auto target = after(content, ";")) {
        if (auto url = page.resolve(without_url_label(*target))) {
            page.forward->way = Forward::Way::Load;
            page.forward->url = std::move(url);
        }
    }
    // The rest would be lost at once, but a page that waits in a circle is shown while it waits.
    if (delay == 0 && !own_move_waits(page)) state.finished = true;
}

void set_encoding(PageRecord& page, std::string_view content) {
    // With "text/html; charset = utf-8", what follows "charset" is " = utf-8"; the spaces on both
    // sides of the '=' are skipped.
    std::string_view name = skip_leading(after(content, "charset").value_or(""), " ");
    if (!consume(name, "=")) return;
    name = skip_leading(name, " ");
    for (const Charset& charset : kCharsets) {
        if (equals_ignoring_case(name, charset.name)) page.encoding = charset.encoding;
    }
}

}  // namespace

void apply_meta(ParserState& state, const Object& element) {
    const auto header = seGetStringDOM(element, "http-equiv", EmptyText::IsAbsent);
    const auto content = seGetStringDOM(element, Name::content, EmptyText::IsAbsent);
    if (!header || !content) return;

    if (equals_ignoring_case(*header, "refresh")) set_refresh(state, *content);
    if (equals_ignoring_case(*header, "content-type")) set_encoding(state.page, *content);
}

}  // namespace vexa
