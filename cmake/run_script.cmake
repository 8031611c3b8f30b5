# Plays a script with the game: cmake -DEXE=... -DSCRIPT=... -DWORK=... -P run_script.cmake
#   SCRIPT   the script; several, comma-separated, run one after the other as separate
#            processes on WORK (the next run of the game)
#   WORK     user folder, emptied first
#   SHOTS    screenshot folder (default WORK/screens)
#   SEED     random seed (default 1)
#   PROBES   OFF: the scripts run from a copy without their probe files (a window's
#            real-time frames catch animations at other moments than the fixed-step ones)
#   WINDOW   ON: in a window under xvfb-run; skipped ("SKIPPED:") when no X server starts
#   COMPARE  run_compare: afterwards the run must repeat the one in COMPARE_WORK with
#            its screenshots in COMPARE_SHOTS
# Fails on a non-zero exit and prints what the game printed.
if(NOT SEED)
  set(SEED 1)
endif()
if(NOT SHOTS)
  set(SHOTS ${WORK}/screens)
endif()
file(REMOVE_RECURSE ${WORK} ${SHOTS})
file(MAKE_DIRECTORY ${WORK})

set(launcher)
set(mode --headless)
if(WINDOW)
  include(${CMAKE_CURRENT_LIST_DIR}/find_xvfb.cmake)
  if(NOT XVFB_LAUNCHER)
    message("SKIPPED: no xvfb-run or Xvfb to give the window a display")
    return()
  endif()
  set(launcher ${XVFB_LAUNCHER})
  set(mode)
endif()

string(REPLACE "," ";" scripts "${SCRIPT}")
if(DEFINED PROBES AND NOT PROBES)
  set(bare)
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME)
    file(COPY ${script} DESTINATION ${WORK}.scripts)
    list(APPEND bare ${WORK}.scripts/${name})
  endforeach()
  set(scripts ${bare})
endif()
foreach(script ${scripts})
  set(args ${mode} --script ${script} --seed ${SEED} --user-dir ${WORK} --shots ${SHOTS})
  execute_process(COMMAND ${launcher} ${EXE} ${args}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(WINDOW AND NOT rc EQUAL 0 AND (err MATCHES "Xvfb failed to start" OR err MATCHES "cannot open display"))
    message("SKIPPED: no X server could start:\n${err}")
    return()
  endif()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cardgame ${args} exited with ${rc}\n--- output ---\n${out}\n--- log ---\n${err}")
  endif()
  message("${script}: ${out}")
endforeach()

if(COMPARE)
  execute_process(COMMAND ${COMPARE} ${COMPARE_SHOTS} ${SHOTS} ${COMPARE_WORK} ${WORK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the run did not repeat ${COMPARE_WORK}:\n${err}")
  endif()
endif()
