// The bar across the top of the screen in which the viewer types an address: a page without a document, whose
// one control is made by hand.
#pragma once

#include "page/page_record.h"

namespace vexa {

void build_url_frame(PageRecord& frame);

// Puts away a list of earlier addresses that was open when a layout of the page took the entry's place.
void fold_url_frame(PageRecord& frame);

void fit_url_frame(PageRecord& frame, int screen_width);

}  // namespace vexa
