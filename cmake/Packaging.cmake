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

include(CPack)
