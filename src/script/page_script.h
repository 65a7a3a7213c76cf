// A page's script context, and running its scripts and event handlers.
#pragma once

#include <cstdint>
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

// A run of the page's scripts, by `work`, has the page laid out again if it changed anything of the document,
// however it ended: what a run stopped by its limits had done by then is shown as well. A run that changed
// nothing costs no layout.
template <typename Work>
void lay_out_what_changes(PageRecord& page, Work&& work) {
    const auto changes = [&page] { return page.script ? seChanges(*page.script) : 0; };
    const uint64_t before = changes();
    work();
    if (changes() != before) page.request(PageState::Relayout);
}

enum class HandlerResult { NotRun, Ran, Vetoed };

// `event` is the handler's attribute. What the handler changed is laid out, as for any run. The element may
// be empty.
HandlerResult execBrowserEventHandler(PageRecord& page, const Object& element, Attr event);

}  // namespace vexa
