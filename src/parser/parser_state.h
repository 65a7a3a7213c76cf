// What the tokenizer and the tree builder share during one parse.
#pragma once

#include <string>

#include "base/clock.h"
#include "base/limits.h"
#include "page/browser_context.h"
#include "parser/open_elements.h"

namespace vexa {

struct ParserState {
    BrowserRecord& browser;
    PageRecord& page;
    OpenElements open;
    Clock::time_point began = Clock::now();

    // These follow the tags as written, so they can differ from what `open` holds.
    bool link_open = false;
    bool select_open = false;
    bool body_content_seen = false;
    int list_depth = 0;
    int table_depth = 0;
    int frameset_depth = 0;

    size_t sheet_room = kParsedSheetMemory;  // that the page's style sheets may still take of the tree
    bool finished = false;                   // the rest of the input is not wanted
    std::string decoded;                     // the buffer of decode_entities
};

}  // namespace vexa
