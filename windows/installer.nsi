; The installer of Ondrel Names for 64-bit Windows. windows/make_installer.cmake
; defines VERSION, PROGRAM (what the shortcuts start), OUT_FILE, LICENCE (the
; text of the licence page), ICON and WELCOME_IMAGE (where there are), and
; INSTALL_LIST and UNINSTALL_LIST, the generated lists of the files it
; installs and removes.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WinMessages.nsh"

!define PRODUCT "Ondrel Names"
!define PUBLISHER "The Ondrel Names developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\OndrelNames"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; Installing again offers the folder of the copy installed before.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ManifestDPIAware true
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${PUBLISHER}"

!define FONT_FILE "Ressa Phonetic.ttf"
!define USER_FONTS "$LOCALAPPDATA\Microsoft\Windows\Fonts"
!define USER_FONTS_KEY "Software\Microsoft\Windows NT\CurrentVersion\Fonts"
!define FONT_VALUE "Ressa Phonetic (TrueType)"

; The copy installed before, from its uninstall entry: Setup removes it first,
; so that one copy stays, wherever the new one goes.
Var PreviousFolder
Var PreviousVersion
Var PreviousNote ; said on the welcome page
; The outermost of the folders Setup makes for the program folder ("" when
; that folder was there before); the uninstaller removes them when empty.
Var FirstFolderMade

;--------------------------------------------------------------------------
; Pages

!ifdef ICON
    !define MUI_ICON "${ICON}"
    !define MUI_UNICON "${ICON}"
!endif
!ifdef WELCOME_IMAGE
    !define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME_IMAGE}"
!endif
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC

!define MUI_WELCOMEPAGE_TEXT "Setup will guide you through the installation of $(^NameDA).$\r$\n$\r$\n$PreviousNote$_CLICK"
!insertmacro MUI_PAGE_WELCOME
; The licences are there to read: there is nothing to agree to.
!define MUI_PAGE_HEADER_TEXT "Licence"
!define MUI_PAGE_HEADER_SUBTEXT "Please read the licences of $(^NameDA) and of its font."
!define MUI_LICENSEPAGE_TEXT_TOP "What the program is, and the licence of the font that comes with it:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$_CLICK"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Run ${PRODUCT}"
!define MUI_FINISHPAGE_RUN_FUNCTION RunProgram
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

;--------------------------------------------------------------------------
; Installing

Function .onInit
    SetShellVarContext all
    ReadRegStr $PreviousFolder HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $PreviousVersion HKLM "${UNINSTALL_KEY}" "DisplayVersion"
    ${If} $PreviousFolder != ""
        StrCpy $PreviousNote "${PRODUCT} $PreviousVersion is installed in $PreviousFolder. Setup removes it and installs ${PRODUCT} ${VERSION} in the folder you choose.$\r$\n$\r$\n"
    ${EndIf}
FunctionEnd

; Runs the uninstaller of the copy installed before, and waits for it. It
; runs from a copy of itself, so that it can remove its own file and folder.
Function RemovePreviousCopy
    ${If} $PreviousFolder == ""
    ${OrIfNot} ${FileExists} "$PreviousFolder\uninstall.exe"
        Return
    ${EndIf}
    DetailPrint "Removing ${PRODUCT} $PreviousVersion from $PreviousFolder"
    InitPluginsDir
    CopyFiles /SILENT "$PreviousFolder\uninstall.exe" "$PLUGINSDIR\uninstall-previous.exe"
    ClearErrors
    ExecWait '"$PLUGINSDIR\uninstall-previous.exe" /S _?=$PreviousFolder' $0
    Delete "$PLUGINSDIR\uninstall-previous.exe"
    ${If} ${Errors}
    ${OrIf} $0 != 0
        MessageBox MB_OK|MB_ICONSTOP "Setup could not remove ${PRODUCT} $PreviousVersion from $PreviousFolder." /SD IDOK
        Abort
    ${EndIf}
FunctionEnd

; Finds the outermost folder of $INSTDIR that is not there yet.
Function FindFoldersToMake
    StrCpy $FirstFolderMade ""
    StrCpy $0 "$INSTDIR"
    ${DoUntil} ${FileExists} "$0\*.*"
        StrCpy $FirstFolderMade "$0"
        ${GetParent} "$0" $0
        ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
    ${Loop}
FunctionEnd

Function WriteUninstallEntry
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "FirstFolderMade" "$FirstFolderMade"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
FunctionEnd

