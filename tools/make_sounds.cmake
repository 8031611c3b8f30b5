# Placeholder sounds: one short distinct clip for every music and effect cue,
# made at build time into ${CARDGAME_DATA_DIR}/sounds (never committed).

add_executable(make_sounds ${CMAKE_SOURCE_DIR}/tools/make_sounds.cpp)
target_include_directories(make_sounds PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(make_sounds PRIVATE PkgConfig::SNDFILE)

set(_cardgame_sounds_stamp ${CMAKE_BINARY_DIR}/sounds.stamp)
add_custom_command(
  OUTPUT ${_cardgame_sounds_stamp}
  COMMAND make_sounds ${CARDGAME_DATA_DIR}/sounds
  COMMAND ${CMAKE_COMMAND} -E touch ${_cardgame_sounds_stamp}
  DEPENDS make_sounds
  COMMENT "Making placeholder sounds"
  VERBATIM)
add_custom_target(sounds DEPENDS ${_cardgame_sounds_stamp})
add_dependencies(gamedata sounds)
