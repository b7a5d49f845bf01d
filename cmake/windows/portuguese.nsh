; The installer's and the uninstaller's one language, Portuguese of Portugal.
; NSIS's own "Portuguese" is partly Brazilian ("Instalando", "Você", "Tecle")
; and says "o Exercícios" of a name that is plural, so every text a person
; reads on these pages is set here. Its pages' texts are defined before its
; language file is read, which keeps a text already defined; the texts of
; the window and of the details list are set after it. CPack's template puts
; this file where it had its languages.

!define MUI_TEXT_WELCOME_INFO_TITLE "Bem-vindo à instalação dos $(^NameDA)"
!define MUI_TEXT_WELCOME_INFO_TEXT "Este assistente vai instalar os $(^NameDA) neste computador, com um atalho para cada programa no menu Iniciar.$\r$\n$\r$\n$_CLICK"

!define MUI_TEXT_LICENSE_TITLE "Licença"
!define MUI_TEXT_LICENSE_SUBTITLE "Leia a licença dos $(^NameDA) antes de os instalar."
; The one sentence above the licence, which stays in English as it is.
!define MUI_INNERTEXT_LICENSE_TOP "A licença MIT, em inglês, deixa usar, copiar e alterar os $(^NameDA), sem garantia."
!define MUI_INNERTEXT_LICENSE_BOTTOM "Se aceita os termos da licença, clique em Aceito para continuar. Sem os aceitar, não pode instalar os $(^NameDA)."
!define MUI_INNERTEXT_LICENSE_BOTTOM_CHECKBOX "Se aceita os termos da licença, marque a caixa abaixo. Sem os aceitar, não pode instalar os $(^NameDA). $_CLICK"
!define MUI_INNERTEXT_LICENSE_BOTTOM_RADIOBUTTONS "Se aceita os termos da licença, escolha a primeira opção abaixo. Sem os aceitar, não pode instalar os $(^NameDA). $_CLICK"

!define MUI_TEXT_DIRECTORY_TITLE "Pasta da instalação"
!define MUI_TEXT_DIRECTORY_SUBTITLE "Escolha a pasta onde instalar os $(^NameDA)."

!define MUI_TEXT_STARTMENU_TITLE "Pasta do menu Iniciar"
!define MUI_TEXT_STARTMENU_SUBTITLE "Escolha onde ficam os atalhos dos $(^NameDA) no menu Iniciar."
!define MUI_INNERTEXT_STARTMENU_TOP "Escolha a pasta do menu Iniciar onde criar os atalhos dos programas. Também pode escrever o nome de uma pasta nova."
!define MUI_INNERTEXT_STARTMENU_CHECKBOX "Não criar atalhos"

!define MUI_TEXT_INSTALLING_TITLE "A instalar"
!define MUI_TEXT_INSTALLING_SUBTITLE "Aguarde enquanto os $(^NameDA) são instalados."
!define MUI_TEXT_FINISH_TITLE "Instalação concluída"
!define MUI_TEXT_FINISH_SUBTITLE "A instalação terminou sem erros."
!define MUI_TEXT_ABORT_TITLE "Instalação interrompida"
!define MUI_TEXT_ABORT_SUBTITLE "A instalação não chegou ao fim."

!define MUI_TEXT_FINISH_INFO_TITLE "Os $(^NameDA) estão instalados"
!define MUI_TEXT_FINISH_INFO_TEXT "Os $(^NameDA) foram instalados neste computador.$\r$\n$\r$\nClique em Terminar para fechar este assistente."
!define MUI_TEXT_FINISH_INFO_REBOOT "Para terminar a instalação dos $(^NameDA), é preciso reiniciar o computador. Quer reiniciá-lo agora?"
!define MUI_TEXT_FINISH_REBOOTNOW "Reiniciar agora"
!define MUI_TEXT_FINISH_REBOOTLATER "Reiniciar mais tarde"
!define MUI_BUTTONTEXT_FINISH "&Terminar"

