# salon --headless on the returning player's save, as `make run` starts it: the splash's button is pressed
# by itself, the salon is entered with its top bar laid out, and the run stops when its seconds are up with
# exit code 0 and the save written.
set(folder "${WORK}/headless-run")
file(REMOVE_RECURSE "${folder}")
execute_process(COMMAND "${SEED}" "${ROOT}/tests/salon/game/fixtures/ReturningPlayerSave.json" --data-dir "${folder}"
  RESULT_VARIABLE seeded OUTPUT_QUIET ERROR_QUIET)
if(NOT seeded EQUAL 0)
  message(FATAL_ERROR "the save could not be seeded (${seeded})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.txt"
    "${TOOL}" --headless --seconds 8 --data-dir "${folder}"
  RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE complaint)
file(REMOVE_RECURSE "${folder}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the exit code is ${code}, not 0: ${said}${complaint}")
endif()
foreach(line "#Salon# Pressing the enter button EnterButton" "#Salon# Scene Game entered"
    "#UI# Applying header offset" "#Save# Saved save data to local file" "#Salon# Stopped after")
  string(FIND "${said}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the run never said \"${line}\": ${said}${complaint}")
  endif()
endforeach()
if(said MATCHES "\\[Error\\]" OR complaint MATCHES "\\[Error\\]")
  message(FATAL_ERROR "the run logged an error: ${said}${complaint}")
endif()
