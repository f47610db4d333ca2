# Runs the launcher walk script through the built app and checks each screenshot.
# Arguments: -DAPP=<binary> -DWORK=<scratch folder> -DSCRIPT=<walk script with SHOTS/ paths>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/shots")
file(READ "${SCRIPT}" text)
string(REPLACE "SHOTS/" "${WORK}/shots/" text "${text}")
file(WRITE "${WORK}/walk.eqs" "${text}")
execute_process(
  COMMAND "${APP}" --headless --script "${WORK}/walk.eqs" --data "${WORK}/data"
  RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "escape-quartet exited with ${code}: ${err}")
endif()
foreach(screen opening menu hosting paused wait)
  if(NOT EXISTS "${WORK}/shots/launcher-${screen}.png")
    message(FATAL_ERROR "no screenshot of the ${screen} screen: ${err}")
  endif()
endforeach()
