# Most of a source's compile time goes into the standard library's headers, and a test's into GoogleTest's.

# A compiler cache gains more than precompiled headers do, and cannot hold what is built with them.
if(CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()

# Through a precompiled header g++ 12 sees overruns in std::string's operator+ that are not there.
if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
endif()

set(VEXA_COMMON_HEADERS <algorithm> <array> <atomic> <chrono> <functional> <map> <memory> <mutex> <optional> <span>
                        <stop_token> <string> <string_view> <unordered_map> <unordered_set> <vector>)
