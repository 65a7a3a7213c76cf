// Describing DOM interfaces, and spelling the description out as a library table while compiling.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/engine.h"

namespace vexa {

// Constants that count up from `first`.
struct Constants {
    int first = 0;
    std::span<const char* const> names;
};

struct Interface {
    const char* name = nullptr;       // none: the entry is passed over
    const char* link_path = nullptr;  // these two as VEXA_INHERITS gives them
    const char* base_path = nullptr;
    Constants constants;
};

#define VEXA_INHERITS(name, base, ...)                                        \
    Interface {                                                               \
#name, #name ".prototype._prototype", #base ".prototype", __VA_ARGS__ \
    }

struct Method {
    std::string_view interface;
    const char* name;
    NativeFunction function;
    int min_arguments;
    int max_arguments = min_arguments;
};

struct Library {
    std::span<const Interface> interfaces;  // each after its base
    std::span<const Method> methods;

    // Hands the rows of the table to `add`, in order.
    template <typename Add>
    constexpr void spell_out(Add add) const {
        using Kind = ScriptLibEntry::Kind;
        for (const Interface& interface : interfaces) {
            if (!interface.name) continue;
            add({.kind = Kind::OpenObject, .name = interface.name});
            add({.kind = Kind::OpenPrototype});
            int value = interface.constants.first;
            for (const char* name : interface.constants.names) {
                add({.kind = Kind::Constant, .name = name, .constant = value++});
            }
            for (const Method& method : methods) {
                if (method.interface == interface.name) {
                    add({Kind::Function, method.name, method.function, method.min_arguments,
                         method.max_arguments});
                }
            }
            add({.kind = Kind::ClosePrototype});
            add({.kind = Kind::CloseObject});
            if (interface.base_path) {
                add({.kind = Kind::Assign, .name = interface.link_path, .source = interface.base_path});
            }
        }
    }

    constexpr size_t row_count() const {
        size_t count = 0;
        spell_out([&](const ScriptLibEntry&) { ++count; });
        return count;
    }
};

template <const Library& kLibrary>
constexpr auto table_of() {
    std::array<ScriptLibEntry, kLibrary.row_count()> table{};
    size_t count = 0;
    kLibrary.spell_out([&](const ScriptLibEntry& row) { table[count++] = row; });
    return table;
}

// A library lists its methods once, as X(library, interface, method, function, argument counts). The first of
// these then names the function for its place, as in DOMCORE_Node_appendChild, and the second makes the
// Method.
#define VEXA_NAME_METHOD(library, interface, method, function, ...) \
    constexpr NativeFunction library##_##interface##_##method = function;
#define VEXA_LIST_METHOD(library, interface, method, function, ...) \
    Method{#interface, #method, library##_##interface##_##method, __VA_ARGS__},

// For the methods that pages may call but the browser does not have.
inline void nothing(Call& /*call*/) {}

}  // namespace vexa
