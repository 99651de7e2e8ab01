# The game's install rules and its Debian package (cpack -G DEB).
#
# Installed layout (the build tree mirrors it, so the game runs the same from both):
#   bin/boomtown
#   share/boomtown/resources/...                      the game's data
#   share/applications/org.boomtown.Boomtown.desktop
#   share/metainfo/org.boomtown.Boomtown.metainfo.xml
#   share/icons/hicolor/NxN/apps/org.boomtown.Boomtown.png, scalable/apps/....svg
#   share/doc/boomtown/LICENSE, NOTICES
# The executable finds its data as <its folder>/../share/boomtown (engine/resources),
# so no source or build path is compiled in. Every rule here is of the component
# "game"; the package holds that component only.
include(GNUInstallDirs)

set(BOOMTOWN_APP_ID "org.boomtown.Boomtown")
set(BOOMTOWN_ICON_SIZES 16 24 32 48 64 128 256 512)
set(_packaging ${CMAKE_SOURCE_DIR}/packaging)

# The build tree's share/: the resources folder linked, the icons copied.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share/boomtown)
if(NOT EXISTS ${CMAKE_BINARY_DIR}/share/boomtown/resources)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR}/share/boomtown/resources
       SYMBOLIC)
endif()
foreach(size ${BOOMTOWN_ICON_SIZES})
  configure_file(${_packaging}/icons/boomtown-${size}.png
    ${CMAKE_BINARY_DIR}/share/icons/hicolor/${size}x${size}/apps/${BOOMTOWN_APP_ID}.png COPYONLY)
endforeach()

install(TARGETS boomtown RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/boomtown/resources
        COMPONENT game)
install(FILES ${_packaging}/${BOOMTOWN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
configure_file(${_packaging}/${BOOMTOWN_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${BOOMTOWN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${BOOMTOWN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
foreach(size ${BOOMTOWN_ICON_SIZES})
  install(FILES ${_packaging}/icons/boomtown-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${BOOMTOWN_APP_ID}.png COMPONENT game)
endforeach()
install(FILES ${_packaging}/icons/boomtown.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${BOOMTOWN_APP_ID}.svg COMPONENT game)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/NOTICES
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/boomtown COMPONENT game)

# The Debian package: the game component only (the SDK's development files install
# as their own component). The shared libraries' packages are found by dpkg-shlibdeps;
# the fonts are read at run time, so they are named here.
set(CPACK_PACKAGE_NAME boomtown)
set(CPACK_PACKAGE_VENDOR "The Boomtown developers")
set(CPACK_PACKAGE_CONTACT "The Boomtown developers <boomtown@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person physics sandbox: throw bombs, topple buildings")
set(CPACK_PACKAGE_DESCRIPTION
    "Walk through a town of frozen building blocks, buy bombs with points, pick one up, arm it and
throw it: the blast frees, blackens and scatters the parts around it. Three destruction levels
and a sandbox in which you lay out your own town of houses, trees, roads and fences, then walk
through it and blow it up.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY boomtown)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei, fonts-lohit-deva")
include(CPack)
