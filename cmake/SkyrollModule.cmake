# One static library per folder: each module's sources are globbed so that adding a file
# needs no CMake edit, and a broken module does not stop the others from building.
function(skyroll_module target dir)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${M_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
endfunction()

# One test program per folder of tests/, registered with CTest test by test.
function(skyroll_test_folder target dir)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(srcs)
    add_executable(${target} ${srcs})
    target_link_libraries(${target} PRIVATE ${M_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE SKYROLL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    # The environment goes through `env` as the test launcher: a list in the ENVIRONMENT
    # property would be split into separate properties by gtest_discover_tests.
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR
      "/usr/bin/env;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;SKYROLL_ASSETS=${PROJECT_SOURCE_DIR}/assets;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
