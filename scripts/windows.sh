#!/usr/bin/env bash
# The program for Windows, built on Debian: installs whatever is missing, builds Qt 6.4.2 for
# Windows once (scripts/windows-qt.sh, cached in ~/.cache/brassolie), cross-builds the program
# and its tests with MinGW-w64, makes the installer and the zip, and runs the tests under Wine
# on a private X display.
#   scripts/windows.sh [--qtsvg-source FILE] [--no-tests]
# Makes build-windows/brassolie-VERSION-windows-x64-setup.exe and ...-windows-x64.zip.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${BRASSOLIE_WINDOWS_DIR:-$here/build-windows}
qt_args=()
run_tests=1
while [ $# -gt 0 ]; do
    case $1 in
        --qtsvg-source) qt_args+=(--qtsvg-source "$2"); shift 2 ;;
        --no-tests) run_tests=0; shift ;;
        *) echo "windows.sh: unknown option $1" >&2; exit 2 ;;
    esac
done

"$here/scripts/packages.sh" cmake ninja-build pkg-config g++-mingw-w64-x86-64-posix mingw-w64-tools \
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n fonts-liberation perl python3 \
    dpkg-dev xz-utils curl ca-certificates nsis zip wine wine64 \
    xvfb openbox xdotool x11-utils x11-xserver-utils imagemagick poppler-utils
mkdir -p "$out"
started=$SECONDS

qt=$("$here/scripts/windows-qt.sh" "$out/qt" "${qt_args[@]}")
echo "Qt for Windows: $qt"

# Wine runs the build's tools and the tests: Windows finds DLLs along PATH, so WINEPATH names
# Qt's and the compiler's; a prefix of the build's own keeps the user's Wine untouched.
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
thread_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
cat > "$out/wine-run" <<RUN
#!/usr/bin/env bash
# Runs a Windows program of the build under Wine with Qt's and the compiler's DLLs at hand.
export WINEPREFIX="\${BRASSOLIE_WINEPREFIX:-$out/wine}"
export WINEPATH="Z:$qt/bin;Z:$gcc_dir;Z:$thread_dir"
export WINEDEBUG="\${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine keeps Linux's QT_ variables from Windows programs; it passes WINEQT_X on as QT_X.
for name in \$(compgen -e | grep '^QT_'); do export "WINE\$name=\${!name}"; done
exec wine "\$@"
RUN
chmod +x "$out/wine-run"
if [ ! -f "$out/wine/system.reg" ]; then
    echo "Making the tests' Wine prefix"
    WINEPREFIX="$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY= wineboot -i >/dev/null 2>&1 || true
    WINEPREFIX="$out/wine" wineserver -w
fi

version=$(sed -n 's/^project(brassolie VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
name=brassolie-$version-windows-x64
build=$out/build
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRASSOLIE_WERROR=$werror -DBRASSOLIE_BENCH=ON \
      -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
      -DCMAKE_CROSSCOMPILING_EMULATOR="$out/wine-run" -DBRASSOLIE_WINDOWS_SETUP="$out/$name-setup.exe" \
      ${BRASSOLIE_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" --parallel "$(nproc)"

# What an installation holds, then the two ways to ship it.
stage=$out/stage
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" --strip >/dev/null
# Qt's release DLLs keep their symbol tables: Windows does not need them.
find "$stage" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
(cd "$stage" && find . -type f | sed 's|^\./||' | sort) > "$out/files.txt"
{
    while read -r f; do
        d=$(dirname "$f")
        [ "$d" = . ] && d= || d=\\${d//\//\\}
        printf 'SetOutPath "$INSTDIR%s"\nFile "%s"\n' "$d" "$stage/$f"
    done < "$out/files.txt"
} > "$out/install_files.nsh"
{
    while read -r f; do printf 'Delete "$INSTDIR\\%s"\n' "${f//\//\\}"; done < "$out/files.txt"
    (cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) |
        while read -r d; do printf 'RMDir "$INSTDIR\\%s"\n' "${d//\//\\}"; done
} > "$out/uninstall_files.nsh"
size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DSIZE_KB="$size_kb" \
    -DOUTFILE="$out/$name-setup.exe" -DICON="$build/packaging/windows/brassolie.ico" \
    -DFILES="$out/install_files.nsh" -DUNFILES="$out/uninstall_files.nsh" \
    "$here/packaging/windows/installer.nsi"
rm -f "$out/$name.zip"
(cd "$stage/.." && rm -rf "$name" && cp -r "$stage" "$name" && zip -qr9 "$out/$name.zip" "$name" && rm -rf "$name")
ls -l "$out/$name-setup.exe" "$out/$name.zip"
echo "Built in $((SECONDS - started)) s"

if [ "$run_tests" = 1 ]; then
    # shellcheck source=scripts/xserver.sh
    . "$here/scripts/xserver.sh"
    trap xserver_stop EXIT
    xserver_start
    (cd "$build" && ctest --output-on-failure --timeout 900 -j "$(nproc)" ${BRASSOLIE_CTEST_ARGS:-})
fi
