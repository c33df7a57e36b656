# The asset lists and the code generated from them. The top level includes this file before it
# defines the game's libraries, because the game's tile-count table and sound list are built from:
#   data/images/manifest.tsv   every picture: folder, format, grid, pattern size, tile-count place, maker
#   data/audio/manifest.tsv    every sound effect (with its voices) and music track (with its loop)
# Generated files land in ${QM_GENERATED_DIR}; QM_GENERATED_SOURCES lists those the game compiles in.

set(QM_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${QM_GENERATED_DIR})
set(QM_IMAGE_MANIFEST ${CMAKE_SOURCE_DIR}/data/images/manifest.tsv)

# The manifest parser, shared by the table's generator, artgen and the tests.
add_library(qm_manifest STATIC ${CMAKE_CURRENT_LIST_DIR}/ImageManifest.cpp)
target_include_directories(qm_manifest PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(qm_manifest PRIVATE qm_warnings)

add_executable(qm_spritegrids ${CMAKE_CURRENT_LIST_DIR}/SpriteGridsMain.cpp)
target_link_libraries(qm_spritegrids PRIVATE qm_manifest qm_warnings)

add_custom_command(OUTPUT ${QM_GENERATED_DIR}/SpriteTileGrids.inc
                   COMMAND qm_spritegrids ${QM_IMAGE_MANIFEST} ${QM_GENERATED_DIR}/SpriteTileGrids.inc
                   DEPENDS qm_spritegrids ${QM_IMAGE_MANIFEST}
                   COMMENT "Writing the tile-count table from the image manifest"
                   VERBATIM)
set(QM_GENERATED_SOURCES ${QM_GENERATED_DIR}/SpriteTileGrids.inc)

# The audio list is read here, when CMake runs (and again whenever the list changes), because the
# audio generator's rule needs the file names: QM_SOUND_EFFECT_NAMES and QM_MUSIC_TRACK_NAMES.
# Its rows become SoundEffects.inc and MusicTracks.inc, included by src/engine/SoundList.h.
set(QM_AUDIO_LIST ${CMAKE_SOURCE_DIR}/data/audio/manifest.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QM_AUDIO_LIST})

function(qm_read_audio_list path)
  file(READ ${path} text)
  string(REPLACE "\r" "" text "${text}")
  # Characters that mean something to CMake's lists cannot occur in a row; they could in a comment.
  string(REGEX REPLACE "[][;\\]" "_" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(QM_SOUND_EFFECT_NAMES)
  set(QM_MUSIC_TRACK_NAMES)
  set(effect_rows "")
  set(track_rows "")
  set(line 0)
  set(header FALSE)
  foreach(row IN LISTS lines)
    math(EXPR line "${line} + 1")
    if(row STREQUAL "" OR row MATCHES "^#")
      continue()
    endif()
    set(at "${path}:${line}")
    if(NOT header)
      if(NOT row STREQUAL "kind\tname\tvoices\tloop")
        message(FATAL_ERROR "${at}: expected the header 'kind name voices loop' (tab-separated)")
      endif()
      set(header TRUE)
      continue()
    endif()
    if(NOT row MATCHES "^([a-z]+)\t([A-Za-z0-9_]+)\t([^\t]+)\t([^\t]+)$")
      message(FATAL_ERROR "${at}: expected kind, name, voices and loop separated by tabs, "
                          "the name made of letters, digits and underscores")
    endif()
    set(kind ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    set(voices ${CMAKE_MATCH_3})
    set(loop ${CMAKE_MATCH_4})
    if(name IN_LIST QM_SOUND_EFFECT_NAMES OR name IN_LIST QM_MUSIC_TRACK_NAMES)
      message(FATAL_ERROR "${at}: ${name} is listed twice")
    endif()
    if(kind STREQUAL "effect")
      if(NOT voices MATCHES "^[1-9]$" OR NOT loop STREQUAL "-")
        message(FATAL_ERROR "${at}: an effect has voices 1 to 9 and loop -")
      endif()
      list(APPEND QM_SOUND_EFFECT_NAMES ${name})
      string(APPEND effect_rows "{\"${name}\", ${voices}},\n")
    elseif(kind STREQUAL "track")
      if(NOT voices STREQUAL "-" OR NOT loop MATCHES "^(yes|no)$")
        message(FATAL_ERROR "${at}: a track has voices - and loop yes or no")
      endif()
      list(APPEND QM_MUSIC_TRACK_NAMES ${name})
      if(loop STREQUAL "yes")
        string(APPEND track_rows "{\"${name}\", true},\n")
      else()
        string(APPEND track_rows "{\"${name}\", false},\n")
      endif()
    else()
      message(FATAL_ERROR "${at}: kind must be effect or track, not '${kind}'")
    endif()
  endforeach()
  if(NOT QM_SOUND_EFFECT_NAMES OR NOT QM_MUSIC_TRACK_NAMES)
    message(FATAL_ERROR "${path} lists no effects or no tracks")
  endif()
  set(note "// Written by CMake from the audio list data/audio/manifest.tsv: edit the list, not this file.\n")
  file(CONFIGURE OUTPUT ${QM_GENERATED_DIR}/SoundEffects.inc CONTENT "${note}${effect_rows}" @ONLY)
  file(CONFIGURE OUTPUT ${QM_GENERATED_DIR}/MusicTracks.inc CONTENT "${note}${track_rows}" @ONLY)
  set(QM_SOUND_EFFECT_NAMES ${QM_SOUND_EFFECT_NAMES} PARENT_SCOPE)
  set(QM_MUSIC_TRACK_NAMES ${QM_MUSIC_TRACK_NAMES} PARENT_SCOPE)
endfunction()
qm_read_audio_list(${QM_AUDIO_LIST})
