; The Windows installer: for all users, in Program Files, with a Start menu folder, an entry in
; the system's programs and an uninstaller. `/S` installs (and uninstalls) silently.
; scripts/windows.sh gives: VERSION, STAGE (the installed files), OUTFILE, ICON, and the two
; lists it makes from STAGE: FILES (what to install) and UNFILES (what to remove).
Unicode true
; A 64-bit installer for a 64-bit program: it also runs where Windows' 32-bit layer is absent
; (Windows on some thin clients, Wine without its 32-bit part).
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "x64.nsh"
!include "LogicLib.nsh"

!define PRODUCT "La brassolie de l'hérédité"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\brassolie"
; A saved work (.brassolie) opens with the program on a double click.
!define EXTENSION_KEY "Software\Classes\.brassolie"
!define PROGID "brassolie.travail"
!define PROGID_KEY "Software\Classes\${PROGID}"
; SHCNE_ASSOCCHANGED: the Explorer shows the new icon and opener without a restart.
!define NOTIFY_ASSOCIATIONS "shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1036 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de ${PRODUCT}"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "CompanyName" "L'équipe de la brassolie"
VIAddVersionKey /LANG=1036 "LegalCopyright" "GPL 3 ou plus récente"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\brassolie.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\COPYING.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "Ce programme demande un Windows 64 bits." /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "Programme"
    !include "${FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\desinstaller.exe"

    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\brassolie.exe" "" "$INSTDIR\brassolie.exe" 0
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT} — Tableau interactif.lnk" "$INSTDIR\brassolie.exe" "--zoom=fit" "$INSTDIR\brassolie.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\brassolie.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "L'équipe de la brassolie"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\desinstaller.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\desinstaller.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}

    WriteRegStr HKLM "${EXTENSION_KEY}" "" "${PROGID}"
    WriteRegStr HKLM "${EXTENSION_KEY}" "Content Type" "application/x-brassolie"
    WriteRegStr HKLM "${PROGID_KEY}" "" "Travail de brassolie"
    WriteRegStr HKLM "${PROGID_KEY}\DefaultIcon" "" "$INSTDIR\brassolie.exe,0"
    WriteRegStr HKLM "${PROGID_KEY}\shell\open\command" "" '"$INSTDIR\brassolie.exe" "%1"'
    System::Call "${NOTIFY_ASSOCIATIONS}"
SectionEnd

Section "Uninstall"
    ; Only what the installer put there: the folder may have been shared with other files.
    Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
    Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT} — Tableau interactif.lnk"
    RMDir "$SMPROGRAMS\${PRODUCT}"
    !include "${UNFILES}"
    Delete "$INSTDIR\desinstaller.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"

    ; The extension only while it is still ours: another program may have taken it since.
    ReadRegStr $0 HKLM "${EXTENSION_KEY}" ""
    ${If} $0 == "${PROGID}"
        DeleteRegKey HKLM "${EXTENSION_KEY}"
    ${EndIf}
    DeleteRegKey HKLM "${PROGID_KEY}"
    System::Call "${NOTIFY_ASSOCIATIONS}"
SectionEnd
