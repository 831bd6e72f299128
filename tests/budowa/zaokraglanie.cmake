# Run by the build's rounding test: fails on every call of a rounding to the
# nearest that sends halves away from zero (qRound, qRound64, std::round,
# std::lround, std::llround) in the sources under FOLDER. The program rounds
# to the nearest with ZaokraglijDoParzystej (core/wspolne/liczby.h), which
# sends halves to the even neighbour; the comment there that names the
# others is not a call.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE sources "${FOLDER}/*.cpp" "${FOLDER}/*.h")
set(faults "")
foreach(source ${sources})
  file(STRINGS "${source}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "(qRound(64)?|std::l?l?round)[ \t]*\\(")
      string(APPEND faults "\n  ${source}:${number}: ${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Rounding that sends halves away from zero:${faults}")
endif()
