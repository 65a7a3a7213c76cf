#include "script/page_script.h"

#include "script/browser_library.h"
#include "script/character_data.h"
#include "script/document.h"
#include "script/engine_hooks.h"
#include "script/handlers.h"

namespace vexa {

bool javascript_initialize(PageRecord& page) {
    if (page.script) return false;
    page.script = seCreateContext({.print_error = ErrorFunction,
                                   .get_source = ToolkitAppGetSource,
                                   .daylight_saving_offset = daylight_saving_offset,
                                   .text_assigned = keep_text_alike});
    if (!page.script) return false;

    InitializeInternalLib_BrowserLib(*page.script, page.url);
    browserGeneralInfo(*page.script,
                       {.code_name = "Vexa", .name = "Vexa", .version = "2", .java_enabled = true});
    page.document = InitializeLib_DOM(*page.script);
    if (!page.document) javascript_cleanup(page);
    return static_cast<bool>(page.document);
}

void javascript_cleanup(PageRecord& page) {
    page.written = std::string();
    page.document = {};
    page.script.reset();
}

void javascript_run(PageRecord& page, std::string_view source) {
    if (page.script && !source.empty()) seEval(*page.script, source);
}

void javascript_run_file(PageRecord& page, const Descriptor& file) {
    // By the descriptor's own name, which leads to the file opened and to no other.
    if (page.script && file) seEvalFile(*page.script, descriptor_path(file));
}

// A handler that had to be stopped once would be stopped again on each key that fires it, after the whole of
// a script's time. A page can give each of its elements a handler of its own, so it is the page that loses
// its handlers, for as long as its document lasts, as it loses its timers.
HandlerResult execBrowserEventHandler(PageRecord& page, const Object& element, Attr event) {
    const Object handler = handler_of(element, event);
    if (!handler || page.handlers_refused) return HandlerResult::NotRun;
    Outcome outcome = Outcome::Failed;
    lay_out_what_changes(page, [&] { outcome = seCallFunction(handler, element); });
    if (page.script && seWasStopped(*page.script)) page.handlers_refused = true;
    if (outcome == Outcome::Failed) return HandlerResult::NotRun;
    return outcome == Outcome::ReturnedFalse ? HandlerResult::Vetoed : HandlerResult::Ran;
}

}  // namespace vexa
