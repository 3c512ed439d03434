# One static library per source folder, each seeing only the headers of its own folder and of the
# folders below it. Every library gets an include root of its own in the build tree that holds
# links to exactly those headers, so that an include of a folder above it does not resolve and
# the build fails at that line.
#
#   mirato_layer(NAME FOLDER src-subfolder [DEPENDS layer...] [QT])
#
# NAME becomes the target mirato_NAME; DEPENDS names the layers directly below (their own
# dependencies follow); QT marks a layer of the Qt edge, whose headers go through moc.

set(MIRATO_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)

function(mirato_layer name)
  cmake_parse_arguments(LAYER "QT" "FOLDER" "DEPENDS" ${ARGN})
  set(folder ${LAYER_FOLDER})
  set(target mirato_${name})

  # What the layer sees: itself and everything below it.
  set(visible ${name})
  foreach(dependency IN LISTS LAYER_DEPENDS)
    get_property(below GLOBAL PROPERTY MIRATO_LAYER_VISIBLE_${dependency})
    list(APPEND visible ${dependency} ${below})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  list(REMOVE_ITEM visible ${name})
  set_property(GLOBAL PROPERTY MIRATO_LAYER_VISIBLE_${name} ${visible})
  set_property(GLOBAL PROPERTY MIRATO_LAYER_FOLDER_${name} ${folder})

  # The include root: a link for each header of the visible folders (subfolders are layers of
  # their own).
  set(root ${MIRATO_LAYER_ROOTS}/${name})
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}.folder ${folder})  # for tests/layers/check_layers.sh
  foreach(layer IN LISTS visible ITEMS ${name})
    get_property(layer_folder GLOBAL PROPERTY MIRATO_LAYER_FOLDER_${layer})
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${layer_folder}/*.h)
    foreach(header IN LISTS headers)
      get_filename_component(file_name ${header} NAME)
      file(MAKE_DIRECTORY ${root}/${layer_folder})
      file(CREATE_LINK ${header} ${root}/${layer_folder}/${file_name} SYMBOLIC)
    endforeach()
  endforeach()

  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB own_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
  if(sources)
    add_library(${target} STATIC ${sources} ${own_headers})
    target_include_directories(${target} PUBLIC ${root})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    set(scope INTERFACE)
  endif()
  foreach(dependency IN LISTS LAYER_DEPENDS)
    target_link_libraries(${target} ${scope} mirato_${dependency})
  endforeach()
  if(LAYER_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PUBLIC Qt6::Widgets Qt6::PrintSupport)
  endif()
endfunction()
