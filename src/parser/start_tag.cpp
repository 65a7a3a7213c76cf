/*
 * Gathers from an element's attributes, in written order, what load_resources and run_script act
 * on. Traits are the questions still open for the tag, struck off when answered.
 */
#include "parser/start_tag.h"

#include <utility>

#include "base/text.h"

namespace vexa {

void StartTag::note_attribute(const Object& node, Attr attribute, std::string_view value) {
    switch (attribute) {
        case Attr::Name: name = value; break;
        case Attr::Rel:
            if (traits.tag == Tag::Link && equals_ignoring_case(value, "stylesheet")) enabled = true;
            break;
        case Attr::Src:
        case Attr::Background:
        case Attr::QuorinBackground:
        case Attr::Href:
            // A URL with '#' leaves the question open: after background="#a", src="b.gif" still
            // counts.
            if (!traits.resources || contains(value, "#")) break;
            traits.resources = false;
            resource_url = value;
            break;
        case Attr::Type:
            if (!traits.checks_type) break;
            // Striking off both checks lets TYPE outweigh LANGUAGE in either order.
            traits.checks_type = traits.checks_language = false;
            enabled = equals_ignoring_case(value, traits.script ? "text/javascript" : "text/css");
            // Later URLs are ignored; one already noted stays, but is not used while enabled is
            // false.
            if (!enabled) traits.resources = false;
            break;
        case Attr::Language:
            if (std::exchange(traits.checks_language, false)) {
                enabled = starts_with_ignoring_case(value, "JavaScript");
            }
            break;
        case Attr::OnFocusSrc:
            if (std::exchange(traits.focus_image, false)) focus_image = node;
            break;
        default: break;
    }
}

}  // namespace vexa
