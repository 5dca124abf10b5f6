# Third-party libraries, all from Debian packages (scripts/deps.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# Bullet's config mode is broken on Debian: module mode only.
find_package(Bullet REQUIRED MODULE)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(OpenSSL REQUIRED)
pkg_check_modules(GEOIP REQUIRED IMPORTED_TARGET geoip)

add_library(sf_bullet INTERFACE)
target_include_directories(sf_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(sf_bullet INTERFACE ${BULLET_LIBRARIES})

# Recast/Detour ships no CMake or pkg-config files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOURCROWD_LIB DetourCrowd REQUIRED)
add_library(sf_recast INTERFACE)
target_include_directories(sf_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(sf_recast INTERFACE ${DETOURCROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})

add_library(sf_stb INTERFACE)
target_include_directories(sf_stb SYSTEM INTERFACE /usr/include/stb)
