#!/bin/sh
# Builds the Debian package into a scratch directory and checks what it holds:
# both programs, the desktop entry (which must validate), the icons in every
# size, the man page, the software-centre listing (which must validate and
# agree with the package and the desktop entry), the version orbelin-chart
# reports, and dependencies on the Qt runtime libraries.
# Usage: package_test.sh BUILD_DIR SCRATCH_DIR
set -eu
build=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log"
  echo "FAIL: cpack could not build the package"
  exit 1
}
deb=$(ls "$scratch"/orbelin_*.deb)
status=0
fail() { echo "FAIL: $*"; status=1; }

dpkg-deb -c "$deb" | awk '{print $NF}' >"$scratch/contents"
for path in \
  ./usr/bin/orbelin \
  ./usr/bin/orbelin-chart \
  ./usr/share/applications/orbelin.desktop \
  ./usr/share/icons/hicolor/16x16/apps/orbelin.png \
  ./usr/share/icons/hicolor/32x32/apps/orbelin.png \
  ./usr/share/icons/hicolor/48x48/apps/orbelin.png \
  ./usr/share/icons/hicolor/64x64/apps/orbelin.png \
  ./usr/share/icons/hicolor/128x128/apps/orbelin.png \
  ./usr/share/icons/hicolor/256x256/apps/orbelin.png \
  ./usr/share/man/man1/orbelin-chart.1 \
  ./usr/share/metainfo/org.example.Orbelin.metainfo.xml; do
  grep -qxF "$path" "$scratch/contents" || fail "package lacks $path"
done

[ "$(dpkg-deb -f "$deb" Package)" = orbelin ] || fail "package name is not orbelin"
dpkg-deb -f "$deb" Recommends | grep -q fonts-liberation2 || fail "the package does not recommend the SVG charts' font"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6; do
  echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done

dpkg-deb -x "$deb" "$scratch/root"
desktop-file-validate "$scratch/root/usr/share/applications/orbelin.desktop" || fail "desktop entry does not validate"
grep -qx 'Icon=orbelin' "$scratch/root/usr/share/applications/orbelin.desktop" || fail "desktop entry names another icon"

# The validator checks the listing on its own; validate-tree also checks that
# its launchable names a desktop entry that is installed.
metainfo=$scratch/root/usr/share/metainfo/org.example.Orbelin.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "software-centre listing does not validate"
appstreamcli validate-tree --no-net "$scratch/root" || fail "software-centre listing does not fit the installed tree"

# Texts of every <tag>...</tag> in the listing, one a line.
tags() { sed -n "s:.*<$1>\(.*\)</$1>.*:\1:p" "$metainfo"; }

# What the validator cannot know: the listing must describe this package.
# The listing names the upstream version, without a Debian revision.
version=$(dpkg-deb -f "$deb" Version)
version=${version%-*}
listed=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$metainfo")
[ "$listed" = "$version" ] || fail "listing's release is '$listed', the package's version is $version"

# orbelin-chart --version and the man page's header name the same version.
chart_version=$("$scratch/root/usr/bin/orbelin-chart" --version) || fail "orbelin-chart --version failed"
[ "$chart_version" = "orbelin-chart $version" ] ||
  fail "orbelin-chart --version says '$chart_version', the package's version is $version"
grep -q "^\.TH ORBELIN-CHART 1 .* \"Orbelin $version\"" "$scratch/root/usr/share/man/man1/orbelin-chart.1" ||
  fail "the man page's header names another version than $version"

binaries=$(tags binary)
[ -n "$binaries" ] || fail "listing provides no programs"
for program in $binaries; do
  grep -qxF "./usr/bin/$program" "$scratch/contents" || fail "listing provides $program, the package lacks it"
done

desktop_categories=$(sed -n 's/^Categories=//p' "$scratch/root/usr/share/applications/orbelin.desktop")
listed_categories=$(tags category | tr '\n' ';')
[ "$listed_categories" = "$desktop_categories" ] ||
  fail "listing's categories '$listed_categories' differ from the desktop entry's '$desktop_categories'"

[ $status -eq 0 ] && echo "package $(basename "$deb") is complete"
exit $status
