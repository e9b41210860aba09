; The Tallowick installer, built by scripts/build-windows.sh:
;   makensis -DSOURCE_DIR=<runnable folder> -DOUTPUT=<setup.exe> -DVERSION=<x.y.z> tallowick.nsi
; It installs the runnable folder into Program Files with a Start-menu
; entry and an entry in the installed programs; its uninstaller removes
; the program, the Start-menu entry, the program's start at login (the Run
; value) and, when the user agrees, the settings in %APPDATA%\Tallowick.

Unicode true
SetCompressor /SOLID lzma
Name "Tallowick"
OutFile "${OUTPUT}"
InstallDir "$PROGRAMFILES64\Tallowick"
RequestExecutionLevel admin
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tallowick"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Tallowick"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${SOURCE_DIR}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Tallowick.lnk" "$INSTDIR\tallowick.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tallowick"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Tallowick developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tallowick.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  ; A running copy would keep its files; it is asked to end by its user.
  Delete "$SMPROGRAMS\Tallowick.lnk"
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\styles"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\tallowick.exe"
  Delete "$INSTDIR\copyright.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; The start at login and the settings are the user's.
  SetShellVarContext current
  DeleteRegValue HKCU "${RUN_KEY}" "Tallowick"
  MessageBox MB_YESNO|MB_ICONQUESTION "Remove your Tallowick settings as well?" /SD IDNO IDNO keep
    RMDir /r "$APPDATA\Tallowick"
  keep:
SectionEnd
