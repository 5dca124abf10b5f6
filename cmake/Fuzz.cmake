# Fuzz targets over every reader of outside data (tests/fuzz/Fuzz*.cpp), each with a seed corpus
# in tests/fuzz/corpus/<name>/.
#
#   sf_fuzz(NAME SOURCES file... DEPS target...)
#
# With -DSF_FUZZ=ON (clang) each is a libFuzzer program fuzz_<name> (scripts/fuzz runs them).
# In every other build the same entry point is linked with a plain main that replays the seed
# corpus once, and ctest runs that, so the normal build checks the readers on real files.
set(SF_FUZZ_CORPUS_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus)

function(sf_fuzz NAME)
  cmake_parse_arguments(F "" "" "SOURCES;DEPS" ${ARGN})
  set(srcs "")
  foreach(s ${F_SOURCES})
    list(APPEND srcs ${CMAKE_SOURCE_DIR}/${s})
  endforeach()
  if(SF_FUZZ)
    add_executable(fuzz_${NAME} ${srcs})
    target_link_options(fuzz_${NAME} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(fuzz_${NAME} ${srcs} ${CMAKE_SOURCE_DIR}/tests/fuzz/ReplayCorpus.cpp)
    add_test(NAME fuzz_corpus_${NAME} COMMAND fuzz_${NAME} ${SF_FUZZ_CORPUS_DIR}/${NAME})
    set_tests_properties(fuzz_corpus_${NAME} PROPERTIES ENVIRONMENT
      "SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null;SF_CONTENT_DIRS=${CMAKE_BINARY_DIR}/content:${CMAKE_SOURCE_DIR}/content")
  endif()
  target_compile_options(fuzz_${NAME} PRIVATE ${SF_WARNINGS})
  target_include_directories(fuzz_${NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(fuzz_${NAME} PRIVATE ${F_DEPS})
  add_dependencies(fuzz_${NAME} sf_content)
endfunction()

sf_fuzz(picture       SOURCES tests/fuzz/FuzzPicture.cpp       DEPS sf_game)
sf_fuzz(wav           SOURCES tests/fuzz/FuzzWav.cpp           DEPS sf_engine)
sf_fuzz(settings      SOURCES tests/fuzz/FuzzSettingsStore.cpp DEPS sf_store)
sf_fuzz(setting_values SOURCES tests/fuzz/FuzzSettingValues.cpp DEPS sf_game)
sf_fuzz(terms         SOURCES tests/fuzz/FuzzTermTable.cpp     DEPS sf_l10n)
sf_fuzz(weapon_table  SOURCES tests/fuzz/FuzzWeaponTable.cpp   DEPS sf_game)
sf_fuzz(template      SOURCES tests/fuzz/FuzzTemplate.cpp src/app/RegisterAll.cpp DEPS sf_autoplay sf_game)
sf_fuzz(script        SOURCES tests/fuzz/FuzzScript.cpp src/app/ScriptParser.cpp DEPS sf_game)
sf_fuzz(command_line  SOURCES tests/fuzz/FuzzCommandLine.cpp src/app/CommandLine.cpp DEPS sf_engine)
sf_fuzz(cloud_record  SOURCES tests/fuzz/FuzzCloudRecord.cpp     DEPS sf_game)
sf_fuzz(backend_answers SOURCES tests/fuzz/FuzzBackendAnswers.cpp DEPS sf_backend)
sf_fuzz(promotion     SOURCES tests/fuzz/FuzzPromotion.cpp        DEPS sf_game)
sf_fuzz(api           SOURCES tests/fuzz/FuzzApi.cpp           DEPS sf_server)
sf_fuzz(server_stream SOURCES tests/fuzz/FuzzServerStream.cpp  DEPS sf_server)
sf_fuzz(ownership     SOURCES tests/fuzz/FuzzOwnership.cpp src/app/RegisterAll.cpp DEPS sf_autoplay sf_game)
sf_fuzz(scene         SOURCES tests/fuzz/FuzzScene.cpp src/app/RegisterAll.cpp DEPS sf_autoplay sf_game)
sf_fuzz(promotion_cache SOURCES tests/fuzz/FuzzPromotionCache.cpp DEPS sf_game)
sf_fuzz(social        SOURCES tests/fuzz/FuzzSocial.cpp           DEPS sf_social)
