# Install rules and packaging (Linux). Both programs and the language
# modules go into one private folder, so "beside the executable" holds for
# the modules and for a writable copy's settings file; /usr/bin holds links
# to the programs. The same tree makes the Debian package and the portable
# archive (cpack -G DEB, cpack -G TGZ; scripts/package.sh does both).
include(GNUInstallDirs)

set(ZORM42_APP_ID com.example.zorm42.configurator)
set(ZORM42_PRIVATE_DIR lib/zorm42)
set(ZORM42_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zorm42-configurator)
set(ZORM42_RELEASE_DATE 2026-12-12)
set(ZORM42_RELEASE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(ZORM42_PACKAGE_VERSION ${PROJECT_VERSION})

# The maker's name and address live in one header; read them from there.
file(STRINGS ${PROJECT_SOURCE_DIR}/shell/maker.h ZORM42_MAKER_LINES REGEX "kMaker(Name|Url) = ")
string(REGEX REPLACE ".*kMakerName = \"([^\"]*)\".*" "\\1" ZORM42_MAKER_NAME "${ZORM42_MAKER_LINES}")
string(REGEX REPLACE ".*kMakerUrl = \"([^\"]*)\".*" "\\1" ZORM42_MAKER_URL "${ZORM42_MAKER_LINES}")
string(REGEX REPLACE "^https?://(www\\.)?([^/]*).*" "\\2" ZORM42_MAKER_DOMAIN "${ZORM42_MAKER_URL}")
set(ZORM42_MAINTAINER "${ZORM42_MAKER_NAME} <support@${ZORM42_MAKER_DOMAIN}>")

set(ZORM42_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(ZORM42_GENERATED_DIR ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${ZORM42_GENERATED_DIR})

# --- programs and language modules ------------------------------------------
install(TARGETS zorm42-configurator RUNTIME DESTINATION ${ZORM42_PRIVATE_DIR})
foreach(module ${ZORM42_LANGUAGE_MODULES})
  string(REPLACE "|" ";" module ${module})
  list(GET module 0 qm)
  list(GET module 1 abbreviation)
  install(FILES ${qm} DESTINATION ${ZORM42_PRIVATE_DIR} RENAME zorm42-configurator.${abbreviation})
endforeach()

# The commands in bin are relative links, so they hold wherever the tree is
# installed or unpacked. Both programs find their own folder through the
# link (Linux reports the executable's real path).
function(zorm42_install_command name)
  set(link ${ZORM42_GENERATED_DIR}/bin/${name})
  file(MAKE_DIRECTORY ${ZORM42_GENERATED_DIR}/bin)
  file(CREATE_LINK ../${ZORM42_PRIVATE_DIR}/${name} ${link} SYMBOLIC)
  install(FILES ${link} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
zorm42_install_command(zorm42-configurator)

# --- desktop integration -----------------------------------------------------
install(FILES ${ZORM42_PACKAGING_DIR}/${ZORM42_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${ZORM42_PACKAGING_DIR}/${ZORM42_APP_ID}.metainfo.xml.in
  ${ZORM42_GENERATED_DIR}/${ZORM42_APP_ID}.metainfo.xml @ONLY)
install(FILES ${ZORM42_GENERATED_DIR}/${ZORM42_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(ZORM42_ICON_SVG ${ZORM42_PACKAGING_DIR}/zorm42-configurator.svg)
install(FILES ${ZORM42_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${ZORM42_APP_ID}.svg)
find_program(ZORM42_RSVG_CONVERT rsvg-convert REQUIRED)
set(ZORM42_ICON_PNGS)
foreach(size 16 24 32 48 64 128 256)
  set(png ${ZORM42_GENERATED_DIR}/icons/${size}x${size}/${ZORM42_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORM42_GENERATED_DIR}/icons/${size}x${size}
    COMMAND ${ZORM42_RSVG_CONVERT} -w ${size} -h ${size} ${ZORM42_ICON_SVG} -o ${png}
    DEPENDS ${ZORM42_ICON_SVG} VERBATIM)
  list(APPEND ZORM42_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# --- udev rule ---------------------------------------------------------------
install(FILES ${ZORM42_PACKAGING_DIR}/70-zorm42-setup-interface.rules DESTINATION lib/udev/rules.d)

# --- manual pages and documents (compressed as Debian wants them) -----------
find_program(ZORM42_GZIP gzip REQUIRED)
set(ZORM42_COMPRESSED)
function(zorm42_compressed source target destination)
  add_custom_command(OUTPUT ${target}
    COMMAND ${ZORM42_GZIP} -9 -n -c ${source} > ${target}
    DEPENDS ${source})
  set(ZORM42_COMPRESSED ${ZORM42_COMPRESSED} ${target} PARENT_SCOPE)
  install(FILES ${target} DESTINATION ${destination})
endfunction()
zorm42_compressed(${ZORM42_PACKAGING_DIR}/zorm42-configurator.1
  ${ZORM42_GENERATED_DIR}/zorm42-configurator.1.gz ${CMAKE_INSTALL_MANDIR}/man1)

execute_process(COMMAND date -u -R -d "${ZORM42_RELEASE_DATE} 12:00:00"
  OUTPUT_VARIABLE ZORM42_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${ZORM42_PACKAGING_DIR}/changelog.in ${ZORM42_GENERATED_DIR}/changelog @ONLY)
zorm42_compressed(${ZORM42_GENERATED_DIR}/changelog ${ZORM42_GENERATED_DIR}/changelog.gz ${ZORM42_DOC_DIR})
configure_file(${ZORM42_PACKAGING_DIR}/copyright.in ${ZORM42_GENERATED_DIR}/copyright @ONLY)
install(FILES ${ZORM42_GENERATED_DIR}/copyright DESTINATION ${ZORM42_DOC_DIR})

# --- the command-line program, when the build has it -------------------------
# Deferred to the end of the top-level folder, so the target exists whatever
# order the folders are read in.
function(zorm42_install_cli)
  if(NOT TARGET zorm42)
    return()
  endif()
  install(TARGETS zorm42 RUNTIME DESTINATION ${ZORM42_PRIVATE_DIR})
  zorm42_install_command(zorm42)
  zorm42_compressed(${ZORM42_PACKAGING_DIR}/zorm42.1 ${ZORM42_GENERATED_DIR}/zorm42.1.gz ${CMAKE_INSTALL_MANDIR}/man1)
  add_custom_target(zorm42_cli_manual ALL DEPENDS ${ZORM42_GENERATED_DIR}/zorm42.1.gz)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL zorm42_install_cli)

add_custom_target(zorm42_packaging_files ALL DEPENDS ${ZORM42_ICON_PNGS} ${ZORM42_COMPRESSED})

# --- CPack -------------------------------------------------------------------
set(CPACK_PACKAGE_NAME zorm42-configurator)
set(CPACK_PACKAGE_VENDOR "${ZORM42_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${ZORM42_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${ZORM42_PACKAGE_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configurator for the ZORM42 pressure switch")
# Lines under 80 characters, as Debian's control file wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A desktop tool with which a technician configures the ZORM42 electronic"
  "pressure switch through its USB setup adapter (an FTDI USB-serial chip):"
  "identify the sensor, watch pressure and outputs live, read, check and write"
  "the switching outputs in bar or psi, restore factory settings, keep presets"
  "and update the firmware, in German or English."
  "It comes with the command-line program zorm42 for production lines and a"
  "udev rule that gives the logged-in user access to the adapter.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZORM42_MAKER_URL}")
set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build.*/;/\\\\.git/")
set(CPACK_PACKAGE_FILE_NAME zorm42-configurator-${ZORM42_PACKAGE_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window cannot start without a Qt platform plugin, which no library
# dependency names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own German texts (Yes/No, file dialogs) for the German interface.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${ZORM42_PACKAGING_DIR}/postinst ${ZORM42_PACKAGING_DIR}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
