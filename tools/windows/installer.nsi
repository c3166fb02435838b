; The Windows installer, orvelle-<version>-windows-x64-setup.exe, built by makensis on Linux
; (tools/windows/make-installer.cmake passes the defines below). It installs the files of the
; zip into Program Files\Orvelle, adds the Start-menu shortcut, optionally a desktop shortcut,
; and the entry under "Apps / Programs and Features"; its uninstaller removes exactly these.
;
; Defines: VERSION (four numbers), OUTFILE, ICON, INSTALL_FILES and UNINSTALL_FILES (lists
; of File and Delete/RMDir commands for the staged files), ESTIMATED_SIZE (KiB); COMPRESSOR
; (optional, "/SOLID lzma" unless given: the tests' quickly made older version takes zlib).
;
; Command line, besides NSIS's own /S (silent) and /D=<folder> (last, unquoted):
;   /NODESKTOP   no desktop shortcut (the components page's choice, for silent installs).

Unicode true
Target amd64-unicode
ManifestSupportedOS all
ManifestDPIAware true
RequestExecutionLevel admin
!ifndef COMPRESSOR
    !define COMPRESSOR "/SOLID lzma"
!endif
SetCompressor ${COMPRESSOR}
; File dates are left out, so the same files give the same installer; installed files carry
; the time they were installed.
SetDateSave off

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define PRODUCT Orvelle
!define PUBLISHER "Orvelle developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define UNINSTALLER "uninstall.exe"
!define SHORTCUT_DESCRIPTION "按生日推算本元数与命格的数字命理工具"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; A later installer offers the folder of the copy already installed.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

; Version information of the installer and of the uninstaller it writes.
VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} 安装程序"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one shown where the system's language is none of these. Taiwan
; gets Traditional Chinese; Hong Kong and Macau too (.onInit), as the program's Traditional
; edition serves all three; other Chinese systems get Simplified Chinese (NSIS falls back on the
; first language of the same primary language).
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "TradChinese"

LangString SectionProgram ${LANG_ENGLISH} "Orvelle"
LangString SectionProgram ${LANG_SIMPCHINESE} "Orvelle"
LangString SectionProgram ${LANG_TRADCHINESE} "Orvelle"
LangString SectionDesktop ${LANG_ENGLISH} "Desktop shortcut"
LangString SectionDesktop ${LANG_SIMPCHINESE} "桌面快捷方式"
LangString SectionDesktop ${LANG_TRADCHINESE} "桌面快捷方式"
LangString DescriptionProgram ${LANG_ENGLISH} "The program and the libraries it needs."
LangString DescriptionProgram ${LANG_SIMPCHINESE} "程序及其所需的库。"
LangString DescriptionProgram ${LANG_TRADCHINESE} "程式及其所需的庫。"
LangString DescriptionDesktop ${LANG_ENGLISH} "A shortcut to Orvelle on the desktop."
LangString DescriptionDesktop ${LANG_SIMPCHINESE} "在桌面上放一个 Orvelle 的快捷方式。"
LangString DescriptionDesktop ${LANG_TRADCHINESE} "在桌面上放一個 Orvelle 的快捷方式。"
LangString PreviousUninstallFailed ${LANG_ENGLISH} "The installed copy of Orvelle could not be removed."
LangString PreviousUninstallFailed ${LANG_SIMPCHINESE} "无法删除已安装的 Orvelle。"
LangString PreviousUninstallFailed ${LANG_TRADCHINESE} "無法刪除已安裝的 Orvelle。"

; An installed copy (this version or another) is removed by its own uninstaller first, run in
; place, so files the new version no longer has go too and one uninstall entry remains.
Function RemovePreviousCopy
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == ""
    ${OrIfNot} ${FileExists} "$0\${UNINSTALLER}"
        Return
    ${EndIf}
    ClearErrors
    ExecWait '"$0\${UNINSTALLER}" /S _?=$0' $1
    ${If} ${Errors}
    ${OrIf} $1 != 0
        MessageBox MB_ICONSTOP|MB_OK "$(PreviousUninstallFailed)" /SD IDOK
        Abort
    ${EndIf}
    ; Run in place, the uninstaller cannot delete itself.
    Delete "$0\${UNINSTALLER}"
    RMDir "$0"
FunctionEnd

Section "$(SectionProgram)" SectionProgramFiles
    SectionIn RO
    Call RemovePreviousCopy
    !include "${INSTALL_FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\orvelle.exe" "" \
        "$INSTDIR\orvelle.exe" 0 SW_SHOWNORMAL "" "${SHORTCUT_DESCRIPTION}"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvelle.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${ESTIMATED_SIZE}
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "$(SectionDesktop)" SectionDesktopShortcut
    CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\orvelle.exe" "" \
        "$INSTDIR\orvelle.exe" 0 SW_SHOWNORMAL "" "${SHORTCUT_DESCRIPTION}"
SectionEnd

; Hong Kong (0x0C04) and Macau (0x1404) read Traditional characters; NSIS alone would give them
; Simplified Chinese, the first Chinese language above.
!macro TraditionalForHongKongAndMacau
    System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'
    ${If} $0 == 3076
    ${OrIf} $0 == 5124
        StrCpy $LANGUAGE ${LANG_TRADCHINESE}
    ${EndIf}
!macroend

Function .onInit
    !insertmacro TraditionalForHongKongAndMacau
    SetShellVarContext all
    SetRegView 64
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/NODESKTOP" $1
    ${IfNot} ${Errors}
        !insertmacro UnselectSection ${SectionDesktopShortcut}
    ${EndIf}
FunctionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgramFiles} "$(DescriptionProgram)"
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionDesktopShortcut} "$(DescriptionDesktop)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function un.onInit
    !insertmacro TraditionalForHongKongAndMacau
    SetShellVarContext all
    SetRegView 64
FunctionEnd

; Only what the installer put in place: a file the user added keeps its folder, and the user's
; people book in %APPDATA%\Orvelle is the user's data, which stays for a later install.
Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$DESKTOP\${PRODUCT}.lnk"
    !include "${UNINSTALL_FILES}"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
