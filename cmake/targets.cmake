# Programs export none of their functions: a logged error names the calls that led to it from the symbol table in the
# program's file.
set(CMAKE_ENABLE_EXPORTS OFF)

# Every target shares one precompiled header, so all are compiled with the same definitions.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_include_directories(common SYSTEM INTERFACE ${Host_INCLUDE_DIRS} ${Media_INCLUDE_DIRS})
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY _GLIBCXX_ASSERTIONS _REENTRANT)
target_link_libraries(common INTERFACE fmt::fmt Threads::Threads)

file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/src/precompiled.h)

# Gives a target every source file below `folder`, except a main.cpp.
function(pellmoor_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
endfunction()

# pellmoor_library(<name> <folder> <dependency>...)
function(pellmoor_library name folder)
    add_library(${name} STATIC)
    pellmoor_sources(${name} ${folder})
    target_link_libraries(${name} PUBLIC common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# pellmoor_program(<name> <folder> <dependency>...) builds the folder's main.cpp.
function(pellmoor_program name folder)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
