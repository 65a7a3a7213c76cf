/*
 * Counts a list's items by probing, so a huge `length` ends at the first non-object.
 */
#include "page/node.h"

namespace vexa {

int item_count(const Object& list) {
    const int length = stated_length(list);
    int count = 0;
    while (count < length && seGetType(list, count) == ValueType::Object) ++count;
    return count;
}

}  // namespace vexa
