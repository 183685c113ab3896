# cmake --install: the program lives with the files it reads beside itself
# (setting.db, sources.rcc, User Manual.pdf) in <prefix>/lib/panelconfig;
# <prefix>/bin/panelconfig links to it, a desktop entry and an icon go to
# <prefix>/share. The program finds its data through its own resolved path.
include(GNUInstallDirs)
set(PANEL_INSTALL_APPDIR ${CMAKE_INSTALL_LIBDIR}/panelconfig)

install(TARGETS panelconfig RUNTIME DESTINATION ${PANEL_INSTALL_APPDIR})
install(FILES ${PANEL_BIN_DIR}/setting.db ${PANEL_BIN_DIR}/sources.rcc "${PANEL_BIN_DIR}/User Manual.pdf"
        DESTINATION ${PANEL_INSTALL_APPDIR})
install(CODE "
  set(_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${_bin}\")
  file(REMOVE \"\${_bin}/panelconfig\")
  file(CREATE_LINK \"../${PANEL_INSTALL_APPDIR}/panelconfig\" \"\${_bin}/panelconfig\" SYMBOLIC)
  message(STATUS \"Installing: \${_bin}/panelconfig -> ../${PANEL_INSTALL_APPDIR}/panelconfig\")")
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/panelconfig.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/data/images/generated/images/icons/G.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps RENAME panelconfig.png)
