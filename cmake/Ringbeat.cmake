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

# ringbeat_tests(<name> [DEPS layers...] [LIBS libs...]) builds every .cpp of the current test folder into <name>_tests.
function(ringbeat_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  ringbeat_options(${name}_tests)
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
