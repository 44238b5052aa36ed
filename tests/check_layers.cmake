cmake_minimum_required(VERSION 3.20)
# Fails when a file under SRC includes upward across the layers, or includes Qt outside the Qt layer.
#
# The layers, lowest first. A folder may include its own files and those of any layer below it; the
# tools share one layer and may include one another. Only platform/qt and app may include Qt.
set(KV_LAYERS
  "platform"
  "model"
  "forms"
  "kernel"
  "drawing"
  "analysis"
  "files"
  "calcmenu,graphs,reports,specs,logger,help"
  "shell"
  "app")

function(kv_layer_of folder out)
  set(rank 0)
  foreach(layer ${KV_LAYERS})
    # A layer of several folders names them with commas.
    string(REPLACE "," ";" members "${layer}")
    if(folder IN_LIST members)
      set(${out} ${rank} PARENT_SCOPE)
      return()
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files ${SRC}/*.h ${SRC}/*.cpp)
if(ONLY)
  list(FILTER files INCLUDE REGEX "/${ONLY}\\.(h|cpp)$")
endif()
set(bad "")
foreach(f ${files})
  file(RELATIVE_PATH rel ${SRC} ${f})
  string(REGEX MATCH "^[^/]+" folder "${rel}")
  kv_layer_of("${folder}" own)
  if(own EQUAL -1)
    list(APPEND bad "${rel}: folder '${folder}' has no layer")
    continue()
  endif()
  file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" _ "${line}")
    set(target "${CMAKE_MATCH_1}")
    if(target MATCHES "^(Q[A-Za-z]+|Qt[A-Za-z]*/)" AND NOT rel MATCHES "^(platform/qt|app)/")
      list(APPEND bad "${rel}: includes Qt (${target})")
      continue()
    endif()
    if(NOT target MATCHES "^([a-z_]+)/")
      continue()
    endif()
    set(to "${CMAKE_MATCH_1}")
    kv_layer_of("${to}" theirs)
    if(theirs EQUAL -1)
      continue()  # not one of ours (a system or library header)
    endif()
    if(theirs GREATER own)
      list(APPEND bad "${rel}: includes ${target}, a layer above ${folder}")
    endif()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
message(STATUS "every include points down the layers")
