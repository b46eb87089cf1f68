# The layer rule of src/: a folder includes only the folders below it.
#   platform                       nothing else of src/
#   state                          platform
#   gfx                            state, platform
#   core production town           the game's screens and rules: one layer, whose folders
#   boxoffice office               call each other as the game's events do (the midnight
#                                  wraps up a shoot, the office shows the box office's
#                                  statistics); each of them gfx, state and platform
# Only the platform includes the host's headers (SDL, FluidSynth, libpng, POSIX).
# src/main.cpp is exempt. Run: cmake -DSOURCE_DIR=<repository> -P tools/check_layers.cmake
cmake_minimum_required(VERSION 3.25)
set(allowed_platform "platform")
set(allowed_state "state;platform")
set(allowed_gfx "gfx;state;platform")
foreach(game core production town boxoffice office)
  set(allowed_${game} "core;production;town;boxoffice;office;gfx;state;platform")
endforeach()
set(host_headers "^(SDL|fluidsynth|png|unistd|dirent|fcntl|strings|sys/)")

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.cpp"
     "${SOURCE_DIR}/src/*.h")
set(broken "")
foreach(source ${sources})
  if(source STREQUAL "main.cpp")
    continue()
  endif()
  string(REGEX REPLACE "/.*" "" folder "${source}")
  if(NOT DEFINED allowed_${folder})
    string(APPEND broken "src/${source}: folder ${folder} has no place in the layers\n")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/src/${source}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)/")
      if(NOT CMAKE_MATCH_1 IN_LIST allowed_${folder})
        string(APPEND broken "src/${source}: ${folder} includes ${CMAKE_MATCH_1}\n")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(header "${CMAKE_MATCH_1}")
      if(header MATCHES "${host_headers}" AND NOT folder STREQUAL "platform")
        string(APPEND broken "src/${source}: only the platform includes <${header}>\n")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*\"")
      string(APPEND broken "src/${source}: an include names its folder: ${line}\n")
    endif()
  endforeach()
endforeach()
if(broken)
  message(FATAL_ERROR "Layer rule broken:\n${broken}")
endif()
