/*
 * Joins a Duktape heap to the browser: the engine's requests for memory pass the watchdog and are
 * met by the context's arena, and handles tie the browser's copies of an object to the engine's
 * reference counts. The context is built before its heap, which carries it as user data, so that
 * even the heap's first allocation finds arena and watchdog. Each object counts its own handles,
 * and the collector reads that count to find its roots.
 */
#include "engine/context.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

#include "base/limits.h"
#include "engine/values.h"
#include "vexa/dom.h"

namespace vexa {
namespace {

#define VEXA_TEXT(name) #name,
constexpr const char* kNames[] = {VEXA_MEMBER_NAMES(VEXA_TEXT)};
#undef VEXA_TEXT

// What the engine has beyond the language of the pages.
constexpr const char* kHiddenGlobals[] = {
    "Duktape",     "CBOR",         "Proxy",       "Reflect",           "Symbol",      "globalThis",
    "performance", "Buffer",       "TextEncoder", "TextDecoder",       "ArrayBuffer", "DataView",
    "Int8Array",   "Uint8Array",   "Int16Array",  "Uint8ClampedArray", "Uint16Array", "Int32Array",
    "Uint32Array", "Float32Array", "Float64Array"};

void* allocate(void* data, size_t size) {
    auto& context = *static_cast<ScriptContext*>(data);
    return context.watchdog.may_allocate(size) ? context.arena.allocate(size) : nullptr;
}

void* resize(void* data, void* block, size_t size) {
    auto& context = *static_cast<ScriptContext*>(data);
    const size_t old_size = Arena::size_of(block);
    // Only growth needs leave: a block of 96 bytes that is to have 160 asks for 64, and one that
    // shrinks asks for nothing.
    if (size > old_size && !context.watchdog.may_allocate(size - old_size)) return nullptr;
    return context.arena.resize(block, size);
}

void release(void* data, void* block) {
    static_cast<ScriptContext*>(data)->arena.release(block);
}

// Every call that can throw is guarded, so this is a fault of this folder.
[[noreturn]] void unguarded_error(void*, const char*) {
    // Duktape requires that its fatal error handler never returns.
    std::abort();
}

void intern_names(ScriptContext& context) {
    for (size_t i = 0; i < kNameCount; ++i) {
        duk_push_string(context.thread, kNames[i]);
        context.names[i] = duk_known_hstring(context.thread, -1);
        // The reference is taken before the pop, which could otherwise drop the last one and free
        // the string while `names` still points to it.
        DUK_HSTRING_INCREF(context.thread, context.names[i]);
        duk_pop(context.thread);
    }
}

void hide_extras(ScriptContext& context) {
    const Object global = seGlobalObject(context);
    for (const char* name : kHiddenGlobals) seDelete(global, name);
    seDelete(seGetObjectEx(global, "Object"), "getOwnPropertySymbols");
}

}  // namespace

ContextOwner seCreateContext(const ContextHooks& hooks) {
    ContextOwner context(new (std::nothrow) ScriptContext{.hooks = hooks});
    if (!context) return {};
    advance_epoch();
    context->thread = duk_create_heap(allocate, resize, release, context.get(), unguarded_error);
    if (!context->thread) return {};
    context->heap().ms_prevent_count = 1;  // as the browser's mode has it
    // Pushing a name throws when memory runs out, and outside a guard that would end in
    // unguarded_error.
    if (!guarded(*context, [&] { intern_names(*context); })) return {};

    hide_extras(*context);
    make_constants_whole(*context);
    context->private_object = seMakeObject(*context);
    if (!context->private_object) return {};
    // Without a link it inherits nothing that a script could set.
    DUK_HOBJECT_SET_PROTOTYPE_UPDREF(context->thread, engine_object(context->private_object), nullptr);
    return context;
}

void ContextEnd::operator()(ScriptContext* context) const {
    // Emptying the handle keeps its destructor from counting down an object in a heap that is
    // about to vanish. No duk_destroy_heap is called, so no finalizers run.
    context->private_object.release();  // goes with the arena
    delete context;
}

Object seGlobalObject(ScriptContext& context) {
    return handle_of(context, context.builtin(DUK_BIDX_GLOBAL));
}

Object sePrivateObject(ScriptContext& context) {
    return context.private_object;
}

// All the handles of an object are one reference to it, and make it a root for the collector.
Object::Object(ScriptContext* context, ScriptObject* object) : context_(context), object_(object) {
    duk_hobject* held = engine_object(*this);
    // Three handles make `handles` 3 but add only one engine reference, which seFreeObject gives
    // back when the last goes.
    if (held && held->handles++ == 0) DUK_HOBJECT_INCREF(context->thread, held);
}

Object::Object(const Object& other) : Object(other.context_, other.object_) {}

Object::Object(Object&& other) noexcept : context_(other.context_), object_(other.release()) {}

// The parameter already has its own hold, so assigning a handle to itself is harmless; the old
// object is let go when the parameter dies.
Object& Object::operator=(Object other) noexcept {
    std::swap(context_, other.context_);
    std::swap(object_, other.object_);
    return *this;
}

Object::~Object() {
    seFreeObject(context_, object_);
}

ScriptObject* Object::release() {
    return std::exchange(object_, nullptr);
}

size_t seMemoryInUse(const ScriptContext& context) {
    return context.arena.used() + context.sources_held;
}

size_t seMemoryLeft(const ScriptContext& context) {
    // The minimum keeps the unsigned difference from wrapping: use beyond the limit leaves 0.
    return kScriptHeapMemory - std::min(seMemoryInUse(context), kScriptHeapMemory);
}

SourceHold::SourceHold(ScriptContext& context, size_t bytes) : context_(context) {
    set(bytes);
}

void SourceHold::set(size_t bytes) {
    // A smaller size works too, by unsigned wraparound: going from 1000 to 400 takes 600 off the
    // total.
    context_.sources_held += bytes - bytes_;
    bytes_ = bytes;
}

HostSlots& Object::slots() const {
    return engine_object(*this)->slots;
}

void hooks::mark_roots(duk_heap* heap, void (*mark)(duk_heap*, duk_heaphdr*)) {
    ScriptContext& context = context_of(heap);
    // The collector goes by what it can reach, not by reference counts, so these strings must be
    // marked although the context holds references to them.
    for (duk_hstring* name : context.names) mark(heap, reinterpret_cast<duk_heaphdr*>(name));
    for (duk_hstring* index : context.indexes) mark(heap, reinterpret_cast<duk_heaphdr*>(index));
    for (duk_heaphdr* item = heap->heap_allocated; item; item = DUK_HEAPHDR_GET_NEXT(heap, item)) {
        if (DUK_HEAPHDR_IS_OBJECT(item) && reinterpret_cast<duk_hobject*>(item)->handles > 0) {
            mark(heap, item);
        }
    }
    while (!context.unmarked.empty()) {
        // The item is taken off before it is marked, since marking can add others to the list. Its
        // reachable flag is cleared because the collector passes over what is already flagged, and
        // its members would stay unmarked.
        duk_heaphdr* item = context.unmarked.back();
        context.unmarked.pop_back();
        DUK_HEAPHDR_CLEAR_REACHABLE(item);
        mark(heap, item);
    }
}

// Without room in the list the collector falls back on its own slow way.
bool hooks::mark_later(duk_heap* heap, duk_heaphdr* item) {
    if (DUK_HEAP_HAS_MARKANDSWEEP_RECLIMIT_REACHED(heap)) return false;
    // The list grows outside the arena, so marking takes nothing from the heap being collected. No
    // exception may pass into the collector.
    try {
        context_of(heap).unmarked.push_back(item);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace vexa

void seFreeObject(ScriptContext* context, ScriptObject* object) {
    auto* held = reinterpret_cast<duk_hobject*>(object);
    // The count comes down first, because the engine may free the object as its reference goes.
    if (held && --held->handles == 0) DUK_HOBJECT_DECREF(context->thread, held);
}
