find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Host REQUIRED IMPORTED_TARGET sdl2 SDL2_image libcurl openssl zlib icu-uc icu-i18n)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET freetype2 harfbuzz openal)
