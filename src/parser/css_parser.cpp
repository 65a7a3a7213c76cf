#include "parser/css_parser.h"

#include <algorithm>
#include <string>

#include "base/limits.h"
#include "base/text.h"
#include "parser/css_selector.h"
#include "parser/input_chunk.h"
#include "script/lists.h"
#include "script/setups.h"

namespace vexa {
namespace {

constexpr int kStyleRuleType = 1;

// What the objects of one sheet may take of the engine's memory: the room left to the page's sheets, as far
// as the document's share goes. A sheet that finds it full ends with the rules made so far, as the document
// does.
class SheetMemory {
public:
    SheetMemory(const ScriptContext& context, size_t room)
        : context_(context),
          before_(seMemoryInUse(context)),
          limit_(std::min(before_ + room, kParsedTreeMemory)) {}

    bool is_full() const { return seMemoryInUse(context_) >= limit_; }
    // Of the room, which the rule that filled it may have overrun.
    size_t used(size_t room) const {
        return std::clamp(seMemoryInUse(context_), before_, before_ + room) - before_;
    }

private:
    const ScriptContext& context_;
    size_t before_;
    size_t limit_;
};

// A block that is too long keeps its declarations up to the last whole one that fits.
void cut_to_length(std::string& declarations) {
    const size_t last_end = declarations.find_last_of(';');
    declarations.resize(last_end == kNotFound ? 0 : last_end + 1);
}

// Takes the rest of a block off the front of `sheet`, in upper case and without spaces, quotes and comments.
// False if the block never closes.
bool read_block(std::string_view& sheet, std::string& declarations) {
    declarations.clear();
    int depth = 1;
    bool closed = false;
    bool too_long = false;
    while (!sheet.empty() && !closed) {
        const char c = sheet.front();
        sheet.remove_prefix(1);
        if (c == '/' && consume(sheet, "*")) {
            sheet = after(sheet, "*/").value_or("");
            continue;
        }
        if (c == '{') ++depth;
        if (c == '}') closed = --depth == 0;
        if (closed || is_css_space(c) || is_quote(c)) continue;
        if (declarations.size() < kLongestDeclarations) {
            declarations += to_upper(c);
        } else {
            too_long = true;
        }
    }
    if (too_long) cut_to_length(declarations);
    return closed;
}

// "BORDER-TOP-WIDTH" gives "borderTopWidth".
std::string member_name(std::string_view property) {
    std::string name;
    char previous = ' ';
    for (const char c : property) {
        if (c != '-') name += previous == '-' ? c : to_lower(c);
        previous = c;
    }
    return name;
}

// Of several separators the last counts, with the name beginning after the one before. False if the name or
// the value is missing.
bool add_declaration(const Object& style, int index, std::string_view declaration) {
    constexpr std::string_view kSeparators = ":=";

    const size_t separator = declaration.find_last_of(kSeparators);
    if (separator == kNotFound) return false;
    std::string_view property = declaration.substr(0, separator);
    if (const size_t earlier = property.find_last_of(kSeparators); earlier != kNotFound && earlier > 0) {
        property.remove_prefix(earlier + 1);
    }

    const std::string name = member_name(property);
    const std::string_view value = declaration.substr(separator + 1);
    if (name.empty() || value.empty()) return false;
    sePutStringEx(style, index, name);
    sePutStringEx(style, name, value);  // of two alike, the last stands
    return true;
}

void add_declarations(const Object& style, std::string_view text, const SheetMemory& memory) {
    int count = 0;
    while (!text.empty() && !memory.is_full()) {
        const std::string_view declaration = take_until(text, ";}!");

        // Priorities are not supported, and a declaration that has one is left out.
        if (!text.starts_with('!') && add_declaration(style, count, declaration)) ++count;
        if (!text.empty()) text.remove_prefix(1);
    }
    sePutNumberEx(style, Name::length, count);
}

Object make_rule(const Object& sheet, std::string_view selector) {
    ScriptContext& context = *sheet.context();
    Object rule = DOM_Create_Object(context, DOMSTYLE_SetupCSSStyleRuleObject);
    sePutNumberEx(rule, Name::type, kStyleRuleType);
    sePutObjectEx(rule, Name::parentStyleSheet, sheet);
    sePutStringEx(rule, Name::selectorText, selector);
    sePutObjectEx(rule, Name::style, DOM_Create_Object(context, DOMSTYLE_SetupCSSStyleDeclarationObject));
    return rule;
}

void fill_rule(const Object& rule, const std::string& selector, const std::string& declarations,
               const SheetMemory& memory) {
    const Object style = seGetObjectEx(rule, Name::style);
    sePutStringEx(rule, Name::cssText, selector + '{' + declarations + '}');
    sePutStringEx(style, Name::cssText, declarations);
    sePutObjectEx(style, Name::parentRule, rule);
    add_declarations(style, declarations, memory);
}

void add_rules(const Object& sheet, const Object& rules, std::string_view text, Encoding encoding,
               const SheetMemory& memory) {
    std::string selector;
    std::string declarations;
    int count = 0;
    while (!text.empty() && !memory.is_full()) {
        const bool understood = read_selector(text, selector, encoding);
        const bool closed = read_block(text, declarations);
        const Object rule = understood ? make_rule(sheet, selector) : Object();
        if (!rule) continue;
        sePutObjectEx(rules, count++, rule);
        if (closed) fill_rule(rule, selector, declarations, memory);
    }
    sePutNumberEx(rules, Name::length, count);
}

}  // namespace

void style_parser(std::string_view text, Encoding encoding, const Object& owner, size_t& room) {
    const Object sheets = seGetObjectEx(seGetObjectEx(owner, Name::ownerDocument), Name::styleSheets);
    if (!seIsPresent(sheets, Name::length)) return;
    ScriptContext& context = *owner.context();

    const Object sheet = DOM_Create_Object(context, DOMSTYLE_SetupCSSStyleSheetObject);
    if (!sheet) return;
    append_item(sheets, sheet);
    sePutStringEx(sheet, Name::type, "text/css");
    sePutObjectEx(sheet, Name::ownerNode, owner);

    const Object rules = DOM_Create_Object(context, DOMSTYLE_SetupCSSRuleListObject);
    if (!rules) return;
    sePutObjectEx(sheet, Name::cssRules, rules);

    while (!text.empty() && is_css_space(text.front())) text.remove_prefix(1);
    consume(text, kCommentStart);
    const SheetMemory memory(context, room);
    add_rules(sheet, rules, text, encoding, memory);
    room -= memory.used(room);
}

}  // namespace vexa
