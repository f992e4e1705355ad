# What an installation holds besides the two programs and the viewer's desktop entry and
# icons: the manual pages, the AppStream metainfo and the package's copyright and changelog;
# and the Debian package that scripts/package makes of it all
# with CPack. The version everywhere is project(VERSION).
include(GNUInstallDirs)

# Where the project lives on the web, the ID of its AppStream component and the package's
# maintainer. Only the metainfo and the package name them; the programs know none of them.
set(STARFOLD_HOMEPAGE "https://starfold.example.org")
set(STARFOLD_SCREENSHOTS "${STARFOLD_HOMEPAGE}/screenshots")
set(STARFOLD_APPSTREAM_ID "org.example.starfold")
set(STARFOLD_MAINTAINER "The Starfold authors <starfold@example.org>")

# The day the release that project(VERSION) names came out, in seconds since the epoch;
# the metainfo gives it as a date, the changelog in the form Debian wants.
set(STARFOLD_RELEASE_EPOCH 1797379200) # 2026-12-16
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${STARFOLD_RELEASE_EPOCH})
string(TIMESTAMP STARFOLD_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP STARFOLD_RELEASE_DATE_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")

# Manual pages and the changelog go in compressed, as Debian's policy wants them; gzip -n
# leaves the name and the time out, so the package comes out the same on every build.
find_program(STARFOLD_GZIP gzip REQUIRED)
set(doc_dir ${PROJECT_BINARY_DIR}/doc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/deb/changelog.in ${doc_dir}/in/changelog @ONLY)
set(man_pages starfold-report.1)
if(STARFOLD_BUILD_VIEWER)
  list(APPEND man_pages starfold.1)
endif()
set(compressed)
foreach(file IN LISTS man_pages ITEMS changelog)
  if(file STREQUAL "changelog")
    set(source ${doc_dir}/in/changelog)
  else()
    set(source ${PROJECT_SOURCE_DIR}/docs/man/${file})
  endif()
  add_custom_command(OUTPUT ${doc_dir}/${file}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${doc_dir}/${file}
    COMMAND ${STARFOLD_GZIP} -9nf ${doc_dir}/${file}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND compressed ${doc_dir}/${file}.gz)
endforeach()
add_custom_target(starfold_docs ALL DEPENDS ${compressed})

foreach(page IN LISTS man_pages)
  install(FILES ${doc_dir}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/starfold)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/deb/copyright ${doc_dir}/changelog.gz
  DESTINATION ${package_doc_dir})

if(STARFOLD_BUILD_VIEWER)
  set(metainfo ${PROJECT_BINARY_DIR}/${STARFOLD_APPSTREAM_ID}.metainfo.xml)
  configure_file(${PROJECT_SOURCE_DIR}/app/starfold.metainfo.xml.in ${metainfo} @ONLY)
  install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The Debian package: build/<preset>/starfold_<version>_<arch>.deb. Its dependencies come
# from the programs' shared libraries (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME starfold)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Starfold authors")
set(CPACK_PACKAGE_CONTACT ${STARFOLD_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${STARFOLD_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for the turn reports of Blind Nebrix")
# The package's long description: lines of at most 79 characters, which dpkg indents by one.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Starfold reads the plain-text turn reports of Blind Nebrix, a play-by-mail\n"
  "space strategy game. It shows a report's text unchanged and lets you browse\n"
  "its races, planets, groups of ships and ship types, and the game's settings.\n"
  "It never writes anything.\n"
  "\n"
  "The command-line companion starfold-report prints what the same report model\n"
  "reads as text, JSON, CSV or an SVG map, for scripts.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries come from the binaries; the platform plugins are loaded at run time, so no
# binary names them, and without them the viewer cannot open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
include(CPack)
