# The data tool: built, then run by the build to generate every read-only
# data file into ${QUILL_SHARE_DIR}. It re-runs only when the tool, its
# manifest or one of its inputs changes.
set(QUILL_DICTIONARY /usr/share/dict/american-english-large
    CACHE FILEPATH "Word list the dictionary is made from (Debian wamerican-large)")
set(QUILL_WORD_LISTS /usr/share/dict/scowl
    CACHE PATH "The word lists it is made from, with their abbreviations and roman numerals (Debian scowl)")
set(QUILL_WORD_LICENCE /usr/share/doc/scowl/copyright
    CACHE FILEPATH "The word lists' copyright file, recorded beside the data")
set(QUILL_FONT_DIR /usr/share/fonts/truetype
    CACHE PATH "Where Debian's fonts-crosextra-carlito lives")
set(QUILL_FONT_LICENCE /usr/share/doc/fonts-crosextra-carlito/copyright
    CACHE FILEPATH "Carlito's copyright file, recorded beside the data")
set(QUILL_DISPLAY_FONT /usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf
    CACHE FILEPATH "The display face of titles, the logo and the letters (Debian fonts-dosis)")
set(QUILL_DISPLAY_FONT_LICENCE /usr/share/doc/fonts-dosis/copyright
    CACHE FILEPATH "The display face's copyright file, recorded beside the data")

file(GLOB datatool_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/datatool/*.cpp)
add_executable(quill_datatool ${datatool_srcs}
  ${PROJECT_SOURCE_DIR}/src/startup/pakfile/PakWriter.cpp
  ${PROJECT_SOURCE_DIR}/src/startup/pakfile/TPakFile.cpp
  ${PROJECT_SOURCE_DIR}/src/startup/pakfile/TPakItem.cpp)
target_include_directories(quill_datatool PRIVATE ${PROJECT_SOURCE_DIR}/src)
find_package(Threads REQUIRED)
target_link_libraries(quill_datatool PRIVATE platform Threads::Threads)
# It runs in every build: kept quick in debug builds too.
target_compile_options(quill_datatool PRIVATE -O2)
set_target_properties(quill_datatool PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(datatool_manifest ${CMAKE_CURRENT_SOURCE_DIR}/datatool/manifest.txt)
set(datatool_fonts
  ${QUILL_FONT_DIR}/crosextra/Carlito-Regular.ttf
  ${QUILL_FONT_DIR}/crosextra/Carlito-Bold.ttf
  ${QUILL_DISPLAY_FONT})
set(datatool_texts
  ${PROJECT_SOURCE_DIR}/data/resources/phrases.txt
  ${PROJECT_SOURCE_DIR}/data/text/gametext.txt
  ${PROJECT_SOURCE_DIR}/data/default.ini)
file(GLOB datatool_no_words CONFIGURE_DEPENDS
  ${QUILL_WORD_LISTS}/*-abbreviations.* ${QUILL_WORD_LISTS}/special-roman-numerals.*)
set(datatool_stamp ${CMAKE_BINARY_DIR}/data-preview/datatool.stamp)

add_custom_command(OUTPUT ${datatool_stamp}
  COMMAND quill_datatool
    --manifest ${datatool_manifest}
    --repo ${PROJECT_SOURCE_DIR}
    --out ${QUILL_SHARE_DIR}
    --preview ${CMAKE_BINARY_DIR}/data-preview
    --dict ${QUILL_DICTIONARY}
    --word-lists ${QUILL_WORD_LISTS}
    --word-licence ${QUILL_WORD_LICENCE}
    --font-regular ${QUILL_FONT_DIR}/crosextra/Carlito-Regular.ttf
    --font-bold ${QUILL_FONT_DIR}/crosextra/Carlito-Bold.ttf
    --font-title ${QUILL_DISPLAY_FONT}
    --licence ${QUILL_FONT_LICENCE}
    --title-licence ${QUILL_DISPLAY_FONT_LICENCE}
    --stamp ${datatool_stamp}
  DEPENDS quill_datatool ${datatool_manifest} ${datatool_texts} ${datatool_fonts}
          ${QUILL_DICTIONARY} ${datatool_no_words} ${QUILL_WORD_LICENCE}
          ${QUILL_FONT_LICENCE} ${QUILL_DISPLAY_FONT_LICENCE}
  COMMENT "Generating the game's data in ${QUILL_SHARE_DIR}"
  VERBATIM)
add_custom_target(quill_data ALL DEPENDS ${datatool_stamp})
if(TARGET quillmark)
  add_dependencies(quillmark quill_data)
endif()
