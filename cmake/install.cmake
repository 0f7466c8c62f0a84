# Installing Orbelin like any desktop program, and packaging it for Debian:
#   cmake --install build --prefix /usr     or     (cd build && cpack -G DEB)
include(GNUInstallDirs)

foreach(program orbelin orbelin-chart)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/assets/orbelin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/hicolor/${size}x${size}/apps/orbelin.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/orbelin-chart.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The media type of pulsar timing files, which the desktop entry opens.
install(FILES ${PROJECT_SOURCE_DIR}/assets/orbelin-par.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# Debian's place for the licence; it names the GPL text every Debian system
# carries, and the bundled fonts' own licence.
install(FILES ${PROJECT_SOURCE_DIR}/assets/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orbelin)

# The software-centre listing. Its release is filled in from project(VERSION),
# so the listing can never name another version than the package; the date
# belongs to that version and moves with it.
set(ORBELIN_APPSTREAM_ID org.example.Orbelin)
set(ORBELIN_RELEASE_DATE 2026-12-16)
configure_file(${PROJECT_SOURCE_DIR}/assets/orbelin.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/assets/${ORBELIN_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/assets/${ORBELIN_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The Debian package: the dependencies on the Qt runtime libraries come from
# dpkg-shlibdeps, which reads them off the installed binaries.
set(CPACK_PACKAGE_NAME orbelin)
set(CPACK_PACKAGE_VENDOR "Orbelin")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mass-mass diagram of the binary pulsar PSR 1913+16")
set(CPACK_PACKAGE_DESCRIPTION
    "Orbelin is a small program for teaching astrophysics. From the orbital
period, the eccentricity and three relativistic effects of the binary pulsar
PSR 1913+16 (periastron advance, time dilation, orbital period decay) it draws
the three curves of the mass-mass diagram, whose common crossing gives the
masses of both neutron stars. The user interface is English or German,
following the desktop's language. orbelin-chart writes the same chart, or its
curves as CSV, without a window, and reads the masses off it.")
set(CPACK_PACKAGE_CONTACT "Orbelin maintainers <orbelin@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orbelin maintainers <orbelin@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SVG charts name Liberation Sans for their text (Arial and Helvetica have
# the same widths); with another face the index of M would run into the M.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
