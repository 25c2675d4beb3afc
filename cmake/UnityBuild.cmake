# Batched (unity) compilation: each target's sources are compiled in groups of SALON_UNITY_BATCH_SIZE, one
# unit per group, so the heavy headers (JSON, GoogleTest) are parsed once per group instead of once per
# source. Globbed sources come sorted, so a group holds neighbours from one folder.
option(SALON_UNITY "Compile each target's sources in batches" ON)
set(SALON_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per batch when SALON_UNITY is on")

# Turns batching on for the given targets when SALON_UNITY is on.
function(salon_unity)
  if(SALON_UNITY)
    foreach(target IN LISTS ARGN)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
        UNITY_BUILD_BATCH_SIZE ${SALON_UNITY_BATCH_SIZE})
      # GCC takes a batch's sources for headers and warns on their lambdas and coroutine frames holding
      # file-local types; the unbatched build still reports it where it means something.
      target_compile_options(${target} PRIVATE $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-subobject-linkage>)
    endforeach()
  endif()
endfunction()
