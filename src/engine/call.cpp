// While a native function runs, the engine's stack holds its arguments and, behind them, its result.
#include "engine/run.h"
#include "engine/values.h"

namespace vexa {
namespace {

// Undefined if it was not given.
duk_tval argument(const Call& call, int index) {
    duk_tval value{};
    DUK_TVAL_SET_UNDEFINED(&value);
    // Slot `count()` already belongs to the result, so the bound keeps it from passing for an
    // argument. The value is copied because a conversion can run script that moves the engine's
    // stack.
    if (index >= 0 && index < call.count()) value = *DUK_GET_TVAL_POSIDX(call.context().thread, index);
    return value;
}

}  // namespace

// With `this` undefined or null it is the global object; a bare string, number or boolean gives an
// empty handle.
Object Call::self() const {
    const duk_tval* value = duk_get_borrowed_this_tval(context_.thread);
    if (DUK_TVAL_IS_OBJECT(value)) return handle_of(context_, DUK_TVAL_GET_OBJECT(value));
    return DUK_TVAL_IS_UNDEFINED(value) || DUK_TVAL_IS_NULL(value) ? seGlobalObject(context_) : Object();
}

ValueType Call::type(int index) const {
    return type_of(argument(*this, index));
}

std::string Call::text(int index) const {
    duk_tval value = argument(*this, index);
    if (DUK_TVAL_IS_STRING(&value)) return bytes_of(DUK_TVAL_GET_STRING(&value));
    std::string converted;
    // Converting an object can run its own `toString` or `valueOf`, which may throw, so it goes
    // through run_script; after a failure `converted` is still empty.
    run_script(context_, [&] {
        duk_push_tval(context_.thread, &value);
        converted = bytes_of(duk_to_hstring(context_.thread, -1));
    });
    return converted;
}

int32_t Call::number(int index) const {
    duk_tval value = argument(*this, index);
    if (DUK_TVAL_IS_NUMBER(&value)) return to_int32(DUK_TVAL_GET_NUMBER(&value));
    int32_t converted = 0;
    run_script(context_, [&] { converted = duk_js_toint32(context_.thread, &value); });
    return converted;
}

bool Call::boolean(int index) const {
    duk_tval value = argument(*this, index);
    // This conversion calls no script and cannot throw, so it needs no run_script.
    return duk_js_toboolean(&value);
}

Object Call::object(int index) const {
    const duk_tval value = argument(*this, index);
    return DUK_TVAL_IS_OBJECT(&value) ? handle_of(context_, DUK_TVAL_GET_OBJECT(&value)) : Object();
}

void Call::return_object(const Object& value) {
    // Another context's object lives in another heap, with its own reference counts, and must not
    // enter this stack.
    if (!value || value.context() != &context_) {
        return_null();
        return;
    }
    duk_push_hobject(context_.thread, engine_object(value));
    // This pops the value into the result's slot: with two arguments, at 0 and 1, that is slot 2.
    // A later result overwrites an earlier one.
    duk_replace(context_.thread, count_);
}

void Call::return_text(std::string_view value) {
    const InternedText text(context_, value);
    // Text that could not be interned leaves the result as it was.
    if (!text.get()) return;
    duk_push_hstring(context_.thread, text.get());
    duk_replace(context_.thread, count_);
}

void Call::return_number(int32_t value) {
    duk_push_int(context_.thread, value);
    duk_replace(context_.thread, count_);
}

void Call::return_boolean(bool value) {
    duk_push_boolean(context_.thread, value);
    duk_replace(context_.thread, count_);
}

void Call::return_null() {
    duk_to_null(context_.thread, count_);
}

}  // namespace vexa
