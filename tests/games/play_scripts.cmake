# Runs driver scripts through the built app, headless, as one script (later scripts carry
# on where the earlier ones end), in a fresh data folder.
# Arguments: -DAPP=<binary> -DWORK=<scratch folder> -DSCRIPTS=<script>[,<script>...]
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
string(REPLACE "," ";" scripts "${SCRIPTS}")
set(joined "")
foreach(script IN LISTS scripts)
  file(READ "${script}" text)
  string(APPEND joined "# --- ${script}\n${text}\n")
endforeach()
file(WRITE "${WORK}/play.eqs" "${joined}")
execute_process(
  COMMAND "${APP}" --headless --script "${WORK}/play.eqs" --data "${WORK}/data"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "escape-quartet exited with ${code} (lines are those of ${WORK}/play.eqs):\n${err}${out}")
endif()
