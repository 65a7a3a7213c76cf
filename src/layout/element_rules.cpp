/*
 * Picks the rule functions that apply to the node the walk stands on and runs them in a fixed
 * order. Under parents that take any child the rule comes from an array indexed by tag; under the
 * parts of tables and selects it comes from a short list matched on the parent's kind and the tag.
 * walk_document pushes a style entry before it calls render_element, and node_iterate calls
 * close_element before popping that entry. The entry's kind ties the two calls together: it
 * decides which children are let in and what has to be closed.
 */
#include "layout/element_rules.h"

#include <array>
#include <initializer_list>

namespace vexa {
namespace {

// A null function is a step with nothing to do; the callers test for it before each call.
struct ElementRule {
    void (*start)(RenderState& pass) = nullptr;
    void (*attribute)(RenderState& pass, const Attribute& attribute) = nullptr;
    void (*finish)(RenderState& pass) = nullptr;
};

// Named because rule_for also hands it out under the parts of tables and selects, where
// kRulesByTag is not consulted.
constexpr ElementRule kFormRule = {start_form, form_attribute};

// Built at compile time. A tag that no line names keeps three null functions: such an element does
// nothing itself, but its content is still rendered. That goes for a TR or OPTION under a plain
// parent too, as their rules are only in kChildRules.
constexpr auto kRulesByTag = [] {
    std::array<ElementRule, kTagCount> rules{};
    const auto give = [&](std::initializer_list<Tag> tags, ElementRule rule) {
        for (const Tag tag : tags) rules[static_cast<size_t>(tag)] = rule;
    };
    using T = Tag;
    give({T::B, T::I, T::Tt, T::U, T::Strike, T::Big, T::Small, T::NoBr}, {start_phrase});
    give({T::Sub, T::Sup}, {start_script_text});
    give({T::Font, T::BaseFont}, {.attribute = font_attribute});
    give({T::H1, T::H2, T::H3, T::H4, T::H5, T::H6}, {start_heading});
    give({T::Center}, {start_centre});
    give({T::P}, {start_paragraph});
    give({T::Br}, {.start = start_line_break, .finish = finish_line_break});
    give({T::Hr}, {start_rule, rule_attribute, finish_rule});
    give({T::Ol, T::Ul}, {start_list});
    give({T::Li}, {start_list_item, list_item_attribute, finish_list_item});
    give({T::A}, {start_anchor, link_attribute});
    give({T::Base}, {.attribute = base_attribute});
    give({T::Body}, {.attribute = body_attribute});
    give({T::FrameSet}, {start_frameset});
    give({T::Script}, {start_script});
    give({T::Form}, kFormRule);
    give({T::Input}, {.start = start_control, .finish = finish_input});
    give({T::TextArea}, {.start = start_control, .finish = finish_textarea});
    give({T::Select}, {start_select});
    give({T::Img}, {start_image, image_attribute, finish_image});
    give({T::Map}, {start_map});
    give({T::Area}, {open_link, link_attribute, finish_area});
    give({T::Marquee}, {start_marquee, marquee_attribute, finish_marquee});
    give({T::Div}, {.start = start_div, .finish = finish_div});
    give({T::Table}, {start_table, table_attribute, finish_table});
    return rules;
}();

// The parts of tables and selects hold nothing but these children, and forms.
struct ChildRule {
    ElementKind parent;
    Tag tag;
    ElementRule rule;
    // Null means no limit. It is asked before `start`, so a refused element has made nothing that
    // would need undoing.
    bool (*has_room)(const RenderState& pass) = nullptr;
};

constexpr ElementRule kCellRule = {start_cell, cell_attribute, finish_cell};
constexpr ElementRule kColumnsRule = {start_columns, columns_attribute};
constexpr ElementRule kOptionRule = {start_option, option_attribute};

constexpr ChildRule kChildRules[] = {
    {ElementKind::Row, Tag::Td, kCellRule, has_room_for_cell},
    {ElementKind::Row, Tag::Th, kCellRule, has_room_for_cell},
    {ElementKind::RowGroup, Tag::Tr, {start_row, row_attribute}, has_room_for_row},
    {ElementKind::Table, Tag::TBody, {start_row_group}},
    {ElementKind::Table, Tag::THead, {start_row_group}},
    {ElementKind::Table, Tag::TFoot, {start_row_group}},
    {ElementKind::Table, Tag::ColGroup, kColumnsRule},
    {ElementKind::ColGroup, Tag::Col, kColumnsRule},
    {ElementKind::Select, Tag::OptGroup, {start_option_group}, has_room_for_option},
    {ElementKind::Select, Tag::Option, kOptionRule, has_room_for_option},
    {ElementKind::OptGroup, Tag::Option, kOptionRule, has_room_for_option},
};

bool takes_any_child(ElementKind kind) {
    return kind == ElementKind::Plain || kind == ElementKind::Block || kind == ElementKind::Link ||
           kind == ElementKind::Div || kind == ElementKind::Marquee || kind == ElementKind::Cell;
}

// None if the element may not stand where it does.
const ElementRule* rule_for(const RenderState& pass, ElementKind parent, Tag tag) {
    if (takes_any_child(parent)) return &kRulesByTag[static_cast<size_t>(tag)];
    if (tag == Tag::Form) return &kFormRule;
    // The parent's kind must match exactly: a TR under a RowGroup is found, but one directly under
    // a Table is not, and is left out with its content.
    for (const ChildRule& child : kChildRules) {
        if (child.parent == parent && child.tag == tag) {
            return !child.has_room || child.has_room(pass) ? &child.rule : nullptr;
        }
    }
    return nullptr;
}

// A masked code is itself a bit of the mask, which begins with those the tag takes. Attributes
// arrive last first, so clearing the bit at the first one met skips any written earlier. Codes
// that are not masked are applied each time they occur.
void apply_attributes(RenderState& pass, const ElementRule& rule) {
    uint32_t mask = attribute_mask(pass.node().tag);
    for (const Attribute& attribute : pass.node().attributes) {
        if (is_masked(attribute.code)) {
            const auto bit = static_cast<uint32_t>(attribute.code);
            if ((mask & bit) == 0) continue;
            mask &= ~bit;  // only the last one written counts
        }
        // The element's own function runs second, so it can replace what the general one stored.
        general_attribute(pass, attribute);
        if (rule.attribute) rule.attribute(pass, attribute);
    }
}

}  // namespace

bool render_element(RenderState& pass) {
    const Tag tag = pass.node().tag;
    const ElementKind parent = pass.parent_entry().kind;
    if (tag == Tag::Unknown) return false;
    if (tag == Tag::Text) {
        // Text directly inside a table part or a select is dropped; inside an option it becomes
        // the option's text.
        if (takes_any_child(parent)) render_text(pass);
        if (parent == ElementKind::Option) take_option_text(pass);
        return false;
    }

    const ElementRule* rule = rule_for(pass, parent, tag);
    if (!rule) return false;
    // Each step can overwrite the one before: defaults from `start`, then the style sheets, then
    // the attributes. `finish` needs the settled entry, as finish_rule does when it copies the
    // background into its atom.
    if (rule->start) rule->start(pass);
    style_match(pass);
    apply_attributes(pass, *rule);
    if (rule->finish) rule->finish(pass);
    return true;
}

// Runs for text nodes and refused elements as well, since node_iterate pops their entries the same
// way. It works from the entry alone, not from the tag.
void close_element(RenderState& pass) {
    // Kept outside the switch so that the form ends whatever kind its entry has.
    if (pass.entry().opened_form) pass.form = nullptr;
    switch (pass.entry().kind) {
        case ElementKind::Block: render_newline(pass); break;
        case ElementKind::Link: close_link(pass); break;
        case ElementKind::Div: close_div(pass); break;
        case ElementKind::Marquee: close_marquee(pass); break;
        case ElementKind::Table: close_table(pass); break;
        case ElementKind::RowGroup: close_row_group(pass); break;
        case ElementKind::Cell: close_cell(pass); break;
        case ElementKind::ColGroup:
        case ElementKind::Col: close_columns(pass); break;
        case ElementKind::Select: close_select(pass); break;
        case ElementKind::Option: close_option(pass); break;
        default: break;
    }
}

}  // namespace vexa
