# What `cmake --install` adds for the desktop, and the Debian package (`cpack -G DEB`).
# The program's own files (executable, private libraries, shipped data) are installed by
# editor/ and data/.

set(PELORIN_DESKTOP_ID pelorin-html)
set(PELORIN_APPSTREAM_ID example.zavsoftware.PelorinHTML)

# The menu entry carries the absolute path of the installed program, as the entry the program
# writes for its user does; the prefix is known only when installing (cpack stages under /usr).
install(CODE "
  set(exe \"\${CMAKE_INSTALL_PREFIX}/bin/pelorinmain\")
  string(REPLACE \"\\\\\" \"\\\\\\\\\" exe \"\${exe}\")
  set(PELORIN_EXEC \"\\\"\${exe}\\\" %f\")
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/pelorin-html.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/install/${PELORIN_DESKTOP_ID}.desktop\" @ONLY)
  file(INSTALL \"${CMAKE_BINARY_DIR}/install/${PELORIN_DESKTOP_ID}.desktop\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\"
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
")
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/pelorin-html.svg
        DESTINATION share/icons/hicolor/scalable/apps)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${PELORIN_APPSTREAM_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/install/${PELORIN_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/install/${PELORIN_APPSTREAM_ID}.metainfo.xml
        DESTINATION share/metainfo)

# Debian asks every package for its copyright and changelog under share/doc.
set(PELORIN_DOC share/doc/${PELORIN_DESKTOP_ID})
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/install/changelog.gz
  COMMAND gzip -9n -c ${CMAKE_CURRENT_LIST_DIR}/changelog > ${CMAKE_BINARY_DIR}/install/changelog.gz
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/install/pelorinmain.1.gz
  COMMAND gzip -9n -c ${CMAKE_CURRENT_LIST_DIR}/pelorinmain.1 > ${CMAKE_BINARY_DIR}/install/pelorinmain.1.gz
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pelorinmain.1 VERBATIM)
add_custom_target(pelorin_package_doc ALL
  DEPENDS ${CMAKE_BINARY_DIR}/install/changelog.gz ${CMAKE_BINARY_DIR}/install/pelorinmain.1.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/install/changelog.gz
        DESTINATION ${PELORIN_DOC})
install(FILES ${CMAKE_BINARY_DIR}/install/pelorinmain.1.gz DESTINATION share/man/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PELORIN_DESKTOP_ID})
set(CPACK_PACKAGE_VENDOR "ZAV Software Dev.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop editor for web pages")
set(CPACK_PACKAGE_DESCRIPTION [=[
Pelorin HTML edits web pages in one window with a tab for each
document. An HTML page has a page editor that shows the page as it will
look, a source editor that colours the markup, and a preview. Tools for
tables, pictures, style sheets, framesets, spelling and printing stand
around them.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ZAV Software Dev. <support@zavsoftware.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.zavsoftware.example/pelorin-html/")
# Libraries the program links are found by dpkg-shlibdeps; what it loads by name at run time
# (the SVG icon plug-in) and the fonts its pages and dialogs name are recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libqt6svg6, fonts-liberation2, fonts-dejavu-core, fonts-wine, adwaita-icon-theme")
include(CPack)
