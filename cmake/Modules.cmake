# What every target shares, and the functions that declare modules.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
add_link_options(-fuse-ld=lld)
include_directories(${PROJECT_SOURCE_DIR}/src)
link_libraries(fmt::fmt glm::glm)

if(OFFAIR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# A precompiled header that many targets share.
function(offair_shared_header target header)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
    target_precompile_headers(${target} PRIVATE ${header})
endfunction()

offair_shared_header(EnginePrecompiled ${PROJECT_SOURCE_DIR}/cmake/EnginePrecompiled.h)
offair_shared_header(ScenePrecompiled ${PROJECT_SOURCE_DIR}/cmake/ScenePrecompiled.h)

# Declares the library <group>::<name> from the sources in this folder and below it.
#   USES       the modules whose headers it includes
#   LIBRARIES  outside libraries, which only its .cpp files may include
function(offair_module group name)
    cmake_parse_arguments(ARG "" "" "USES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/ScenePrecompiled.cpp) # A module of headers alone.
    endif()
    add_library(${group}${name} STATIC ${sources})
    add_library(${group}::${name} ALIAS ${group}${name})
    target_link_libraries(${group}${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
    if(group STREQUAL "Engine" AND name MATCHES "^(Core|Tasks|Assets|Platform|Scene)$")
        target_precompile_headers(${group}${name} REUSE_FROM EnginePrecompiled)
    else()
        target_precompile_headers(${group}${name} REUSE_FROM ScenePrecompiled)
    endif()
endfunction()

# Adds every module under src/<group>. Each sees the others' names in OFFAIR_SIBLING_MODULES.
function(offair_add_modules group)
    file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${group}/*/CMakeLists.txt)
    list(TRANSFORM lists REPLACE "^.*/([^/]+)/CMakeLists.txt$" "\\1" OUTPUT_VARIABLE names)
    foreach(name IN LISTS names)
        list(TRANSFORM names PREPEND ${group}:: OUTPUT_VARIABLE OFFAIR_SIBLING_MODULES)
        list(REMOVE_ITEM OFFAIR_SIBLING_MODULES ${group}::${name})
        add_subdirectory(src/${group}/${name})
    endforeach()
endfunction()
