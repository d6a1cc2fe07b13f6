# Shared build rules: warnings, sanitizers, one library per source folder, one test binary per test folder.

function(ringbeat_options target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow=local -Wno-unused-parameter)
    if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      # GCC 12 at -O3 reports -Wrestrict on plain `"text" + std::string` concatenations inside libstdc++
      # (a false positive fixed in GCC 13): off for optimised builds only.
      target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Wno-restrict>)
    endif()
  else()
    # clang (the fuzz preset) names the same warning otherwise.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow-uncaptured-local -Wno-unused-parameter)
  endif()
  if(RINGBEAT_WCONVERSION)
    # Narrowing that is meant is written as a cast. Sign changes alone are not warned about (clang's
    # -Wconversion includes them, GCC's does not).
    target_compile_options(${target} PRIVATE -Wconversion)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-sign-conversion)
    endif()
  endif()
  if(RINGBEAT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Debug sections are written compressed: the test binaries' debug information is most of a build folder's size.
if(RINGBEAT_COMPRESS_DEBUG AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-gz)
  add_link_options(-gz)
endif()

if(RINGBEAT_FUZZ)
  # Everything is instrumented for the fuzzer's coverage; only the fuzz programs link its main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(RINGBEAT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# ---- precompiled headers ----
# The headers from outside the project that most sources include. Parsed once per build into a precompiled
# header that every library source (RINGBEAT_PCH_LIBRARY) or every test source (RINGBEAT_PCH_TESTS, GoogleTest
# added) loads instead. Nothing of ours goes in: an edit of a project header never rebuilds them, and a source
# still includes what it uses itself (the fuzz preset builds without them).
set(RINGBEAT_PCH_LIBRARY
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem> <fstream>
    <functional> <map> <memory> <mutex> <optional> <set> <span> <sstream> <string> <string_view> <unordered_map>
    <utility> <variant> <vector>)
set(RINGBEAT_PCH_TESTS ${RINGBEAT_PCH_LIBRARY} <gtest/gtest.h>)

# The precompiled header of one kind (library or tests) is built once, by a target of its own, and reused by
# every target of that kind; GCC accepts it only where the compile flags and the macros it depends on match,
# so the host target gets the same options, definitions and libraries as its users (-Winvalid-pch, an error
# with the warnings, reports a mismatch).
function(ringbeat_pch_host kind)
  set(host ringbeat_pch_${kind})
  if(TARGET ${host})
    return()
  endif()
  set(source ${PROJECT_BINARY_DIR}/pch/${kind}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// The host of the ${kind} precompiled header.\n")
  endif()
  add_library(${host} OBJECT ${source})
  ringbeat_options(${host})
  # Every library source but a few of the engine's lowest modules sees SDL's definition through the
  # engine; the header is built with it, and the sources without it get it too (see ringbeat_use_pch).
  target_compile_definitions(${host} PRIVATE _REENTRANT)
  if(kind STREQUAL "tests")
    target_link_libraries(${host} PRIVATE GTest::gtest)
    target_compile_definitions(${host} PRIVATE
      RINGBEAT_TEST_ASSETS="${RINGBEAT_ASSETS_DIR}"
      RINGBEAT_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      RINGBEAT_TEST_BINARY_DIR="${PROJECT_BINARY_DIR}")
    target_precompile_headers(${host} PRIVATE ${RINGBEAT_PCH_TESTS})
  else()
    target_precompile_headers(${host} PRIVATE ${RINGBEAT_PCH_LIBRARY})
  endif()
endfunction()

# ringbeat_use_pch(<target> library|tests): the target's sources load the precompiled header of that kind.
function(ringbeat_use_pch target kind)
  if(NOT RINGBEAT_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  ringbeat_pch_host(${kind})
  target_compile_definitions(${target} PRIVATE _REENTRANT)
  target_precompile_headers(${target} REUSE_FROM ringbeat_pch_${kind})
endfunction()

# ringbeat_library(<name> [DEPS layers...] [PUBLIC_LIBS libs...] [SUBDIRS dirs...])
# Builds every .cpp of the current folder (and the listed sub-folders) into ringbeat_<name>.
function(ringbeat_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PUBLIC_LIBS;SUBDIRS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub ${ARG_SUBDIRS})
    file(GLOB_RECURSE subsources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp)
    list(APPEND sources ${subsources})
  endforeach()
  if(sources)
    add_library(ringbeat_${name} STATIC ${sources})
    ringbeat_options(ringbeat_${name})
    ringbeat_use_pch(ringbeat_${name} library)
    set(scope PUBLIC)
  else()
    # A layer with no sources yet still links its dependencies through.
    add_library(ringbeat_${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(ringbeat_${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
  foreach(dep ${ARG_DEPS})
    target_link_libraries(ringbeat_${name} ${scope} ringbeat_${dep})
  endforeach()
  if(ARG_PUBLIC_LIBS)
    target_link_libraries(ringbeat_${name} ${scope} ${ARG_PUBLIC_LIBS})
  endif()
endfunction()

# ringbeat_tests(<name> [DEPS layers...] [LIBS libs...]) builds every .cpp of the current test
# folder into <name>_tests (sub-folders included, but for those with a CMakeLists.txt of their own). Before the
# tests run, the binary registers what its libraries hold as the game does: the engine's and each listed layer's
# registration function (library::<layer>::Register, src/<layer as a path>/Library.h; the app's
# app::RegisterLibraries for "app"). Libraries given under LIBS are linked without registering.
function(ringbeat_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A sub-folder with a CMakeLists.txt of its own builds its own test binary.
  file(GLOB_RECURSE own_lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(own_list ${own_lists})
    get_filename_component(own_dir ${own_list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${own_dir}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  set(registration_includes "#include \"engine/Library.h\"\n#include \"support/Registration.h\"\n")
  set(registration_calls "    library::engine::Register();\n")
  foreach(dep ${ARG_DEPS})
    string(REPLACE "_" "/" dep_path ${dep})
    if(dep STREQUAL "app")
      string(APPEND registration_includes "#include \"app/Registration.h\"\n")
      string(APPEND registration_calls "    app::RegisterLibraries();\n")
    elseif(EXISTS ${PROJECT_SOURCE_DIR}/src/${dep_path}/Library.h)
      string(APPEND registration_includes "#include \"${dep_path}/Library.h\"\n")
      string(APPEND registration_calls "    library::${dep}::Register();\n")
    endif()
  endforeach()
  set(registration_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_registration.cpp)
  file(CONFIGURE OUTPUT ${registration_file} CONTENT
       "// Generated by ringbeat_tests: what this test program's libraries register.\n${registration_includes}\nvoid testsupport::RegisterLinkedLibraries() {\n${registration_calls}}\n")
  add_executable(${name}_tests ${sources} ${registration_file})
  ringbeat_options(${name}_tests)
  ringbeat_use_pch(${name}_tests tests)
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  foreach(dep ${ARG_DEPS})
    target_link_libraries(${name}_tests PRIVATE ringbeat_${dep})
  endforeach()
  target_link_libraries(${name}_tests PRIVATE ${ARG_LIBS} ringbeat_testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(${name}_tests PRIVATE
    RINGBEAT_TEST_ASSETS="${RINGBEAT_ASSETS_DIR}"
    RINGBEAT_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    RINGBEAT_TEST_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "RINGBEAT_ASSETS=${RINGBEAT_ASSETS_DIR}")
endfunction()
