#include "page/node.h"

namespace vexa {

int item_count(const Object& list) {
    const int length = seGetNumberEx(list, Name::length).value_or(0);
    int count = 0;
    while (count < length && seGetType(list, count) == ValueType::Object) ++count;
    return count;
}

void append_item(const Object& list, const Object& item) {
    const int length = seGetNumberEx(list, Name::length).value_or(0);
    if (length < 0 || length == INT32_MAX) return;
    sePutObjectEx(list, length, item);
    sePutNumberEx(list, Name::length, length + 1);
}

}  // namespace vexa
