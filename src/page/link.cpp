/*
 * Splits a media link's second URL: "30,list" gives "list", and "list" gives itself.
 */
#include "page/link.h"

#include "base/text.h"

namespace vexa {

std::optional<std::string> Link::pictures() const {
    if (!second_url) return std::nullopt;
    return std::string(after(*second_url, ",").value_or(*second_url));
}

}  // namespace vexa
