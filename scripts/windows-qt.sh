#!/usr/bin/env bash
# Builds Qt 6.4.2 for 64-bit Windows (MinGW-w64) once, into a cache outside the build tree,
# and prints its folder. A later run with the same version and options reuses it.
#   scripts/windows-qt.sh WORKDIR [--qtsvg-source FILE]
# Qt base comes from Debian's source package, fetched by apt through a private configuration
# made from this machine's own Debian sources; Qt SVG from the given file, or else from Qt's
# official archive, checked against its SHA-256.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
work=$1; shift
qtsvg_source=
while [ $# -gt 0 ]; do
    case $1 in
        --qtsvg-source) qtsvg_source=$(realpath "$2"); shift 2 ;;
        *) echo "windows-qt.sh: unknown option $1" >&2; exit 2 ;;
    esac
done

qt_version=6.4.2
# Qt's official archive, and the same tag as `git archive` gives it (the file the project keeps).
qtsvg_sha256_official=b746af3cb1793621d8ed7eae38d9ad5a15541dc2742031069f2ae3fe87590314
qtsvg_sha256_git=b7f5c33044bc14926e9d7f3de46591e84ea943bb937592a5258fdfbd7f392cc6
toolchain=$here/packaging/windows/mingw-toolchain.cmake

# What Qt is built with; the cache folder's name is keyed by all of it.
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF)
base_options=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
              -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
              -DFEATURE_openssl=OFF -DFEATURE_network=OFF -DFEATURE_vulkan=OFF
              -DFEATURE_tabletevent=OFF -DINPUT_opengl=desktop
              -DFEATURE_printsupport=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON
              -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
              -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF)
key=$( { echo "$qt_version"; printf '%s\n' "${common[@]}" "${base_options[@]}"; cat "$toolchain";
         x86_64-w64-mingw32-g++-posix -dumpfullversion; } | sha256sum | cut -c1-12)
cache=${BRASSOLIE_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brassolie}/qt-$qt_version-mingw-$key
if [ -f "$cache/.complete" ]; then echo "$cache"; exit 0; fi

log=$work/qt-build.log
mkdir -p "$work"
# The build's chatter goes to the log, the news of it to stderr; stdout keeps the answer alone.
exec 3>&1 4>&2 1>>"$log" 2>&1
echo "windows-qt.sh: building Qt $qt_version for Windows into $cache (log: $log)" >&4
start=$(date +%s)

# Qt base: Debian's source package, through apt with a private list of deb-src lines.
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d"
: > "$apt_dir/sources.list"
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed -e 's/^Types:.*deb\b.*/Types: deb-src/' "$f" > "$apt_dir/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n -e 's/^deb[[:space:]]/deb-src /p' "$f" >> "$apt_dir/sources.list"
done
apt_opts=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::archives=$apt_dir")
src=$work/src
mkdir -p "$src"
if ! ls "$src"/qt6-base_${qt_version}*.dsc >/dev/null 2>&1; then
    apt-get "${apt_opts[@]}" update
    (cd "$src" && apt-get "${apt_opts[@]}" source --download-only "qt6-base=${qt_version}+dfsg-10" \
        || apt-get "${apt_opts[@]}" source --download-only qt6-base)
fi
rm -rf "$src/qtbase" "$src/qtsvg"
orig=$(ls "$src"/qt6-base_${qt_version}*.orig.tar.* | head -1)
mkdir -p "$src/qtbase" && tar -xf "$orig" -C "$src/qtbase" --strip-components=1

# Qt SVG: the given file, or Qt's official archive.
if [ -z "$qtsvg_source" ]; then
    qtsvg_source=$src/qtsvg-everywhere-src-$qt_version.tar.xz
    [ -f "$qtsvg_source" ] || curl -fL -o "$qtsvg_source" \
        "https://download.qt.io/archive/qt/${qt_version%.*}/$qt_version/submodules/qtsvg-everywhere-src-$qt_version.tar.xz"
fi
case $(sha256sum "$qtsvg_source" | cut -d' ' -f1) in
    "$qtsvg_sha256_official" | "$qtsvg_sha256_git") ;;
    *) echo "windows-qt.sh: $qtsvg_source is not Qt SVG $qt_version (its SHA-256 differs)" >&4; exit 1 ;;
esac
mkdir -p "$src/qtsvg" && tar -xf "$qtsvg_source" -C "$src/qtsvg" --strip-components=1

# Qt's installed CMake files name their own folder: install in place, mark it whole at the end.
rm -rf "$cache" "$work/qtbase-build" "$work/qtsvg-build"
cmake -S "$src/qtbase" -B "$work/qtbase-build" "${common[@]}" "${base_options[@]}" \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$cache"
cmake --build "$work/qtbase-build" --parallel "$(nproc)"
cmake --install "$work/qtbase-build"
cmake -S "$src/qtsvg" -B "$work/qtsvg-build" "${common[@]}" \
      -DCMAKE_TOOLCHAIN_FILE="$cache/lib/cmake/Qt6/qt.toolchain.cmake"
cmake --build "$work/qtsvg-build" --parallel "$(nproc)"
cmake --install "$work/qtsvg-build"
echo "$(( $(date +%s) - start )) s" > "$cache/.complete"
echo "windows-qt.sh: Qt for Windows built in $(cat "$cache/.complete")" >&4
echo "$cache" >&3
