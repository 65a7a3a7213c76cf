// prepare_stylesheet: from the style objects of a document to rules that can be matched.
#include <algorithm>

#include "base/limits.h"
#include "base/text.h"
#include "layout/css_rule.h"
#include "layout/document_walk.h"
#include "page/node.h"

namespace vexa {
namespace {

using Combinator = CssSelector::Combinator;
using Comparison = CssSelector::Comparison;

constexpr int kIdSpecificity = 200;
constexpr int kAttributeSpecificity = 20;
constexpr int kTagSpecificity = 2;
constexpr int kUniversalSpecificity = 1;  // once, however many there are

constexpr size_t kMaxSimpleSelectors = 1167;
constexpr std::string_view kDelimiters = "+ #>[.";

constexpr long long kItemCost = 16;

class SelectorCompiler {
public:
    explicit SelectorCompiler(std::string_view text) : rest_(text) {}

    // Without declarations, and weighed as if it came from a linked sheet.
    std::optional<CssRule> compile() {
        if (rest_.empty() || !add_tag()) return std::nullopt;
        while (!rest_.empty()) {
            if (!add_next() || selectors_.size() > kMaxSimpleSelectors) return std::nullopt;
        }
        return CssRule{.weight = 2 * specificity_, .selectors = std::move(selectors_)};
    }

private:
    bool add_next() {
        if (consume(rest_, "[")) return add_bracket_test();
        if (consume(rest_, "#")) return add_test(Attr::Id, Comparison::Equals, token(), kIdSpecificity);
        if (consume(rest_, ".")) {
            return add_test(Attr::Class, Comparison::Word, token(), kAttributeSpecificity);
        }

        const char sign = rest_.front();
        rest_.remove_prefix(1);
        selectors_.back().combinator = sign == '>'   ? Combinator::Child
                                       : sign == '+' ? Combinator::Sibling
                                                     : Combinator::Descendant;
        return add_tag();
    }

    bool add_tag() {
        CssSelector& selector = selectors_.emplace_back();
        const std::string_view name = token();
        if (name == "*") {
            specificity_ |= kUniversalSpecificity;
        } else if (!name.empty()) {
            selector.tag = tag2num(name).tag;
            specificity_ += kTagSpecificity;
            return selector.tag != Tag::Unknown;
        }
        return true;
    }

    bool add_bracket_test() {
        const Attr attribute = attr2num(take_until(rest_, "=~|*]"));
        const std::optional<Comparison> comparison = take_comparison();
        if (attribute == Attr::Unknown || !comparison) return false;
        const std::string_view value = take_until(rest_, "]");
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
        if (selectors_.back().attribute != Attr::Unknown) selectors_.emplace_back();
        CssSelector& selector = selectors_.back();
        selector.attribute = attribute;
        selector.comparison = comparison;
        selector.value = value;
        specificity_ += specificity;
        return true;
    }

    std::string_view token() { return take_until(rest_, kDelimiters); }

    std::string_view rest_;
    std::vector<CssSelector> selectors_;
    int specificity_ = 0;
};

class SheetCompiler {
public:
    std::vector<CssRule> compile(const Object& document) {
        for_each_item(seGetObjectEx(document, Name::styleSheets),
                      [&](const Object& sheet) { add_sheet(sheet); });
        std::ranges::stable_sort(rules_, {}, &CssRule::weight);
        return std::move(rules_);
    }

private:
    template <typename Action>
    void for_each_item(const Object& list, Action action) {
        const int length = stated_length(list);
        for (int index = 0; index < length && reading_.spend(kItemCost); ++index) {
            const Object item = seGetObjectEx(list, index);
            if (!item) break;
            action(item);
        }
    }

    std::string text(const Object& object, Key key) {
        std::string found = seGetStringEx(object, key).value_or("");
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
        const std::string selector = text(source, Name::selectorText);
        std::optional<CssRule> rule = SelectorCompiler(selector).compile();
        if (!rule) return;
        if (owner == Tag::Style) ++rule->weight;
        rule->declarations = declarations(seGetObjectEx(source, Name::style));
        if (!rule->declarations.empty()) rules_.push_back(std::move(*rule));
    }

    std::vector<CssDeclaration> declarations(const Object& style) {
        std::vector<CssDeclaration> kept;
        if (text(style, Name::cssText).empty()) return kept;
        const int length = stated_length(style);
        for (int index = 0; index < length && !reading_.exhausted(); ++index) {
            const std::string name = text(style, index);
            const CssProperty* property = properties2num(name);
            if (!property) continue;
            if (const auto value = property->compile(text(style, name))) kept.push_back({property, *value});
        }
        return kept;
    }

    std::vector<CssRule> rules_;
    Budget reading_{kStyleBytesPerCompile};
};

}  // namespace

std::vector<CssRule> prepare_stylesheet(const Object& document) {
    return SheetCompiler().compile(document);
}

}  // namespace vexa
