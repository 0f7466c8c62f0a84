#!/bin/sh
# Builds the Debian package into a scratch directory and checks what it holds:
# both programs, the desktop entry (which must validate), the icons in every
# size, the man page, the software-centre listing (which must validate and
# agree with the package and the desktop entry), the version and licence
# orbelin-chart reports, the licence, dependencies on the Qt runtime
# libraries, and the media type of pulsar timing files, which a desktop
# given only the package's files must recognise and open with Orbelin.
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
  ./usr/share/metainfo/org.example.Orbelin.metainfo.xml \
  ./usr/share/mime/packages/orbelin-par.xml \
  ./usr/share/doc/orbelin/copyright; do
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

# orbelin-chart --version and the man page's header name the same version;
# the line after the version names the licence.
chart_version_text=$("$scratch/root/usr/bin/orbelin-chart" --version) || fail "orbelin-chart --version failed"
chart_version=$(printf '%s\n' "$chart_version_text" | sed -n 1p)
[ "$chart_version" = "orbelin-chart $version" ] ||
  fail "orbelin-chart --version says '$chart_version', the package's version is $version"
chart_licence=$(printf '%s\n' "$chart_version_text" | sed -n 2p)
case $chart_licence in
  "License GPL-3.0-or-later: "*) ;;
  *) fail "orbelin-chart --version names no licence after its version: '$chart_licence'" ;;
esac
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

# One licence throughout: the listing, the copyright file and orbelin-chart.
[ "$(tags project_license)" = GPL-3.0-or-later ] ||
  fail "the listing's project licence is '$(tags project_license)', not GPL-3.0-or-later"
copyright=$scratch/root/usr/share/doc/orbelin/copyright
grep -qx 'License: GPL-3.0-or-later' "$copyright" || fail "the copyright file does not license the program under GPL-3.0-or-later"
grep -qF '/usr/share/common-licenses/GPL-3' "$copyright" || fail "the copyright file does not point to the GPL text"
grep -qx 'Files: assets/fonts/\*' "$copyright" && grep -qx 'License: SIL-OFL-1.1' "$copyright" ||
  fail "the copyright file does not give the bundled fonts their own licence"

# The media type of pulsar timing files: the package defines it, the desktop
# entry opens it (with the files as arguments), the listing provides it.
entry=$scratch/root/usr/share/applications/orbelin.desktop
mime_xml=$scratch/root/usr/share/mime/packages/orbelin-par.xml
par_type=$(sed -n 's:.*<mime-type type="\([^"]*\)".*:\1:p' "$mime_xml")
[ -n "$par_type" ] || fail "the package's MIME XML defines no type"
grep -qx "MimeType=$par_type;" "$entry" || fail "the desktop entry does not open $par_type"
grep -q '^Exec=orbelin %F$' "$entry" || fail "the desktop entry does not pass the files it opens"
[ "$(tags mediatype)" = "$par_type" ] || fail "the listing provides '$(tags mediatype)', not $par_type"

# A desktop in a scratch home whose system holds only the shared MIME
# database's own types: no root, and nothing of the machine (its settings, an
# Orbelin installed on it) changes or counts. Without the package's files a
# .par file is plain text; with them it is a pulsar timing file, and opens
# with Orbelin.
xdg=$scratch/xdg
mkdir -p "$xdg/system/mime/packages" "$xdg/data/mime/packages" "$xdg/data/applications" \
  "$xdg/config" "$xdg/config-dirs" "$xdg/home"
cp /usr/share/mime/packages/freedesktop.org.xml "$xdg/system/mime/packages/"
# Without a desktop named, xdg-mime asks the shared MIME database directly.
as_desktop_user() {
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    -u XDG_MENU_PREFIX HOME="$xdg/home" XDG_DATA_HOME="$xdg/data" XDG_DATA_DIRS="$xdg/system" \
    XDG_CONFIG_HOME="$xdg/config" XDG_CONFIG_DIRS="$xdg/config-dirs" "$@"
}
update_mime() { # database directory
  as_desktop_user update-mime-database "$1" >"$xdg/update-mime.log" 2>&1 && ! [ -s "$xdg/update-mime.log" ] || {
    cat "$xdg/update-mime.log"
    fail "update-mime-database $1 failed or complained"
  }
}
update_mime "$xdg/system/mime"
printf 'PSRJ 1915+1606\nPB 0.322997448918\nECC 0.6171340\n' >"$scratch/B1913+16.par"
before=$(as_desktop_user xdg-mime query filetype "$scratch/B1913+16.par") || fail "xdg-mime query filetype failed"
[ "$before" = text/plain ] || fail "before the package's files a .par file is '$before', not text/plain"

cp "$mime_xml" "$xdg/data/mime/packages/"
cp "$entry" "$xdg/data/applications/"
update_mime "$xdg/data/mime"
as_desktop_user update-desktop-database "$xdg/data/applications" || fail "update-desktop-database failed"
found_type=$(as_desktop_user xdg-mime query filetype "$scratch/B1913+16.par") || fail "xdg-mime query filetype failed"
[ "$found_type" = "$par_type" ] || fail "a .par file is taken for '$found_type', not $par_type"
found_app=$(as_desktop_user xdg-mime query default "$par_type") || fail "xdg-mime query default failed"
[ "$found_app" = orbelin.desktop ] || fail "$par_type opens with '$found_app', not orbelin.desktop"

[ $status -eq 0 ] && echo "package $(basename "$deb") is complete"
exit $status
