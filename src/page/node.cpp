#include "page/node.h"

namespace vexa {

int item_count(const Object& list) {
    const int length = seGetNumberEx(list, Name::length).value_or(0);
    int count = 0;
    while (count < length && seGetType(list, count) == ValueType::Object) ++count;
    return count;
}

}  // namespace vexa
