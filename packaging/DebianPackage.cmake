# The Debian package, made by `cmake --build build --target package`.
# Its dependencies are the packages of the shared libraries the programs use,
# found by dpkg-shlibdeps, so they match the machine that built it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vornel)
set(CPACK_PACKAGE_VENDOR orlith)
set(CPACK_PACKAGE_CONTACT "orlith <vornel@orlith.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.orlith.example/vornel/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design tool for 90-degree pop-up cards")
set(CPACK_PACKAGE_DESCRIPTION [[
Vornel designs 90-degree pop-up cards: faces are drawn on vertical and
horizontal planes in a 3D view, the program works out the paper pieces,
shows the card opening and closing, and writes the cutting pattern (cuts,
mountain and valley folds) as SVG, DXF, EPS or BMP, or prints it.
The command vornel-export writes the patterns without a window.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Japanese interface wants a font with Japanese letters and Qt's own
# Japanese texts for its standard buttons and dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk, qt6-translations-l10n")

include(CPack)
