# The modules, bottom layer first. Arrows point down only: app -> autoplay -> game -> platform.

# --- platform: our own stand-ins for the engine and the packages the game is built on ---
sf_module(sf_engine   DIRS platform/engine          DEPS glm::glm nlohmann_json::nlohmann_json Threads::Threads sf_stb)
target_compile_definitions(sf_engine PRIVATE
  SF_CONTENT_DIRS_DEFAULT="${CMAKE_BINARY_DIR}/content:${CMAKE_SOURCE_DIR}/content")
sf_module(sf_store    DIRS platform/engine/store    DEPS sf_engine SQLite::SQLite3)
sf_module(sf_physics  DIRS platform/engine/physics  DEPS sf_engine sf_bullet)
sf_module(sf_nav      DIRS platform/engine/nav      DEPS sf_physics sf_recast)
sf_module(sf_ui       DIRS platform/engine/ui       DEPS sf_engine)
sf_module(sf_audio    DIRS platform/engine/audio    DEPS sf_engine PkgConfig::OPENAL)
sf_module(sf_web      DIRS platform/engine/web      DEPS sf_engine PkgConfig::HTTPLIB sf_stb)
sf_module(sf_window   DIRS platform/engine/window   DEPS sf_ui PkgConfig::SDL2)
sf_module(sf_render   DIRS platform/engine/render   DEPS sf_window sf_physics sf_ui PkgConfig::SDL2 PkgConfig::SDL2TTF PkgConfig::EPOXY sf_stb)
sf_module(sf_tween    DIRS platform/tween           DEPS sf_engine)
sf_module(sf_pool     DIRS platform/pool            DEPS sf_engine)
sf_module(sf_l10n     DIRS platform/l10n            DEPS sf_engine sf_ui)
sf_module(sf_ragdoll  DIRS platform/ragdoll         DEPS sf_physics)
sf_module(sf_fps      DIRS platform/fps             DEPS sf_physics sf_audio sf_pool sf_tween sf_window)
sf_module(sf_soldier  DIRS platform/soldier         DEPS sf_ragdoll sf_nav sf_audio sf_fps)
sf_module(sf_touch    DIRS platform/touch           DEPS sf_ui)
sf_module(sf_rateus   DIRS platform/rateus          DEPS sf_ui sf_l10n)
sf_module(sf_backend  DIRS platform/backend         DEPS sf_web OpenSSL::Crypto)
sf_module(sf_adbridge DIRS platform/adbridge        DEPS sf_ui)
sf_module(sf_social   DIRS platform/social          DEPS sf_engine)

add_library(sf_platform INTERFACE)
target_link_libraries(sf_platform INTERFACE
  sf_engine sf_store sf_physics sf_nav sf_ui sf_audio sf_web sf_window sf_render sf_tween sf_pool
  sf_l10n sf_ragdoll sf_fps sf_soldier sf_touch sf_rateus sf_backend sf_adbridge sf_social)

# --- game: the game's own code. Its subsystems call each other in both directions in places
# (the level's results panel, the ad service's main-thread queue), so they link as one group.
set(SF_GAME_MODULES "")
macro(sf_game_module NAME)
  sf_module(${NAME} ${ARGN} DEPS sf_platform)
  get_target_property(_type ${NAME} TYPE)
  if(_type STREQUAL "STATIC_LIBRARY")
    list(APPEND SF_GAME_MODULES ${NAME})
  endif()
endmacro()
sf_game_module(sf_foundation DIRS game/foundation)
sf_game_module(sf_level      DIRS game/session game/combat)
sf_game_module(sf_menus      DIRS game/menus)
sf_game_module(sf_hud        DIRS game/hud)
sf_game_module(sf_shop       DIRS game/shop)
sf_game_module(sf_online     DIRS game/online)
sf_game_module(sf_ads        DIRS game/ads)

add_library(sf_game INTERFACE)
target_include_directories(sf_game INTERFACE ${CMAKE_SOURCE_DIR}/src)
if(SF_GAME_MODULES)
  string(REPLACE ";" "," _group "${SF_GAME_MODULES}")
  target_link_libraries(sf_game INTERFACE "$<LINK_GROUP:RESCAN,${_group}>" sf_platform)
