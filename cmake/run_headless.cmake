# Runs the game headless for a few frames in a fresh user folder; fails on a
# non-zero exit.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${EXE} --headless --frames 120 --user-dir ${WORK}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cardgame exited with ${rc}")
endif()
