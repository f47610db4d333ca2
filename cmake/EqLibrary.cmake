# eq_library(NAME SOURCES ... DEPS ...): one static library per subsystem folder.
# The folder's parent is the include root, so code includes "platform/time/clock.h".
function(eq_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# eq_test(NAME SOURCES ... DEPS ...): a GoogleTest executable registered with CTest.
function(eq_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE EQ_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# eq_read_text(VAR FILE): FILE's text in VAR, read at configure time; configure runs again
# when the file changes. A missing file gives "" and a warning.
function(eq_read_text var file)
  if(EXISTS ${file})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} text)
  else()
    message(WARNING "${file} is missing; building without it")
    set(text "")
  endif()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
