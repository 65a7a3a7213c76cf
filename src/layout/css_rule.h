// The rules of a page's style sheets in the form in which they are matched. Scripts can change a sheet at any
// time, so every layout pass compiles them anew.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/language.h"
#include "engine/engine.h"
#include "page/vocabulary.h"

namespace vexa {

struct RenderState;
class StyleMatcher;

// One test of an element.
struct CssSelector {
    // Where the element of the next test to the right is.
    enum class Combinator : uint8_t { Same, Descendant, Child, Sibling };
    enum class Comparison : uint8_t { Present, Equals, Word, HyphenatedWord, Contains };

    Tag tag = Tag::Unknown;          // or any
    Attr attribute = Attr::Unknown;  // or none
    Comparison comparison = Comparison::Present;
    Combinator combinator = Combinator::Same;
    std::string_view value;  // in upper case, since it is compared without regard to case
};

struct CssProperty {
    std::string_view name;                                      // in camel case
    std::optional<uint32_t> (*compile)(std::string_view text);  // nothing for a value that it does not take
    void (*apply)(RenderState& pass, uint32_t value);
};

struct CssDeclaration {
    const CssProperty* property;
    uint32_t value;
};

// What it points to lives as long as the matcher that keeps it.
struct CssRule {
    int weight = 0;
    int position = 0;                        // among the rules of the page, in the order written
    std::span<const CssSelector> selectors;  // from left to right
    std::span<const CssDeclaration> declarations;
};

// Hands the matcher the rules of every sheet of the document, whose selectors are in that encoding, in the
// order written, for as long as they fit its share of memory.
void prepare_stylesheet(const Object& document, Encoding encoding, StyleMatcher& styles);

// None for a property that has no effect here.
const CssProperty* properties2num(std::string_view name);

}  // namespace vexa
