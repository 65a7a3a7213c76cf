// The script engine as the rest of the browser sees it. A page has one context; its document tree is made of
// that context's objects.
//
// Numbers are 32-bit integers and strings are bytes. Reading or writing a member never runs page script and
// never throws: on an empty handle, or when the context is out of memory, a read finds nothing and a write
// does nothing. Only seEval, seEvalFile, seCallFunction and Call's conversions run script.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/key.h"

namespace vexa {

struct ScriptContext;
struct ScriptObject;

// Kept in every object for the browser, zero at first and out of any script's reach. Every object of a page
// pays for them, so what only some nodes have is kept elsewhere.
struct HostSlots {
    void* render_node = nullptr;
    uint32_t tag_code = 0;
    uint32_t last_walk = 0;  // the number of the last layout walk to have met it
};

// An owning handle: the object lives at least as long. It is cheap to copy, may be empty, and must be gone
// before its context ends.
class Object {
public:
    Object() = default;
    Object(ScriptContext* context, ScriptObject* object);  // takes a hold of its own
    Object(const Object& other);
    Object(Object&& other) noexcept;
    Object& operator=(Object other) noexcept;
    ~Object();

    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Object& other) const { return object_ == other.object_; }

    ScriptContext* context() const { return context_; }
    ScriptObject* get() const { return object_; }
    ScriptObject* release();   // hands the hold to a C caller, who gives it back with seFreeObject
    HostSlots& slots() const;  // not for an empty handle

private:
    ScriptContext* context_ = nullptr;
    ScriptObject* object_ = nullptr;
};

// ---- Contexts ----

constexpr int kEpochYear = 1900;  // of the times that the hooks get, and of std::tm

struct ContextHooks {
    void (*print_error)(std::string_view message) = nullptr;
    // Empty when the file is longer than `longest`.
    std::optional<std::string> (*get_source)(const std::string& path, size_t longest) = nullptr;
    int (*daylight_saving_offset)(uint32_t seconds_since_1900) = nullptr;
    // After a script has given any object a `data` or a `nodeValue`: character data holds its text in both.
    void (*text_assigned)(const Object& object, Name assigned) = nullptr;
};

struct ContextEnd {
    void operator()(ScriptContext* context) const;
};
using ContextOwner = std::unique_ptr<ScriptContext, ContextEnd>;

ContextOwner seCreateContext(const ContextHooks& hooks);  // empty on failure

// All that the context holds, scripts, strings and the document tree, in bytes, with the sources held for it.
size_t seMemoryInUse(const ScriptContext& context);
// What its scripts and its document may still add to that, all told.
size_t seMemoryLeft(const ScriptContext& context);

// Bytes that the browser holds outside the engine until they are made into the context's objects: the rest of
// a document, the text of a style sheet. They count in its memory as what is made of them does, and stop
// counting as they are given back.
class SourceHold {
public:
    SourceHold(ScriptContext& context, size_t bytes);
    ~SourceHold() { set(0); }
    SourceHold(const SourceHold&) = delete;
    SourceHold& operator=(const SourceHold&) = delete;

    void set(size_t bytes);

private:
    ScriptContext& context_;
    size_t bytes_ = 0;
};

Object seGlobalObject(ScriptContext& context);
// One for each context, for the browser's own use: no script reaches it.
Object sePrivateObject(ScriptContext& context);

// ---- Objects ----

Object seMakeObject(ScriptContext& context);
Object seMakeArray(ScriptContext& context);

// A new object with the members, attributes and prototype link of `source` and empty host slots. Far faster
// than putting the members one by one. Its table has room for `room` more members: one that is added beyond
// that makes the table grow by half as much again, so a copy pays for its room whether it uses it or not.
constexpr uint32_t kRoomOfACopy = 2;
Object seCopyObject(const Object& source, uint32_t room = kRoomOfACopy);
// Makes room for `members` more at once, where the caller knows how many it is about to add.
void seMakeRoom(const Object& object, uint32_t members);

// ---- Lists: objects that keep their items 0, 1, ... in one block, in order ----

// Its items are found without a name, and a run of them moves as fast as memory. The block has room for
// `room` items at first, and a copy keeps it. An item put far beyond the others can make the engine give the
// block up, and the list is then a plain object.
Object seMakeList(ScriptContext& context, uint32_t room);

// These two move the items from `index` up to `end` by one place, as a list does when an item goes in or out
// at `index`; `length` is left to the caller. Either does nothing and returns false unless all of those items
// are objects in the block, and the caller then moves them one by one.
bool seInsertItem(const Object& list, int index, int end, const Object& item);
bool seRemoveItem(const Object& list, int index, int end);

// ---- Members. Reads follow the `_prototype` links; writes go to the object itself, read-only or not. ----

enum class ValueType { Undefined, Null, Boolean, Object, String, Number };

