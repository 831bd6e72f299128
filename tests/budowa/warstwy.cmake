# Run by the build's layering test: reads the description that the
# configuration wrote (LIBRARIES, a file of "library|rank|ui|reachable
# libraries|sources" lines) and fails on every #include of one of the
# program's own headers that goes against the order of the libraries or
# reaches a library that the including one does not link.
#
# The order, lowest first: core, controls, schema, group, documents,
# exchange; a library of windows stands above its plain library. A library
# may include its own headers and those of the libraries below it, a plain
# library never a window library's, and only of libraries it links (directly
# or through those it links), so that what builds today because of the
# shared include root does not break at the next change of the links.
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${LIBRARIES}" lines)
set(subsystems)
foreach(line ${lines})
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 0 library)
  list(GET fields 1 rank)
  list(GET fields 2 ui)
  set(rank_${library} ${rank})
  set(ui_${library} ${ui})
  if(NOT ui)
    list(APPEND subsystems ${library})
  endif()
endforeach()

set(faults "")
foreach(line ${lines})
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 0 library)
  list(GET fields 3 reachable)
  list(GET fields 4 sources)
  string(REPLACE "," ";" reachable "${reachable}")
  string(REPLACE "," ";" sources "${sources}")
  foreach(source ${sources})
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(include ${includes})
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${include}")
      string(REGEX MATCH "^[^/]+" subsystem "${header}")
      if(NOT subsystem IN_LIST subsystems)
        continue() # not one of the program's libraries
      endif()
      set(target ${subsystem})
      if(header MATCHES "^[^/]+/ui/")
        set(target ${subsystem}_ui)
      endif()
      if(target STREQUAL library)
        continue()
      endif()
      set(reason "")
      if(rank_${target} GREATER rank_${library})
        set(reason "${target} stands above ${library}")
      elseif(ui_${target} AND NOT ui_${library})
        set(reason "${library} is a plain library and ${target} holds windows")
      elseif(NOT target IN_LIST reachable)
        set(reason "${library} does not link ${target}")
      endif()
      if(reason)
        string(APPEND faults "\n  ${source}: \"${header}\": ${reason}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes against the order of the libraries:${faults}")
endif()
