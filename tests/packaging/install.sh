#!/usr/bin/env bash
# `cmake --install` into a staging folder: the tree holds everything a desktop needs, the menu
# entry and the metainfo pass their validators and point at the installed program and icons.
#   install.sh <cmake> <build folder> <staging folder> <project version>
set -euo pipefail
. "$(dirname "$0")/common.sh"
cmake=$1 build=$2 root=$3 version=$4

rm -rf "$root"
mkdir -p "$root"
DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >/dev/null || fail "cmake --install failed"
usr=$root/usr
check_tree "$usr"

entry=$usr/share/applications/$APP_ID.desktop
metainfo=$usr/share/metainfo/$APP_ID.metainfo.xml

# desktop-file-validate prints warnings and hints but still succeeds: any output is a fault.
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
# The tree as a software centre reads it: the metainfo with its menu entry beside it.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

# What the validators do not check: the entry names our program, our icon and French texts.
[ "$(desktop_value Type "$entry")" = Application ] || fail "Type is not Application"
[ "$(desktop_value Name "$entry")" = "La brassolie de l'hérédité" ] || fail "Name: $(desktop_value Name "$entry")"
[ "$(desktop_value 'Name[fr]' "$entry")" = "La brassolie de l'hérédité" ] || fail "no Name[fr]"
[ -n "$(desktop_value 'Comment[fr]' "$entry")" ] || fail "no Comment[fr]"
# A saved work given by the file manager is opened at start.
[ "$(desktop_value Exec "$entry")" = "brassolie %f" ] || fail "Exec: $(desktop_value Exec "$entry")"
[[ ";$(desktop_value MimeType "$entry")" == *";application/x-brassolie;"* ]] || fail "the entry does not open application/x-brassolie"
[ "$(desktop_value Terminal "$entry")" = false ] || fail "Terminal is not false"
[ "$(desktop_value Icon "$entry")" = "$APP_ID" ] || fail "Icon '$(desktop_value Icon "$entry")' is not the installed icon $APP_ID"
[[ ";$(desktop_value Categories "$entry")" == *";Education;"* ]] || fail "not in the Education menu"
# The teacher's second way in: the whiteboard, every window fitted to the screen.
[[ ";$(desktop_value Actions "$entry")" == *";tableau-interactif;"* ]] || fail "no whiteboard action"
action=$(awk '/^\[/ { group = $0; next } group == "[Desktop Action tableau-interactif]"' "$entry")
grep -qx 'Name=Tableau interactif' <<<"$action" && grep -qx 'Exec=brassolie --zoom=fit' <<<"$action" \
    || fail "the whiteboard action: $action"

# The metainfo's launchable is this entry, and its newest release is the version being built.
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $APP_ID.desktop"
grep -q "<id>$APP_ID</id>" "$metainfo" || fail "the metainfo id is not $APP_ID"
grep -q "<mediatype>application/x-brassolie</mediatype>" "$metainfo" || fail "the metainfo does not provide the file type"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "newest release in the metainfo is '$newest', the program is $version"
for lang_tag in '<summary xml:lang="fr">' '<p xml:lang="fr">'; do
    grep -qF "$lang_tag" "$metainfo" || fail "no French $lang_tag in the metainfo"
done
echo "PASS: installed tree"
