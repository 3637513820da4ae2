# Shared build settings and the helpers every folder uses.

set(QUENDRAL_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
set(QUENDRAL_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)

function(quendral_target_settings target)
  target_compile_options(${target} PRIVATE ${QUENDRAL_WARNINGS})
  if(QUENDRAL_SANITIZE)
    target_compile_options(${target} PRIVATE ${QUENDRAL_SANITIZER_FLAGS})
    target_link_options(${target} PRIVATE ${QUENDRAL_SANITIZER_FLAGS})
  endif()
endfunction()

set(QUENDRAL_CORE_TARGETS "" CACHE INTERNAL "")

# quendral_core_library(<name> [SOURCE_DIR dir] [DEPS targets...])
# One static library per core folder; its sources are every .cpp of the folder
# (not of subfolders, which are libraries of their own).
function(quendral_core_library name)
  cmake_parse_arguments(ARG "" "SOURCE_DIR" "DEPS" ${ARGN})
  if(NOT ARG_SOURCE_DIR)
    set(ARG_SOURCE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS "${ARG_SOURCE_DIR}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${ARG_SOURCE_DIR}/*.h")
  if(NOT sources)
    # A folder that holds only record declarations so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_compile_features(${name} INTERFACE cxx_std_20)
    if(ARG_DEPS)
      target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
  else()
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_compile_features(${name} PUBLIC cxx_std_20)
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    if(ARG_DEPS)
      target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    endif()
    quendral_target_settings(${name})
  endif()
  set(QUENDRAL_CORE_TARGETS ${QUENDRAL_CORE_TARGETS} ${name} CACHE INTERNAL "")
endfunction()

# quendral_test(<name> [SOURCE_DIR dir] LIBS targets... [ENV VAR=value...])
# One GoogleTest executable per area, from every .cpp of its folder.
function(quendral_test name)
  cmake_parse_arguments(ARG "" "SOURCE_DIR" "LIBS;ENV" ${ARGN})
  if(NOT ARG_SOURCE_DIR)
    set(ARG_SOURCE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  find_package(GTest REQUIRED)
  file(GLOB sources CONFIGURE_DEPENDS "${ARG_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    QUENDRAL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QUENDRAL_TEST_DIR="${ARG_SOURCE_DIR}"
    QUENDRAL_RESOURCE_DIR="${QUENDRAL_RESOURCE_DIR}")
  quendral_target_settings(${name})
  add_dependencies(${name} quendral_resources)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${ARG_ENV}" LABELS "${name}")
endfunction()
