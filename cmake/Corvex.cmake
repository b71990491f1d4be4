# Shared build helpers of the Corvex tree.

# Adds every listed folder that holds a CMakeLists.txt, so areas can arrive one at a time.
function(corvex_add_subdirectories)
    foreach(dir ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()

# corvex_add_test(<name> LABEL <area>... SOURCES ... [LIBS ...] [TIMEOUT s])
# A QtTest executable run by CTest offscreen, labelled by its area (or areas).
function(corvex_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "LABEL;SOURCES;LIBS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test Qt5::Core ${T_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        LABELS "${T_LABEL}"
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;CORVEX_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR};CORVEX_BIN_DIR=${CORVEX_BIN_DIR}")
endfunction()

# corvex_add_benchmark(<name> SOURCES ... [LIBS ...]): prints figures, never run as a test.
function(corvex_add_benchmark name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Core ${B_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench-bin)
endfunction()

# corvex_add_translations(<target> <ts files>...): compiles .ts to .qm in bin/translations.
function(corvex_add_translations target)
    set_source_files_properties(${ARGN} PROPERTIES OUTPUT_LOCATION ${CORVEX_BIN_DIR}/translations)
    qt5_add_translation(qm_files ${ARGN})
    add_custom_target(${target}_translations ALL DEPENDS ${qm_files})
endfunction()

# corvex_copy_to_bin(<target> <file> [<relative destination>]): places a default file in the portable tree.
function(corvex_copy_to_bin target file)
    if(ARGC GREATER 2)
        set(dest ${CORVEX_BIN_DIR}/${ARGV2})
    else()
        get_filename_component(name ${file} NAME)
        set(dest ${CORVEX_BIN_DIR}/${name})
    endif()
    configure_file(${file} ${dest} COPYONLY)
endfunction()

# Adds every child folder that holds a CMakeLists.txt.
function(corvex_add_all_subdirectories)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(dir ${children})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()
