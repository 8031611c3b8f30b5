# vox_author: the voxel characters' authoring scene with its immediate-mode GUI
# panels, in a window or headless (--headless --screenshot FILE, scripted --click).
# Debian ships the GUI's SDL2 and OpenGL 3 backends as sources only: they are built
# in here, on the platform's own GL loader (libepoxy).
set(CARDGAME_IMGUI_BACKENDS /usr/share/doc/libimgui-dev/examples/backends CACHE PATH
    "Folder of the Dear ImGui backend sources (Debian's libimgui-dev ships them there)")
set(_vox_author_backends ${CARDGAME_IMGUI_BACKENDS}/imgui_impl_sdl.cpp
                         ${CARDGAME_IMGUI_BACKENDS}/imgui_impl_opengl3.cpp)
add_executable(vox_author ${CMAKE_SOURCE_DIR}/tools/vox_author.cpp ${_vox_author_backends})
# Library sources as shipped: their warnings are not ours.
set_source_files_properties(${_vox_author_backends} PROPERTIES
  COMPILE_OPTIONS "-w;-include;epoxy/gl.h"
  COMPILE_DEFINITIONS IMGUI_IMPL_OPENGL_LOADER_CUSTOM)
# The backends' headers sit beside imgui.h, in its "backends" folder.
list(TRANSFORM IMGUI_INCLUDE_DIRS APPEND /backends OUTPUT_VARIABLE _vox_author_backend_headers)
target_include_directories(vox_author PRIVATE ${_vox_author_backend_headers})
target_link_libraries(vox_author PRIVATE ${CARDGAME_ALLOCATOR}
                      "$<LINK_LIBRARY:WHOLE_ARCHIVE,game>" CLI11::CLI11)
add_dependencies(vox_author gamedata)
