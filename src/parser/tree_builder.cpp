/*
 * Builds the document tree from what the tokenizer hands over. A start tag becomes an element with
 * its attribute nodes, has its resources loaded, and is then opened, so that later nodes go under
 * it; an end tag closes. For a raw element take_tag returns the start tag, and the tokenizer
 * passes it back with the content to take_raw_content before it reads the end tag. The stack of
 * open elements and the decoding buffer in ParserState are shared by these steps.
 */
#include "parser/tree_builder.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"
#include "page/node.h"
#include "parser/css_parser.h"
#include "parser/entities.h"
#include "parser/meta.h"
#include "parser/nesting.h"
#include "parser/resources.h"
#include "script/lists.h"
#include "script/nodes.h"

namespace vexa {
namespace {

// The members that hold a document and its forms together. A form or an input of such a name must not take
// their place.
constexpr std::string_view kStructuralMembers[] = {
    "_prototype",    "attributes", "childNodes",      "documentElement", "elements",
    "firstChild",    "forms",      "lastChild",       "nextSibling",     "nodeType",
    "ownerDocument", "parentNode", "previousSibling", "styleSheets"};

// Cuts the first entry and its separator off the token. The last entry may have no separator, so
// the length removed is held to what is left. Two separators in a row, as `a "">` produces, give
// an empty entry, which add_attributes skips.
std::string_view take_entry(std::string_view& token) {
    const std::string_view entry = token.substr(0, token.find(kTokenSeparator));
    token.remove_prefix(std::min(entry.size() + 1, token.size()));
    return entry;
}

// Splits at the first '=', so href=a?b=c has the value a?b=c. Without a sign the node is made with
// no value, and after a bare sign the value is empty; neither reaches note_attribute.
void add_attribute(ParserState& state, StartTag& tag, std::string_view entry, int index) {
    const size_t equals = entry.find('=');
    const std::string_view name = entry.substr(0, equals);
    std::optional<std::string_view> value;
    if (equals != kNotFound) {
        value = decode_entities(state.page.encoding, entry.substr(equals + 1), state.decoded);
    }

    const Object node = DOM_create_node(NodeType::Attribute, name, value, tag.element, index);
    const Attr attribute = attr2num(name);
    set_code(node, attribute);
    // What note_attribute keeps of the value it copies into strings of the tag, so the next
    // attribute may reuse state.decoded.
    if (value && !value->empty()) tag.note_attribute(node, attribute, *value);
}

// Goes over the entries twice: first on a copy, to count them and make room, then to create the
// nodes.
void add_attributes(ParserState& state, StartTag& tag, std::string_view entries) {
    uint32_t given = 0;
    for (std::string_view rest = entries; !rest.empty();) given += take_entry(rest).empty() ? 0 : 1;
    // Each attribute is also a member of the element, mostly.
    seMakeRoom(attributes_of(tag.element), given);
    seMakeRoom(tag.element, given);
    int count = 0;
    while (!entries.empty()) {
        const std::string_view entry = take_entry(entries);
        // Only entries that are not empty take a number, so the indexes run without gaps and the
        // final count is the length.
        if (!entry.empty()) add_attribute(state, tag, entry, count++);
    }
    if (count > 0) sePutNumberEx(attributes_of(tag.element), Name::length, count);
}

// Lists the element in one of its owner's collections, and makes it a member under its name.
void register_with(const Object& owner, Name collection, const StartTag& tag) {
    append_item(seGetObjectEx(owner, collection), tag.element);
    if (!tag.name.empty() && std::ranges::count(kStructuralMembers, tag.name) == 0) {
        sePutObjectEx(owner, tag.name, tag.element);
    }
}

void register_form(PageRecord& page, const StartTag& tag) {
    register_with(page.document, Name::forms, tag);
    const Object elements = seMakeObject(*page.script);
    // The list must be there before an INPUT comes, since register_input looks it up in the form
    // and appends to it.
    sePutNumberEx(elements, Name::length, 0);
    sePutObjectEx(tag.element, Name::elements, elements);
}

// With the newest form, even if that has been closed.
void register_input(PageRecord& page, const StartTag& tag) {
    const Object forms = seGetObjectEx(page.document, Name::forms);
    const int count = stated_length(forms);
    // An input before the first form stays in the tree but is listed nowhere. With two forms, the
    // one at index 1 gets it.
    if (count > 0) register_with(seGetObjectEx(forms, count - 1), Name::elements, tag);
}

void set_title(ParserState& state, const Object& element, std::string_view content) {
    state.page.title = decode_entities(state.page.encoding, content, state.decoded);
    sePutStringEx(element, Name::text, state.page.title);
}

void fill_text_area(Encoding encoding, const Object& element, std::string_view content) {
    // The limit is applied without cutting a character in two, and both members start with the
    // same text.
    const std::string_view text = whole_characters(content, kTextAreaLimit, encoding);
    sePutStringEx(element, Name::defaultValue, text);
    sePutStringEx(element, Name::value, text);
}

}  // namespace

std::optional<StartTag> take_tag(ParserState& state, std::string_view token) {
    std::string_view name = take_entry(token);
    const bool is_end_tag = consume(name, "/");
    const TagTraits traits = tag2num(name);
    if (traits.tag == Tag::Unknown) return std::nullopt;
    if (is_end_tag) {
        close_element(state, traits.tag);
        return std::nullopt;
    }
    // Asked before the element is made, so that a refused tag leaves no node behind.
    if (traits.context_rules && !apply_context_rule(state, traits.tag)) return std::nullopt;
    if (traits.body_content) state.body_content_seen = true;

    // A SCRIPT starts enabled and runs unless TYPE or LANGUAGE says otherwise; a LINK has to be
    // enabled by its attributes.
    StartTag tag{
        .element = create_element(state, name, traits.tag), .traits = traits, .enabled = traits.script};
    // Attributes come first, because loading needs the URL and the enabled flag that they set, and
    // registering needs the name.
    add_attributes(state, tag, token);
    load_resources(state, tag);
    // An empty element is never pushed, so what follows it becomes its sibling and not its child.
    if (!traits.empty) state.open.push(tag.element, traits.tag);

    if (traits.tag == Tag::Form) register_form(state.page, tag);
    if (traits.tag == Tag::Input) register_input(state.page, tag);
    if (traits.tag == Tag::Meta) apply_meta(state, tag.element);
    // Any other element is complete here, and the tokenizer goes on reading its content as markup.
    if (!traits.raw) return std::nullopt;
    return tag;
}

void take_raw_content(ParserState& state, const StartTag& tag, std::string_view content) {
    switch (tag.traits.tag) {
        case Tag::Style:
            if (content.empty()) break;
            sePutStringEx(tag.element, Name::text, content);
            style_parser(content, state.page.encoding, tag.element, state.sheet_room);
            break;
        case Tag::Title:
            // An empty TITLE leaves the page's title as it was.
            if (!content.empty()) set_title(state, tag.element, content);
            break;
        case Tag::TextArea: fill_text_area(state.page.encoding, tag.element, content); break;
        case Tag::Script:
            // Frames may follow a script wherever it stands, since it may have written them.
            state.frameset_depth = std::max(state.frameset_depth, 1);
            // Anything the script leaves in page.written is inserted into the input only after the
            // tokenizer has taken the SCRIPT's end tag.
            run_script(state, tag, content);
            break;
        default: break;
    }
}

// References are decoded only now, when the markup has already been split, so a '<' written as a
// reference stays text.
void add_text_node(ParserState& state, std::string_view text) {
    const std::string_view decoded = decode_entities(state.page.encoding, text, state.decoded);
    set_code(DOM_create_node(NodeType::Text, kTextNodeName, decoded, state.open.current()), Tag::Text);
}

// Unlike text, a comment is stored as written, with its references undecoded.
void add_comment_node(ParserState& state, std::string_view text) {
    DOM_create_node(NodeType::Comment, kCommentNodeName, text, state.open.current());
}

}  // namespace vexa
