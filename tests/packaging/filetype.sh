#!/usr/bin/env bash
# The saved work's file type as a file manager sees it: a saved work is application/x-brassolie by
# its name and, renamed, by its content; another program's JSON is not; and the program is the one
# that opens it. Two ways:
#   filetype.sh <package work folder> <example work>
#       the unpacked Debian package (packaging_deb), its folders indexed the way the dpkg triggers
#       of shared-mime-info and desktop-file-utils do it for an installed package;
#   filetype.sh <package work folder> <example work> --system
#       the package itself installed on this system by apt-get, then purged (as root only, and
#       only where no brassolie package is installed already).
set -euo pipefail
. "$(dirname "$0")/common.sh"
work=$(realpath "$1") example=$(realpath "$2") mode=${3:-}

command -v xdg-mime >/dev/null || fail "xdg-mime is missing (scripts/setup.sh --tests installs it)"
# Without it, xdg-mime asks file(1), which knows nothing of the shared MIME database.
mimetype --version >/dev/null 2>&1 || fail "mimetype is missing (scripts/setup.sh --tests installs it)"

tmp=$(mktemp -d)
cleanup() { rm -rf "$tmp"; }
trap cleanup EXIT
mkdir -p "$tmp/files" "$tmp/config" "$tmp/home-data"
cp "$example" "$tmp/files/saved.brassolie"
cp "$example" "$tmp/files/travail sans extension"
# Named as ours but not readable as ours: the program is still the one to open it and say so.
head -c 40 "$example" | tail -c 20 >"$tmp/files/abime.brassolie"
printf '{\n  "format": "autre",\n  "version": 1\n}\n' >"$tmp/files/autre.json"

# xdg-mime outside any desktop, and blind to this user's own choices and types.
query() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
        -u GNOME_DESKTOP_SESSION_ID -u MATE_DESKTOP_SESSION_ID -u XDG_MENU_PREFIX \
        XDG_CONFIG_HOME="$tmp/config" XDG_CONFIG_DIRS="$tmp/config" XDG_DATA_HOME="$tmp/home-data" \
        "$@"
}
expect_type() {
    local file=$1 want=$2 got
    got=$(query xdg-mime query filetype "$tmp/files/$file") || fail "xdg-mime failed on $file"
    [ "$got" = "$want" ] || fail "$file is $got, not $want"
}
check_known() {
    expect_type saved.brassolie application/x-brassolie
    expect_type "travail sans extension" application/x-brassolie
    expect_type abime.brassolie application/x-brassolie
    expect_type autre.json application/json
    local opener
    opener=$(query xdg-mime query default application/x-brassolie)
    [ "$opener" = "$APP_ID.desktop" ] || fail "a saved work opens with '$opener', not $APP_ID.desktop"
}

mime_xml=usr/share/mime/packages/$APP_ID.xml
if [ "$mode" != --system ]; then
    root=$work/root
    [ -f "$root/$mime_xml" ] || fail "the package holds no /$mime_xml"
    # Installing the package rebuilds the system's databases only through these triggers.
    grep -qx 'interest[-a-z]* /usr/share/mime/packages' /var/lib/dpkg/info/shared-mime-info.triggers \
        || fail "shared-mime-info has no dpkg trigger on /usr/share/mime/packages"
    grep -qx 'interest[-a-z]* /usr/share/applications' /var/lib/dpkg/info/desktop-file-utils.triggers \
        || fail "desktop-file-utils has no dpkg trigger on /usr/share/applications"
    share=$tmp/share
    mkdir -p "$share"
    cp -r "$root/usr/share/mime" "$root/usr/share/applications" "$share/"
    export XDG_DATA_DIRS="$share:/usr/share"
    # What the triggers run; a fault in the XML is reported here.
    report=$(update-mime-database "$share/mime" 2>&1) || fail "update-mime-database: $report"
    [ -z "$report" ] || fail "update-mime-database: $report"
    update-desktop-database "$share/applications" || fail "update-desktop-database failed"
    check_known
    echo "PASS: the saved work's file type in the unpacked package"
    exit 0
fi

[ "$(id -u)" -eq 0 ] || { echo "SKIP: installing the package needs root"; exit 77; }
if dpkg-query -W -f='${Status}' brassolie 2>/dev/null | grep -q installed; then
    echo "SKIP: a brassolie package is installed already; it is left alone"
    exit 77
fi
deb=$(find "$work" -maxdepth 1 -name 'brassolie_*.deb')
[ -n "$deb" ] && [ -f "$deb" ] || fail "no package in $work"
apt() { env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 -y -qq "$@"; }
purge() { apt purge brassolie >>"$tmp/apt.log" 2>&1; }
trap 'purge || true; cleanup' EXIT
# Every dependency is here already (the tests need them all), so nothing is downloaded.
apt install --no-install-recommends "$deb" >"$tmp/apt.log" 2>&1 \
    || { cat "$tmp/apt.log" >&2; fail "apt-get could not install $(basename "$deb")"; }
[ -f "/$mime_xml" ] || fail "installed, the package left no /$mime_xml"
unset XDG_DATA_DIRS
check_known
purge || { cat "$tmp/apt.log" >&2; fail "apt-get could not purge the package"; }
# Purged, the type goes with it: the triggers ran again.
left=$(query xdg-mime query filetype "$tmp/files/saved.brassolie")
[ "$left" != application/x-brassolie ] || fail "the type is still known after purging the package"
echo "PASS: the saved work's file type after installing the package"
