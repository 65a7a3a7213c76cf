/*
 * Compiles the text of event attributes into functions that are stored on their elements, and
 * finds them again by event code. Storing and finding both get the member name from member_for, so
 * a change there reaches both.
 */
#include "script/handlers.h"

#include <algorithm>

#include "script/document.h"

namespace vexa {
namespace {

struct Event {
    Attr code;
    std::string_view attribute;
};

constexpr Event kEvents[] = {
    {Attr::OnBlur, "onblur"},     {Attr::OnChange, "onchange"}, {Attr::OnClick, "onclick"},
    {Attr::OnFocus, "onfocus"},   {Attr::OnLoad, "onload"},     {Attr::OnReset, "onreset"},
    {Attr::OnSubmit, "onsubmit"},
};

Key member_for(std::string_view attribute) {
    // The name must not be empty, as substr(1) throws on an empty text.
    return attribute.substr(1);
}

}  // namespace

bool is_event_attribute(std::string_view name) {
    return std::ranges::any_of(kEvents, [&](const Event& event) { return event.attribute == name; });
}

bool browserEventHandler(const Object& element, std::string_view attribute, std::string_view text) {
    const Object handler = seCompileFunction(window_of(*element.context()), text);
    if (!handler) return false;
    // The name is not checked against kEvents, but handler_of finds only the events listed there.
    sePutObjectEx(element, member_for(attribute), handler);
    return true;
}

Object handler_of(const Object& element, Attr event) {
    for (const Event& known : kEvents) {
        if (known.code == event) return seGetObjectEx(element, member_for(known.attribute));
    }
    return {};
}

}  // namespace vexa