enum class Attribs : uint8_t {
    None = 0,
    DontEnum = 1,
    DontDelete = 2,
    ReadOnly = 4,
    Constant = 6,
    Builtin = 7
};

bool seExists(const Object& object, Key key);
bool seIsOwn(const Object& object, Key key);  // it exists, and not by way of a link
ValueType seGetType(const Object& object, Key key);
bool seIsPresent(const Object& object, Key key);  // neither undefined nor null

Object seGetObjectEx(const Object& object, Key key);                      // empty unless it is an object
std::optional<std::string> seGetStringEx(const Object& object, Key key);  // numbers and booleans too
std::optional<int32_t> seGetNumberEx(const Object& object, Key key);      // only a finite number

// As seGetStringEx, but mostly without a copy; one that is needed goes into `buffer`. The text is good until
// the context or the buffer is next changed.
std::optional<std::string_view> sePeekString(const Object& object, Key key, std::string& buffer);

// An empty handle puts null. False for that, and if there was no memory for the member.
bool sePutObjectEx(const Object& object, Key key, const Object& value);
void sePutStringEx(const Object& object, Key key, std::string_view value);
void sePutNumberEx(const Object& object, Key key, int32_t value);
void sePutBoolEx(const Object& object, Key key, bool value);
void sePutNullEx(const Object& object, Key key);
// Copies a value of any type.
void seMustAssign(const Object& object, Key key, const Object& source, Key source_key);

void seSetAttribs(const Object& object, Key key, Attribs attribs);
void seDelete(const Object& object, Key key);

// ---- Running script. A failure, a run of 5 s or a page of 64 MB ends that run alone. ----

enum class Outcome { Failed, ReturnedFalse, Returned };

bool seEval(ScriptContext& context, std::string_view source);
bool seEvalFile(ScriptContext& context, const std::string& path);

// Members of `scope` are visible in the body as variables. Empty if the body does not compile.
Object seCompileFunction(const Object& scope, std::string_view body);
Outcome seCallFunction(const Object& function, const Object& self);

// While one lives, the time limit of the running scripts stands still: the viewer is answering a dialog.
class ScriptClockPause {
public:
    explicit ScriptClockPause(ScriptContext& context);
    ~ScriptClockPause();
    ScriptClockPause(const ScriptClockPause&) = delete;
    ScriptClockPause& operator=(const ScriptClockPause&) = delete;

private:
    ScriptContext& context_;
};

// Ends the innermost run of the context as its limits would: no catch clause keeps it going.
void seAbandonRun(ScriptContext& context);
// Whether the context's last run to end was stopped, by its limits or by seAbandonRun.
bool seWasStopped(const ScriptContext& context);

// Grows with each run of scripts and each new context, in any of them. While it stands still, what every
// document holds has changed only by the browser's own hand.
uint64_t seEpoch();

// Grows with each member that is written, defined or deleted, by scripts or by the browser, on any object
// of the context but those that no layout reads: the global object, whose members are the scripts'
// variables, scopes, and what the present run has made, which only an older object can lead to. While it
// stands still over a run, the run has changed nothing in the document.
uint64_t seChanges(const ScriptContext& context);

// How long one run may take, in every context. Tests, which cannot wait for the real limit, set their own.
std::chrono::milliseconds script_time_limit();
void set_script_time_limit(std::chrono::milliseconds limit);

// ---- Native functions ----

// One call of a native function. Its result is undefined unless one is set.
class Call {
public:
    Call(ScriptContext& context, int count) : context_(context), count_(count) {}

    ScriptContext& context() const { return context_; }
    int count() const { return count_; }
    Object self() const;

    // Converted as the language does; an argument whose conversion fails is empty or 0.
    ValueType type(int index) const;
    std::string text(int index) const;
    int32_t number(int index) const;
    bool boolean(int index) const;
    Object object(int index) const;  // empty unless it is an object

    void return_object(const Object& value);  // null for an empty handle
    void return_text(std::string_view value);
    void return_number(int32_t value);
    void return_boolean(bool value);
    void return_null();

private:
    ScriptContext& context_;
    int count_;
};

using NativeFunction = void (*)(Call& call);

constexpr int kAnyArgumentCount = -1;

// A row of a library table. Names are dotted paths from the object that is open, at first the global one;
// objects missing on the way are made, and a step `_prototype` makes a link of the object's own.
struct ScriptLibEntry {
    enum class Kind : uint8_t {
        Constant,
        OpenObject,
        CloseObject,
        Function,
        OpenPrototype,
        ClosePrototype,
        Assign
    };

    Kind kind;
    const char* name = nullptr;
    NativeFunction function = nullptr;
    int min_arguments = 0;
    int max_arguments = 0;
    int32_t constant = 0;
    const char* source = nullptr;  // Assign: the path whose value `name` takes
};

// The table must outlive the context.
bool seAddLibTable(ScriptContext& context, std::span<const ScriptLibEntry> table);

}  // namespace vexa
