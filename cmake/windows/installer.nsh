; What CPack's template has no setting for, which installer.cmake puts in
; it: the Apps list's entry in full.

!define apps_entry "Software\Microsoft\Windows\CurrentVersion\Uninstall\Exercicios"

; The entry's values beside the template's: the folder; the guide, for
; help; the silent uninstall that a script runs, which has finished when it
; returns: the uninstaller run in place (_?=) waits, but cannot remove
; itself nor its folder, which the command then removes; the size in KiB
; of what was installed; NoModify and NoRepair as the DWORDs that Windows
; reads (the template writes them as strings).
!macro apps_entry
  WriteRegStr SHCTX "${apps_entry}" InstallLocation "$INSTDIR"
  WriteRegStr SHCTX "${apps_entry}" HelpLink "$INSTDIR\LEIA-ME.txt"
  WriteRegStr SHCTX "${apps_entry}" QuietUninstallString \
    'cmd.exe /c ""$INSTDIR\Desinstalar.exe" /S _?=$INSTDIR&& del "$INSTDIR\Desinstalar.exe"&& rd "$INSTDIR""'
  !insertmacro GetSizeCall "$INSTDIR" /S=0K $0 $1 $2
  WriteRegDWORD SHCTX "${apps_entry}" EstimatedSize $0
  WriteRegDWORD SHCTX "${apps_entry}" NoModify 1
  WriteRegDWORD SHCTX "${apps_entry}" NoRepair 1
!macroend
