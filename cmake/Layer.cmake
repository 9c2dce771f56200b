# lumiro_layer(NAME DEPENDS...): one static library from every .cpp below src/NAME.
# Includes are rooted at src/, so a file names its layer first: #include "engine/core/log.h".
function(lumiro_layer name)
    cmake_parse_arguments(LAYER "" "" "DEPENDS;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
    # A plugins/ folder builds shared libraries of its own (see its CMakeLists.txt).
    list(FILTER sources EXCLUDE REGEX "/plugins/")
    if(NOT sources)
        set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(lumiro_${name} STATIC ${sources})
    target_include_directories(lumiro_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(lumiro_${name} PUBLIC ${LAYER_DEPENDS} PRIVATE lumiro_warnings ${LAYER_PRIVATE})
endfunction()
