# What `cmake --install` puts on a station PC, and the Debian package built from it with CPack
# (bash scripts/package configures a Release build with the prefix /usr and runs cpack).
include(GNUInstallDirs)

set(KORVEX_MAINTAINER "Korvex developers <station@korvex.example.com>")
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS korvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging}/korvex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/korvex.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The kiosk session: an X session entry that display managers list, and the script it runs.
configure_file(${packaging}/korvex-kiosk.desktop.in ${generated}/korvex-kiosk.desktop @ONLY)
install(FILES ${generated}/korvex-kiosk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/xsessions)
install(PROGRAMS ${packaging}/kiosk-session DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/korvex)

# The installation settings, always in /etc (a conffile of the package).
install(FILES ${packaging}/station.ini DESTINATION /etc/korvex)

# Documentation: the manual page, the sudoers example, copyright and changelog (gzip -n, so the
# package is the same for the same sources). Made at configure time; editing a source reconfigures.
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/korvex)
string(TIMESTAMP KORVEX_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${packaging}/changelog.in ${generated}/changelog @ONLY)
configure_file(${packaging}/korvex.1 ${generated}/korvex.1 COPYONLY)
file(READ ${packaging}/copyright station_copyright)
file(READ ${CMAKE_SOURCE_DIR}/resources/fonts/Carlito-OFL.txt font_copyright)
string(REGEX REPLACE "^.*\nFiles: \\*\n" "Files: resources/fonts/Carlito-*\n" font_copyright "${font_copyright}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${packaging}/copyright ${CMAKE_SOURCE_DIR}/resources/fonts/Carlito-OFL.txt)
file(WRITE ${generated}/copyright "${station_copyright}${font_copyright}")
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(file changelog korvex.1)
  execute_process(COMMAND ${GZIP_PROGRAM} -9nf ${generated}/${file} RESULT_VARIABLE gzip_failed)
  if(gzip_failed)
    message(FATAL_ERROR "gzip ${generated}/${file} failed")
  endif()
endforeach()
install(FILES ${generated}/korvex.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${generated}/copyright ${generated}/changelog.gz DESTINATION ${docdir})
install(FILES ${packaging}/sudoers.example DESTINATION ${docdir}/examples)
# The scale card trainees print to calibrate a camera's scale.
install(FILES ${CMAKE_SOURCE_DIR}/resources/card/korvex-scale-card.pdf ${CMAKE_SOURCE_DIR}/resources/card/korvex-scale-card.svg
  DESTINATION ${docdir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvex)
set(CPACK_PACKAGE_VERSION ${KORVEX_VERSION})
set(CPACK_PACKAGE_CONTACT ${KORVEX_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://korvex.example.com/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "training station of a box trainer for keyhole-surgery skills")
set(CPACK_PACKAGE_DESCRIPTION "Shows the training box's USB camera full screen on a touch-screen PC.\n\
Trainees run timed trainings with a stopwatch or a countdown, record them\n\
as MP4 videos with a thumbnail, browse their training history and play it\n\
back. Everything is operated by touch.\n\
\n\
The package adds a kiosk session, the station alone full screen under a\n\
minimal window manager, that display managers offer at login.")
# Libraries from dpkg-shlibdeps; what is loaded at run time by name is listed here: Qt's media
# back end and the GStreamer plugins that play the recordings, the kiosk session's window manager.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt5multimedia5-plugins, libqt5sql5-psql, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-libav, matchbox-window-manager")
# Chinese and Japanese texts need the CJK font; the tutorials page opens through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${packaging}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
