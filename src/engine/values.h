// The engine's values as the browser's, and back. None of this runs script.
#pragma once

#include <string>
#include <string_view>

#include "engine/context.h"

namespace vexa {

// ---- numbers.cpp ----

int32_t to_int32(double number);  // wrapped; 0 unless it is finite
void make_constants_whole(ScriptContext& context);

// ---- byte_strings.cpp ----

// One reference to an interned string. Only for the browser's mode: the collector does not know of it.
class InternedText {
public:
    InternedText(ScriptContext& context, std::string_view bytes);
    InternedText(ScriptContext& context, const Key& key) : thread_(context.thread) {
        hold(key.kind == Key::Kind::Predefined ? context.key(key.name) : intern(context, key));
    }
    ~InternedText() {
        if (text_) DUK_HSTRING_DECREF(thread_, text_);
    }
    InternedText(const InternedText&) = delete;
    InternedText& operator=(const InternedText&) = delete;

    duk_hstring* get() const { return text_; }  // null when memory has run out

private:
    static duk_hstring* intern(ScriptContext& context, const Key& key);

    void hold(duk_hstring* text) {
        text_ = text;
        if (text_) DUK_HSTRING_INCREF(thread_, text_);
    }

    duk_hthread* thread_;
    duk_hstring* text_ = nullptr;
};

void push_bytes(duk_hthread* thread, std::string_view bytes);  // throws the engine's errors
std::string bytes_of(duk_hstring* text);
std::string_view stored_form(duk_hstring* text);  // the same as its bytes if all of them are ASCII

// ---- members.cpp ----

ValueType type_of(const duk_tval& value);

// Good until the engine is next used. Null for a missing member, and for one with a getter or a setter.
duk_tval* find_own_member(ScriptContext& context, duk_hobject* object, duk_hstring* key);

duk_tval number_value(double number);
duk_tval object_value(const Object& object);  // which takes no reference

// ---- items.cpp ----

// An item of a list's block, as find_own_member finds a member. Null for anything else.
duk_tval* find_own_item(ScriptContext& context, duk_hobject* object, int index);
// False unless the object keeps a block that reaches the index.
bool put_own_item(ScriptContext& context, duk_hobject* object, int index, duk_tval value);

// A put and seSetAttribs in one, for a name that is interned already. False if memory has run out.
bool define_member(const Object& object, duk_hstring* key, duk_tval value, Attribs attribs);

}  // namespace vexa
