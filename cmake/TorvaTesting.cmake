include(GoogleTest)

# torva_add_test(<name> SOURCES <files...> [LIBRARIES <targets...>] [QT])
# Builds one GoogleTest executable and registers each of its tests with CTest,
# each run in a process of its own so that library state never leaks between tests.
function(torva_add_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TORVA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TORVA_BIN_DIR="${TORVA_BIN_DIR}")
  set(env "QT_QPA_PLATFORM=offscreen")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
