# The asset lists and the code generated from them. The top level includes this file before it
# defines the game's libraries, because the game's tile-count table is built from the image manifest:
#   data/images/manifest.tsv   every picture: folder, format, grid, pattern size, tile-count place, maker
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
