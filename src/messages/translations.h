// How the catalogue's texts are written down: by language tag, and turned into the exported arrays at compile
// time, so that the host can read them as soon as the library is loaded.
//
// Translations have to be short. A dialog shows four lines of 26 characters under a title of 15, and breaks
// a longer line anywhere; a button in a row holds 7. The on-screen display cuts its text at 39 bytes.
#pragma once

#include "vexa/messages.h"

namespace vexa {

// A language that is left out shares the English text.
struct Translations {
    const char* en;
    const char* zh_hans = en;
    const char* zh_hant = en;
    const char* de = en;
    const char* el = en;
    const char* nl = en;
    const char* ru = en;
    const char* fr = en;
    const char* it = en;
    const char* cs = en;
    const char* sv = en;
    const char* es = en;
    const char* pl = en;
    const char* pt = en;
    const char* bg = en;
    const char* no = en;
    const char* hu = en;
    const char* sl = en;
    const char* ja = en;
    const char* tr = en;
    const char* vi = en;
    const char* th = en;
    const char* da = en;
    const char* he = en;
};

}  // namespace vexa

// The host needs plain arrays, and only a list of their elements can initialise those.
#define VEXA_FOR_EACH_LANGUAGE(f, x)                                                                        \
    f(en, x), f(zh_hans, x), f(zh_hant, x), f(de, x), f(el, x), f(nl, x), f(ru, x), f(fr, x), f(it, x),     \
        f(cs, x), f(sv, x), f(es, x), f(pl, x), f(pt, x), f(bg, x), f(no, x), f(hu, x), f(sl, x), f(ja, x), \
        f(tr, x), f(vi, x), f(th, x), f(da, x), f(he, x)

#define VEXA_ENTRY(language, texts) texts.language
#define VEXA_ENTRIES(texts) VEXA_FOR_EACH_LANGUAGE(VEXA_ENTRY, texts)
