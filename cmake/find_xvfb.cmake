# The launcher of a run in a virtual display: XVFB_LAUNCHER is xvfb-run with the screen
# the game's window fits in, empty when xvfb-run or Xvfb is missing.
find_program(XVFB_RUN xvfb-run)
find_program(XVFB Xvfb)
set(XVFB_LAUNCHER)
if(XVFB_RUN AND XVFB)
  set(XVFB_LAUNCHER ${XVFB_RUN} -a -s "-screen 0 1024x1400x24")
endif()
