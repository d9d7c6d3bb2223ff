#!/usr/bin/env bash
# CPack's Debian package: built from the finished build, unpacked, it holds the same tree as an
# install, and its Depends line, computed from the binary, names the Qt libraries.
#   deb.sh <cpack> <build folder> <work folder> <project version>
set -euo pipefail
. "$(dirname "$0")/common.sh"
cpack=$1 build=$2 work=$3 version=$4

rm -rf "$work"
mkdir -p "$work"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$work" -maxdepth 1 -name '*.deb')
[ "$(wc -l <<<"$deb")" -eq 1 ] && [ -n "$deb" ] || fail "expected one .deb in $work, found: $deb"
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "brassolie_${version}_${arch}.deb" ] || fail "package file is $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = brassolie ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

depends=$(field Depends)
echo "Depends: $depends"
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libc6 libstdc++6; do
    [[ ", $depends," == *", $lib (>= "[0-9]* ]] || fail "Depends does not name $lib with a version"
done
# Loaded at run time, so not found by dpkg-shlibdeps: the X platform plugin and the caption font.
for pkg in qt6-qpa-plugins fonts-liberation; do
    [[ ", $depends," == *", $pkg,"* || ", $depends," == *", $pkg ("* ]] || fail "Depends does not name $pkg"
done
# Every dependency is a package this system knows, so the package can be installed here.
for pkg in $(sed -E 's/\([^)]*\)//g; s/,/ /g' <<<"$depends"); do
    dpkg-query -W "$pkg" >/dev/null 2>&1 || apt-cache show "$pkg" >/dev/null 2>&1 || fail "unknown dependency $pkg"
done

dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x failed"
check_tree "$work/root/usr"
extra=$(cd "$work/root" && find . -type f | grep -v -e '^\./usr/bin/brassolie$' -e '^\./usr/share/applications/' \
        -e '^\./usr/share/metainfo/' -e '^\./usr/share/mime/packages/' -e '^\./usr/share/icons/hicolor/' \
        -e '^\./usr/share/doc/brassolie/' || true)
[ -z "$extra" ] || fail "files the package should not hold: $extra"
echo "PASS: Debian package $(basename "$deb")"
