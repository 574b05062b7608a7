# Tests of the Windows cross build. Nothing is installed for the target, so
# GoogleTest is built from Debian's source, and every test program runs under
# Wine, in a Wine prefix of the build's own, made on first use.
set(ONDREL_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source (Debian's googletest package)")
set(INSTALL_GTEST OFF)
add_subdirectory(${ONDREL_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
include(GoogleTest)

# The MinGW runtime's DLLs, which the test programs load from where the
# compiler keeps them.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE libstdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE winpthread_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(libstdcxx_dir ${libstdcxx_dll} DIRECTORY)
get_filename_component(winpthread_dir ${winpthread_dll} DIRECTORY)
set(ONDREL_WINDOWS_DLL_DIRS ${libstdcxx_dir} ${winpthread_dir})
# And the Qt DLLs, for the tests of the parts built on Qt.
if(Qt6_FOUND)
    list(APPEND ONDREL_WINDOWS_DLL_DIRS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
endif()

set(ONDREL_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
string(JOIN ":" runtime_path ${ONDREL_WINDOWS_DLL_DIRS})
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/windows/wine-run ${ONDREL_WINE_PREFIX} ${runtime_path})

# Every start under Wine costs a second or more: each test program is one test.
function(gtest_discover_tests target)
    add_test(NAME ${target} COMMAND ${target})
endfunction()
