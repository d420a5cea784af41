# Windows: the install tree and what ships it. Both programs, their language
# modules and, beside them, everything they load at run time, the list
# windeployqt would gather for a Core/Gui/Widgets/Network program: Qt's
# DLLs, the plugins below in their sub-folders, Qt's own German and English
# texts (standard buttons, file dialogs) and the compiler's run-time DLLs.
# `cpack -G ZIP` makes the portable zip, `cpack -G NSIS64` the installer
# (scripts/windows-gui.sh does both). The vendor's FTD2XX.DLL is not
# shipped: FTDI's driver installs it.

# A window program: no console window beside it.
set_target_properties(zorm42-configurator PROPERTIES WIN32_EXECUTABLE ON)

set(ZORM42_QT_MODULES Core Gui Widgets Network)
# Plugin sub-folder, then the plugin targets Qt defines for it.
set(ZORM42_QT_PLUGIN_FOLDERS platforms styles imageformats tls)
# The offscreen platform lays out the settings report of `zorm42 report`,
# which shows no window.
set(ZORM42_QT_PLUGINS_platforms QWindowsIntegrationPlugin QOffscreenIntegrationPlugin)
set(ZORM42_QT_PLUGINS_styles QWindowsVistaStylePlugin)
set(ZORM42_QT_PLUGINS_imageformats QICOPlugin QGifPlugin QJpegPlugin)
set(ZORM42_QT_PLUGINS_tls QSchannelBackendPlugin)
set(ZORM42_QT_LANGUAGES de en)
set(ZORM42_RUNTIME_DLLS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)

install(TARGETS zorm42-configurator RUNTIME DESTINATION .)
if(TARGET zorm42)
  install(TARGETS zorm42 RUNTIME DESTINATION .)
endif()
foreach(module ${ZORM42_LANGUAGE_MODULES})
  string(REPLACE "|" ";" module ${module})
  list(GET module 0 qm)
  list(GET module 1 abbreviation)
  install(FILES ${qm} DESTINATION . RENAME zorm42-configurator.${abbreviation})
endforeach()

foreach(module ${ZORM42_QT_MODULES})
  install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
endforeach()
foreach(folder ${ZORM42_QT_PLUGIN_FOLDERS})
  foreach(plugin ${ZORM42_QT_PLUGINS_${folder}})
    if(NOT TARGET Qt6::${plugin})
      message(FATAL_ERROR "Qt for Windows lacks the plugin ${plugin} (${folder})")
    endif()
    install(FILES $<TARGET_FILE:Qt6::${plugin}> DESTINATION ${folder})
  endforeach()
endforeach()

# Qt's translations come from the build machine's Qt (they are the same
# files on every system); the DLLs find them through qt.conf.
find_path(ZORM42_QT_TRANSLATIONS qtbase_de.qm
  PATHS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}" "${QT_HOST_PATH}/share/qt6/translations"
        /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH)
foreach(lang ${ZORM42_QT_LANGUAGES})
  foreach(catalogue qtbase qt)
    if(EXISTS ${ZORM42_QT_TRANSLATIONS}/${catalogue}_${lang}.qm)
      install(FILES ${ZORM42_QT_TRANSLATIONS}/${catalogue}_${lang}.qm DESTINATION translations)
    endif()
  endforeach()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION .)

if(NOT MINGW)
  set(ZORM42_RUNTIME_DLLS)
endif()
foreach(dll ${ZORM42_RUNTIME_DLLS})
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "The compiler does not know its run-time library ${dll}")
  endif()
  file(REAL_PATH "${found}" found)
  install(FILES ${found} DESTINATION .)
endforeach()

# The read-me with Windows line ends, the version filled in.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in
  ${PROJECT_BINARY_DIR}/packaging/README.txt @ONLY NEWLINE_STYLE WIN32)
install(FILES ${PROJECT_BINARY_DIR}/packaging/README.txt DESTINATION .)

# --- CPack: zip and installer ------------------------------------------------
file(STRINGS ${PROJECT_SOURCE_DIR}/shell/maker.h ZORM42_MAKER_LINES REGEX "kMaker(Name|Url) = ")
string(REGEX REPLACE ".*kMakerName = \"([^\"]*)\".*" "\\1" ZORM42_MAKER_NAME "${ZORM42_MAKER_LINES}")
string(REGEX REPLACE ".*kMakerUrl = \"([^\"]*)\".*" "\\1" ZORM42_MAKER_URL "${ZORM42_MAKER_LINES}")

set(ZORM42_TITLE "ZORM42 Configurator")
set(CPACK_PACKAGE_NAME "${ZORM42_TITLE}")
set(CPACK_PACKAGE_VENDOR "${ZORM42_MAKER_NAME}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configurator for the ZORM42 pressure switch")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZORM42_MAKER_URL}")
set(CPACK_PACKAGE_FILE_NAME zorm42-configurator-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${ZORM42_TITLE}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${ZORM42_TITLE}")
set(CPACK_GENERATOR "ZIP;NSIS64")
set(CPACK_STRIP_FILES ON)
# (The zip unpacks into one folder of its own name, CPack's default.)

# Installer: into Program Files, a start-menu entry for the window, an
# uninstaller (listed under Apps) that removes exactly what was installed.
set(CPACK_PACKAGE_EXECUTABLES zorm42-configurator "${ZORM42_TITLE}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# The start-menu folder is named after the package; the shortcut's target
# lies in the top folder, not in bin/.
set(CPACK_NSIS_PACKAGE_NAME "${ZORM42_TITLE}")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_DISPLAY_NAME "${ZORM42_TITLE}")
set(CPACK_NSIS_INSTALLED_ICON_NAME zorm42-configurator.exe)
set(CPACK_NSIS_URL_INFO_ABOUT "${ZORM42_MAKER_URL}")
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
# A settings file the program made beside itself goes with the program
# (one in %APPDATA% stays, like every user's own files).
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "Delete \\\"$INSTDIR\\\\zorm42-configurator.ini\\\"")
# A 64-bit installer (Debian's NSIS brings the amd64 stubs), so it installs
# into the 64-bit Program Files and needs no 32-bit Windows layer; the
# installer file carries the program's version in its properties.
string(JOIN "\n  " CPACK_NSIS_DEFINES
  "Target amd64-unicode"
  "VIProductVersion ${PROJECT_VERSION}"
  "VIAddVersionKey /LANG=0 ProductName \\\"${ZORM42_TITLE}\\\""
  "VIAddVersionKey /LANG=0 ProductVersion ${PROJECT_VERSION}"
  "VIAddVersionKey /LANG=0 FileVersion ${PROJECT_VERSION}"
  "VIAddVersionKey /LANG=0 CompanyName \\\"${ZORM42_MAKER_NAME}\\\""
  "VIAddVersionKey /LANG=0 FileDescription \\\"${ZORM42_TITLE} Setup\\\"")
include(CPack)
