# The libraries of packages.txt.

find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Widgets Network Svg WebEngineWidgets)
# Qt's "emit", "signals" and "slots" macros would take those words from our own code.
add_compile_definitions(QT_NO_KEYWORDS)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)

# libzip's own CMake package is broken unless its command-line tools are installed.
find_package(PkgConfig REQUIRED)
pkg_check_modules(libzip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(utf8proc REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(fontconfig REQUIRED IMPORTED_TARGET fontconfig)
