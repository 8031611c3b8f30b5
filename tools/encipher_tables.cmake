# The design tables: every data/tables/<sheet>.xml is enciphered into the text resource
# ${CARDGAME_DATA_DIR}/XmlTables/<sheet>.txt whenever a source (or the key) changes.

# The cipher key is a build setting compiled into the game and this tool. Check its shape
# here, never printing it: 32 printable ASCII characters, used as a 256-bit AES key.
string(LENGTH "${CARDGAME_CIPHER_KEY}" _cardgame_key_length)
if(NOT _cardgame_key_length EQUAL 32 OR NOT CARDGAME_CIPHER_KEY MATCHES "^[!-~]+$")
  message(FATAL_ERROR "CARDGAME_CIPHER_KEY must be 32 printable ASCII characters")
endif()

add_executable(encipher_tables ${CMAKE_SOURCE_DIR}/tools/encipher_tables.cpp)
# The game's own encipher (SerializeHelper::EncryptXML), so tables and saves share one body.
target_link_libraries(encipher_tables PRIVATE game)

file(GLOB CARDGAME_TABLE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/tables/*.xml)
list(SORT CARDGAME_TABLE_SOURCES)
set(CARDGAME_TABLE_OUTPUTS)
foreach(source ${CARDGAME_TABLE_SOURCES})
  get_filename_component(sheet ${source} NAME_WLE)
  list(APPEND CARDGAME_TABLE_OUTPUTS ${CARDGAME_DATA_DIR}/XmlTables/${sheet}.txt)
endforeach()

# The stamp lets the step run (and clear stale tables) even with no sheet at all.
set(_cardgame_tables_stamp ${CMAKE_BINARY_DIR}/xmltables.stamp)
add_custom_command(
  OUTPUT ${CARDGAME_TABLE_OUTPUTS} ${_cardgame_tables_stamp}
  COMMAND encipher_tables ${CMAKE_SOURCE_DIR}/data/tables ${CARDGAME_DATA_DIR}/XmlTables
  COMMAND ${CMAKE_COMMAND} -E touch ${_cardgame_tables_stamp}
  DEPENDS encipher_tables ${CARDGAME_TABLE_SOURCES}
  COMMENT "Enciphering the design tables"
  VERBATIM)
add_custom_target(xmltables DEPENDS ${CARDGAME_TABLE_OUTPUTS} ${_cardgame_tables_stamp})
add_dependencies(gamedata xmltables)

# The tool's whole output is one summary line.
add_test(NAME encipher_tables.one_summary_line
  COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:encipher_tables>
          -DSOURCES=${CMAKE_SOURCE_DIR}/data/tables -DWORK=${CMAKE_BINARY_DIR}/e2e/encipher
          -P ${CMAKE_SOURCE_DIR}/cmake/check_encipher_tables.cmake)
