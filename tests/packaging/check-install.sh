#!/usr/bin/env bash
# Installs the built tree into a staging folder, as a package does, and checks
# what lands there: every file in place, the installed exporter working on the
# installed samples, the desktop entry, MIME type and manual page accepted by
# the tools that read them, and a file manager (GIO) taking a design for a
# Vornel design and Vornel for the program that opens it. Then, where dpkg is
# at hand, the Debian package and the dependencies dpkg-shlibdeps gave it.
#
# Usage: check-install.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail

build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
version=$3
cmake=${CMAKE:-cmake}
cpack=${CPACK:-cpack}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in desktop-file-validate xmllint update-mime-database update-desktop-database groff gio file; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps.sh"
done

usr=$work/root/usr
DESTDIR=$work/root "$cmake" --install "$build" --prefix /usr >/dev/null

# Every file in place.
expected=(
  bin/vornel bin/vornel-export
  share/applications/vornel.desktop
  share/mime/packages/vornel.xml
  share/man/man1/vornel-export.1
  share/icons/hicolor/scalable/apps/vornel.svg
  share/vornel/translations/rs_Japanese.qm
)
for sample in "$source"/sample_data/*; do
  expected+=("share/vornel/sample_data/${sample##*/}")
done
if [ -f "$source/docs/guide/index.html" ]; then
  expected+=(share/vornel/guide/index.html)
fi
for size in 16 32 48 64 128 256; do
  png=share/icons/hicolor/${size}x${size}/apps/vornel.png
  expected+=("$png")
  if [ -f "$usr/$png" ]; then
    [[ $(file -b "$usr/$png") == "PNG image data, $size x $size,"* ]] || fail "$png is not a $size x $size PNG"
  fi
done
for path in "${expected[@]}"; do
  [ -f "$usr/$path" ] || fail "not installed: $path"
done
for program in vornel vornel-export; do
  [ -x "$usr/bin/$program" ] || fail "bin/$program is not executable"
done

# The installed exporter runs on its own (no library path into the build tree)
# and writes the pattern of every installed sample.
env -u LD_LIBRARY_PATH "$usr/bin/vornel-export" --help >/dev/null || fail "installed vornel-export --help"
for design in "$usr"/share/vornel/sample_data/*.vnl; do
  out=$work/$(basename "$design" .vnl).svg
  env -u LD_LIBRARY_PATH "$usr/bin/vornel-export" "$design" "$out" 2>/dev/null || fail "installed vornel-export on $design"
  grep -q '<svg' "$out" || fail "no SVG written for $design"
done

# The desktop entry, the MIME type and the manual page, as their readers see them.
report=$(desktop-file-validate "$usr/share/applications/vornel.desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
xmllint --noout "$usr/share/mime/packages/vornel.xml" || fail "xmllint rejects the MIME type"
report=$(update-mime-database "$usr/share/mime" 2>&1 | grep -i error || true)
[ -z "$report" ] || fail "update-mime-database: $report"
update-desktop-database "$usr/share/applications" || fail "update-desktop-database"
man_page=$usr/share/man/man1/vornel-export.1
report=$(groff -man -Tutf8 -ww -z "$man_page" 2>&1)
[ -z "$report" ] || fail "groff warns about the manual page: $report"
grep -q "^\.TH VORNEL-EXPORT 1 .*\"Vornel $version\"" "$man_page" || fail "the manual page does not name version $version"

# A file manager sees the installed type: a design is known by its first line
# even without the extension, any .vnl file by its name, and Vornel opens them.
cp "$source/sample_data/house.vnl" "$work/design-without-extension"
printf 'not a design\n' >"$work/named.vnl"
(
  export XDG_DATA_DIRS=$usr/share XDG_DATA_HOME=$work/home XDG_CONFIG_HOME=$work/home
  export XDG_CONFIG_DIRS=$work/home GIO_USE_VFS=local PATH=$usr/bin:$PATH
  for f in design-without-extension named.vnl; do
    type=$(gio info -a standard::content-type "$work/$f" | sed -n 's/.*standard::content-type: //p')
    [ "$type" = application/x-vornel-design ] || fail "$f is seen as '$type'"
  done
  handlers=$(gio mime application/x-vornel-design)
  grep -q "^Default application .*: vornel.desktop$" <<<"$handlers" || fail "Vornel is not the program for designs: $handlers"
)

# The Debian package, from the same build (the install step re-uses it).
if command -v dpkg-deb >/dev/null; then
  (cd "$work" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1) ||
    fail "cpack: $(cat "$work/cpack.log")"
  debs=("$work"/deb/vornel_"$version"_*.deb)
  [ -f "${debs[0]}" ] || fail "no vornel_${version}_*.deb made"
  info=$(dpkg-deb -I "${debs[0]}")
  depends=$(grep '^ Depends:' <<<"$info") || fail "the package has no Depends line"
  for library in libqt6core6 libqt6gui6 libqt6widgets6 libc6; do
    grep -q "$library" <<<"$depends" || fail "Depends does not list $library: $depends"
  done
  grep -q '^ Section: graphics$' <<<"$info" || fail "the package is not in section graphics"
  contents=$(dpkg-deb -c "${debs[0]}")
  for path in usr/bin/vornel usr/bin/vornel-export usr/share/applications/vornel.desktop \
    usr/share/mime/packages/vornel.xml usr/share/vornel/sample_data/house.vnl \
    usr/share/vornel/translations/rs_Japanese.qm; do
    grep -q " \./$path$" <<<"$contents" || fail "the package lacks $path"
  done
  echo "$depends"
fi
echo "installed tree and package are complete"
