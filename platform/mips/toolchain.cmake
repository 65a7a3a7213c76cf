# Builds for the device's processor, MIPS32 little-endian, over the libraries that make-sysroot has unpacked.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR mipsel)
set(CMAKE_C_COMPILER mipsel-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER mipsel-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE mipsel-linux-gnu)
cmake_path(SET CMAKE_SYSROOT NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../../build/mips/sysroot)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CMAKE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${CMAKE_SYSROOT}/usr/lib/mipsel-linux-gnu/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig)

# For 32 bits this compiler sees overruns in std::string's operator+ that are not there.
set(CMAKE_CXX_FLAGS_INIT "-Wno-array-bounds -Wno-stringop-overflow")

# The processor has no atomic instructions for 64 bits.
set(CMAKE_CXX_STANDARD_LIBRARIES_INIT -latomic)

# Whoever starts the program NAME gets a script that runs NAME.mips in the emulator.
function(vexa_emulate program)
    set_target_properties(${program} PROPERTIES SUFFIX .mips)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/emulate ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${program} COPYONLY)
endfunction()
