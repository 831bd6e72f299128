# Every subsystem has a library of plain modules (no widgets) made of the
# sources in src/<name>/ and its sub-folders, and a library of its windows
# and dialogs made of the sources in src/<name>/ui/ and its sub-folders.
# Sources are picked up recursively by name, so a new module or a new
# sub-folder needs no edit here.
function(tervina_plain_library name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/ui/")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

function(tervina_ui_library name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
  if(NOT sources)
    # Still a target, so the windows of the subsystems above can link it
    # before this one has windows of its own.
    add_library(${name}_ui INTERFACE)
    target_link_libraries(${name}_ui INTERFACE ${name} Qt6::Widgets ${ARG_LINKS})
    return()
  endif()
  # A subsystem below may have no windows yet, and so no _ui library.
  set(links)
  foreach(lib ${ARG_LINKS})
    if(lib MATCHES "_ui$")
      list(APPEND links "$<TARGET_NAME_IF_EXISTS:${lib}>")
    else()
      list(APPEND links ${lib})
    endif()
  endforeach()
  add_library(${name}_ui STATIC ${sources})
  set_target_properties(${name}_ui PROPERTIES AUTOUIC OFF)
  target_include_directories(${name}_ui PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name}_ui PUBLIC ${name} Qt6::Widgets ${links})
endfunction()
