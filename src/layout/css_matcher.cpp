/*
 * Keeps the compiled style rules of one page and applies to each element those that fit it.
 * styles_for() returns the kept matcher, or builds a new one when the page or the epoch differs,
 * and gives it a fresh budget. style_match() then asks rules_for() for the current element: it
 * merges the lists filed under the element's tag, id and classes, and drops the rules that
 * matches() refuses. The merging depends on use() having sorted the lists after the compiler
 * filled them through add().
 */
#include "layout/css_matcher.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "base/text.h"
#include "layout/render_state.h"
#include "page/page_record.h"

namespace vexa {
namespace {

using Combinator = CssSelector::Combinator;
using Comparison = CssSelector::Comparison;

constexpr long long kBytesPerStep = 8;

constexpr bool is_hyphen(char c) {
    return c == '-';
}

// Only the first place where the letters occur is looked at.
bool has_word(std::string_view text, std::string_view word, bool (*separates)(char)) {
    // RED in "big red" starts at 4 and ends at 7, which is the end of the text, and has a blank
    // before it, so it counts as a word.
    const size_t start = find_ignoring_case(text, word);
    if (start == kNotFound) return false;
    const size_t end = start + word.size();
    return (start == 0 || separates(text[start - 1])) && (end == text.size() || separates(text[end]));
}

bool fits(const CssSelector& selector, std::string_view text) {
    switch (selector.comparison) {
        case Comparison::Word: return has_word(text, selector.value, is_blank);
        case Comparison::HyphenatedWord: return has_word(text, selector.value, is_hyphen);
        case Comparison::Contains: return find_ignoring_case(text, selector.value) != kNotFound;
        default: return equals_ignoring_case(text, selector.value);
    }
}

long long comparison_steps(std::string_view text, std::string_view wanted) {
    // Priced as a trial at each possible place: 5 letters in a text of 100 can start at 96 places,
    // and 96 * 5 / 8 makes 60 steps. A text shorter than the letters costs nothing.
    const long long places = std::max<long long>(std::ssize(text) - std::ssize(wanted) + 1, 0);
    return places * std::ssize(wanted) / kBytesPerStep;
}

// rules_for() looks up single words, so a value that is empty or has a blank in it would not be
// found under a class. Such a rule is filed by its tag instead.
bool asks_for_class(const CssSelector& selector) {
    return selector.attribute == Attr::Class && selector.comparison == Comparison::Word &&
           !selector.value.empty() && std::ranges::none_of(selector.value, is_blank);
}

// The rules of the page laid out last. A page whose document is new has a new context, and whatever changes
// a sheet after the parser is a script: either moves the epoch on.
struct KeptStyles {
    const PageRecord* page = nullptr;
    uint64_t epoch = 0;
    std::unique_ptr<StyleMatcher> matcher;
};

KeptStyles kept_styles;

void forget_kept_styles() {
    kept_styles.page = nullptr;
    kept_styles.matcher.reset();
}

// The order in which rules apply.
bool lighter(const CssRule* one, const CssRule* other) {
    // Positions differ within a sheet compilation, so only a rule and itself compare as equal. The
    // merge in consider() relies on this to drop doubles without losing a rule.
    return std::pair(one->weight, one->position) < std::pair(other->weight, other->position);
}

}  // namespace

void StyleMatcher::use(const Object& document, Encoding encoding) {
    prepare_stylesheet(document, encoding, *this);
    // Rules arrive in the order written, where a later one may be lighter, while consider() can
    // only merge lists that are in the order of lighter().
    for (auto* index : {&by_id_, &by_class_}) {
        for (auto& [name, rules] : *index) std::ranges::sort(rules, lighter);
    }
    for (auto& [tag, rules] : by_tag_) std::ranges::sort(rules, lighter);
}

StyleMatcher& styles_for(const PageRecord& page) {
    // Read before compiling, so that an epoch that moves in the meantime leads to a new
    // compilation at the next call.
    const uint64_t epoch = seEpoch();
    if (!kept_styles.matcher || kept_styles.page != &page || kept_styles.epoch != epoch) {
        forget_kept_styles();  // first, so that one share is held and not two
        kept_styles.matcher = std::make_unique<StyleMatcher>();
        kept_styles.matcher->use(page.document, page.encoding);
        // Set only once use() has returned: if it throws, the page is still null and the next call
        // starts over.
        kept_styles.page = &page;
        kept_styles.epoch = epoch;
    }
    kept_styles.matcher->start_pass();
    return *kept_styles.matcher;
}

void release_styles(const PageRecord& page) {
    if (kept_styles.page == &page) forget_kept_styles();
}

void StyleMatcher::add(const CssRule& rule) {
    const CssRule& kept = keep(rule);
    // Files the copy and not the rule passed in, because the keys of the indexes are views of its
    // selector values.
    file_for(kept).push_back(&kept);
    ++rule_count_;
}

template <typename T>
std::span<T> StyleMatcher::keep(std::span<const T> items) {
    T* copy = std::pmr::polymorphic_allocator<T>(&memory_).allocate(items.size());
    std::ranges::uninitialized_copy(items, std::span(copy, items.size()));
    return {copy, items.size()};
}

const CssRule& StyleMatcher::keep(const CssRule& rule) {
    const std::span<CssSelector> selectors = keep(rule.selectors);
    for (CssSelector& selector : selectors) {
        if (selector.value.empty()) continue;
        // The value still points into the compiler's buffer, which a later rule may overwrite. The
        // copy is in upper case because the indexes compare names exactly, and consider() looks
        // them up in upper case.
        const std::span<char> value = keep(std::span(selector.value));
        std::ranges::transform(value, value.begin(), to_upper);
        selector.value = {value.data(), value.size()};
    }
    CssRule* kept = std::pmr::polymorphic_allocator<CssRule>(&memory_).new_object<CssRule>(rule);
    kept->selectors = selectors;
    kept->declarations = keep(rule.declarations);
    return *kept;
}

StyleMatcher::Rules& StyleMatcher::file_for(const CssRule& rule) {
    // The last selector tests the element itself. DIV.a#b is filed under the id B, P.a under the
    // class A, and .a P under the tag P; the rest of the rule is left to matches().
    const CssSelector& last = rule.selectors.back();
    if (last.attribute == Attr::Id && last.comparison == Comparison::Equals) return by_id_[last.value];
    return asks_for_class(last) ? by_class_[last.value] : by_tag_[last.tag];
}

std::span<const CssRule* const> StyleMatcher::rules_for(const WalkedNode& element) {
    if (rule_count_ == 0) return {};
    steps_.earn(kStepsPerElement);
    candidates_.clear();

    // For an element whose own tag is Unknown both turns find the same list, and the merge leaves
    // one of each rule.
    for (const Tag tag : {Tag::Unknown, element.tag}) {
        if (const auto found = by_tag_.find(tag); found != by_tag_.end()) consider(found->second);
    }
    if (const auto id = element.value(Attr::Id)) consider(by_id_, *id);
    for (std::string_view classes = element.value(Attr::Class).value_or(""); !classes.empty();) {
        const std::string_view name(classes.begin(), std::ranges::find_if(classes, is_blank));
        consider(by_class_, name);
        // The last name has no blank after it, hence the minimum. Two blanks in a row give an
        // empty name, under which no rule is filed.
        classes.remove_prefix(std::min(name.size() + 1, classes.size()));
    }

    std::erase_if(candidates_, [&](const CssRule* rule) { return !matches(*rule, element); });
    return candidates_;
}

void StyleMatcher::consider(const Rules& rules) {
    if (steps_.exhausted() || !steps_.spend(std::ssize(candidates_) + std::ssize(rules))) return;
    merged_.clear();
    std::ranges::set_union(candidates_, rules, std::back_inserter(merged_), lighter);
    candidates_.swap(merged_);
}

void StyleMatcher::consider(const RulesByName& index, std::string_view name) {
    if (index.empty()) return;
    if (const auto found = index.find(upper_case(name)); found != index.end()) consider(found->second);
}

// From right to left. After a mismatch the search for an ancestor goes on further up, but only until a child
// or sibling step has been taken.
bool StyleMatcher::matches(const CssRule& rule, const WalkedNode& element) {
    const WalkedNode* node = &element;
    std::optional<size_t> retry_from;
    for (size_t left = rule.selectors.size(); left > 0;) {
        const CssSelector& selector = rule.selectors[left - 1];
        if (selector.combinator != Combinator::Same) {
            node = selector.combinator == Combinator::Sibling ? node->previous : node->parent;
            // Going back to this entry moves one parent further up. For DIV P and a P in a SPAN in
            // a DIV, the SPAN fails, left returns to 1, and the DIV passes. If the ancestor has
            // several tests, a failure in a later one also returns to the first of them tried.
            retry_from = selector.combinator == Combinator::Descendant ? std::optional(left) : std::nullopt;
        }
        if (!node || steps_.exhausted()) return false;

        if (passes(selector, *node)) {
            --left;
        } else if (retry_from) {
            left = *retry_from;
        } else {
            return false;
        }
    }
    // Applying the declarations is paid for here; without enough steps left the rule counts as not
    // matching.
    return steps_.spend(std::ssize(rule.declarations));
}

bool StyleMatcher::passes(const CssSelector& selector, const WalkedNode& node) {
    steps_.spend(1);
    if (selector.tag != Tag::Unknown && selector.tag != node.tag) return false;
    if (selector.attribute == Attr::Unknown) return true;

    steps_.spend(std::ssize(node.attributes));
    const Attribute* attribute = node.attribute(selector.attribute);
    if (!attribute) return false;
    if (selector.comparison == Comparison::Present) return true;
    // An attribute without a value passes only the test for presence. The cost is paid before the
    // texts are compared.
    return attribute->value && steps_.spend(comparison_steps(*attribute->value, selector.value)) &&
           fits(selector, *attribute->value);
}

void style_match(RenderState& pass) {
    // Heavier rules come later and so overwrite what lighter ones have set.
    for (const CssRule* rule : pass.styles->rules_for(pass.node())) {
        // Backwards, so that within a rule the first declaration stands.
        std::for_each(
            rule->declarations.rbegin(), rule->declarations.rend(),
            [&](const CssDeclaration& declared) { declared.property->apply(pass, declared.value); });
    }
}

}  // namespace vexa
