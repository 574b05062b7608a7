# `make package` in a build folder: a Debian package of what `cmake --install`
# puts in place, its library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ondrel-names)
set(CPACK_PACKAGE_VENDOR "The Ondrel Names developers")
set(CPACK_PACKAGE_CONTACT "The Ondrel Names developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "make up personal names with the shape of Ondrel names\n"
    "Ondrel Names makes up random personal names with the shape of traditional\n"
    "Ondrel names, from syllable tables for men's and women's names, and shows\n"
    "them in a phonetic alphabet.\n"
    ".\n")
if(ONDREL_BUILD_GUI)
    # The desktop program finds its installed font through fontconfig; the
    # About window's notes take Liberation Sans where the default font is too wide.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-liberation2 | fonts-liberation")
    string(APPEND CPACK_DEBIAN_PACKAGE_DESCRIPTION
           "This package holds the desktop program ondrel-names with its phonetic\n"
           "font Ressa Phonetic, and the command-line tool ondrel-names-cli.")
else()
    string(APPEND CPACK_DEBIAN_PACKAGE_DESCRIPTION
           "This package holds the command-line tool ondrel-names-cli.")
endif()

# The copyright file every Debian package carries, in /usr/share/doc/ondrel-names.
include(GNUInstallDirs)
set(debian_copyright ${PROJECT_BINARY_DIR}/copyright)
if(ONDREL_BUILD_GUI)
    set(font_licence $<TARGET_PROPERTY:phonetic_font,FONT_LICENCE>)
    set(font_arguments -DFONT_LICENCE=${font_licence} -DFONT_FILES=usr/share/fonts/truetype/ondrel-names/*)
endif()
add_custom_command(
    OUTPUT ${debian_copyright}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${debian_copyright} ${font_arguments}
            -P ${PROJECT_SOURCE_DIR}/cmake/debian_copyright.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/debian_copyright.cmake ${font_licence}
    VERBATIM)
add_custom_target(debian_copyright ALL DEPENDS ${debian_copyright})
if(ONDREL_BUILD_GUI)
    add_dependencies(debian_copyright phonetic_font)
endif()
install(FILES ${debian_copyright} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ondrel-names)

include(CPack)
