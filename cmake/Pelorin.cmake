# Shared build helpers.

# One slim precompiled header, built once and reused by every library and executable; the
# tests' entry point precompiles the same header with GoogleTest added and the tests reuse that.
set(PELORIN_PCH_HEADER ${CMAKE_SOURCE_DIR}/cmake/pch/pelorin_pch.h)
set(PELORIN_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# Test code is compiled without optimisation: it links the optimised program, and optimising
# the tests' own code cost more CPU time than the rest of the build.
set(PELORIN_TEST_OPTIONS ${PELORIN_WARNINGS} -O0)
add_library(pelorin_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/pelorin_pch.cpp)
target_link_libraries(pelorin_pch PRIVATE Qt6::Widgets)
target_precompile_headers(pelorin_pch PRIVATE ${PELORIN_PCH_HEADER})
target_compile_options(pelorin_pch PRIVATE ${PELORIN_WARNINGS})

# pelorin_library(<target> SHARED|STATIC DIRS <dirs...> LIBS <libs...>)
# Every .cpp/.h under the given folders belongs to the target, so a new file needs no edit here.
function(pelorin_library target kind)
  cmake_parse_arguments(A "" "" "DIRS;LIBS;EXCLUDE" ${ARGN})
  set(srcs)
  foreach(d IN LISTS A_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${d}/*.cpp ${d}/*.h ${d}/*.qrc)
    list(APPEND srcs ${found})
  endforeach()
  foreach(x IN LISTS A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${x}")
  endforeach()
  add_library(${target} ${kind} ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${A_LIBS})
  target_precompile_headers(${target} REUSE_FROM pelorin_pch)
  target_compile_options(${target} PRIVATE ${PELORIN_WARNINGS})
endfunction()

# The environment every test runs in: no display, no GPU, no sandbox (CI runs as root).
set(PELORIN_TEST_ENV
  "QT_QPA_PLATFORM=offscreen"
  "QTWEBENGINE_DISABLE_SANDBOX=1"
  "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu --no-sandbox --disable-background-networking --disable-component-update"
  "QT_LOGGING_RULES=*.debug=false;qt.webenginecontext=false"
  "PELORIN_DATA_DIR=${CMAKE_BINARY_DIR}/bin/data"
)

# pelorin_test(<name> SOURCES <files...> LIBS <libs...> [TIMEOUT s])
# One GoogleTest executable, one QApplication, run as one CTest test with a time-out.
function(pelorin_test name)
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  list(TRANSFORM A_LIBS REPLACE "^Qt6::Test$" pelorin_qttest)
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE pelorintestmain ${A_LIBS})
  target_precompile_headers(${name} REUSE_FROM pelorintestmain)
  target_compile_options(${name} PRIVATE ${PELORIN_TEST_OPTIONS})
  # In one translation unit GCC takes each test source for a header and warns on fixtures in
  # an anonymous namespace, though they are local to the executable either way; and GoogleTest's
  # EXPECT under a bare if trips the dangling-else warning that its macros already guard.
  target_compile_options(${name} PRIVATE "$<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage;-Wno-dangling-else>")
  # One translation unit a test executable: the tests' sources share the Qt and GoogleTest
  # headers, and compiling those once instead of once a file saves a third of the build.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                        UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT} ENVIRONMENT "${PELORIN_TEST_ENV}")
endfunction()

# pelorin_test_pending(<test> <Suite.Case>...)
# Cases that are written but do not pass yet are kept out of the default run (GoogleTest reads
# GTEST_FILTER); each is listed in the open work so it is not forgotten.
function(pelorin_test_pending name)
  list(JOIN ARGN ":" cases)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-${cases}")
endfunction()
