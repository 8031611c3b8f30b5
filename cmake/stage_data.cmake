# Stages the committed data the game reads: everything in SRC but the build's own
# inputs, the design tables' sources (SRC/tables, enciphered into XmlTables instead) and
# the placeholder art's list (SRC/art, drawn into the atlas instead). Run with -P.
cmake_policy(SET CMP0057 NEW)
set(build_inputs tables art)
file(GLOB entries RELATIVE ${SRC} ${SRC}/*)
foreach(entry ${entries})
  if(NOT entry IN_LIST build_inputs)
    file(COPY ${SRC}/${entry} DESTINATION ${DST})
  endif()
endforeach()
# Folders staged by an older build would otherwise stay.
foreach(entry ${build_inputs})
  file(REMOVE_RECURSE ${DST}/${entry})
endforeach()
