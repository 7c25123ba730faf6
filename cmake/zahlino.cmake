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
