// prepare_stylesheet: from the style objects of a document to rules that can be matched.
#include <algorithm>
#include <new>

#include "base/limits.h"
#include "base/text.h"
#include "base/utf8.h"
#include "layout/css_matcher.h"
#include "layout/css_rule.h"
#include "page/node.h"

namespace vexa {
namespace {

using Combinator = CssSelector::Combinator;
using Comparison = CssSelector::Comparison;

// The weights of the tests add up: DIV.a#b gives 2 + 20 + 200 = 222. Ten classes therefore weigh
// as much as one id.
constexpr int kIdSpecificity = 200;
constexpr int kAttributeSpecificity = 20;
constexpr int kTagSpecificity = 2;
constexpr int kUniversalSpecificity = 1;  // once, however many there are

constexpr std::string_view kDelimiters = "+ #>[.";

// Charged for an item or a text on top of its length, so that a list of empty ones uses up the
// budget as well.
constexpr long long kItemCost = 16;

// Takes the text up to the first delimiter that begins a character: in a double-byte page the second byte of
// a letter may look like one. In UTF-8 no byte of a letter past ASCII does.
std::string_view take_characters_until(std::string_view& text, std::string_view delimiters,
                                       Encoding encoding) {
    if (!has_double_bytes(encoding)) return take_until(text, delimiters);
    size_t end = 0;
    while (end < text.size() && delimiters.find(text[end]) == kNotFound) {
        // At least one byte forward, or the loop would stand still wherever shift_byte() returned
        // 0.
        end += static_cast<size_t>(
            std::max(shift_byte(static_cast<int>(end), text, Step::Forward, encoding), 1));
    }
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(taken.size());
    return taken;
}

// Into `selectors`, whose values then point into the text.
class SelectorCompiler {
public:
    SelectorCompiler(std::string_view text, Encoding encoding, std::vector<CssSelector>& selectors)
        : rest_(text), encoding_(encoding), selectors_(selectors) {
        selectors_.clear();
    }

    // The weight, as if the rule came from a linked sheet; none if the selector is not understood.
    std::optional<int> compile() {
        // A selector begins with a tag entry even when no tag is written: .a becomes an entry for
        // any tag, to which the class test is then added. From here on selectors_ has a last
        // entry, which the other steps rely on.
        if (rest_.empty() || rest_.size() > kLongestSelector || !add_tag()) return std::nullopt;
        while (!rest_.empty()) {
            if (!add_next() || selectors_.size() > kSimpleSelectorsOfARule) return std::nullopt;
        }
        // Doubled to leave the lowest bit for add_rule(), which sets it for a style element. DIV.a
        // gives 44 from a linked sheet and 45 from a style element, still below the 46 of the next
        // specificity.
        return 2 * specificity_;
    }

private:
    bool add_next() {
        if (consume(rest_, "[")) return add_bracket_test();
        if (consume(rest_, "#")) return add_test(Attr::Id, Comparison::Equals, token(), kIdSpecificity);
        if (consume(rest_, ".")) {
            return add_test(Attr::Class, Comparison::Word, token(), kAttributeSpecificity);
        }

        // Each step ends in token(), so the rest begins with a delimiter here. After the three
        // tests above, that is a plus, a space or a greater-than sign.
        const char sign = rest_.front();
        rest_.remove_prefix(1);
        // Set on the last test of the element to the left, before add_tag() appends the one to the
        // right: DIV>P becomes DIV with Child, then P with Same.
        selectors_.back().combinator = sign == '>'   ? Combinator::Child
                                       : sign == '+' ? Combinator::Sibling
                                                     : Combinator::Descendant;
        return add_tag();
    }

    bool add_tag() {
        CssSelector& selector = selectors_.emplace_back();
        const std::string_view name = token();
        if (name == "*") {
            // Set and not added, so a second star changes nothing. The bit is free because the
            // other weights are even.
            specificity_ |= kUniversalSpecificity;
        } else if (!name.empty()) {
            selector.tag = tag2num(name).tag;
            specificity_ += kTagSpecificity;
            // In a selector Unknown stands for any tag, so a name that is not recognised has to
            // fail the rule. If it were kept, it would fit every element.
            return selector.tag != Tag::Unknown;
        }
        return true;
    }

    bool add_bracket_test() {
        // For [lang|=en] this reads lang, the comparison takes the two signs after it, and the
        // value is en. For [title] the comparison is Present and the value stays empty.
        const Attr attribute = attr2num(take_characters_until(rest_, "=~|*]", encoding_));
        const std::optional<Comparison> comparison = take_comparison();
        if (attribute == Attr::Unknown || !comparison) return false;
        const std::string_view value = take_characters_until(rest_, "]", encoding_);
        token();  // the bracket, and whatever clings to it
        return add_test(attribute, *comparison, value, kAttributeSpecificity);
    }

