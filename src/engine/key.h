// How a member of a script object is named: by one of the names that every context interns once, by any text,
// or by an index.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa {

// clang-format off
#define VEXA_MEMBER_NAMES(X)                                                                                    \
    X(_prototype) X(_value) X(prototype) X(length) X(window) X(document) X(idpool) X(namepool)                  \
    X(nodeName) X(nodeValue) X(nodeType) X(parentNode) X(childNodes) X(firstChild) X(lastChild)                 \
    X(previousSibling) X(nextSibling) X(attributes) X(ownerDocument) X(documentElement) X(tagName) X(name)      \
    X(value) X(specified) X(ownerElement) X(data) X(id) X(body) X(all) X(forms) X(elements) X(text)             \
    X(defaultValue) X(selectedIndex) X(content) X(styleSheets) X(type) X(disabled) X(ownerNode)                 \
    X(parentStyleSheet) X(href) X(title) X(media) X(cssRules) X(selectorText) X(style) X(cssText) X(parentRule) \
    X(blankElement) X(blankAttribute) X(blankText) X(blankComment) X(blankList) X(blankMap)
// clang-format on

enum class Name : uint8_t {
#define VEXA_ENUMERATOR(name) name,
    VEXA_MEMBER_NAMES(VEXA_ENUMERATOR)
#undef VEXA_ENUMERATOR
};

// Does not own its text: make one for a call and do not keep it.
struct Key {
    enum class Kind : uint8_t { Predefined, Text, Index };

    constexpr Key(Name predefined) : kind(Kind::Predefined), name(predefined) {}
    constexpr Key(int position) : kind(Kind::Index), index(position) {}
    constexpr Key(std::string_view spelled) : kind(Kind::Text), text(spelled) {}
    constexpr Key(const char* spelled) : Key(std::string_view(spelled)) {}
    Key(const std::string& spelled) : Key(std::string_view(spelled)) {}

    Kind kind;
    Name name{};
    int index = 0;
    std::string_view text;
};

}  // namespace vexa
