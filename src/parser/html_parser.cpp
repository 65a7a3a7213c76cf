/*
 * Runs one parse, from the page's text to the end of tokenizing. Scripting is set up first, then
 * the page's state is reset, and only then does the tokenizer get the text. Its ParserState lives
 * for this one call.
 */
#include "parser/html_parser.h"

#include <cstdio>
#include <new>
#include <utility>

#include "base/published.h"
#include "parser/tokenizer.h"
#include "script/page_script.h"
#include "vexa/messages.h"

ParserState* pss;

namespace vexa {
namespace {

std::string take_source(const BrowserContext& context, PageRecord& page) {
    // The source is moved out, so a second parse without a new source gets the error text.
    if (auto source = std::exchange(page.source, std::nullopt)) return std::move(*source);
    return (context.hd ? errorhd_dat : error_dat)[static_cast<size_t>(context.language)];
}

bool parse_page(BrowserRecord& browser, PageRecord& page) {
    const BrowserContext& context = *browser.context;
    std::string text = take_source(context, page);
    if (text.empty() || !javascript_initialize(page)) return false;

    // Before any script runs, so that a load which one of them asks for is not overwritten.
    page.state = PageState::FirstLayout;
    page.encoding = default_encoding(context.language);
    page.written.clear();

    ParserState state{.browser = browser, .page = page, .open = OpenElements(page.document)};
    const Published published(pss, state);
    std::puts("start parse\r");
    html_tokenize(state, std::move(text));
    return true;
}

}  // namespace

bool DOM_parsing(BrowserRecord& browser, PageRecord& page) {
    try {
        return parse_page(browser, page);
    } catch (const std::bad_alloc&) {
        // What was built before memory ran out is kept if there is a document.
        return static_cast<bool>(page.document);
    }
}

}  // namespace vexa
