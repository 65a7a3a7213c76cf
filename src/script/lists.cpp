/*
 * Appending, inserting and removing take the end from list_end rather than from `length` itself,
 * then write `length` back to match. Insertion and removal first ask the engine to shift the items
 * in one step, and move them one by one if it declines. set_item replaces in place, or falls back
 * on insert_item.
 */
#include "script/lists.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "page/node.h"

namespace vexa {

int list_end(const Object& list) {
    const int length = stated_length(list);
    if (length <= 0) return 0;
    // A length of 5 with an object at 4 is taken as it stands; a length of 1000 with nothing at
    // 999 is counted instead. INT_MAX goes to the count too, as callers store end + 1.
    const bool plausible = length < INT_MAX && seGetType(list, length - 1) == ValueType::Object;
    return plausible ? length : item_count(list);
}

Object item_at(const Object& list, int index) {
    const bool within = index >= 0 && index < stated_length(list);
    return within ? seGetObjectEx(list, index) : Object();
}

std::optional<int> index_of(const Object& list, const Object& item) {
    const int end = list_end(list);
    // Scripts mostly work at the end of a list.
    if (end > 0 && seGetObjectEx(list, end - 1) == item) return end - 1;
    for (int index = 0; index < end; ++index) {
        const Object candidate = seGetObjectEx(list, index);
        if (!candidate) break;
        if (candidate == item) return index;
    }
    return std::nullopt;
}

int append_item(const Object& list, const Object& item) {
    const int end = list_end(list);
    // A list that claimed more than it has would be counted at every further append.
    if (sePutObjectEx(list, end, item)) sePutNumberEx(list, Name::length, end + 1);
    return end;
}

Object insert_item(const Object& list, const Object& item, int index) {
    const int end = list_end(list);
    if (!list || !item || index < 0 || index > end) return {};
    if (seInsertItem(list, index, end, item)) {
        sePutNumberEx(list, Name::length, end + 1);
        return item;
    }
    // Each turn stores the carried item and picks up the one it displaces: X put at 1 of A, B, C
    // gives A, X, B, C, and index stops at 4, the new length.
    for (Object carried = item; carried; ++index) {
        Object displaced = index < end ? seGetObjectEx(list, index) : Object();
        sePutObjectEx(list, index, std::exchange(carried, std::move(displaced)));
    }
    sePutNumberEx(list, Name::length, index);
    return item;
}

Object remove_item(const Object& list, int index) {
    Object removed = item_at(list, index);
    if (!removed) return {};
    if (const int end = list_end(list); seRemoveItem(list, index, end)) {
        sePutNumberEx(list, Name::length, end - 1);
        return removed;
    }
    // Removing 1 from A, B, C, D moves C and D down, and index ends at 3, which is both the slot
    // to delete and the new length.
    for (const int last = list_end(list) - 1; index < last; ++index) {
        const Object next = seGetObjectEx(list, index + 1);
        if (!next) break;
        sePutObjectEx(list, index, next);
    }
    seDelete(list, index);
    sePutNumberEx(list, Name::length, index);
    return removed;
}

Object set_item(const Object& list, const Object& item, int index) {
    if (!item) return {};
    Object replaced = item_at(list, index);
    if (replaced) {
        sePutObjectEx(list, index, item);
    } else {
        // On a list of three, -2 inserts at 0 and 9 at 3.
        insert_item(list, item, std::clamp(index, 0, list_end(list)));
    }
    return replaced;
}

}  // namespace vexa
