// Submitting and resetting forms.
#pragma once

#include "page/browser_context.h"

namespace vexa {

// Submits the form that the control belongs to, if it has one.
void submit_form(BrowserRecord& browser, PageRecord& page, const Control& control);

// Puts every control back as the page gave it, unless the form's reset handler takes over.
void reset_form(BrowserContext& context, PageRecord& page, const FormRecord& form);

}  // namespace vexa
