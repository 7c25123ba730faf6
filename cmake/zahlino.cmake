# Shared compile settings for every target of the project.
add_library(zahlino_warnings INTERFACE)
target_compile_options(zahlino_warnings INTERFACE -Wall -Wextra -Wpedantic)

if(ZAHLINO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# zahlino_core_sources(<folder>...): the .cpp files of the core's subsystem folders.
function(zahlino_core_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Every test has a time limit, so that one that hangs (a generator that never finds its puzzle, a
# tool waiting for input that never comes) fails instead of holding up the suite. The limits are
# far above what the tests take: the slowest GoogleTest case about 1.5 s in a Release build and
# 5 s with the sanitizers, the window's test program 2 s and 3 s, a packaging check 4 s. Builds
# with the sanitizers get four times as long.
if(ZAHLINO_SANITIZE)
  set(zahlino_zeitfaktor 4)
else()
  set(zahlino_zeitfaktor 1)
endif()
math(EXPR ZAHLINO_ZEIT_FALL "60 * ${zahlino_zeitfaktor}")       # one GoogleTest case
math(EXPR ZAHLINO_ZEIT_PROGRAMM "120 * ${zahlino_zeitfaktor}")  # a whole test program or check

# zahlino_test(<name> <command> <arg>...): add_test with the time limit of a whole program.
function(zahlino_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ZAHLINO_ZEIT_PROGRAMM})
endfunction()
