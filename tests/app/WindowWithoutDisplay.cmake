# salon --window on a display that cannot be reached ends at once with an error and exit code 2.
set(number 90)
while(EXISTS "/tmp/.X11-unix/X${number}" OR EXISTS "/tmp/.X${number}-lock")
  math(EXPR number "${number} + 1")
endwhile()
set(folder "${WORK}/window-without-display")
file(REMOVE_RECURSE "${folder}")
# The guard: a run that opens a window anyway stops after 2 s.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY "DISPLAY=:${number}"
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.txt"
    "${TOOL}" --window --seconds 2 --data-dir "${folder}"
  RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE complaint)
file(REMOVE_RECURSE "${folder}")
if(NOT code EQUAL 2)
  message(FATAL_ERROR "the exit code is ${code}, not 2: ${said}${complaint}")
endif()
if(NOT complaint MATCHES "salon: no display could be reached \\(DISPLAY=:${number}\\)")
  message(FATAL_ERROR "no error names the display: ${complaint}")
endif()
if(said MATCHES "Local game server listening")
  message(FATAL_ERROR "the game started before the window failed: ${said}")
endif()
