# Installing the game like a desktop program: `cmake --install build/release --prefix PREFIX` puts
#   PREFIX/bin/ringbeat                                   the program
#   PREFIX/share/ringbeat/assets/                         the shipped content and what the build made for it
#   PREFIX/share/applications/ringbeat.desktop            the desktop entry
#   PREFIX/share/icons/hicolor/256x256/apps/ringbeat.png  its icon, drawn by ringbeat-artgen
# The program looks for its content at ../share/ringbeat/assets from its own folder, so the prefix can be any
# folder and the installed game never reads the source or build tree. `cpack --config
# build/release/CPackConfig.cmake` makes the Debian package of the same files, installed under /usr.
# (The folder names are fixed: the program's content lookup assumes bin/ and share/ side by side.)

set(RINGBEAT_ICON_DIR ${CMAKE_BINARY_DIR}/desktop)
add_custom_command(
  OUTPUT ${RINGBEAT_ICON_DIR}/ringbeat.png
  COMMAND ringbeat-artgen ${PROJECT_SOURCE_DIR}/tools/desktop/icon.json ${RINGBEAT_ICON_DIR}
  DEPENDS ringbeat-artgen ${PROJECT_SOURCE_DIR}/tools/desktop/icon.json
  COMMENT "Drawing the desktop icon"
  VERBATIM)
add_custom_target(ringbeat_icon ALL DEPENDS ${RINGBEAT_ICON_DIR}/ringbeat.png)

install(TARGETS ringbeat RUNTIME DESTINATION bin)
install(DIRECTORY ${RINGBEAT_ASSETS_DIR}/ DESTINATION share/ringbeat/assets PATTERN README.md EXCLUDE)
# The demo songs' audio and the calibration clip, made by the build (tools/songsynth).
install(DIRECTORY ${RINGBEAT_GENERATED_ASSETS_DIR}/ DESTINATION share/ringbeat/assets)
install(FILES ${PROJECT_SOURCE_DIR}/tools/desktop/ringbeat.desktop DESTINATION share/applications)
install(FILES ${RINGBEAT_ICON_DIR}/ringbeat.png DESTINATION share/icons/hicolor/256x256/apps)

# ---- the Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ringbeat)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "ringbeat developers <ringbeat@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Single-player rhythm game: steer a runner around a ring track to the beat")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the program links (those of scripts/install-deps) become dependencies through
# dpkg-shlibdeps; what it loads at run time or reads as files is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libegl-mesa0, libgl1-mesa-dri, fonts-dejavu-core, fonts-noto-core, fonts-noto-cjk, fonts-thai-tlwg")
include(CPack)
