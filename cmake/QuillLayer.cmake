# quill_layer(<name> <folder> [DEPS <targets...>])
# One static library per source folder. Sources are globbed so that a new
# file needs no CMake edit. Layers may depend on each other in a cycle
# (the game core calls sprites and sprites call the game core); CMake
# repeats such static libraries on the link line.
function(quill_layer name folder)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_DEPS})
  set_target_properties(${name} PROPERTIES LINK_INTERFACE_MULTIPLICITY 4)
endfunction()
