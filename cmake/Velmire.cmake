# velmire_library(NAME DEPS...): one static library from every .cpp under the calling folder.
# Components register themselves at static-init time, so executables link libraries whole
# (velmire_link) to keep those registrations.
set_property(GLOBAL PROPERTY VELMIRE_LIBRARIES "")

function(velmire_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_compile_definitions(${name} PUBLIC VELMIRE_ASSET_DIR="${VELMIRE_ASSET_DIR}")
    foreach(dep ${ARGN})
        if(dep MATCHES "^velmire_")
            # Only compile against another game library: executables link every one of them whole
            # (velmire_link), and linking it here as well would bring its objects in twice.
            target_include_directories(${name} PUBLIC "$<TARGET_PROPERTY:${dep},INTERFACE_INCLUDE_DIRECTORIES>")
            target_compile_definitions(${name} PUBLIC "$<TARGET_PROPERTY:${dep},INTERFACE_COMPILE_DEFINITIONS>")
            add_dependencies(${name} ${dep})
        else()
            target_link_libraries(${name} PUBLIC ${dep})
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY VELMIRE_LIBRARIES ${name})
endfunction()

# velmire_link(TARGET LIBS...): link game libraries whole, so self-registering components stay.
function(velmire_link target)
    foreach(lib ${ARGN})
        target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    endforeach()
endfunction()

# velmire_test(AREA LIBS...): one GoogleTest binary per folder of tests/.
function(velmire_test area)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(test_${area} ${sources})
    velmire_link(test_${area} ${ARGN})
    target_link_libraries(test_${area} PRIVATE GTest::gtest GTest::gtest_main Threads::Threads)
    target_compile_definitions(test_${area} PRIVATE VELMIRE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(test_${area} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${area})
endfunction()
