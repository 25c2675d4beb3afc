# Links with mold, else lld, when installed: the default GNU ld spends most of a small rebuild relinking
# the test executables. SALON_LINKER picks one by hand ("mold", "lld" or "default" for the compiler's own).
set(SALON_LINKER "" CACHE STRING "Linker for -fuse-ld (mold, lld, default); empty picks the fastest found")

if(NOT SALON_LINKER)
  find_program(SALON_MOLD_PROGRAM mold)
  find_program(SALON_LLD_PROGRAM ld.lld)
  if(SALON_MOLD_PROGRAM)
    set(SALON_LINKER mold)
  elseif(SALON_LLD_PROGRAM)
    set(SALON_LINKER lld)
  else()
    set(SALON_LINKER default)
  endif()
endif()

if(NOT SALON_LINKER STREQUAL "default")
  # The compiler must accept the flag (g++ knows -fuse-ld=mold from 12.1 on); otherwise keep its own linker.
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=${SALON_LINKER}" SALON_HAS_LINKER_${SALON_LINKER})
  if(SALON_HAS_LINKER_${SALON_LINKER})
    add_link_options("-fuse-ld=${SALON_LINKER}")
    message(STATUS "Linker: ${SALON_LINKER}")
  else()
    message(STATUS "Linker: ${SALON_LINKER} is not usable with ${CMAKE_CXX_COMPILER}; using the default")
  endif()
endif()
