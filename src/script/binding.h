// Makes a native function of an ordinary one: its first parameter gets `this`, the others get the arguments,
// and what it returns is the result.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/engine.h"

namespace vexa {

template <typename Parameter>
auto argument_as(const Call& call, int index) {
    if constexpr (std::is_same_v<Parameter, bool>) {
        return call.boolean(index);
    } else if constexpr (std::is_same_v<Parameter, int>) {
        return call.number(index);
    } else if constexpr (std::is_same_v<Parameter, std::string_view>) {
        return call.text(index);
    } else {
        return call.object(index);
    }
}

// The braces fix the order of the conversions, which can run script.
template <typename... Parameters, size_t... kIndexes>
auto arguments_as(const Call& call, std::index_sequence<kIndexes...>) {
    return std::tuple{call.self(), argument_as<Parameters>(call, kIndexes)...};
}

inline void set_result(Call& call, bool result) {
    call.return_boolean(result);
}

inline void set_result(Call& call, const Object& result) {
    call.return_object(result);
}

inline void set_result(Call& call, const std::optional<std::string>& result) {
    if (result) {
        call.return_text(*result);
    } else {
        call.return_null();
    }
}

template <typename Result, typename... Parameters>
void call_on_self(Call& call, Result (*operation)(const Object&, Parameters...)) {
    const auto arguments = arguments_as<Parameters...>(call, std::index_sequence_for<Parameters...>());
    if constexpr (std::is_void_v<Result>) {
        std::apply(operation, arguments);
    } else {
        set_result(call, std::apply(operation, arguments));
    }
}

template <auto kOperation>
void on_self(Call& call) {
    call_on_self(call, kOperation);
}

}  // namespace vexa
