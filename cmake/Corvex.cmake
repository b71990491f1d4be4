# Shared build helpers of the Corvex tree.

# Adds every listed folder that holds a CMakeLists.txt, so areas can arrive one at a time.
function(corvex_add_subdirectories)
    foreach(dir ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()

# A test or benchmark program has one name for its target, its source file and (tests) its QtTest class:
# tst_<area>_<subject>, tst_<area>_<subject>.cpp, Test<Area><Subject>; bench_<area>[_<subject>] and its .cpp. The
# area is the folder the program lies in, and a test's one label. Configuring stops at a program that does not
# follow it (after naming every such program).
function(corvex_check_program_name name prefix sources)
    get_filename_component(area ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    if(prefix STREQUAL "tst")
        set(pattern "^tst_${area}(_[a-z0-9]+)+$")
        set(form "tst_${area}_<subject>")
    else()
        set(pattern "^bench_${area}(_[a-z0-9]+)*$")
        set(form "bench_${area}[_<subject>]")
    endif()
    if(NOT name MATCHES "${pattern}")
        message(SEND_ERROR "${name}: a program in ${area}/ is named ${form} in lower case")
    elseif(NOT "${name}.cpp" IN_LIST sources)
        message(SEND_ERROR "${name}: its source file should be ${name}.cpp")
    endif()
endfunction()

# tst_core_xml_document -> TestCoreXmlDocument
function(corvex_test_class_name name out)
    string(REPLACE "_" ";" words ${name})
    list(REMOVE_AT words 0)
    set(class Test)
    foreach(word ${words})
        string(SUBSTRING ${word} 0 1 first)
        string(SUBSTRING ${word} 1 -1 rest)
        string(TOUPPER ${first} first)
        string(APPEND class ${first}${rest})
    endforeach()
    set(${out} ${class} PARENT_SCOPE)
endfunction()

# corvex_add_test(<name> LABEL <area>... SOURCES ... [LIBS ...] [TIMEOUT s])
# A QtTest executable run by CTest offscreen, labelled by its area (or areas).
function(corvex_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "LABEL;SOURCES;LIBS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    # A slow or busy machine stretches the time-outs as tests/support/TestTime.h stretches the bounds (a whole
    # factor, read when configuring).
    if("$ENV{CORVEX_TEST_TIME_FACTOR}" MATCHES "^[1-9][0-9]*$")
        math(EXPR T_TIMEOUT "${T_TIMEOUT} * $ENV{CORVEX_TEST_TIME_FACTOR}")
    endif()
    corvex_check_program_name(${name} tst "${T_SOURCES}")
    corvex_test_class_name(${name} class)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
        file(READ ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp text)
        if(NOT text MATCHES "class ${class} ")
            message(SEND_ERROR "${name}: its test class should be ${class}")
        endif()
    endif()
    get_filename_component(area ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    if(NOT T_LABEL STREQUAL area)
        message(SEND_ERROR "${name}: its label should be its area alone, ${area} (not \"${T_LABEL}\")")
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test Qt5::Core ${T_LIBS})
    corvex_reuse_precompiled(${name} CorvexTestPrecompiled)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        LABELS "${T_LABEL}"
        TIMEOUT ${T_TIMEOUT}
        SKIP_RETURN_CODE 77
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;CORVEX_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR};CORVEX_BIN_DIR=${CORVEX_BIN_DIR}")
    # A test that takes its addresses from tests/support/LoopbackSubnets.h knows its name; tests that share
    # loopback blocks never run at the same time.
    if(text MATCHES "LoopbackSubnet::")
        target_compile_definitions(${name} PRIVATE CORVEX_TEST_NAME="${name}")
    endif()
    get_property(lock GLOBAL PROPERTY CORVEX_LOOPBACK_LOCK_${name})
    if(lock)
        set_property(TEST ${name} APPEND PROPERTY RESOURCE_LOCK ${lock})
    endif()
endfunction()

# corvex_add_benchmark(<name> SOURCES ... [LIBS ...]): prints figures, never run as a test.
function(corvex_add_benchmark name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    corvex_check_program_name(${name} bench "${B_SOURCES}")
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Core ${B_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench-bin)
endfunction()

# corvex_add_translations(<target> <ts files>...): compiles .ts to .qm in bin/translations, and adds to the target
# update_translations the lupdate run that refreshes these .ts files from their sources (see corvex_translation_sources).
function(corvex_add_translations target)
    # Source locations in a translation file are relative to it and stay inside the tree, so that lupdate and
    # translators' tools find the sources in any checkout.
    foreach(ts ${ARGN})
        get_filename_component(ts_dir ${ts} DIRECTORY)
        file(STRINGS ${ts} locations REGEX "<location filename=\"")
        foreach(line ${locations})
            string(REGEX REPLACE ".*filename=\"([^\"]*)\".*" "\\1" location "${line}")
            get_filename_component(full "${ts_dir}/${location}" ABSOLUTE)
            string(FIND "${full}" "${CMAKE_SOURCE_DIR}/" position)
            if(IS_ABSOLUTE "${location}" OR NOT position EQUAL 0)
                message(FATAL_ERROR "${ts}: source location ${location} is not a file of this tree")
            elseif(NOT EXISTS "${full}")
                # A source moved or deleted since the last lupdate run: that run puts it right.
                message(WARNING "${ts}: source location ${location} no longer exists; "
                    "run cmake --build <build> --target update_translations")
            endif()
        endforeach()
    endforeach()
    set_source_files_properties(${ARGN} PROPERTIES OUTPUT_LOCATION ${CORVEX_BIN_DIR}/translations)
    qt5_add_translation(qm_files ${ARGN})
    add_custom_target(${target}_translations ALL DEPENDS ${qm_files})
    corvex_add_lupdate(${target} ${ARGN})
endfunction()

# corvex_translation_sources(<name> <paths>... [EXCLUDE <paths>...]): what lupdate reads for the translation files
# <name>_<language>.ts. Called from translations/sources.cmake beside them; paths (folders or files) are relative to
# the library folder, the one that holds translations/. Without such a call a file's sources are the whole folder.
function(corvex_translation_sources name)
    set(CORVEX_TS_SOURCES_${name} ${ARGN} PARENT_SCOPE)
endfunction()

# The lupdate run of each translation file, as one command of <target>_update_translations.
function(corvex_add_lupdate target)
    list(GET ARGN 0 first_ts)
    get_filename_component(ts_dir ${first_ts} DIRECTORY)
    get_filename_component(library_dir ${ts_dir} DIRECTORY)
    if(EXISTS ${ts_dir}/sources.cmake)
        include(${ts_dir}/sources.cmake)
    endif()
    set(commands)
    foreach(ts ${ARGN})
        get_filename_component(ts_name ${ts} NAME_WE)
        string(REGEX REPLACE "_[a-z][a-z](_[A-Z][A-Z])?$" "" name ${ts_name})
        set(paths .)
        set(excluded)
        if(DEFINED CORVEX_TS_SOURCES_${name})
            set(paths ${CORVEX_TS_SOURCES_${name}})
            list(FIND paths EXCLUDE at)
            if(at GREATER -1)
                list(SUBLIST paths ${at} -1 excluded)
                list(POP_FRONT excluded)
                list(SUBLIST paths 0 ${at} paths)
            endif()
        endif()
        set(files)
        foreach(path ${paths})
            set(full ${library_dir}/${path})
            if(IS_DIRECTORY ${full})
                file(GLOB_RECURSE found CONFIGURE_DEPENDS ${full}/*.cpp ${full}/*.h ${full}/*.ui)
                list(APPEND files ${found})
            elseif(EXISTS ${full})
                list(APPEND files ${full})
            else()
                message(FATAL_ERROR "${ts}: translation source ${path} does not exist")
            endif()
        endforeach()
        foreach(path ${excluded})
            get_filename_component(full ${library_dir}/${path} ABSOLUTE)
            set(kept)
            foreach(file ${files})
                string(FIND "${file}/" "${full}/" position)
                if(NOT position EQUAL 0)
                    list(APPEND kept ${file})
                endif()
            endforeach()
            set(files ${kept})
        endforeach()
        list(REMOVE_DUPLICATES files)
        list(SORT files)
        # A list file keeps the command line short; its -I lines let lupdate resolve the classes of tr() calls.
        set(list_file ${CMAKE_CURRENT_BINARY_DIR}/lupdate/${ts_name}.lst)
        list(JOIN files "\n" lines)
        file(CONFIGURE OUTPUT ${list_file}
            CONTENT "-I${library_dir}\n-I${CMAKE_SOURCE_DIR}/src/platform/Pellix\n${lines}\n")
        list(APPEND commands COMMAND Qt5::lupdate -silent -locations relative @${list_file} -ts ${ts})
    endforeach()
    add_custom_target(${target}_update_translations ${commands}
        COMMENT "Updating the translation sources of ${target}" VERBATIM)
    if(NOT TARGET update_translations)
        add_custom_target(update_translations)
    endif()
    add_dependencies(update_translations ${target}_update_translations)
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

# Adds every child folder that holds a CMakeLists.txt; with REQUIRED a child folder without one stops
# configuring (test and benchmark areas, so that none is left out unnoticed).
function(corvex_add_all_subdirectories)
    cmake_parse_arguments(A "REQUIRED" "" "" ${ARGN})
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(dir ${children})
        if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
            continue()
        endif()
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        elseif(A_REQUIRED)
            message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir} has no CMakeLists.txt")
        endif()
    endforeach()
endfunction()

# Qt's test target defines QT_TESTCASE_BUILDDIR as the absolute build folder, which only QFINDTESTDATA reads (no
# test does): it made every test object differ between two checkouts, so a fresh clone never hit the shared ccache.
get_target_property(corvex_qt_test_definitions Qt5::Test INTERFACE_COMPILE_DEFINITIONS)
if(corvex_qt_test_definitions)
    list(FILTER corvex_qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_BUILDDIR=")
    set_target_properties(Qt5::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${corvex_qt_test_definitions}")
endif()

# Precompiled headers (Qt only, from cmake/pch/) for the UI layer and the test programs. Builds go through ccache:
# with gcc it caches objects that use one only given -fpch-preprocess and the sloppiness scripts/build sets.
option(CORVEX_PCH "Precompile the Qt headers of the UI layer and the test programs" ON)
if(CORVEX_FUZZ)
    set(CORVEX_PCH OFF)
endif()

function(corvex_pch_for_ccache target)
    if(CCACHE_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -fpch-preprocess)
    endif()
endfunction()

# corvex_precompile(<target> <header in cmake/pch>): the target precompiles the header and includes it first.
function(corvex_precompile target header)
    if(CORVEX_PCH)
        target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${header})
        corvex_pch_for_ccache(${target})
    endif()
endfunction()

# corvex_reuse_precompiled(<target> <owner>): the target uses the owner's precompiled header. The owner's
# definitions must be a subset of the target's (gcc refuses a header precompiled with a macro the user lacks).
function(corvex_reuse_precompiled target owner)
    if(CORVEX_PCH)
        target_precompile_headers(${target} REUSE_FROM ${owner})
        corvex_pch_for_ccache(${target})
    endif()
endfunction()
