# add_layer(<name> SOURCES <file>... [USES <target>...])
#
# Makes the current folder a library whose headers are included as "<name>/<header>". The include
# path is a folder that holds a link to this layer and nothing else, so including a header of a
# layer that is not among USES fails to compile.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;USES")

  set(include_root ${CMAKE_CURRENT_BINARY_DIR}/include)
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${name} SYMBOLIC)

  add_library(${name} STATIC ${layer_SOURCES})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()
