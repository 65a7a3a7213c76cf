// The cookie jar that every wget shares, pages, pictures and downloads alike. It lives in a folder of its
// own, beside the cache and not in it: the cache may be emptied at any start, and the viewer's logins must
// outlast that.
#pragma once

namespace vexa {

// At a start: what fetches that were killed left in the folder goes, a jar that cannot be read is set aside
// under a name of its own, and the portal's login, if the box has one, is put in the jar.
void prepare_cookie_jar();

// wget follows a link at a name that it writes, so before each fetch the jar's folder is made anew if
// anything has taken it away since the start, where another user could replace the jar, and the jar is made
// the browser's own. False if the folder cannot be had: the fetch then goes on without cookies.
bool make_cookie_jar();

}  // namespace vexa
