# Compiler settings, and the functions that make a target out of a folder.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers that leave members at their defaults are the house style for option records.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(HAULMERE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # Instrumented code makes g++ see uninitialised reads inside the standard library.
    add_compile_options(-Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness admits precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

function(haulmere_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <atomic> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
        <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# Each takes every source below `folder`; further arguments are more headers to precompile.
function(haulmere_library target folder)
    add_library(${target} STATIC)
    haulmere_sources(${target} ${folder} ${ARGN})
endfunction()

function(haulmere_program target folder)
    add_executable(${target})
    if(HAULMERE_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/SanitizerSettings.cpp)
    endif()
    haulmere_sources(${target} ${folder} ${ARGN})
endfunction()