!define MUI_UNTEXT_CONFIRM_TITLE "Desinstalar os $(^NameDA)"
!define MUI_UNTEXT_CONFIRM_SUBTITLE "Remover os $(^NameDA) deste computador."

!define MUI_UNTEXT_UNINSTALLING_TITLE "A desinstalar"
!define MUI_UNTEXT_UNINSTALLING_SUBTITLE "Aguarde enquanto os $(^NameDA) são desinstalados."
!define MUI_UNTEXT_FINISH_TITLE "Desinstalação concluída"
!define MUI_UNTEXT_FINISH_SUBTITLE "A desinstalação terminou sem erros."
!define MUI_UNTEXT_ABORT_TITLE "Desinstalação interrompida"
!define MUI_UNTEXT_ABORT_SUBTITLE "A desinstalação não chegou ao fim."

!define MUI_TEXT_ABORTWARNING "Quer mesmo cancelar a instalação dos $(^Name)?"

!insertmacro MUI_LANGUAGE "Portuguese"

; The window's own texts, the directory and confirm pages' and the details
; list's.
LangString ^SetupCaption ${LANG_PORTUGUESE} "Instalação dos $(^Name)"
LangString ^UninstallCaption ${LANG_PORTUGUESE} "Desinstalação dos $(^Name)"
LangString ^Branding ${LANG_PORTUGUESE} "$(^Name) ${VERSION}"
LangString ^ShowDetailsBtn ${LANG_PORTUGUESE} "Ver &detalhes"
LangString ^ClickNext ${LANG_PORTUGUESE} "Clique em Seguinte para continuar."
LangString ^ClickInstall ${LANG_PORTUGUESE} "Clique em Instalar para começar a instalação."
LangString ^ClickUninstall ${LANG_PORTUGUESE} "Clique em Desinstalar para começar a desinstalação."
LangString ^DirText ${LANG_PORTUGUESE} "Os $(^NameDA) vão ser instalados nesta pasta. Para os instalar noutra, clique em Procurar e escolha-a. $_CLICK"
LangString ^DirSubText ${LANG_PORTUGUESE} "Pasta de destino"
LangString ^DirBrowseText ${LANG_PORTUGUESE} "Escolha a pasta onde instalar os $(^NameDA):"
LangString ^UninstallingText ${LANG_PORTUGUESE} "Os $(^NameDA) vão ser desinstalados desta pasta. $_CLICK"
LangString ^UninstallingSubText ${LANG_PORTUGUESE} "Desinstalar de:"
LangString ^CreateFolder ${LANG_PORTUGUESE} "A criar a pasta: "
LangString ^CreateShortcut ${LANG_PORTUGUESE} "A criar o atalho: "
LangString ^CreatedUninstaller ${LANG_PORTUGUESE} "Desinstalador criado: "
LangString ^Delete ${LANG_PORTUGUESE} "A apagar o ficheiro: "
LangString ^Exec ${LANG_PORTUGUESE} "A executar: "
LangString ^ExecShell ${LANG_PORTUGUESE} "A abrir: "
LangString ^Extract ${LANG_PORTUGUESE} "A extrair: "
LangString ^ErrorWriting ${LANG_PORTUGUESE} "A extrair: erro ao escrever o ficheiro "
LangString ^RemoveFolder ${LANG_PORTUGUESE} "A remover a pasta: "
LangString ^Rename ${LANG_PORTUGUESE} "A mudar o nome: "
LangString ^CopyDetails ${LANG_PORTUGUESE} "Copiar os detalhes para a área de transferência"

; CPack's template's own texts, which installer.cmake points here.
LangString registry_entry ${LANG_PORTUGUESE} "A escrever no registo: $1 = $0"
LangString options_title ${LANG_PORTUGUESE} "Opções da instalação"
LangString options_subtitle ${LANG_PORTUGUESE} "Escolha as opções da instalação dos $(^NameDA)."
LangString already_installed ${LANG_PORTUGUESE} "Os $(^Name) já estão instalados.$\n$\nQuer desinstalar a versão antiga antes de instalar a nova?"
LangString uninstall_failed ${LANG_PORTUGUESE} "A desinstalação falhou."
