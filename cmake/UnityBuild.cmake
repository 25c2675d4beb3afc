# Batched (unity) compilation: each target's sources are compiled in groups of at most
# SALON_UNITY_BATCH_SIZE, one unit per group, so the heavy headers (JSON, GoogleTest) are parsed once per
# group instead of once per source. Globbed sources come sorted, so a group holds neighbours from one folder.
#
# Sources that reach the JSON header (directly or through the project's headers) are batched apart from the
# others: a change to it rebuilds only the batches that read JSON, and the others never parse it.
option(SALON_UNITY "Compile each target's sources in batches" ON)
set(SALON_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per batch when SALON_UNITY is on")

set(SALON_JSON_HEADER "core/json/Json.h")
# Where the project's quoted includes are looked up after the including file's own folder.
set(SALON_INCLUDE_ROOTS "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}")

# Reads the project headers `file` includes, once per configuration, and marks it as reaching the JSON
# header when one of them does. Each include is also noted the other way round ("included by"), so a file
# found to reach it later, through an include cycle too, marks everything including it.
function(salon_scan_includes file)
  get_property(scanned GLOBAL PROPERTY "SALON_SCANNED:${file}" SET)
  if(scanned)
    return()
  endif()
  set_property(GLOBAL PROPERTY "SALON_SCANNED:${file}" ON)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  get_filename_component(folder "${file}" DIRECTORY)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" name "${line}")
    if(name STREQUAL SALON_JSON_HEADER)
      salon_mark_reaching_json("${file}")
      continue()
    endif()
    foreach(root IN ITEMS "${folder}" ${SALON_INCLUDE_ROOTS})
      if(EXISTS "${root}/${name}")
        get_filename_component(header "${root}/${name}" ABSOLUTE)
        set_property(GLOBAL APPEND PROPERTY "SALON_INCLUDED_BY:${header}" "${file}")
        salon_scan_includes("${header}")
        get_property(reaches GLOBAL PROPERTY "SALON_REACHES_JSON:${header}")
        if(reaches)
          salon_mark_reaching_json("${file}")
        endif()
        break()
      endif()
    endforeach()
  endforeach()
endfunction()

function(salon_mark_reaching_json file)
  get_property(reaches GLOBAL PROPERTY "SALON_REACHES_JSON:${file}")
  if(reaches)
    return()
  endif()
  set_property(GLOBAL PROPERTY "SALON_REACHES_JSON:${file}" ON)
  get_property(includers GLOBAL PROPERTY "SALON_INCLUDED_BY:${file}")
  foreach(includer IN LISTS includers)
    salon_mark_reaching_json("${includer}")
  endforeach()
endfunction()

# Puts `sources` in as few groups named <prefix>_<n> as hold at most SALON_UNITY_BATCH_SIZE each, of sizes
# that differ by one at most: 10 sources make two groups of 5, not one of 8 and one of 2.
function(salon_unity_groups target prefix sources)
  list(LENGTH sources count)
  if(count EQUAL 0)
    return()
  endif()
  math(EXPR groups "(${count} + ${SALON_UNITY_BATCH_SIZE} - 1) / ${SALON_UNITY_BATCH_SIZE}")
  set(index 0)
  foreach(source IN LISTS sources)
    math(EXPR group "${index} * ${groups} / ${count}")
    math(EXPR index "${index} + 1")
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target}
      PROPERTIES UNITY_GROUP ${prefix}_${group})
  endforeach()
endfunction()

# Turns batching on for the given targets when SALON_UNITY is on.
function(salon_unity)
  if(NOT SALON_UNITY)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    set(json_sources "")
    set(other_sources "")
    foreach(source IN LISTS sources)
      get_source_file_property(alone "${source}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
      if(NOT source MATCHES "\\.cpp$" OR alone)
        continue()
      endif()
      get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${folder}")
      salon_scan_includes("${path}")
      get_property(reaches GLOBAL PROPERTY "SALON_REACHES_JSON:${path}")
      if(reaches)
        list(APPEND json_sources "${source}")
      else()
        list(APPEND other_sources "${source}")
      endif()
    endforeach()
    salon_unity_groups(${target} json "${json_sources}")
    salon_unity_groups(${target} plain "${other_sources}")
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # GCC takes a batch's sources for headers and warns on their lambdas and coroutine frames holding
    # file-local types; the unbatched build still reports it where it means something.
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-subobject-linkage>)
  endforeach()
endfunction()
