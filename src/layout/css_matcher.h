// Finding the style rules of an element. Each rule is filed under the id, class or tag that its last selector
// asks for, so an element is only tried against rules that could fit. A page can still make that cost rules
// times elements times depth; past a generous budget, elements go unstyled.
//
// The rules, and the files that find them, take their memory from kStyleRuleMemory of their own: a sheet that
// would take more ends with the rules that fit, in the order written.
//
// A long sheet costs far more to compile than to match, so the rules of the page laid out last are kept for
// its next layout, until a script may have changed its sheets. Only one page keeps them at a time, which
// holds the share to one.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <span>
#include <string_view>
#include <unordered_map>

#include "layout/css_rule.h"
#include "layout/document_walk.h"
#include "page/page_pool.h"

namespace vexa {

struct PageRecord;

class StyleMatcher {
public:
    // Compiles the document's sheets anew.
    void use(const Object& document, Encoding encoding);

    // For a new layout of the rules already compiled: gives back its budget of steps.
    void start_pass() { steps_ = Budget(kStepsPerPass); }

    // For the compiler. Copies the rule and what it points to, and files it; throws std::bad_alloc, having
    // filed nothing, when the share has no room for it.
    void add(const CssRule& rule);

    // Lightest first, and in the order written where weights are equal; good until the next call.
    std::span<const CssRule* const> rules_for(const WalkedNode& element);

private:
    using Rules = std::pmr::vector<const CssRule*>;
    using RulesByName = std::pmr::unordered_map<std::string_view, Rules>;

    static constexpr long long kStepsPerPass = 20'000'000;
    static constexpr long long kStepsPerElement = 200;

    template <typename T>
    std::span<T> keep(std::span<const T> items);
    const CssRule& keep(const CssRule& rule);
    Rules& file_for(const CssRule& rule);
    void consider(const Rules& rules);
    void consider(const RulesByName& index, std::string_view name);
    bool matches(const CssRule& rule, const WalkedNode& element);
    bool passes(const CssSelector& selector, const WalkedNode& node);

    BudgetedMemory share_{kStyleRuleMemory};
    std::pmr::monotonic_buffer_resource memory_{&share_};  // the rules and their selectors
    RulesByName by_id_{&share_};
    RulesByName by_class_{&share_};
    std::pmr::unordered_map<Tag, Rules> by_tag_{&share_};  // Unknown has those for any element
    int rule_count_ = 0;

    std::vector<const CssRule*> candidates_;
    std::vector<const CssRule*> merged_;
    Budget steps_{kStepsPerPass};
};

// The rules of the document that the page shows, compiled now or kept from its last layout.
StyleMatcher& styles_for(const PageRecord& page);
// When the page's document goes, with its rules if they are kept.
void release_styles(const PageRecord& page);

// Applies the rules of the pass's current element to its style entry.
void style_match(RenderState& pass);

}  // namespace vexa
