cmake_minimum_required(VERSION 3.25)

# Fails when a file under src/ includes a header of a higher layer.
# Run as: cmake -DSOURCE_DIR=<src folder> -P check_layers.cmake
#
# The layers, lowest first. A folder may include its own headers and those of any layer below
# it; gui and cli share the top and do not include each other. The linear solver (resout)
# belongs in foundation, below models (the polynomial fit) and engine (the simplex).
set(LAYERS platform output foundation text models materials thermo project engine report shell
    dialogs "gui|cli")

# Upward includes still waiting for their move, each as "file -> header". One that is no
# longer found fails the check, so the list cannot outlive its moves.
set(PENDING_MOVES "")

function(layer_of folder out)
  set(rank 0)
  foreach(layer IN LISTS LAYERS)
    string(REPLACE "|" ";" members "${layer}")
    if(folder IN_LIST members)
      set(${out} ${rank} PARENT_SCOPE)
      return()
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults)
set(found_pending)
foreach(source IN LISTS sources)
  string(REGEX REPLACE "/.*" "" folder "${source}")
  if(folder STREQUAL source)
    continue()
  endif()
  layer_of(${folder} from)
  if(from LESS 0)
    list(APPEND faults "${folder}/ is not in the layer order (cmake/check_layers.cmake)")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"/]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" header "${line}")
    string(REGEX REPLACE "/.*" "" target "${header}")
    if(target STREQUAL folder)
      continue()
    endif()
    layer_of(${target} to)
    if(to LESS 0 OR to LESS from)
      continue()
    endif()
    set(edge "${source} -> ${header}")
    if(edge IN_LIST PENDING_MOVES)
      list(APPEND found_pending "${edge}")
    else()
      list(APPEND faults "${edge} (${folder}/ may not include ${target}/)")
    endif()
  endforeach()
endforeach()

foreach(edge IN LISTS PENDING_MOVES)
  if(NOT edge IN_LIST found_pending)
    list(APPEND faults "${edge} is no longer there: remove it from PENDING_MOVES")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layer order:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "Layer order kept by ${count} files")
