// Making objects.
#include <cstring>

#include "engine/context.h"

namespace vexa {
namespace {

constexpr duk_uint_t kPlainObject = DUK_HOBJECT_FLAG_EXTENSIBLE | DUK_HOBJECT_FLAG_FASTREFS |
                                    DUK_HOBJECT_CLASS_AS_FLAGS(DUK_HOBJECT_CLASS_OBJECT);

// Most nodes get a member or two of their own after they have been copied.
constexpr uint32_t kSpareEntries = 2;

Object make_linked_to(ScriptContext& context, duk_hobject* link) {
    duk_hobject* object = duk_hobject_alloc_unchecked(&context.heap(), kPlainObject);
    if (!object) return {};
    object->prototype = link;
    DUK_HOBJECT_INCREF_ALLOWNULL(context.thread, link);
    return handle_of(context, object);
}

// Gives a small object the size of table that its copies should have.
void fit_for_copying(ScriptContext& context, duk_hobject* object) {
    const uint32_t wanted = object->e_next + kSpareEntries;
    if (object->e_size == wanted || wanted >= DUK_USE_HOBJECT_HASH_PROP_LIMIT) return;
    guarded(context,
            [&] { duk_hobject_realloc_props(context.thread, object, wanted, object->a_size, 0, false); });
}

void count_references_of([[maybe_unused]] duk_hthread* thread, duk_hobject* object) {
    duk_hstring** keys = DUK_HOBJECT_E_GET_KEY_BASE(thread->heap, object);
    duk_propvalue* values = DUK_HOBJECT_E_GET_VALUE_BASE(thread->heap, object);
    const uint8_t* flags = DUK_HOBJECT_E_GET_FLAGS_BASE(thread->heap, object);
    for (uint32_t i = 0, count = object->e_next; i < count; ++i) {
        if (!keys[i]) continue;
        DUK_HSTRING_INCREF(thread, keys[i]);
        if (flags[i] & DUK_PROPDESC_FLAG_ACCESSOR) {
            DUK_HOBJECT_INCREF_ALLOWNULL(thread, values[i].a.get);
            DUK_HOBJECT_INCREF_ALLOWNULL(thread, values[i].a.set);
        } else {
            DUK_TVAL_INCREF(thread, &values[i].v);
        }
    }
    for (uint32_t i = 0; i < object->a_size; ++i) {
        DUK_TVAL_INCREF(thread, DUK_HOBJECT_A_GET_VALUE_PTR(thread->heap, object, i));
    }
}

bool copy_members(ScriptContext& context, const duk_hobject* from, duk_hobject* to) {
    const size_t size = DUK_HOBJECT_P_ALLOC_SIZE(from);
    if (size == 0) return true;
    to->props = static_cast<uint8_t*>(DUK_ALLOC(&context.heap(), size));
    if (!to->props) return false;
    std::memcpy(to->props, from->props, size);
    to->e_size = from->e_size;
    to->e_next = from->e_next;
    to->a_size = from->a_size;
    to->h_size = from->h_size;
    if (DUK_HOBJECT_HAS_ARRAY_PART(from)) DUK_HOBJECT_SET_ARRAY_PART(to);
    count_references_of(context.thread, to);
    return true;
}

}  // namespace

Object seMakeObject(ScriptContext& context) {
    return make_linked_to(context, context.builtin(DUK_BIDX_OBJECT_PROTOTYPE));
}

Object seMakeArray(ScriptContext& context) {
    Object array;
    guarded(context, [&] { array = handle_of(context, &duk_push_harray(context.thread)->obj); });
    return array;
}

Object seCopyObject(const Object& source) {
    if (!source) return {};
    ScriptContext& context = *source.context();
    duk_hobject* from = engine_object(source);
    fit_for_copying(context, from);
    Object copy = make_linked_to(context, from->prototype);
    if (!copy || !copy_members(context, from, engine_object(copy))) return {};
    return copy;
}

}  // namespace vexa
