# The game's layers, bottom to top. A layer's library may link only to the
# layers before it in this list (pakfile sits beside util, over platform
# only); quill_check_layers() fails the configure when one links upwards.
set(QUILL_LAYER_ORDER platform pakfile util core gfx gui publisher startup profiles game program)

# quill_layer(<name> <folders...> [DEPS <targets...>] [EXCLUDE <folders...>])
# One static library per layer from the sources of its folders (globbed, so a
# new file needs no CMake edit), linking PRIVATE to the layers it uses.
function(quill_layer name)
  cmake_parse_arguments(L "" "" "DEPS;EXCLUDE;FOLDERS" ${ARGN})
  set(srcs)
  foreach(folder ${L_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(folder ${L_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(L_DEPS)
    target_link_libraries(${name} PRIVATE ${L_DEPS})
  endif()
endfunction()

# Fails the configure when a layer's library links to a layer above it (or,
# for pakfile, to anything but platform). Reads what was finally linked, so a
# target_link_libraries() added anywhere later is checked too.
function(quill_check_layers)
  set(rank 0)
  foreach(layer ${QUILL_LAYER_ORDER})
    set(rank_${layer} ${rank})
    math(EXPR rank "${rank} + 1")
  endforeach()
  foreach(layer ${QUILL_LAYER_ORDER})
    if(NOT TARGET ${layer})
      continue()
    endif()
    get_target_property(libs ${layer} LINK_LIBRARIES)
    if(NOT libs)
      continue()
    endif()
    foreach(lib ${libs})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      if(NOT DEFINED rank_${lib})
        continue()
      endif()
      set(bad FALSE)
      if(rank_${lib} GREATER_EQUAL rank_${layer})
        set(bad TRUE)
      elseif(layer STREQUAL "pakfile" AND NOT lib STREQUAL "platform")
        set(bad TRUE)
      elseif(lib STREQUAL "pakfile" AND layer STREQUAL "util")
        # util and pakfile both sit right over platform, side by side.
        set(bad TRUE)
      endif()
      if(bad)
        string(REPLACE ";" " <- " order "${QUILL_LAYER_ORDER}")
        message(FATAL_ERROR
          "Layer order broken: '${layer}' links to '${lib}', which is not below it "
          "(order, bottom to top: ${order}; see src/README.md).")
      endif()
    endforeach()
  endforeach()
endfunction()

# Links each layer's library on its own with every one of its objects kept
# (layer_check_<layer>, built with everything else): a call into a layer
# above it is then an undefined reference at build time, whatever includes
# or declarations it was written with.
function(quill_layer_link_checks)
  set(main ${CMAKE_CURRENT_BINARY_DIR}/layer_check_main.cpp)
  file(WRITE ${main} "int main() { return 0; }\n")
  foreach(layer ${QUILL_LAYER_ORDER})
    if(NOT TARGET ${layer})
      continue()
    endif()
    add_executable(layer_check_${layer} ${main})
    target_link_libraries(layer_check_${layer} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
    set_target_properties(layer_check_${layer} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer-check)
  endforeach()
endfunction()
