// What Duktape calls in this layer, from the places that cmake/Duktape.cmake and duktape_options.h put a call
// in.
#pragma once

#include <cstdint>

struct duk_bufwriter_ctx;
struct duk_heap;
struct duk_heaphdr;
struct duk_hobject;
struct duk_hstring;
struct duk_hthread;

namespace vexa::hooks {

// ---- numbers.cpp ----

// `result` without its fraction and wrapped to 32 bits; not wrapped if it was worked out from a time.
double whole(double result, double operand = 0);
double sum(double left, double right);
double product(double left, double right);
double power(double base, double exponent);
void make_top_whole(duk_hthread* thread);

// ---- byte_strings.cpp ----

// Writes the UTF-8 bytes of a character and returns their end.
uint8_t* put_unicode(uint8_t* out, uint32_t code);
// A code below 256 stands for that byte unless `is_unicode`.
void append_character(duk_hthread* thread, duk_bufwriter_ctx* writer, uint32_t code, bool is_unicode);

// ---- links.cpp ----

// After a script or the browser has written, defined or deleted a member; `key` is null for an item of an
// array written in place.
void member_changed(duk_hthread* thread, duk_hobject* object, duk_hstring* key);
void object_made(duk_hobject* object);
// For a key that `object` lacks. True if the search ends here, with the value pushed.
bool push_implied_link(duk_hthread* thread, duk_hobject* object, duk_hstring* key);
// Pushes the `_value` that the object reads as, if it has one.
bool push_stand_in(duk_hthread* thread, duk_hobject* object);
// Whether `scope` has `name` only by its link to the global object.
bool is_global_seen_through(duk_hthread* thread, duk_hobject* scope, duk_hstring* name);

// ---- context.cpp ----

void mark_roots(duk_heap* heap, void (*mark)(duk_heap*, duk_heaphdr*));
bool mark_later(duk_heap* heap, duk_heaphdr* item);

// ---- watchdog.cpp ----

bool must_stop(void* context);  // between instructions
void step(duk_hthread* thread);
void check_depth(duk_hthread* thread);

// ---- dates.cpp ----

int local_time_offset(double time);  // seconds east of Greenwich at that many milliseconds since 1970
int offset_at_local_time(double local_time);  // the same, for a time counted on the local clock
int push_date_text(duk_hthread* thread, double shown_time, int offset, unsigned flags);
bool push_parsed_date(duk_hthread* thread, const char* text);

}  // namespace vexa::hooks