Section "${PRODUCT}" SectionProgram
    SectionIn RO
    Call RemovePreviousCopy
    Call FindFoldersToMake
    !include "${INSTALL_LIST}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; The shortcuts start the program in its own folder.
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}"
    Call WriteUninstallEntry
SectionEnd

; The phonetic font, installed for the user who installs, as Windows 10 and
; later install a font for one user: the file in the user's own font folder
; and its value under HKCU. It is registered at once too, so that the
; program finds it without a log-off and never needs its first start. Not a
; choice: the section is hidden.
Section "-Font" SectionFont
    SetShellVarContext current
    ${IfNot} ${FileExists} "${USER_FONTS}\*.*"
        CreateDirectory "${USER_FONTS}"
        WriteRegDWORD HKLM "${UNINSTALL_KEY}" "UserFontsFolderMade" 1
    ${EndIf}
    CopyFiles /SILENT "$INSTDIR\${FONT_FILE}" "${USER_FONTS}\${FONT_FILE}"
    WriteRegStr HKCU "${USER_FONTS_KEY}" "${FONT_VALUE}" "${USER_FONTS}\${FONT_FILE}"
    System::Call 'gdi32::AddFontResourceW(w "${USER_FONTS}\${FONT_FILE}") i'
    SendMessage ${HWND_BROADCAST} ${WM_FONTCHANGE} 0 0 /TIMEOUT=5000
    SetShellVarContext all
SectionEnd

Section /o "Desktop shortcut" SectionDesktopShortcut
    SetOutPath "$INSTDIR"
    CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "DesktopShortcut" 1
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} "${PRODUCT} with everything it needs, and its entry in the Start menu."
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionDesktopShortcut} "A shortcut to ${PRODUCT} on the desktop."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function RunProgram
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\${PROGRAM}"'
FunctionEnd

;--------------------------------------------------------------------------
; Uninstalling: removes exactly what Setup put in place, so that a folder the
; user chose that holds other files keeps them.

Var DesktopShortcut
Var UserFontsFolderMade

; What Setup made beyond its files, from the uninstall entry, which the
; uninstaller removes before it is done.
Function un.onInit
    SetShellVarContext all
    ReadRegStr $FirstFolderMade HKLM "${UNINSTALL_KEY}" "FirstFolderMade"
    ReadRegDWORD $DesktopShortcut HKLM "${UNINSTALL_KEY}" "DesktopShortcut"
    ReadRegDWORD $UserFontsFolderMade HKLM "${UNINSTALL_KEY}" "UserFontsFolderMade"
FunctionEnd

; Removes the program folder and the folders above it that Setup made, up to
; $FirstFolderMade, each only when it is empty.
Function un.RemoveFoldersMade
    ${If} $FirstFolderMade == ""
        Return ; the program folder was there before Setup
    ${EndIf}
    ; Only a folder that holds the program folder, or is that folder.
    StrLen $1 "$FirstFolderMade"
    StrCpy $2 "$INSTDIR" $1
    StrCpy $3 "$INSTDIR" 1 $1
    ${If} $2 != $FirstFolderMade
        Return
    ${ElseIf} $3 != ""
    ${AndIf} $3 != "\"
        Return
    ${EndIf}
    StrCpy $0 "$INSTDIR"
    ${Do}
        RMDir "$0"
        ${If} $0 == $FirstFolderMade
            ${Break}
        ${EndIf}
        ${GetParent} "$0" $0
    ${LoopUntil} $0 == ""
FunctionEnd

Section "Uninstall"
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\uninstall.exe"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    ${If} $DesktopShortcut = 1
        Delete "$DESKTOP\${PRODUCT}.lnk"
    ${EndIf}
    Call un.RemoveFoldersMade
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

Section "un.Font"
    SetShellVarContext current
    System::Call 'gdi32::RemoveFontResourceW(w "${USER_FONTS}\${FONT_FILE}") i'
    Delete "${USER_FONTS}\${FONT_FILE}"
    DeleteRegValue HKCU "${USER_FONTS_KEY}" "${FONT_VALUE}"
    ${If} $UserFontsFolderMade = 1
        RMDir "${USER_FONTS}"
    ${EndIf}
    SendMessage ${HWND_BROADCAST} ${WM_FONTCHANGE} 0 0 /TIMEOUT=5000
    SetShellVarContext all
SectionEnd