    std::optional<Comparison> take_comparison() {
        if (rest_.empty() || rest_.starts_with(']')) return Comparison::Present;
        if (consume(rest_, "=")) return Comparison::Equals;
        if (consume(rest_, "~=")) return Comparison::Word;
        if (consume(rest_, "|=")) return Comparison::HyphenatedWord;
        if (consume(rest_, "*=")) return Comparison::Contains;
        return std::nullopt;
    }

    bool add_test(Attr attribute, Comparison comparison, std::string_view value, int specificity) {
        // An entry holds one attribute test. A second one gets an entry of its own, for any tag
        // and with Same, so it is tried on the same element: P.a#b becomes P with class a, then
        // any tag with id b.
        if (selectors_.back().attribute != Attr::Unknown) selectors_.emplace_back();
        CssSelector& selector = selectors_.back();
        selector.attribute = attribute;
        selector.comparison = comparison;
        selector.value = value;
        specificity_ += specificity;
        return true;
    }

    std::string_view token() { return take_characters_until(rest_, kDelimiters, encoding_); }

    std::string_view rest_;
    Encoding encoding_;
    std::vector<CssSelector>& selectors_;
    int specificity_ = 0;
};

// Reads the style objects without copying their texts where it can, so a page pays for each text once.
class SheetCompiler {
public:
    SheetCompiler(StyleMatcher& styles, Encoding encoding) : styles_(styles), encoding_(encoding) {}

    void compile(const Object& document) {
        for_each_item(seGetObjectEx(document, Name::styleSheets),
                      [&](const Object& sheet) { add_sheet(sheet); });
    }

private:
    template <typename Action>
    void for_each_item(const Object& list, Action action) {
        const int length = stated_length(list);
        // Sheets, rules and texts draw on one budget, so a huge stated length cannot keep the loop
        // going. Once the budget is spent or the share is full, the outer loop ends too.
        for (int index = 0; index < length && !full_ && reading_.spend(kItemCost); ++index) {
            const Object item = seGetObjectEx(list, index);
            if (!item) break;
            action(item);
        }
    }

    // Good until the next text of the same buffer is read.
    std::string_view text(const Object& object, Key key, std::string& buffer) {
        const std::string_view found = sePeekString(object, key, buffer).value_or("");
        reading_.spend(kItemCost + std::ssize(found));
        return found;
    }

    void add_sheet(const Object& sheet) {
        const Tag owner = tag_of(seGetObjectEx(sheet, Name::ownerNode));
        if (owner != Tag::Link && owner != Tag::Style) return;
        for_each_item(seGetObjectEx(sheet, Name::cssRules),
                      [&](const Object& rule) { add_rule(rule, owner); });
    }

    void add_rule(const Object& source, Tag owner) {
        // The selectors point into the text just read until styles_.add() has copied them, so
        // selector_text_ must not be reused before then.
        const std::optional<int> weight =
            SelectorCompiler(text(source, Name::selectorText, selector_text_), encoding_, selectors_)
                .compile();
        if (!weight || !read_declarations(seGetObjectEx(source, Name::style))) return;
        try {
            styles_.add({.weight = *weight + (owner == Tag::Style ? 1 : 0),
                         .position = position_++,
                         .selectors = selectors_,
                         .declarations = declarations_});
        } catch (const std::bad_alloc&) {
            // Ends both loops, so that no smaller rule further on is filed after one that was left
            // out.
            full_ = true;
        }
    }

    // False if none is kept.
    bool read_declarations(const Object& style) {
        declarations_.clear();
        if (text(style, Name::cssText, value_).empty()) return false;
        const int length = stated_length(style);
        for (int index = 0; index < length && !reading_.exhausted(); ++index) {
            const std::string_view name = text(style, index, name_);
            const CssProperty* property = properties2num(name);
            if (!property) continue;
            // The name may still lie in name_ while the value is read, so the two need separate
            // buffers.
            if (const auto value = property->compile(text(style, name, value_))) {
                declarations_.push_back({property, *value});
            }
        }
        return !declarations_.empty();
    }

    StyleMatcher& styles_;
    Encoding encoding_;
    Budget reading_{kStyleBytesPerCompile};
    bool full_ = false;  // the share has no room for the next rule
    int position_ = 0;

    // Of the rule being read.
    std::string selector_text_;
    std::string name_;
    std::string value_;
    std::vector<CssSelector> selectors_;
    std::vector<CssDeclaration> declarations_;
};

}  // namespace

// A new compiler starts with a full budget and at position 0, and it only adds to the matcher. A
// second run on the same matcher would file rules under positions already taken.
void prepare_stylesheet(const Object& document, Encoding encoding, StyleMatcher& styles) {
    SheetCompiler(styles, encoding).compile(document);
}

}  // namespace vexa
