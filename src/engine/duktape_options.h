// How Duktape is configured. Its own configuration header includes this one after setting its defaults.
#pragma once

#include "engine/engine.h"
#include "engine/hooks.h"

// Nothing of the engine is exported, and its internal functions can be called from other files.
#undef DUK_EXTERNAL_DECL
#undef DUK_EXTERNAL
#undef DUK_INLINE
#undef DUK_ALWAYS_INLINE
#define DUK_EXTERNAL_DECL extern
#define DUK_EXTERNAL
#define DUK_INLINE
#define DUK_ALWAYS_INLINE

// Errors run the destructors of the frames they leave.
#define DUK_USE_CPP_EXCEPTIONS

// The watchdog sets the limits of time and depth, and decides when garbage is collected.
#define DUK_USE_INTERRUPT_COUNTER
#define DUK_USE_EXEC_TIMEOUT_CHECK(context) vexa::hooks::must_stop(context)
#undef DUK_USE_NATIVE_CALL_RECLIMIT
#define DUK_USE_NATIVE_CALL_RECLIMIT 100000
#undef DUK_USE_VOLUNTARY_GC

#define DUK_USE_DATE_GET_LOCAL_TZOFFSET(time) vexa::hooks::local_time_offset(time)
#define DUK_USE_DATE_PARSE_STRING(thread, text) vexa::hooks::push_parsed_date((thread), (text))

// Nobody reads where an error came from.
#undef DUK_USE_AUGMENT_ERROR_CREATE
#undef DUK_USE_AUGMENT_ERROR_THROW
#undef DUK_USE_ERRCREATE
#undef DUK_USE_ERRTHROW
#undef DUK_USE_TRACEBACKS
#undef DUK_USE_PC2LINE
#undef DUK_USE_FUNC_FILENAME_PROPERTY

// `_prototype` is the only way to change a link.
#undef DUK_USE_ES6_OBJECT_PROTO_PROPERTY
#undef DUK_USE_ES6_OBJECT_SETPROTOTYPEOF

#undef DUK_USE_NONSTD_STRING_FROMCHARCODE_32BIT

// The default hash skips bytes, so the long URLs of a folder listing would collide.
#define DUK_USE_STRHASH_DENSE

// The built-in names alone would fill the default table of strings.
#undef DUK_USE_STRTAB_MINSIZE
#define DUK_USE_STRTAB_MINSIZE 4096

// A page has thousands of objects with a few members each: they start small, and a node is searched faster
// than a hash table for it is made.
#undef DUK_USE_HOBJECT_ENTRY_MINGROW_ADD
#undef DUK_USE_HOBJECT_ENTRY_MINGROW_DIVISOR
#undef DUK_USE_HOBJECT_HASH_PROP_LIMIT
#define DUK_USE_HOBJECT_ENTRY_MINGROW_ADD 8
#define DUK_USE_HOBJECT_ENTRY_MINGROW_DIVISOR 2
#define DUK_USE_HOBJECT_HASH_PROP_LIMIT 32
