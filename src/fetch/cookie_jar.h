// The cookie jar that every wget shares, pages, pictures and downloads alike. It lives in a folder of its
// own, beside the cache and not in it: the cache may be emptied at any start, and the viewer's logins must
// outlast that.
#pragma once

namespace vexa {

// At a start: what fetches that were killed left in the folder goes, a jar that cannot be read is set aside
// under a name of its own, and the portal's login, if the box has one, is put in the jar.
void prepare_cookie_jar();

// The jar's folder, made anew if anything has taken it away since the start, so that no wget is given a jar
// in a folder where another user could replace it. False if it cannot be had.
bool make_cookie_folder();

}  // namespace vexa
