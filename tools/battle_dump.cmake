# A developer tool, never run by the build: plays a fixed set of headless battles and
# writes their record streams, results and logs, to compare two builds of the rules engine.
add_executable(battle_dump ${CMAKE_SOURCE_DIR}/tools/battle_dump.cpp
  ${CMAKE_SOURCE_DIR}/tests/battle_rules/kit/RecordPrinter.cpp
  ${CMAKE_SOURCE_DIR}/tests/battle_rules/kit/BattleTestKit.cpp)
target_link_libraries(battle_dump PRIVATE ${CARDGAME_ALLOCATOR} "$<LINK_LIBRARY:WHOLE_ARCHIVE,game>")
add_dependencies(battle_dump gamedata)
