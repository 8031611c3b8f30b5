# Runs test cases that need a display under xvfb-run:
#   cmake -DEXE=... -DFILTER=... -P run_in_window.cmake
# Skipped ("SKIPPED:") when no X server can start; fails when a case skips itself anyway
# (it found no display) or fails.
include(${CMAKE_CURRENT_LIST_DIR}/find_xvfb.cmake)
if(NOT XVFB_LAUNCHER)
  message("SKIPPED: no xvfb-run or Xvfb to give the window a display")
  return()
endif()
execute_process(COMMAND ${XVFB_LAUNCHER} ${EXE} --gtest_filter=${FILTER}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 AND (err MATCHES "Xvfb failed to start" OR err MATCHES "cannot open display"))
  message("SKIPPED: no X server could start:\n${err}")
  return()
endif()
if(NOT rc EQUAL 0 OR out MATCHES "SKIPPED +\\]" OR NOT out MATCHES "PASSED +\\]")
  message(FATAL_ERROR "${EXE} --gtest_filter=${FILTER} under xvfb-run exited with ${rc}\n"
                      "--- output ---\n${out}\n--- log ---\n${err}")
endif()
message("${out}")
