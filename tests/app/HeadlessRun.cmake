# salon --headless on the returning player's save, as `make run` starts it: the splash's button is pressed
# by itself, the salon is entered with its top bar laid out, and the run stops when its seconds are up with
# exit code 0 and the save written.
set(folder "${WORK}/headless-run")
file(REMOVE_RECURSE "${folder}")
# Saved just now: a save from long ago opens the welcome-back screen, which holds the start-up for a player.
file(READ "${ROOT}/tests/salon/game/fixtures/ReturningPlayerSave.json" save)
string(TIMESTAMP now "%s" UTC)
string(JSON save SET "${save}" timestamp ${now})
string(JSON save SET "${save}" cities 1 timestamp ${now})
file(MAKE_DIRECTORY "${folder}")
file(WRITE "${folder}/seed.json" "${save}")
execute_process(COMMAND "${SEED}" "${folder}/seed.json" --data-dir "${folder}"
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
