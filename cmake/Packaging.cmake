# Installing as a desktop program: executables in bin/, the bundled program directory's
# content read-only in share/slmed (an installed program fills a per-user program directory
# from it), menu entry, icons, file type, AppStream data, man pages, shell completion.
# `cpack -G DEB` turns the same rules into the Debian package.
include(GNUInstallDirs)

set(SLMED_APP_ID io.github.slmed.Slmed)
set(SLMED_PKG_DIR ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS slmed-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET slmed)
    install(TARGETS slmed RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/slmed)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(FILES ${SLMED_PKG_DIR}/icons/slmed.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${SLMED_APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${SLMED_PKG_DIR}/icons/slmed-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${SLMED_APP_ID}.png)
endforeach()

install(FILES ${SLMED_PKG_DIR}/${SLMED_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SLMED_PKG_DIR}/${SLMED_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${SLMED_PKG_DIR}/slmed-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME slmed.xml)
install(FILES ${SLMED_PKG_DIR}/slmed-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME slmed-cli)

# Debian keeps man pages compressed.
find_program(SLMED_GZIP gzip)
foreach(page slmed slmed-cli)
    set(src ${CMAKE_SOURCE_DIR}/docs/man/${page}.1)
    if(SLMED_GZIP)
        set(out ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
        add_custom_command(OUTPUT ${out}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
            COMMAND sh -c "\"$1\" -9 -n -c \"$2\" > \"$3\"" gzip ${SLMED_GZIP} ${src} ${out}
            DEPENDS ${src} VERBATIM)
        list(APPEND SLMED_MAN_PAGES ${out})
    else()
        list(APPEND SLMED_MAN_PAGES ${src})
    endif()
endforeach()
add_custom_target(man_pages ALL DEPENDS ${SLMED_MAN_PAGES})
add_dependencies(slmed-cli man_pages)
install(FILES ${SLMED_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME slmed)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "SL Mission Editor developers <slmed-dev@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mission editor for the DOS space game Starlance")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Build Starlance campaigns: star systems of missions with nav points, ship
slots and flight plans, campaign branches and briefing conversations.
Exports XML for the game's packing tool and test-runs missions in DOSBox.
slmed-cli checks, exports and edits projects in batch.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (standard buttons, file dialogs) in the interface language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS dosbox)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://slmed.github.io/")
set(CPACK_STRIP_FILES ON)
include(CPack)
