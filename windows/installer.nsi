; The installer of Ondrel Names for 64-bit Windows. windows/CMakeLists.txt
; defines VERSION, SOURCE_DIR (the deployed program), OUT_FILE and the
; generated lists of files it installs and removes.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "WinMessages.nsh"

!define PRODUCT "Ondrel Names"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\OndrelNames"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ManifestDPIAware true

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "The Ondrel Names developers"
VIAddVersionKey /LANG=1033 "LegalCopyright" "The Ondrel Names developers"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

Section "Install"
    !include "${INSTALL_LIST}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Ondrel Names developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The phonetic font, installed for the user who installs, as Windows 10 and
; later install a font for one user: the file in the user's own font folder
; and its value under HKCU. It is registered at once too, so that the
; program finds it without a log-off and never needs its first start.
!define FONT_FILE "Ressa Phonetic.ttf"
!define USER_FONTS "$LOCALAPPDATA\Microsoft\Windows\Fonts"
!define USER_FONTS_KEY "Software\Microsoft\Windows NT\CurrentVersion\Fonts"
!define FONT_VALUE "Ressa Phonetic (TrueType)"

Section "Font"
    SetShellVarContext current
    CreateDirectory "${USER_FONTS}"
    CopyFiles /SILENT "$INSTDIR\${FONT_FILE}" "${USER_FONTS}\${FONT_FILE}"
    WriteRegStr HKCU "${USER_FONTS_KEY}" "${FONT_VALUE}" "${USER_FONTS}\${FONT_FILE}"
    System::Call 'gdi32::AddFontResourceW(w "${USER_FONTS}\${FONT_FILE}") i'
    SendMessage ${HWND_BROADCAST} ${WM_FONTCHANGE} 0 0 /TIMEOUT=5000
    SetShellVarContext all
SectionEnd

; Removes exactly what the installer put in place, so a folder the user
; chose that holds other files keeps them.
Section "Uninstall"
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

Section "un.Font"
    SetShellVarContext current
    System::Call 'gdi32::RemoveFontResourceW(w "${USER_FONTS}\${FONT_FILE}") i'
    Delete "${USER_FONTS}\${FONT_FILE}"
    DeleteRegValue HKCU "${USER_FONTS_KEY}" "${FONT_VALUE}"
    SendMessage ${HWND_BROADCAST} ${WM_FONTCHANGE} 0 0 /TIMEOUT=5000
    SetShellVarContext all
SectionEnd