else()
  target_link_libraries(sf_game INTERFACE sf_platform)
endif()

sf_module(sf_autoplay DIRS autoplay DEPS sf_game)

# --- the backend service: a library (the tests and the game's embedded server link it) and main ---
# The service without its store factory (sf_server_core); the service itself (sf_server), which
# can keep its data in PostgreSQL and Redis; and the game's built-in one (sf_server_embedded),
# SQLite and memory only, so the game does not load the PostgreSQL and Redis clients.
file(GLOB SF_SERVER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/server/*.cpp)
set(SF_SERVER_EXTERNAL_SOURCES ${CMAKE_SOURCE_DIR}/server/StoreFactory.cpp ${CMAKE_SOURCE_DIR}/server/PostgresStore.cpp
  ${CMAKE_SOURCE_DIR}/server/PostgresConnection.cpp ${CMAKE_SOURCE_DIR}/server/RedisLeaderboards.cpp)
list(FILTER SF_SERVER_SOURCES EXCLUDE REGEX "/server/main\\.cpp$")
list(REMOVE_ITEM SF_SERVER_SOURCES ${SF_SERVER_EXTERNAL_SOURCES})
add_library(sf_server_core OBJECT ${SF_SERVER_SOURCES})
target_compile_options(sf_server_core PRIVATE ${SF_WARNINGS})
target_include_directories(sf_server_core PUBLIC ${CMAKE_SOURCE_DIR}/server)
target_link_libraries(sf_server_core PUBLIC PkgConfig::HTTPLIB SQLite::SQLite3 OpenSSL::Crypto
  nlohmann_json::nlohmann_json Threads::Threads PkgConfig::GEOIP)
add_library(sf_server STATIC ${SF_SERVER_EXTERNAL_SOURCES} $<TARGET_OBJECTS:sf_server_core>)
target_compile_options(sf_server PRIVATE ${SF_WARNINGS})
target_link_libraries(sf_server PUBLIC sf_server_core PkgConfig::LIBPQ PkgConfig::HIREDIS)
add_library(sf_server_embedded STATIC ${CMAKE_SOURCE_DIR}/server/embedded/EmbeddedStoreFactory.cpp
  $<TARGET_OBJECTS:sf_server_core>)
target_compile_options(sf_server_embedded PRIVATE ${SF_WARNINGS})
target_link_libraries(sf_server_embedded PUBLIC sf_server_core)
add_executable(sevenfront-server ${CMAKE_SOURCE_DIR}/server/main.cpp)
target_compile_options(sevenfront-server PRIVATE ${SF_WARNINGS})
target_link_libraries(sevenfront-server PRIVATE sf_server)

# --- the game executable ---
file(GLOB SF_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
add_executable(sevenfront ${SF_APP_SOURCES})
target_compile_options(sevenfront PRIVATE ${SF_WARNINGS})
target_link_libraries(sevenfront PRIVATE sf_autoplay sf_game sf_server_embedded)
add_dependencies(sevenfront sf_content)

# --- tests: shared helpers, then one executable per module folder ---
file(GLOB SF_TESTSUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(sf_testsupport STATIC ${SF_TESTSUPPORT_SOURCES})
target_include_directories(sf_testsupport PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(sf_testsupport PUBLIC sf_engine GTest::gtest)
target_compile_definitions(sf_testsupport PUBLIC
  SF_CONTENT_DIRS_DEFAULT="${CMAKE_BINARY_DIR}/content:${CMAKE_SOURCE_DIR}/content")

sf_tests(test_engine   DIRS platform/engine         DEPS sf_engine)
sf_tests(test_store    DIRS platform/engine/store   DEPS sf_store)
sf_tests(test_physics  DIRS platform/engine/physics DEPS sf_physics)
sf_tests(test_nav      DIRS platform/engine/nav     DEPS sf_nav)
sf_tests(test_ui       DIRS platform/engine/ui      DEPS sf_ui)
sf_tests(test_audio    DIRS platform/engine/audio   DEPS sf_audio)
sf_tests(test_web      DIRS platform/engine/web     DEPS sf_web)
sf_tests(test_render   DIRS platform/engine/render  DEPS sf_render)
sf_tests(test_window   DIRS platform/engine/window  DEPS sf_window)
sf_tests(test_tween    DIRS platform/tween          DEPS sf_tween)
sf_tests(test_l10n     DIRS platform/l10n           DEPS sf_l10n sf_render)
sf_tests(test_pool     DIRS platform/pool           DEPS sf_pool)
sf_tests(test_ragdoll  DIRS platform/ragdoll        DEPS sf_ragdoll)
# Characters and weapons from the game's templates, drawn: the render tests' window fixture too.
sf_tests(test_figures  DIRS platform/figures        DEPS sf_ragdoll sf_render)
target_sources(test_figures PRIVATE tests/platform/engine/render/DrawnTest.cpp)
sf_tests(test_fps      DIRS platform/fps            DEPS sf_fps)
sf_tests(test_soldier  DIRS platform/soldier        DEPS sf_soldier)
sf_tests(test_touch    DIRS platform/touch          DEPS sf_touch sf_fps)
sf_tests(test_rateus   DIRS platform/rateus         DEPS sf_rateus)
sf_tests(test_social   DIRS platform/social         DEPS sf_social)
sf_tests(test_adbridge DIRS platform/adbridge       DEPS sf_adbridge)
sf_tests(test_backend  DIRS platform/backend        DEPS sf_backend)
if(TARGET test_backend)
  # The client is tested against a real server process.
  target_sources(test_backend PRIVATE ${CMAKE_SOURCE_DIR}/tests/server/ServerProcess.cpp)
  target_include_directories(test_backend PRIVATE ${CMAKE_SOURCE_DIR}/tests/server)
  add_dependencies(test_backend sevenfront-server)
endif()
sf_tests(test_foundation DIRS game/foundation       DEPS sf_game)
sf_tests(test_level    DIRS game/session game/combat DEPS sf_game)
sf_tests(test_menus    DIRS game/menus              DEPS sf_game)
sf_tests(test_hud      DIRS game/hud                DEPS sf_game)
sf_tests(test_shop     DIRS game/shop               DEPS sf_game)
sf_tests(test_online   DIRS game/online             DEPS sf_game)
if(TARGET test_online)
  # The game's online side is tested against a real server process.
  target_sources(test_online PRIVATE ${CMAKE_SOURCE_DIR}/tests/server/ServerProcess.cpp)
  target_include_directories(test_online PRIVATE ${CMAKE_SOURCE_DIR}/tests/server)
  add_dependencies(test_online sevenfront-server)
endif()
sf_tests(test_ads      DIRS game/ads                DEPS sf_game)
if(TARGET test_ads)
  # The promotion client's pictures are fetched from a real server process.
  target_sources(test_ads PRIVATE ${CMAKE_SOURCE_DIR}/tests/server/ServerProcess.cpp)
  target_include_directories(test_ads PRIVATE ${CMAKE_SOURCE_DIR}/tests/server)
  add_dependencies(test_ads sevenfront-server)
  # The promotion icons drawn: the render tests' window fixture too.
  target_sources(test_ads PRIVATE ${CMAKE_SOURCE_DIR}/tests/platform/engine/render/DrawnTest.cpp)
endif()
sf_tests(test_autoplay DIRS autoplay                DEPS sf_autoplay sf_game)
sf_tests(test_server     DIRS server               DEPS sf_server)
if(TARGET test_server)
  add_dependencies(test_server sevenfront-server)
endif()
sf_tests(test_mapgen   DIRS tools/mapgen             DEPS nlohmann_json::nlohmann_json)
if(TARGET test_mapgen)
  # The map generator is a build tool: its code is tested in-process, without its main.
  file(GLOB SF_MAPGEN_LIBRARY_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/mapgen/*.cpp)
  list(FILTER SF_MAPGEN_LIBRARY_SOURCES EXCLUDE REGEX "/main\\.cpp$")
  target_sources(test_mapgen PRIVATE ${SF_MAPGEN_LIBRARY_SOURCES})
  target_include_directories(test_mapgen PRIVATE ${CMAKE_SOURCE_DIR}/tools/mapgen)
endif()
sf_tests(test_app      DIRS app                     DEPS sf_game sf_autoplay sf_server SQLite::SQLite3)
if(TARGET test_app)
  add_dependencies(test_app sevenfront sevenfront-server)
  target_sources(test_app PRIVATE ${CMAKE_SOURCE_DIR}/tests/server/ServerProcess.cpp)
  target_include_directories(test_app PRIVATE ${CMAKE_SOURCE_DIR}/tests/server)
  # The script driver and the title-data seed are code of the executable, tested in-process.
  target_sources(test_app PRIVATE
    ${CMAKE_SOURCE_DIR}/src/app/CommandLine.cpp
    ${CMAKE_SOURCE_DIR}/src/app/RegisterAll.cpp
    ${CMAKE_SOURCE_DIR}/src/app/ScriptParser.cpp
    ${CMAKE_SOURCE_DIR}/src/app/ScriptRunner.cpp
    ${CMAKE_SOURCE_DIR}/src/app/ScriptTargets.cpp
    ${CMAKE_SOURCE_DIR}/src/app/ScriptPref.cpp
    ${CMAKE_SOURCE_DIR}/src/app/LevelFigures.cpp
    ${CMAKE_SOURCE_DIR}/src/app/FrameReport.cpp
    ${CMAKE_SOURCE_DIR}/src/app/Percentile.cpp
    ${CMAKE_SOURCE_DIR}/src/app/TitleDataSeed.cpp)
endif()

# --- benchmarks (bench/) ---
sf_bench(bench_foundation FILES bench_event_bus.cpp bench_settings_store.cpp DEPS sf_game)
sf_bench(bench_physics    FILES bench_raycast.cpp bench_crowd.cpp           DEPS sf_platform)
sf_bench(bench_backend    FILES bench_rank_index.cpp                       DEPS sf_server benchmark::benchmark_main)

# The backend's load run and kill check: programs against a real server, run by hand (not in ctest).
if(SF_BENCH)
  set(SF_BACKEND_BENCH_SUPPORT ${CMAKE_SOURCE_DIR}/tests/server/ServerProcess.cpp
    ${CMAKE_SOURCE_DIR}/tests/server/PrivateServices.cpp ${CMAKE_SOURCE_DIR}/tests/server/KillDuringWrites.cpp)
  foreach(tool backend_load backend_kill_check)
    add_executable(bench_${tool} ${CMAKE_SOURCE_DIR}/bench/${tool}.cpp ${SF_BACKEND_BENCH_SUPPORT})
    target_compile_options(bench_${tool} PRIVATE ${SF_WARNINGS})
    target_include_directories(bench_${tool} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/server)
    target_compile_definitions(bench_${tool} PRIVATE SF_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}")
    target_link_libraries(bench_${tool} PRIVATE sf_server sf_testsupport)
    add_dependencies(bench_${tool} sevenfront-server)
  endforeach()
endif()

# The leaderboard window's 100-row download, timed against a real server; run by hand.
if(SF_BENCH)
  add_executable(bench_leaderboard_download ${CMAKE_SOURCE_DIR}/bench/leaderboard_download.cpp
    ${CMAKE_SOURCE_DIR}/tests/server/ServerProcess.cpp)
  target_compile_options(bench_leaderboard_download PRIVATE ${SF_WARNINGS})
  target_include_directories(bench_leaderboard_download PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/server)
  target_compile_definitions(bench_leaderboard_download PRIVATE SF_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(bench_leaderboard_download PRIVATE sf_game sf_testsupport SQLite::SQLite3)
  add_dependencies(bench_leaderboard_download sevenfront-server sf_content)
endif()

include(cmake/Fuzz.cmake)

# The crash harness for saves (tests/crash/): the heavy run is by hand,
#   build/save_kill_check --kills 100 --jobs 4
# and ctest runs a short one.
add_executable(save_kill_check ${CMAKE_SOURCE_DIR}/tests/crash/SaveKillCheck.cpp)
target_compile_options(save_kill_check PRIVATE ${SF_WARNINGS})
target_compile_definitions(save_kill_check PRIVATE
  SF_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}" SF_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(save_kill_check PRIVATE SQLite::SQLite3)
add_dependencies(save_kill_check sevenfront)
if(NOT SF_FUZZ)
  add_test(NAME save_kill_short COMMAND save_kill_check --kills 4 --jobs 2 --longest 20)
endif()
