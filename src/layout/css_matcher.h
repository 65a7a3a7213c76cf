// Finding the style rules of an element. Each rule is filed under the id, class or tag that its last selector
// asks for, so an element is only tried against rules that could fit. A page can still make that cost rules
// times elements times depth; past a generous budget, elements go unstyled.
#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "layout/css_rule.h"
#include "layout/document_walk.h"

namespace vexa {

class StyleMatcher {
public:
    void use(std::vector<CssRule> rules);

    // Lightest first; good until the next call.
    std::span<const CssRule* const> rules_for(const WalkedNode& element);

private:
    using Rules = std::vector<const CssRule*>;  // in the order of `rules_`
    using RulesByName = std::unordered_map<std::string, Rules>;

    static constexpr long long kStepsPerPass = 20'000'000;
    static constexpr long long kStepsPerElement = 200;

    Rules& file_for(const CssRule& rule);
    void consider(const Rules& rules);
    void consider(const RulesByName& index, std::string_view name);
    bool matches(const CssRule& rule, const WalkedNode& element);
    bool passes(const CssSelector& selector, const WalkedNode& node);

    std::vector<CssRule> rules_;
    RulesByName by_id_;
    RulesByName by_class_;
    std::unordered_map<Tag, Rules> by_tag_;  // Unknown has those for any element
    Rules candidates_;
    Rules merged_;
    Budget steps_{kStepsPerPass};
};

// Applies the rules of the pass's current element to its style entry.
void style_match(RenderState& pass);

}  // namespace vexa
