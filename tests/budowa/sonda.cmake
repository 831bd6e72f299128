# Run by the build's layering tests: builds CONTROL in BUILD_DIR, which must
# succeed, then PROBE, which must fail with output that matches ERROR.
function(build target)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(result ${result} PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

build(${CONTROL})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The control ${CONTROL} does not build, so the probe proves nothing:\n${output}")
endif()
build(${PROBE})
if(result EQUAL 0)
  message(FATAL_ERROR "${PROBE} builds, but it must not:\n${output}")
endif()
if(NOT output MATCHES "${ERROR}")
  message(FATAL_ERROR "${PROBE} fails, but not with \"${ERROR}\":\n${output}")
endif()
