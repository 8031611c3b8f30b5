# Voxel models: every grid data/vox/<key>.txt becomes the model template
# "VoxOutput/<key>" with its meshes, and the list data/vox/characters.list
# becomes the depend rigs and one character template per card, all under
# ${CARDGAME_DATA_DIR} (never committed). A broken grid fails the build.
add_executable(make_vox ${CMAKE_SOURCE_DIR}/tools/make_vox.cpp ${CMAKE_SOURCE_DIR}/voxel_kit/CVoxGrid.cpp)
target_include_directories(make_vox PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(make_vox PRIVATE platform)

file(GLOB CARDGAME_VOX_GRIDS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/vox/*.txt)
list(SORT CARDGAME_VOX_GRIDS)
set(CARDGAME_VOX_PRELOAD ${CARDGAME_DATA_DIR}/VoxOutput/prefabsList.vox.txt)
set(_cardgame_vox_list ${CMAKE_SOURCE_DIR}/data/vox/characters.list)
add_custom_command(
  OUTPUT ${CARDGAME_VOX_PRELOAD}
  COMMAND make_vox ${CARDGAME_DATA_DIR} ${CARDGAME_VOX_PRELOAD} ${_cardgame_vox_list} ${CARDGAME_VOX_GRIDS}
  DEPENDS make_vox ${_cardgame_vox_list} ${CARDGAME_VOX_GRIDS}
  COMMENT "Building the voxel models and characters"
  VERBATIM)
add_custom_target(vox_models DEPENDS ${CARDGAME_VOX_PRELOAD})
add_dependencies(gamedata vox_models)
