# Placeholder art: every sprite named in data/art/sprites.txt is drawn into the UI
# atlas (and loose images) under ${CARDGAME_DATA_DIR} whenever the list or the tool changes.
add_executable(make_art ${CMAKE_SOURCE_DIR}/tools/make_art.cpp)
target_link_libraries(make_art PRIVATE platform)

# Resource path of the UI atlas "SpriteAtlas1001" inside the data folder.
set(CARDGAME_ATLAS_PATH "sprites/SpriteAtlas1001")
set(_cardgame_art_list ${CMAKE_SOURCE_DIR}/data/art/sprites.txt)
set(_cardgame_art_stamp ${CMAKE_BINARY_DIR}/placeholder_art.stamp)
add_custom_command(
  OUTPUT ${_cardgame_art_stamp} ${CARDGAME_DATA_DIR}/${CARDGAME_ATLAS_PATH}.png
         ${CARDGAME_DATA_DIR}/${CARDGAME_ATLAS_PATH}.atlas.json
  COMMAND make_art ${_cardgame_art_list} ${CARDGAME_DATA_DIR} ${CARDGAME_ATLAS_PATH}
  COMMAND ${CMAKE_COMMAND} -E touch ${_cardgame_art_stamp}
  DEPENDS make_art ${_cardgame_art_list}
  COMMENT "Drawing the placeholder art"
  VERBATIM)
add_custom_target(placeholder_art DEPENDS ${_cardgame_art_stamp}
  ${CARDGAME_DATA_DIR}/${CARDGAME_ATLAS_PATH}.png)
add_dependencies(gamedata placeholder_art)
