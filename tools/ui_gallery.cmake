# ui_gallery PAGE: one page of the widget gallery (tests/ui/WidgetGallery.h) in a
# window, for a designer's look; --headless --screenshot FILE writes it instead.

add_executable(ui_gallery ${CMAKE_SOURCE_DIR}/tools/ui_gallery.cpp
               ${CMAKE_SOURCE_DIR}/tests/ui/WidgetGallery.cpp
               ${CMAKE_SOURCE_DIR}/tests/ui/IconsGalleryPage.cpp
               ${CMAKE_SOURCE_DIR}/tests/ui/DialogsGalleryPage.cpp
               ${CMAKE_SOURCE_DIR}/tests/battle_view/BattleTextsGallery.cpp
               ${CMAKE_SOURCE_DIR}/tests/battle_view/BattleHudGallery.cpp
               ${CMAKE_SOURCE_DIR}/tests/collection_ui/CollectionGallery.cpp)
target_link_libraries(ui_gallery PRIVATE ${CARDGAME_ALLOCATOR}
                      "$<LINK_LIBRARY:WHOLE_ARCHIVE,game>" CLI11::CLI11)
add_dependencies(ui_gallery gamedata)
