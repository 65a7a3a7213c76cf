#include "engine/run.h"

#include "base/text.h"
#include "base/utf8.h"
#include "engine/values.h"

namespace vexa {
namespace {

// Replaces the source on top of the stack with its compiled form, which has no scope yet.
duk_hcompfunc* compile(duk_hthread* thread, duk_small_uint_t flags) {
    duk_hstring* source = duk_known_hstring(thread, -1);
    duk_push_hstring_stridx(thread, DUK_STRIDX_INPUT);  // the file name
    duk_js_compile(thread, DUK_HSTRING_GET_DATA(source), DUK_HSTRING_GET_BYTELEN(source), flags);
    duk_remove_m2(thread);
    return duk_known_hcompfunc(thread, -1);
}

// A scope within the global one whose variables are the members of `object`.
duk_hobject* push_scope(ScriptContext& context, duk_hobject* object) {
    duk_hobjenv* scope = duk_hobjenv_alloc(
        context.thread, DUK_HOBJECT_FLAG_EXTENSIBLE | DUK_HOBJECT_CLASS_AS_FLAGS(DUK_HOBJECT_CLASS_OBJENV));
    scope->target = object;
    DUK_HOBJECT_INCREF(context.thread, object);
    duk_push_hobject(context.thread, &scope->obj);
    duk_hobject_set_prototype_updref(context.thread, &scope->obj, context.builtin(DUK_BIDX_GLOBAL_ENV));
    return &scope->obj;
}

// Asking the error for its text would run script.
std::string describe(ScriptContext& context, const duk_tval& error) {
    if (DUK_TVAL_IS_STRING(&error)) return bytes_of(DUK_TVAL_GET_STRING(&error));
    const Object object =
        handle_of(context, DUK_TVAL_IS_OBJECT(&error) ? DUK_TVAL_GET_OBJECT(&error) : nullptr);
    return seGetStringEx(object, Name::name).value_or("Error") + ": " +
           seGetStringEx(object, "message").value_or("");
}

// Runs the source on top of the stack as the page's own code.
void run_source_on_top(ScriptContext& context) {
    duk_hthread* thread = context.thread;
    duk_hobject* scope = context.builtin(DUK_BIDX_GLOBAL_ENV);
    duk_js_push_closure(thread, compile(thread, 0), scope, scope, false);
    duk_push_global_object(thread);
    duk_call_method(thread, 0);
}

}  // namespace

void report_error(ScriptContext& context) {
    if (!context.hooks.print_error) return;
    const duk_tval error = *DUK_GET_TVAL_NEGIDX(context.thread, -1);
    guarded(context, [&] { context.hooks.print_error(describe(context, error)); });
}

bool seEval(ScriptContext& context, std::string_view source) {
    return run_script(context, [&] {
        push_bytes(context.thread, source);
        run_source_on_top(context);
    });
}

// The file is held, as read, until the engine has its own copy, which it compiles; so the page's share must
// have room for it twice over, and it is given back before the compiler and the script take theirs.
bool seEvalFile(ScriptContext& context, const std::string& path) {
    auto file =
        context.hooks.get_source ? context.hooks.get_source(path, seMemoryLeft(context) / 2) : std::nullopt;
    if (!file) return false;
    return run_script(context, [&] {
        {
            const SourceHold held(context, file->size());
            std::string_view source = *file;
            consume(source, kByteOrderMark);
            push_bytes(context.thread, source);
        }
        *file = std::string();
        run_source_on_top(context);
    });
}

Object seCompileFunction(const Object& scope, std::string_view body) {
    if (!scope) return {};
    ScriptContext& context = *scope.context();
    duk_hthread* thread = context.thread;
    Object function;
    run_script(context, [&] {
        duk_hobject* variables = push_scope(context, engine_object(scope));
        push_bytes(thread, std::string("function(){").append(body).append("\n}"));
        duk_js_push_closure(thread, compile(thread, DUK_COMPILE_FUNCEXPR), variables, variables, false);
        function = handle_of(context, duk_known_hobject(thread, -1));
    });
    return function;
}

Outcome seCallFunction(const Object& function, const Object& self) {
    if (!function) return Outcome::Failed;
    ScriptContext& context = *function.context();
    duk_hthread* thread = context.thread;
    Outcome outcome = Outcome::Failed;
    run_script(context, [&] {
        duk_push_hobject(thread, engine_object(function));
        const bool has_self = self && self.context() == &context;
        duk_push_hobject(thread, has_self ? engine_object(self) : context.builtin(DUK_BIDX_GLOBAL));
        duk_call_method(thread, 0);
        const bool is_false = duk_is_boolean(thread, -1) && !duk_get_boolean(thread, -1);
        outcome = is_false ? Outcome::ReturnedFalse : Outcome::Returned;
    });
    return outcome;
}

}  // namespace vexa
