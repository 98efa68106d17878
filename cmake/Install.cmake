# What `cmake --install` puts in place: the program, its launcher and AppStream
# entry, the icon in the hicolor theme, the demo track and the licences. The
# translations, icons, backgrounds and font are compiled into the program.

include(GNUInstallDirs)

set(pinvale_app_id com.quenlar.Pinvale)

install(TARGETS pinvale pinvale-reminder RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES share/${pinvale_app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES share/${pinvale_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES src/assets/icons/MySplash.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${pinvale_app_id}.svg)
install(FILES share/demo-walk.nmea DESTINATION ${CMAKE_INSTALL_DATADIR}/pinvale)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
