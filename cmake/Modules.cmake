# One static library per folder of src/ ("module"), its tests in the mirrored folder of tests/.
#
#   sf_module(NAME DIRS dir... DEPS target...)
#
# Sources are globbed (one folder deep: subfolders are modules of their own), so adding a
# file needs no edit here. A module whose folders hold no
# source yet is an interface library, so later modules can already name it.
set(SF_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

# The .cpp files directly inside each of ROOT/DIRS, into OUT.
function(sf_glob_sources OUT ROOT)
  set(srcs "")
  foreach(d ${ARGN})
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ROOT}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  set(${OUT} ${srcs} PARENT_SCOPE)
endfunction()

function(sf_module NAME)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  sf_glob_sources(srcs src ${M_DIRS})
  if(srcs)
    add_library(${NAME} STATIC ${srcs})
    target_compile_options(${NAME} PRIVATE ${SF_WARNINGS})
    target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${NAME} PUBLIC ${M_DEPS})
  else()
    add_library(${NAME} INTERFACE)
    target_include_directories(${NAME} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${NAME} INTERFACE ${M_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY SF_ALL_MODULES ${NAME})
endfunction()

# sf_tests(NAME DIRS dir... DEPS target...): one GoogleTest executable from tests/<dir>/*.cpp.
function(sf_tests NAME)
  cmake_parse_arguments(T "" "" "DIRS;DEPS" ${ARGN})
  sf_glob_sources(srcs tests ${T_DIRS})
  if(NOT srcs)
    return()
  endif()
  add_executable(${NAME} ${srcs})
  target_compile_options(${NAME} PRIVATE ${SF_WARNINGS})
  target_include_directories(${NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${NAME} PRIVATE ${T_DEPS} sf_testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(${NAME} PRIVATE
    SF_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}"
    SF_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(${NAME} sf_content)
  gtest_discover_tests(${NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null;SF_CONTENT_DIRS=${CMAKE_BINARY_DIR}/content:${CMAKE_SOURCE_DIR}/content")
endfunction()

# sf_bench(NAME FILES file... DEPS target...): a Google Benchmark executable from bench/.
function(sf_bench NAME)
  cmake_parse_arguments(B "" "" "FILES;DEPS" ${ARGN})
  if(NOT SF_BENCH)
    return()
  endif()
  set(srcs "")
  foreach(f ${B_FILES})
    if(EXISTS ${CMAKE_SOURCE_DIR}/bench/${f})
      list(APPEND srcs ${CMAKE_SOURCE_DIR}/bench/${f})
    endif()
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${NAME} ${srcs})
  target_compile_options(${NAME} PRIVATE ${SF_WARNINGS})
  target_include_directories(${NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${NAME} PRIVATE ${B_DEPS} sf_testsupport benchmark::benchmark)
endfunction()
