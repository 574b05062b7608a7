# Makes the installer (cmake -P): puts the program folder in place with
# `cmake --install --strip`, lists its files for the installer to install and
# for the uninstaller to remove, writes the text of its licence page, and runs
# makensis. Variables: see CMakeLists.txt.
file(REMOVE_RECURSE ${DEPLOY_DIR} ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${DEPLOY_DIR} --strip
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${DEPLOY_DIR} ${DEPLOY_DIR}/*)
list(SORT files)
set(install_list "")
set(uninstall_list "")
set(folders "")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    string(REPLACE "/" "\\" windows_file "${file}")
    string(REPLACE "/" "\\" windows_folder "${folder}")
    if(folder)
        list(APPEND folders "${windows_folder}")
        string(APPEND install_list "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
    else()
        string(APPEND install_list "SetOutPath \"$INSTDIR\"\n")
    endif()
    string(APPEND install_list "File \"${DEPLOY_DIR}/${file}\"\n")
    string(APPEND uninstall_list "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
list(REMOVE_DUPLICATES folders)
# Inner folders before the folders that hold them.
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    string(APPEND uninstall_list "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${WORK_DIR}/install-files.nsh "${install_list}")
file(WRITE ${WORK_DIR}/uninstall-files.nsh "${uninstall_list}")

# The licence page: what the program is, and the licence of the font that
# comes with it, as it lies beside the program. UTF-8 with a byte order mark,
# which Windows text files have.
set(licence "Ondrel Names ${VERSION}\n\nOndrel Names is proprietary software by the Ondrel Names developers.\n")
set(font_licence "${DEPLOY_DIR}/Ressa Phonetic OFL.txt")
if(EXISTS "${font_licence}")
    file(READ "${font_licence}" ofl)
    string(APPEND licence
           "\nIt comes with the font Ressa Phonetic, a modified version of Charis SIL, "
           "which is licensed under the SIL Open Font License, Version 1.1. "
           "Its licence follows; it is installed beside the program as \"Ressa Phonetic OFL.txt\".\n\n${ofl}")
endif()
string(ASCII 239 187 191 byte_order_mark)
file(WRITE ${WORK_DIR}/licence.txt "${byte_order_mark}${licence}")
set(image_defines "")
if(ICON)
    list(APPEND image_defines -DICON=${ICON})
endif()
if(WELCOME_IMAGE)
    list(APPEND image_defines -DWELCOME_IMAGE=${WELCOME_IMAGE})
endif()

execute_process(
    COMMAND ${MAKENSIS} -V2 -NOCD
            -DVERSION=${VERSION} -DPROGRAM=${PROGRAM} -DOUT_FILE=${OUT_FILE} -DLICENCE=${WORK_DIR}/licence.txt
            ${image_defines} -DINSTALL_LIST=${WORK_DIR}/install-files.nsh
            -DUNINSTALL_LIST=${WORK_DIR}/uninstall-files.nsh ${SCRIPT}
    COMMAND_ERROR_IS_FATAL ANY)
