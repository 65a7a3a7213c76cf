# Makes the script engine from the Duktape source that the system ships: a copy in the build tree, with the options
# of src/engine/duktape_options.h and the substitutions below. Most of them only call a function of
# src/engine/hooks.h. Each must match as often as it says, so another version of the source stops the build.

find_path(DUKTAPE_SOURCE_DIR duktape.c PATHS /usr/share/duktape NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# Fails unless `old` occurs `count` times in the variable `text`.
function(duktape_expect count old)
    string(REPLACE "${old}" "${old}." marked "${text}")
    string(LENGTH "${text}" before)
    string(LENGTH "${marked}" after)
    math(EXPR found "${after} - ${before}")
    if(NOT found EQUAL count)
        message(FATAL_ERROR "The Duktape source in ${DUKTAPE_SOURCE_DIR} has this ${found} times, not ${count}:\n${old}")
    endif()
endfunction()

# Replaces every `old` in the variable `text`. An @ in `new` stands for the old text.
function(duktape_replace count old new)
    duktape_expect(${count} "${old}")
    string(REPLACE "@" "${old}" new "${new}")
    string(REPLACE "${old}" "${new}" text "${text}")
    set(text "${text}" PARENT_SCOPE)
endfunction()

# The same for the first `old` behind `anchor`, within the function that holds the anchor.
function(duktape_replace_after anchor old new)
    duktape_expect(1 "${anchor}")
    string(FIND "${text}" "${anchor}" start)
    string(SUBSTRING "${text}" ${start} -1 rest)
    string(FIND "${rest}" "\n}\n" end)
    string(FIND "${rest}" "${old}" at)
    if(at EQUAL -1 OR at GREATER end)
        message(FATAL_ERROR "The Duktape source in ${DUKTAPE_SOURCE_DIR} lacks\n${old}\nbehind\n${anchor}")
    endif()
    string(SUBSTRING "${rest}" 0 ${at} lead)
    string(REPLACE "@" "${old}" new "${new}")
    string(REPLACE "${lead}${old}" "${lead}${new}" text "${text}")
    set(text "${text}" PARENT_SCOPE)
endfunction()

function(duktape_use_integers)
    # The operators, at run time and folded by the compiler.
    duktape_replace(1 "du.d = DUK_TVAL_GET_NUMBER(tv_x) + DUK_TVAL_GET_NUMBER(tv_y);"
                    "du.d = hooks::sum(DUK_TVAL_GET_NUMBER(tv_x), DUK_TVAL_GET_NUMBER(tv_y));")
    foreach(result du.d d3)
        duktape_replace(1 "${result} = d1 + d2;" "${result} = hooks::sum(d1, d2);")
        duktape_replace(1 "${result} = d1 - d2;" "${result} = hooks::sum(d1, -d2);")
        duktape_replace(1 "${result} = d1 * d2;" "${result} = hooks::product(d1, d2);")
    endforeach()
    duktape_replace(2 "duk_double_div(d1, d2)" "hooks::whole(@, d1)")
    duktape_replace(1 "du.d = duk__compute_mod(d1, d2);" "du.d = hooks::whole(duk__compute_mod(d1, d2), d1);")
    duktape_replace(4 "y = x - 1.0;" "y = hooks::sum(x, -1);")
    duktape_replace(4 "y = x + 1.0;" "y = hooks::sum(x, 1);")
    duktape_replace(1 "du.d = -d1;" "du.d = hooks::whole(-d1, d1);")
    duktape_replace(1 "du.d = -du.d;" "du.d = hooks::whole(-du.d);")
    duktape_replace(1 "d3 = (duk_double_t) u3;" "d3 = (duk_int32_t) u3;")
    # The operator ** and Math.pow.
    duktape_replace(1 "DUK_INTERNAL double duk_js_arith_pow(double x, double y) {"
                    "@ if (DUK_ISFINITE(x) && DUK_ISFINITE(y)) return hooks::power(x, y);")
    # Every number read from text: literals, conversions, parseInt, parseFloat and JSON.
    duktape_replace(1 "duk__numconv_parse_raw(thr, radix, flags);" "@ hooks::make_top_whole(thr);")
    # The rest of Math.
    duktape_replace(1 "fun((double) arg1)" "hooks::whole(@, arg1)")
    duktape_replace(1 "fun((double) arg1, (double) arg2)" "hooks::whole(@)")
    duktape_replace(1 "DUK_SQRT(sum) * max" "hooks::whole(@)")
    set(text "${text}" PARENT_SCOPE)
endfunction()

# Each byte of a string is one code point to the engine, and those above 127 mean nothing to it.
function(duktape_use_bytes)
    # They have no case, are no white space and may be part of a name.
    duktape_replace_after("duk_codepoint_t duk__case_transform_helper(" "/* fast path for ASCII */"
                          "if (cp >= 0x80L) goto singlechar;")
    duktape_replace(1 " || lo == 0xa0U" "")
    duktape_replace(2 "(duk_uint16_t) 0x00A0UL" "(duk_uint16_t) 0x0020UL")
    duktape_replace_after("duk_unicode_re_ranges_not_white[24] = {" "0x009FUL" "0x00A0UL")
    foreach(place start part)
        duktape_replace(1 "duk_unicode_is_identifier_${place}(duk_codepoint_t cp) {" "@ if (cp >= 0x80L) return 1;")
    endforeach()
    # A character given by its Unicode number becomes its UTF-8 bytes.
    duktape_replace_after("DUK_LOCAL void duk__lexer_parse_string_literal(" "DUK__APPENDBUFFER(lex_ctx, esc_cp);"
                          "hooks::append_character(lex_ctx->thr, &lex_ctx->bw, esc_cp, x == 'u');")
    duktape_replace_after("duk__construct_from_codepoints(duk_hthread *thr, duk_bool_t nonbmp) {"
                          "DUK_BW_WRITE_ENSURE_CESU8(thr, bw, cp);" "hooks::append_character(thr, bw, cp, true);")
    duktape_replace_after("cp = (duk_ucodepoint_t) duk_to_uint16(thr, i);" "DUK_BW_WRITE_ENSURE_CESU8(thr, bw, cp);"
                          "hooks::append_character(thr, bw, cp, false);")
    duktape_replace(1 "DUK_BW_WRITE_ENSURE_XUTF8(tfm_ctx->thr, &tfm_ctx->bw, cp);"
                    "hooks::append_character(tfm_ctx->thr, &tfm_ctx->bw, cp, false);")
    duktape_replace(1 "DUK_RAW_WRITEINC_XUTF8(*ext_p, cp);" "*ext_p = hooks::put_unicode(*ext_p, cp);")
    # In a URI, %XX is one byte.
    duktape_replace(1 "len = duk_unicode_encode_xutf8((duk_ucodepoint_t) cp, xutf8_buf);"
                    "len = 1; xutf8_buf[0] = (duk_uint8_t) cp;")
    duktape_replace_after("DUK_LOCAL void duk__transform_callback_decode_uri(" "if (t < 0x80) {"
        "if (t >= 0x80) { DUK_BW_WRITE_RAW_XUTF8(tfm_ctx->thr, &tfm_ctx->bw, t); tfm_ctx->p += 2; return; } @")
    set(text "${text}" PARENT_SCOPE)
endfunction()

function(duktape_use_browser_objects)
    # Host slots and handles.
    duktape_replace_after("struct duk_hobject {" "duk_heaphdr hdr;"
                          "@ vexa::HostSlots slots; duk_uint32_t handles; duk_uint32_t born;")
    duktape_replace_after("DUK_LOCAL void duk__init_object_parts(" "DUK_HEAP_INSERT_INTO_HEAP_ALLOCATED(heap, &obj->hdr);"
                          "@ hooks::object_made(obj);")
    duktape_replace(1 "duk__mark_tval(heap, &heap->lj.value2);" "@ hooks::mark_roots(heap, duk__mark_heaphdr);")
    # Left alone, the collector scans the whole heap again for every 256 nodes of a list of siblings.
    duktape_replace(1 "if (heap->ms_recursion_depth >= DUK_USE_MARK_AND_SWEEP_RECLIMIT) {"
                    "@ if (hooks::mark_later(heap, h)) return;")
    # The browser adds members without the checks that a script's assignment needs.
    set(add_key "duk_int_t duk__hobject_alloc_entry_checked(duk_hthread *thr, duk_hobject *obj, duk_hstring *key)")
    duktape_replace(1 "DUK_LOCAL ${add_key} {" "DUK_INTERNAL ${add_key} {")
    duktape_replace(1 "#endif /* DUK_HOBJECT_H_INCLUDED */" "DUK_INTERNAL_DECL ${add_key};\n@")
    # The member _prototype: assigned, defined, deleted, and read where it is not a member.
    duktape_replace(1 "\nsuccess_no_arguments_exotic:" "@ hooks::member_changed(thr, orig, key);")
    duktape_replace(1 "\nsuccess_no_exotics:" "@ hooks::member_changed(thr, obj, key);")
    duktape_replace(1 "\nsuccess:" "@ hooks::member_changed(thr, obj, key);")
    # Items of an array that are written in place, by an assignment, push or pop.
    duktape_replace(1 "DUK_DDD(DUK_DDDPRINT(\"array fast path success\"));" "hooks::member_changed(thr, orig, NULL);")
    foreach(fast_path pop push)
        duktape_replace(1 "DUK_LOCAL duk_ret_t duk__array_${fast_path}_fastpath(duk_hthread *thr, duk_harray *h_arr) {"
                        "@ hooks::member_changed(thr, (duk_hobject *) h_arr, NULL);")
    endforeach()
    duktape_replace_after("duk_hobject_getprop(duk_hthread *thr, duk_tval *tv_obj, duk_tval *tv_key) {"
                          "\tnext_in_chain:" "@ if (hooks::push_implied_link(thr, curr, key)) goto found;")
    # The member _value.
    duktape_replace_after("DUK_LOCAL void duk__to_primitive_helper(" "if (check_symbol && "
                          "if (hooks::push_stand_in(thr, duk_get_hobject(thr, idx))) { duk_replace(thr, idx); return; } @")
    duktape_replace_after("duk_bi_object_prototype_to_string(duk_hthread *thr) {" "tv = DUK_HTHREAD_THIS_PTR(thr);"
        "@ if (DUK_TVAL_IS_OBJECT(tv) && hooks::push_stand_in(thr, DUK_TVAL_GET_OBJECT(tv))) { duk_to_string(thr, -1); return 1; }")
    # Variables in the scope of an object.
    duktape_replace(1 "found = duk_hobject_hasprop_raw(thr, target, name);"
                    "found = duk_hobject_hasprop_raw(thr, target, name) && !hooks::is_global_seen_through(thr, target, name);")
    # A function's body is all of the text given for it: one that closes early and goes on is no body at all.
    duktape_replace(1 "(void) duk__parse_func_like_raw(comp_ctx, 0 /*flags*/);"
                    "@ if (comp_ctx->curr_token.t != DUK_TOK_EOF) DUK_ERROR_SYNTAX(thr, DUK_STR_PARSE_ERROR);")
    set(text "${text}" PARENT_SCOPE)
endfunction()

# The engine would write every date in the ISO form.
function(duktape_use_customary_dates)
    duktape_replace(1 "if (flags & DUK_DATE_FLAG_TOSTRING_LOCALE) {"
                    "if (!(flags & DUK_DATE_FLAG_SEP_T)) return hooks::push_date_text(thr, d, tzoffset, flags); @")
    # Its guess at the offset of a local time settles on the wrong side of a change of the clocks.
    duktape_replace(1 "tzoff = DUK_USE_DATE_GET_LOCAL_TZOFFSET(d - tzoff * 1000L);"
                    "tzoff = hooks::offset_at_local_time(d); break;")
    set(text "${text}" PARENT_SCOPE)
endfunction()

# Every page pays for the built-in functions, and none can reach those of the hidden classes, such as buffers.
function(duktape_skip_hidden_methods)
    duktape_replace(1 "duk_push_c_function_builtin_noconstruct(thr, c_func, c_nargs);"
        "if (i >= DUK_BIDX_DUKTAPE && i < DUK_NUM_BIDX_BUILTINS) { duk_bd_decode_flagged(bd, DUK__PROP_FLAGS_BITS, 0); duk_pop(thr); continue; } @")
    set(text "${text}" PARENT_SCOPE)
endfunction()

function(duktape_limit_runs)
    # One instruction can take milliseconds, so the limits are looked at often.
    duktape_replace(1 "#define DUK_HTHREAD_INTCTR_DEFAULT (256L * 1024L)" "#define DUK_HTHREAD_INTCTR_DEFAULT 256L")
    # Calls, and the recursion of regular expressions and JSON.
    duktape_replace(1 "DUK_INTERNAL void duk_native_stack_check(duk_hthread *thr) {" "@ hooks::check_depth(thr);")
    # What the long loops of built-in functions are made of.
    foreach(access "hasprop(duk_hthread *thr, duk_tval *tv_obj, duk_tval *tv_key) {"
                   "getprop(duk_hthread *thr, duk_tval *tv_obj, duk_tval *tv_key) {"
                   "delprop(duk_hthread *thr, duk_tval *tv_obj, duk_tval *tv_key, duk_bool_t throw_flag) {")
        duktape_replace(1 "duk_hobject_${access}" "@ hooks::step(thr);")
    endforeach()
    duktape_replace(1 "re_ctx->steps_count++;" "hooks::step(re_ctx->thr);")
    duktape_replace(3 "duk_memcmp((const void *) p, (const void *) q_start, (size_t) q_blen)" "(hooks::step(thr), @)")
    duktape_replace(1 "h_curr = keys[idx];" "hooks::step(thr); @")
    # Compiling scripts and regular expressions.
    duktape_replace(1 "duk__advance_helper(duk_compiler_ctx *comp_ctx, duk_small_int_t expect) {"
                    "@ hooks::step(comp_ctx->thr);")
    duktape_replace(1 "duk_unicode_re_canonicalize_char(duk_hthread *thr, duk_codepoint_t cp) {" "@ hooks::step(thr);")
    # Without finalizers, one collection frees all there is to free.
    duktape_replace(1 "10 /* Retry allocation after mark-and-sweep" "1 /* Retry allocation after mark-and-sweep")
    set(text "${text}" PARENT_SCOPE)
endfunction()

# Leaves an unchanged file alone, so that configuring again compiles nothing.
function(duktape_write path text)
    file(WRITE ${path}.new "${text}")
    file(COPY_FILE ${path}.new ${path} ONLY_IF_DIFFERENT)
    file(REMOVE ${path}.new)
endfunction()

# Adds the engine to `target`. Only the sources named after it can include the engine's headers.
function(vexa_add_duktape target)
    set(copy ${PROJECT_BINARY_DIR}/duktape)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DUKTAPE_SOURCE_DIR}/duktape.c)

    file(READ ${DUKTAPE_SOURCE_DIR}/duk_config.h text)
    duktape_replace(1 "/* __OVERRIDE_DEFINES__ */" "#include \"engine/duktape_options.h\"")
    duktape_write(${copy}/duk_config.h "${text}")

    # The layer over the engine uses its internal functions, so they cannot be static.
    file(READ ${DUKTAPE_SOURCE_DIR}/duktape.h text)
    duktape_expect(1 "#define DUK_VERSION                       20700L")
    duktape_replace(1 "#define DUK_SINGLE_FILE" "")
    duktape_write(${copy}/duktape.h "${text}")

    file(READ ${DUKTAPE_SOURCE_DIR}/duktape.c text)
    duktape_use_integers()
    duktape_use_bytes()
    duktape_use_browser_objects()
    duktape_use_customary_dates()
    duktape_skip_hidden_methods()
    duktape_limit_runs()

    # The source begins with its internal declarations, which become a header again.
    set(last_line "#endif /* DUK_INTERNAL_H_INCLUDED */")
    duktape_expect(1 "${last_line}")
    string(FIND "${text}" "${last_line}" end)
    string(SUBSTRING "${text}" 0 ${end} declarations)
    string(SUBSTRING "${text}" ${end} -1 definitions)
    string(REPLACE "${last_line}" "" definitions "${definitions}")
    duktape_write(${copy}/duk_internal.h "${declarations}#endif\n")
    duktape_write(${copy}/duktape.cpp "#include \"duk_internal.h\"\nnamespace hooks = vexa::hooks;\n${definitions}")

    target_sources(${target} PRIVATE ${copy}/duktape.cpp)
    set_source_files_properties(${copy}/duktape.cpp PROPERTIES COMPILE_OPTIONS "-w;-O2;-fno-sanitize=undefined")
    set_source_files_properties(${copy}/duktape.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "-isystem;${copy}")
endfunction()
