# Runs the built app headless for a screenshot, as a person would from a shell, and
# checks a PNG came out. Arguments: -DAPP=<binary> -DWORK=<scratch folder>, and
# -DXVFB_RUN=<xvfb-run> to take it from a real window on a virtual X display instead.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(XVFB_RUN)
  set(run "${XVFB_RUN}" -a "${APP}")
else()
  set(run "${APP}" --headless)
endif()
execute_process(
  COMMAND ${run} --movie Sample --screenshot "${WORK}/out.png" --after 500 --data "${WORK}/data"
  RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "escape-quartet exited with ${code}: ${err}")
endif()
if(NOT EXISTS "${WORK}/out.png")
  message(FATAL_ERROR "no out.png written: ${err}")
endif()
file(READ "${WORK}/out.png" head LIMIT 4 HEX)
if(NOT head STREQUAL "89504e47")
  message(FATAL_ERROR "out.png is not a PNG (starts ${head})")
endif()
