# Every library comes from Debian's packages; nothing is downloaded or vendored.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(CURL REQUIRED)
find_package(box2d REQUIRED)
find_package(PNG REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
# Inflates the art's PNGs in one call, many times faster than zlib on their long runs.
pkg_check_modules(DEFLATE REQUIRED IMPORTED_TARGET libdeflate)
# Tests only: a real HTTP server on the loopback address.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# The window test reads the virtual screen back.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
