# Shared build settings and the helpers that declare engine modules, game code and tests.

set(HAULYARD_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined")

find_program(HAULYARD_MOLD mold)
if(HAULYARD_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Game arithmetic is plain 32-bit float at every step: no fast-math, no fused multiply-add.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -ffp-contract=off -fno-fast-math)
if(HAULYARD_SANITIZE)
  add_compile_options(-fsanitize=${HAULYARD_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${HAULYARD_SANITIZE})
endif()

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)

# haulyard_engine_module(NAME DEPS <engine modules> PUBLIC_LIBS <libs> PRIVATE_LIBS <libs>)
# One object library for each folder of src/engine; its sources are every .cpp in the folder and its subfolders.
# A module sees the headers of the modules it names and of its own outside libraries only.
# haulyard_engine_finish() then gathers every module into the one engine archive.
function(haulyard_engine_module name)
  cmake_parse_arguments(M "" "" "DEPS;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  set(target engine_${name})
  if(sources)
    add_library(${target} OBJECT ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    foreach(dep IN LISTS M_DEPS)
      target_link_libraries(${target} PUBLIC engine_${dep})
    endforeach()
    target_link_libraries(${target} PUBLIC ${M_PUBLIC_LIBS} PRIVATE ${M_PRIVATE_LIBS})
    set_property(GLOBAL APPEND PROPERTY HAULYARD_ENGINE_MODULES ${target})
    set_property(GLOBAL APPEND PROPERTY HAULYARD_ENGINE_LIBS ${M_PUBLIC_LIBS} ${M_PRIVATE_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    foreach(dep IN LISTS M_DEPS)
      target_link_libraries(${target} INTERFACE engine_${dep})
    endforeach()
    target_link_libraries(${target} INTERFACE ${M_PUBLIC_LIBS})
  endif()
endfunction()

# The engine archive, linked whole into every program: components that only content names register themselves
# from their own source files, which a plain archive link would leave out.
function(haulyard_engine_finish)
  get_property(modules GLOBAL PROPERTY HAULYARD_ENGINE_MODULES)
  get_property(libs GLOBAL PROPERTY HAULYARD_ENGINE_LIBS)
  list(REMOVE_DUPLICATES libs)
  add_library(haulyard_engine_archive STATIC ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(haulyard_engine_archive PUBLIC ${modules} PRIVATE ${libs})
  add_library(haulyard_engine INTERFACE)
  target_link_libraries(haulyard_engine INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,haulyard_engine_archive>")
endfunction()

# haulyard_test(NAME SOURCES <files> LIBS <libs>): one GoogleTest program, its cases registered with CTest.
find_package(GTest REQUIRED)
include(GoogleTest)
function(haulyard_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "HAULYARD_CONTENT=${PROJECT_SOURCE_DIR}/content;SDL_VIDEODRIVER=offscreen")
endfunction()
