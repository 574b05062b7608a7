# Makes the installer (cmake -P): puts the program folder in place with
# `cmake --install`, lists its files for the installer to install and for the
# uninstaller to remove, and runs makensis. Variables: see CMakeLists.txt.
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

execute_process(
    COMMAND ${MAKENSIS} -V2 -NOCD
            -DVERSION=${VERSION} -DPROGRAM=${PROGRAM} -DOUT_FILE=${OUT_FILE}
            -DINSTALL_LIST=${WORK_DIR}/install-files.nsh -DUNINSTALL_LIST=${WORK_DIR}/uninstall-files.nsh
            ${SCRIPT}
    COMMAND_ERROR_IS_FATAL ANY)
