// The items of a list kept in a block of their own, in order: found by their index without a name, and moved
// a run at a time.
#include <cstring>

#include "engine/values.h"

namespace vexa {
namespace {

constexpr duk_uint_t kListObject = DUK_HOBJECT_FLAG_EXTENSIBLE | DUK_HOBJECT_FLAG_FASTREFS |
                                   DUK_HOBJECT_FLAG_ARRAY_PART |
                                   DUK_HOBJECT_CLASS_AS_FLAGS(DUK_HOBJECT_CLASS_OBJECT);

// Only an object of no exotic kind: an array keeps a length of its own, and the arguments of a call follow
// its variables.
bool keeps_block(const duk_hobject* object) {
    return DUK_HOBJECT_HAS_ARRAY_PART(object) && !DUK_HOBJECT_HAS_EXOTIC_BEHAVIOR(object) &&
           !DUK_HOBJECT_HAS_VIRTUAL_PROPERTIES(object);
}

duk_tval* block_of([[maybe_unused]] ScriptContext& context, duk_hobject* object) {
    return DUK_HOBJECT_A_GET_BASE(&context.heap(), object);
}

// Whether items `first` .. `end` - 1 are all objects in the block, and are the items that a list walk would
// take.
bool holds_objects(ScriptContext& context, duk_hobject* object, int first, int end) {
    if (!keeps_block(object) || first < 0 || end < first || static_cast<uint32_t>(end) > object->a_size) {
        return false;
    }
    const duk_tval* items = block_of(context, object);
    for (int index = first; index < end; ++index) {
        if (!DUK_TVAL_IS_OBJECT(&items[index])) return false;
    }
    return true;
}

bool resize_block(ScriptContext& context, duk_hobject* object, uint32_t size) {
    return guarded(context, [&] {
        duk_hobject_realloc_props(context.thread, object, object->e_size, size, object->h_size, false);
    });
}

// Room for `count` items in the block, grown by as much again as the engine grows an array's.
bool make_block_room(ScriptContext& context, duk_hobject* object, uint32_t count) {
    if (object->a_size >= count) return true;
    return resize_block(
        context, object,
        count + (count + DUK_USE_HOBJECT_ARRAY_MINGROW_ADD) / DUK_USE_HOBJECT_ARRAY_MINGROW_DIVISOR);
}

}  // namespace

Object seMakeList(ScriptContext& context, uint32_t room) {
    duk_hobject* object = duk_hobject_alloc_unchecked(&context.heap(), kListObject);
    if (!object) return {};
    object->prototype = context.builtin(DUK_BIDX_OBJECT_PROTOTYPE);
    DUK_HOBJECT_INCREF(context.thread, object->prototype);
    Object list = handle_of(context, object);
    if (room > 0) resize_block(context, object, room);
    return list;
}

duk_tval* find_own_item(ScriptContext& context, duk_hobject* object, int index) {
    if (!keeps_block(object) || index < 0 || static_cast<uint32_t>(index) >= object->a_size) return nullptr;
    duk_tval* item = &block_of(context, object)[index];
    return DUK_TVAL_IS_UNUSED(item) ? nullptr : item;
}

bool put_own_item(ScriptContext& context, duk_hobject* object, int index, duk_tval value) {
    if (!keeps_block(object) || index < 0) return false;
    // The item just past the block grows it, as an append to an array does; one further off is the engine's.
    const auto at = static_cast<uint32_t>(index);
    if (at >= object->a_size && (at != object->a_size || !make_block_room(context, object, at + 1))) {
        return false;
    }
    duk_tval* item = &block_of(context, object)[index];
    DUK_TVAL_SET_TVAL_UPDREF(context.thread, item, &value);
    note_change(context, object);
    return true;
}

bool seInsertItem(const Object& list, int index, int end, const Object& item) {
    if (!list || !item || item.context() != list.context()) return false;
    ScriptContext& context = *list.context();
    duk_hobject* object = engine_object(list);
    if (!holds_objects(context, object, index, end) || !make_block_room(context, object, end + 1U)) {
        return false;
    }
    duk_tval* items = block_of(context, object);
    // A script that shortened the list's length leaves its old last item past the end, which the move would
    // overwrite without letting go of it; the items are then put one by one.
    if (!DUK_TVAL_IS_UNUSED(&items[end])) return false;
    // The item that was at `index` is now in two places, and counted once: the new one takes the first.
    std::memmove(&items[index + 1], &items[index], sizeof(duk_tval) * (end - index));
    DUK_TVAL_SET_OBJECT(&items[index], engine_object(item));
    DUK_HOBJECT_INCREF(context.thread, engine_object(item));
    note_change(context, object);
    return true;
}

bool seRemoveItem(const Object& list, int index, int end) {
    if (!list) return false;
    ScriptContext& context = *list.context();
    duk_hobject* object = engine_object(list);
    if (index >= end || !holds_objects(context, object, index, end)) return false;
    duk_tval* items = block_of(context, object);
    duk_tval removed = items[index];
    std::memmove(&items[index], &items[index + 1], sizeof(duk_tval) * (end - index - 1));
    DUK_TVAL_SET_UNUSED(&items[end - 1]);
    DUK_TVAL_DECREF(context.thread, &removed);
    note_change(context, object);
    return true;
}

}  // namespace vexa
