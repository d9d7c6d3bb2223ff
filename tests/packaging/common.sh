# Shared by the packaging scripts: what an installed tree must hold, and starting the program
# the way a desktop menu does.

APP_ID=fr.brassolie.brassolie
ICON_SIZES=(16 22 24 32 48 64 128 256 512)
START_TITLE="La brassolie de l'hérédité:"

fail() { echo "FAIL: $*" >&2; exit 1; }

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_value() {
    local key=$1 file=$2
    awk -v key="$key" '
        /^\[/ { group = $0; next }
        group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
    ' "$file"
}

# Checks that the tree under USR (an installed /usr) holds the program, its menu entry, its
# metainfo, its file type, its copyright and its icon at every size, each PNG with the pixel size
# its folder names.
check_tree() {
    local usr=$1 share=$1/share
    [ -x "$usr/bin/brassolie" ] || fail "no program $usr/bin/brassolie"
    [ -f "$share/applications/$APP_ID.desktop" ] || fail "no menu entry $APP_ID.desktop"
    [ -f "$share/metainfo/$APP_ID.metainfo.xml" ] || fail "no metainfo $APP_ID.metainfo.xml"
    [ -f "$share/mime/packages/$APP_ID.xml" ] || fail "no file type $APP_ID.xml"
    [ -f "$share/doc/brassolie/copyright" ] || fail "no copyright file"

    local svg=$share/icons/hicolor/scalable/apps/$APP_ID.svg
    [ -f "$svg" ] || fail "no scalable icon"
    file -b "$svg" | grep -q "SVG" || fail "scalable icon is not an SVG: $(file -b "$svg")"

    local size png kind
    for size in "${ICON_SIZES[@]}"; do
        png=$share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
        [ -f "$png" ] || fail "no ${size}x${size} icon"
        kind=$(file -b "$png")
        [[ $kind == "PNG image data, $size x $size, 8-bit/color RGBA"* ]] \
            || fail "${size}x${size} icon is: $kind"
    done
}
