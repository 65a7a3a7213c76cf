// An element that has just been made, with what its attributes say is to be loaded and run.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "page/vocabulary.h"

namespace vexa {

struct StartTag {
    Object element;
    TagTraits traits;      // each check is struck off once an attribute has answered it
    bool enabled = false;  // the script is to be run, or the LINK is a style sheet
    std::string name;
    std::string resource_url;
    Object focus_image;  // the `onfocussrc` attribute

    // For each attribute that has a value, in the order written.
    void note_attribute(const Object& node, Attr attribute, std::string_view value);
};

}  // namespace vexa
