set(PELLMOOR_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Seeded layouts are bit-exact, so floating-point operations are never fused or reordered.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# The standard library comes first, or its inline functions would drag in whichever of our objects has a copy.
add_link_options(-fuse-ld=mold LINKER:--as-needed -lstdc++)

if(PELLMOOR_SANITIZE)
    add_compile_options(-fsanitize=${PELLMOOR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${PELLMOOR_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without these settings nothing that uses the precompiled header is cached.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
