# Most of a source's compile time goes into the standard library's headers, and a test's into GoogleTest's.

# A compiler cache gains more than precompiled headers do, and cannot hold what is built with them.
if(CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()

set(VEXA_COMMON_HEADERS <algorithm> <array> <atomic> <chrono> <functional> <map> <memory> <mutex> <optional> <span>
                        <stop_token> <string> <string_view> <unordered_map> <unordered_set> <vector>)
