# lingxu_layer(NAME [DIRS folders...] [DEPS targets...])
# One static library per layer, made of every .cpp below the calling folder (or below the listed
# sub-folders), so that adding a file needs no edit here. The repository root is the include
# root: #include "engine/core/object.h".
function(lingxu_layer name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  if(ARG_DIRS)
    foreach(dir ${ARG_DIRS})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
      list(APPEND sources ${found})
    endforeach()
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC lingxu_options ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY LINGXU_LAYERS ${name})
endfunction()

# lingxu_layer_link_checks(): that each layer links as it includes.
# - For every layer library, a program made of all of that library and only what the layer
#   depends on. It links only when nothing the layer calls is defined in a layer above it;
#   running it runs the layer's static initialisers on their own.
# - The test LayerOwnership: no layer defines a function of a class or namespace whose functions
#   a lower layer defines (cmake/layer_owners.sh), so a declaration of a lower layer is never
#   defined in a higher one.
function(lingxu_layer_link_checks)
  get_property(layers GLOBAL PROPERTY LINGXU_LAYERS)
  set(libraries)
  foreach(layer ${layers})
    set(check "link_alone_${layer}")
    add_executable(${check} "${CMAKE_SOURCE_DIR}/cmake/link_alone.cpp")
    target_link_libraries(${check} PRIVATE lingxu_options "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
    add_test(NAME "LayerLinksAlone.${layer}" COMMAND ${check})
    list(APPEND libraries "$<TARGET_FILE:${layer}>")
  endforeach()
  add_test(NAME LayerOwnership COMMAND bash "${CMAKE_SOURCE_DIR}/cmake/layer_owners.sh" ${libraries})
endfunction()

# lingxu_test(NAME [DEPS targets...]): one test executable from every .cpp of the calling folder.
function(lingxu_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} WORKING_DIRECTORY "${CMAKE_BINARY_DIR}" DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen")
endfunction()
