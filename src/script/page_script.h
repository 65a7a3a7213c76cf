// A page's script context, and running its scripts and event handlers.
#pragma once

#include <string>
#include <string_view>

#include "base/files.h"
#include "engine/engine.h"
#include "page/page_record.h"
#include "page/vocabulary.h"

namespace vexa {

// Gives the page a context with all its libraries, and its `document`. False if it has one already or none
// can be made.
bool javascript_initialize(PageRecord& page);

// Every other handle into the context must be gone by now.
void javascript_cleanup(PageRecord& page);

void javascript_run(PageRecord& page, std::string_view source);
void javascript_run_file(PageRecord& page, const Descriptor& file);

enum class HandlerResult { NotRun, Ran, Vetoed };

// `event` is the handler's attribute. A handler that ran has the page laid out again. The element may be
// empty.
HandlerResult execBrowserEventHandler(PageRecord& page, const Object& element, Attr event);

}  // namespace vexa
