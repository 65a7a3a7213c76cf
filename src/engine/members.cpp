// Reading and writing members, straight from the engine's tables: that is fast, and no getter or setter can
// run.
#include <cmath>

#include "base/text.h"
#include "engine/values.h"

namespace vexa {
namespace {

// A script can make a chain of any length, and the browser reads members for every node.
constexpr int kLongestChain = 64;

// Entries are numbered from 0, so no real one can be mistaken for this.
constexpr int kNoEntry = -1;

// Keys are interned, so equal text means the same pointer and the scan need not compare
// characters. It is used for objects without a hash part, and ends at e_next because the slots
// after that have not been handed out yet.
inline int find_entry(ScriptContext& context, duk_hobject* object, duk_hstring* key) {
    if (object->h_size != 0) {
        duk_int_t entry = 0;
        duk_int_t hash_slot = 0;
        return duk_hobject_find_entry(&context.heap(), object, key, &entry, &hash_slot) ? entry : kNoEntry;
    }
    duk_hstring** keys = DUK_HOBJECT_E_GET_KEY_BASE(&context.heap(), object);
    for (uint32_t entry = 0; entry < object->e_next; ++entry) {
        if (keys[entry] == key) return static_cast<int>(entry);
    }
    return kNoEntry;
}

// An array's length is a field of the array itself and has no entry in the table, so both reading
// and writing have to ask for it separately.
bool is_array_length(ScriptContext& context, duk_hobject* object, duk_hstring* key) {
    return DUK_HOBJECT_HAS_EXOTIC_ARRAY(object) && key == context.key(Name::length);
}

duk_tval undefined_value() {
    duk_tval value{};
    DUK_TVAL_SET_UNDEFINED(&value);
    return value;
}

// `_prototype` is looked for in the object alone, since a link is not inherited. For other keys
// the object itself counts as the first of the 64. An accessor is passed over as if missing, so a
// plain value further up the chain can be found behind it. The pointer leads into the engine's own
// storage and must not be kept across a change to the object.
duk_tval* find_member(ScriptContext& context, duk_hobject* object, duk_hstring* key) {
    const int depth = key == context.key(Name::_prototype) ? 1 : kLongestChain;
    for (int i = 0; object && i < depth; ++i, object = object->prototype) {
        if (duk_tval* value = find_own_member(context, object, key)) return value;
    }
    return nullptr;
}

inline duk_tval* read(const Object& object, const Key& key) {
    if (!object) return nullptr;
    ScriptContext& context = *object.context();
    // An index that the block does not hold, such as an item of a real array, goes on to be looked
    // up by its name below.
    if (key.kind == Key::Kind::Index) {
        if (duk_tval* item = find_own_item(context, engine_object(object), key.index)) return item;
    }
    if (duk_hstring* kept = context.kept_key(key)) return find_member(context, engine_object(object), kept);
    const InternedText name(context, key);
    return name.get() ? find_member(context, engine_object(object), name.get()) : nullptr;
}

// The engine's own way, which knows about arrays and accessors. `value` may be null.
bool define(ScriptContext& context, duk_hobject* object, duk_hstring* key, duk_tval* value,
            duk_uint_t flags) {
    return guarded(context, [&] {
        // Taken before anything is pushed, so it is the index at which the object itself will lie.
        const duk_idx_t owner = duk_get_top(context.thread);
        duk_push_hobject(context.thread, object);
        duk_push_hstring(context.thread, key);
        if (value) duk_push_tval(context.thread, value);
        // The force flag lets this change even a member that is not configurable.
        duk_def_prop(context.thread, owner, flags | DUK_DEFPROP_FORCE);
    });
}

// Keeps the flags that the entry has and does not ask whether it is writable. An accessor's slot
// holds a getter and a setter in place of a value, so it is refused, and write_member then has the
// engine redefine it.
bool replace_entry(ScriptContext& context, duk_hobject* object, int entry, duk_tval& value) {
    if (DUK_HOBJECT_E_SLOT_IS_ACCESSOR(&context.heap(), object, entry)) return false;
    duk_tval* slot = DUK_HOBJECT_E_GET_VALUE_TVAL_PTR(&context.heap(), object, entry);
    DUK_TVAL_SET_TVAL_UPDREF(context.thread, slot, &value);
    return true;
}

// Refuses objects with an array part or virtual members, because there a key may belong outside
// the table; those go through define.
bool append_entry(ScriptContext& context, duk_hobject* object, duk_hstring* key, duk_tval& value) {
    if (DUK_HOBJECT_HAS_ARRAY_PART(object) || DUK_HOBJECT_HAS_VIRTUAL_PROPERTIES(object)) return false;
    duk_int_t entry = kNoEntry;
    const auto add_key = [&] { entry = duk__hobject_alloc_entry_checked(context.thread, object, key); };
    // Only a table that has to grow can fail.
    if (object->e_next < object->e_size) {
        add_key();
    } else if (!guarded(context, add_key)) {
        return false;
    }
    // New members start out writable, enumerable and configurable; define_member narrows this
    // afterwards.
    DUK_HOBJECT_E_SET_FLAGS(&context.heap(), object, entry, DUK_PROPDESC_FLAGS_WEC);
    *DUK_HOBJECT_E_GET_VALUE_TVAL_PTR(&context.heap(), object, entry) = value;
    // The slot held no earlier value to let go of, so the new one is simply stored and counted.
    DUK_TVAL_INCREF(context.thread, &value);
    return true;
}

// Tries the table directly and falls back on the engine for accessors, array items, an array's
// length and a table that could not grow. The change is counted first, so a write that fails is
// counted too.
bool write_member(ScriptContext& context, duk_hobject* object, duk_hstring* key, duk_tval& value) {
    note_change(context, object);
    const int entry = find_entry(context, object, key);
    if (entry != kNoEntry ? replace_entry(context, object, entry, value)
                          : append_entry(context, object, key, value)) {
        // The engine's own link has to follow this member. A direct write to `data` or `nodeValue`
        // is not reported from here, since the hook would call the browser back about it.
        if (key == context.key(Name::_prototype)) hooks::member_changed(context.thread, object, key);
        return true;
    }
    if (!is_array_length(context, object, key)) {
        // Replaces an accessor with a plain value as well, as all three flags are given along with
        // it.
        return define(context, object, key, &value, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WEC);
    }
    // Anything but a number would have to be converted.
    return DUK_TVAL_IS_NUMBER(&value) && define(context, object, key, &value, DUK_DEFPROP_HAVE_VALUE);
}

// Follows the same order as read. In a list whose block has room for 4 items, index 4 makes the
// block grow, while index 6 is refused there and is written by name.
inline bool write(const Object& object, const Key& key, duk_tval value) {
    if (!object) return false;
    ScriptContext& context = *object.context();
    if (key.kind == Key::Kind::Index && put_own_item(context, engine_object(object), key.index, value)) {
        return true;
    }
    if (duk_hstring* kept = context.kept_key(key)) {
        return write_member(context, engine_object(object), kept, value);
    }
    const InternedText name(context, key);
    return name.get() && write_member(context, engine_object(object), name.get(), value);
}

std::optional<std::string> number_text(ScriptContext& context, double number) {
    // 5.0 gives "5" without the engine. 1.5, NaN and whole numbers outside 32 bits differ from
    // their converted value and go on to the engine.
    if (number == to_int32(number)) return std::to_string(to_int32(number));
    std::optional<std::string> text;
    guarded(context, [&] {
        duk_push_number(context.thread, number);
        // Copied while the engine's string is still on the stack, which is what keeps it alive.
        text = duk_to_string(context.thread, -1);
    });
    return text;
}

bool has(Attribs attribs, Attribs one) {
    return (static_cast<int>(attribs) & static_cast<int>(one)) != 0;
}

// False if there is no such member.
bool set_attribs(ScriptContext& context, duk_hobject* object, duk_hstring* key, Attribs attribs) {
    const int entry = find_entry(context, object, key);
    // The attributes say what is forbidden and the engine's flags what is allowed, so each is
    // turned round: DontEnum alone leaves a member writable and configurable.
    const duk_uint_t flags = (has(attribs, Attribs::ReadOnly) ? 0 : DUK_PROPDESC_FLAG_WRITABLE) |
                             (has(attribs, Attribs::DontEnum) ? 0 : DUK_PROPDESC_FLAG_ENUMERABLE) |
                             (has(attribs, Attribs::DontDelete) ? 0 : DUK_PROPDESC_FLAG_CONFIGURABLE);
    if (entry != kNoEntry) {
        if (DUK_HOBJECT_E_SLOT_IS_ACCESSOR(&context.heap(), object, entry)) return false;
        DUK_HOBJECT_E_SET_FLAGS(&context.heap(), object, entry, flags);
    } else {
        // Array items and an array's length have no entry whose flags could be set, so the engine
        // is asked to do it. The null value leaves the present one as it is.
        if (!find_own_member(context, object, key)) return false;
        define(context, object, key, nullptr, DUK_DEFPROP_HAVE_WEC | flags);
    }
    return true;
}

}  // namespace

duk_tval number_value(double number) {
    duk_tval value{};
    DUK_TVAL_SET_NUMBER(&value, number);
    return value;
}

// Takes no reference of its own, so the handle has to live until the value has been stored.
duk_tval object_value(const Object& object) {
    duk_tval value{};
    DUK_TVAL_SET_OBJECT(&value, engine_object(object));
    return value;
}

// The value goes in first because set_attribs only works on a member that exists. An existing
// read-only member is overwritten.
bool define_member(const Object& object, duk_hstring* key, duk_tval value, Attribs attribs) {
    return object && key && write_member(*object.context(), engine_object(object), key, value) &&
           set_attribs(*object.context(), engine_object(object), key, attribs);
}

// Any further kind of value that the engine has counts as undefined.
ValueType type_of(const duk_tval& value) {
    if (DUK_TVAL_IS_OBJECT(&value)) return ValueType::Object;
    if (DUK_TVAL_IS_STRING(&value)) return ValueType::String;
    if (DUK_TVAL_IS_NUMBER(&value)) return ValueType::Number;
    if (DUK_TVAL_IS_BOOLEAN(&value)) return ValueType::Boolean;
    return DUK_TVAL_IS_NULL(&value) ? ValueType::Null : ValueType::Undefined;
}

// Looks in the table, then among the array items, then at an array's length. Null means missing,
// an accessor or a hole.
duk_tval* find_own_member(ScriptContext& context, duk_hobject* object, duk_hstring* key) {
    if (const int entry = find_entry(context, object, key); entry != kNoEntry) {
        if (DUK_HOBJECT_E_SLOT_IS_ACCESSOR(&context.heap(), object, entry)) return nullptr;
        return DUK_HOBJECT_E_GET_VALUE_TVAL_PTR(&context.heap(), object, entry);
    }
    // A key that is no index yields the largest 32-bit number, which is never below a_size.
    if (const uint32_t index = DUK_HSTRING_GET_ARRIDX_FAST(key); index < object->a_size) {
        duk_tval* element = DUK_HOBJECT_A_GET_VALUE_PTR(&context.heap(), object, index);
        return DUK_TVAL_IS_UNUSED(element) ? nullptr : element;
    }
    if (!is_array_length(context, object, key)) return nullptr;
    // The length is handed out as a copy in the context: the next such read overwrites it, and
    // writing through the pointer would not change the array.
    context.array_length = number_value(reinterpret_cast<duk_harray*>(object)->length);
    return &context.array_length;
}

// Inherited members count, and so does one whose value is undefined; an accessor does not.
bool seExists(const Object& object, Key key) {
    return read(object, key) != nullptr;
}

bool seIsOwn(const Object& object, Key key) {
    if (!object) return false;
    const InternedText name(*object.context(), key);
    return name.get() && find_own_member(*object.context(), engine_object(object), name.get());
}

// A missing member and one that holds undefined give the same answer; seExists tells them apart.
ValueType seGetType(const Object& object, Key key) {
    const duk_tval* value = read(object, key);
    return value ? type_of(*value) : ValueType::Undefined;
}

bool seIsPresent(const Object& object, Key key) {
    const ValueType type = seGetType(object, key);
    return type != ValueType::Undefined && type != ValueType::Null;
}

Object seGetObjectEx(const Object& object, Key key) {
    const duk_tval* value = read(object, key);
    if (!value || !DUK_TVAL_IS_OBJECT(value)) return {};
    return handle_of(*object.context(), DUK_TVAL_GET_OBJECT(value));
}

// Null, undefined and objects give no text, and no conversion method of a script is run.
std::optional<std::string> seGetStringEx(const Object& object, Key key) {
    const duk_tval* value = read(object, key);
    if (!value) return std::nullopt;
    switch (type_of(*value)) {
        case ValueType::String: return bytes_of(DUK_TVAL_GET_STRING(value));
        case ValueType::Number: return number_text(*object.context(), DUK_TVAL_GET_NUMBER(value));
        case ValueType::Boolean: return DUK_TVAL_GET_BOOLEAN(value) ? "true" : "false";
        default: return std::nullopt;
    }
}

// Plain ASCII reads the same in the engine's stored form, so it is returned without a copy.
// Everything else, numbers and booleans included, is put in `buffer`. The view lasts only while
// the stored string stays alive and the buffer is left alone.
std::optional<std::string_view> sePeekString(const Object& object, Key key, std::string& buffer) {
    if (const duk_tval* value = read(object, key); value && DUK_TVAL_IS_STRING(value)) {
        const std::string_view stored = stored_form(DUK_TVAL_GET_STRING(value));
        if (is_all_ascii(stored)) return stored;
    }
    std::optional<std::string> copy = seGetStringEx(object, key);
    if (!copy) return std::nullopt;
    return buffer = std::move(*copy);
}

// A string of digits is not converted, and NaN and the infinities give nothing.
std::optional<int32_t> seGetNumberEx(const Object& object, Key key) {
    const duk_tval* value = read(object, key);
    if (!value || !DUK_TVAL_IS_NUMBER(value) || !std::isfinite(DUK_TVAL_GET_NUMBER(value))) {
        return std::nullopt;
    }
    return to_int32(DUK_TVAL_GET_NUMBER(value));
}

bool sePutObjectEx(const Object& object, Key key, const Object& value) {
    // Objects of another page's context would not last.
    if (!value || value.context() != object.context()) {
        // The old value does not survive a refused one: the member becomes null and the caller
        // gets false.
        sePutNullEx(object, key);
        return false;
    }
    return write(object, key, object_value(value));
}

void sePutStringEx(const Object& object, Key key, std::string_view value) {
    if (!object) return;
    // Holds the string until write has stored it and the object has its own reference. If
    // interning fails, the member stays as it was.
    const InternedText text(*object.context(), value);
    if (!text.get()) return;
    duk_tval reference{};
    DUK_TVAL_SET_STRING(&reference, text.get());
    write(object, key, reference);
}

void sePutNumberEx(const Object& object, Key key, int32_t value) {
    write(object, key, number_value(value));
}

void sePutBoolEx(const Object& object, Key key, bool value) {
    duk_tval boolean{};
    DUK_TVAL_SET_BOOLEAN(&boolean, value);
    write(object, key, boolean);
}

void sePutNullEx(const Object& object, Key key) {
    duk_tval null{};
    DUK_TVAL_SET_NULL(&null);
    write(object, key, null);
}

// A source that is missing or belongs to another context stores undefined, so the target is still
// overwritten.
void seMustAssign(const Object& object, Key key, const Object& source, Key source_key) {
    const duk_tval* value = source.context() == object.context() ? read(source, source_key) : nullptr;
    // The value is passed as a copy, because writing may move the very table that `value` points
    // into.
    write(object, key, value ? *value : undefined_value());
}

void seSetAttribs(const Object& object, Key key, Attribs attribs) {
    if (!object) return;
    const InternedText name(*object.context(), key);
    if (name.get()) set_attribs(*object.context(), engine_object(object), name.get(), attribs);
}

// Removes the object's own member even if it is marked DontDelete; an inherited one of the same
// name then shows through.
void seDelete(const Object& object, Key key) {
    if (!object) return;
    ScriptContext& context = *object.context();
    const InternedText name(context, key);
    if (!name.get()) return;
    guarded(context, [&] {
        duk_hobject_delprop_raw(context.thread, engine_object(object), name.get(), DUK_DELPROP_FLAG_FORCE);
    });
}

}  // namespace vexa
