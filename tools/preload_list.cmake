# The preload list the game reads: the committed list plus the lines of the
# placeholder sound tool (one per clip) and of the voxel tool, merged after the
# data is staged.
# Run as a script (-P) it does the merge itself: LIST + SOUNDS -> OUT, keeping
# the first line of each key.
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(SET CMP0057 NEW)
  file(STRINGS ${LIST} lines)
  if(EXISTS ${SOUNDS})
    file(STRINGS ${SOUNDS} sound_lines)
    list(APPEND lines ${sound_lines})
  endif()
  if(DEFINED VOX AND EXISTS "${VOX}")
    file(STRINGS ${VOX} vox_lines)
    list(APPEND lines ${vox_lines})
  endif()
  set(keys)
  set(out "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^[^,]*" key "${line}")
    if(key STREQUAL "" OR key IN_LIST keys)
      continue()
    endif()
    list(APPEND keys "${key}")
    string(APPEND out "${line}\n")
  endforeach()
  file(WRITE ${OUT} "${out}")
  return()
endif()

add_custom_command(TARGET gamedata POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DLIST=${CMAKE_SOURCE_DIR}/data/Txts/prefabsList.txt
          -DSOUNDS=${CARDGAME_DATA_DIR}/sounds/prefabsList.sounds.txt
          -DVOX=${CARDGAME_DATA_DIR}/VoxOutput/prefabsList.vox.txt
          -DOUT=${CARDGAME_DATA_DIR}/Txts/prefabsList.txt
          -P ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Merging the sound clips into the preload list"
  VERBATIM)
