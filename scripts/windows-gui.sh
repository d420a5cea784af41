#!/usr/bin/env bash
# The whole program for 64-bit Windows: builds the window, zorm42 and every
# test program with MinGW-w64 against Qt for MinGW (scripts/qt-mingw.sh
# builds that once into a cache folder) into ./build-windows-gui (or
# $WINDOWS_GUI_BUILD_DIR), runs the core, window and command-line tests under
# Wine on Qt's offscreen platform (no display needed), runs zorm42 against
# the simulated sensor and through the stand-in ftd2xx.dll, then makes the
# zip and the installer and installs, tries and uninstalls that under Wine.
# Extra arguments go to every test program (--gtest_filter=...).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${WINDOWS_GUI_BUILD_DIR:-$root/build-windows-gui}"
"$root/scripts/install-deps.sh"
"$root/scripts/qt-mingw.sh"
qt="$("$root/scripts/qt-mingw.sh" --print-prefix)"
start=$SECONDS

# Qt's toolchain file finds Qt's packages and the build machine's tools
# (moc, uic, lrelease); it hands the compilers to our own toolchain file.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
      -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DQT_HOST_PATH=/usr -DZORM42_GTEST_SOURCE_DIR=/usr/src/googletest >/dev/null
cmake --build "$build" -j"$(nproc)"
built=$SECONDS

# Wine sees this machine's folders as drive Z:.
win() { printf 'Z:%s' "$1" | tr / '\\'; }
# A private Wine prefix in the build folder: no desktop, no Mono or Gecko
# installers, no debug chatter.
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine="$(command -v wine64 || command -v /usr/lib/wine/wine64 || command -v wine)"
# Qt's DLLs and the compiler's run-time DLLs found along the search path; Qt
# finds its plugins beside its DLLs and its translations through qt.conf.
cxx=x86_64-w64-mingw32-g++-posix
runtime="$(dirname "$($cxx -print-file-name=libstdc++-6.dll)")"
pthread="$(dirname "$(readlink -f "$($cxx -print-file-name=libwinpthread-1.dll)")")"
export WINEPATH="$(win "$qt/bin");$(win "$runtime");$(win "$pthread")"
for dir in "$build" "$build/tests"; do
  printf '[Paths]\r\nPrefix = %s\r\nTranslations = %s\r\n' \
         "Z:$qt" "Z:/usr/share/qt6/translations" >"$dir/qt.conf"
done
"$wine" cmd /c ver >/dev/null 2>&1 || true  # creates the prefix once

# The offscreen platform reads its fonts from one folder; Wine brings no
# Windows fonts, so the build machine's DejaVu serves. Without fontconfig
# the default font falls to the first family found, so the folder holds the
# families Linux picks (DejaVu Sans, Sans Mono, Serif) and not DejaVu Math.
# Wine keeps variables named QT_... from Windows programs and hands
# WINEQT_... on as QT_....
fonts="$build/fonts"
rm -rf "$fonts" && mkdir -p "$fonts"
cp /usr/share/fonts/truetype/dejavu/DejaVuS*.ttf "$fonts/"
export WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR="$(win "$fonts")"
(cd "$build/tests" && "$wine" ./core_tests.exe --gtest_brief=1 "$@")
(cd "$build/tests" && "$wine" ./widget_tests.exe --gtest_brief=1 "$@")
(cd "$build/tests" && "$wine" ./cli_tests.exe --gtest_brief=1 "$@")
tested=$SECONDS

# zorm42 from the build tree against the simulated sensor, then through the
# stand-in vendor library (named as FTDI's, beside the program): it finds
# the setup adapter, whose line only echoes, so no sensor answers.
"$wine" "$build/zorm42.exe" --adapter simulator --lang en info | tee "$build/zorm42-info.txt"
grep -q "^serial  *[0-9]" "$build/zorm42-info.txt"
standin="$build/standin"
rm -rf "$standin" && mkdir -p "$standin"
cp "$build/zorm42.exe" "$build/zorm42-configurator".{ENG,EN,DEU,DE} "$standin/"
cp "$build/tests/ftd2xx.dll" "$standin/FTD2XX.DLL"
set +e
"$wine" "$standin/zorm42.exe" --lang en info >"$standin/out.txt" 2>&1
code=$?
set -e
cat "$standin/out.txt"
if [ "$code" -ne 1 ] || ! grep -q "No response from the ZORM42" "$standin/out.txt"; then
  echo "zorm42 through the stand-in ftd2xx.dll: exit code $code, expected the adapter found and the sensor silent" >&2
  exit 1
fi

# The zip and the installer, then a round trip of the installer: silent
# install into Program Files, the installed zorm42 against the simulated
# sensor, silent uninstall that leaves nothing behind.
(cd "$build" && cpack -G "ZIP;NSIS64" >/dev/null)
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
zip="$build/zorm42-configurator-$version-windows-x86_64.zip"
setup="$build/zorm42-configurator-$version-windows-x86_64.exe"
ls -l "$zip" "$setup"
listing="$(unzip -Z1 "$zip")"
for f in zorm42-configurator.exe zorm42.exe zorm42-configurator.ENG zorm42-configurator.DE \
         Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll platforms/qwindows.dll \
         platforms/qoffscreen.dll styles/qwindowsvistastyle.dll translations/qtbase_de.qm qt.conf \
         libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll README.txt; do
  grep -qx "zorm42-configurator-$version-windows-x86_64/$f" <<<"$listing" || { echo "zip lacks $f" >&2; exit 1; }
done
program="$WINEPREFIX/drive_c/Program Files/ZORM42 Configurator"
(unset WINEPATH; "$wine" "$setup" /S; wineserver -w)
[ -f "$program/zorm42-configurator.exe" ] && [ -f "$program/Uninstall.exe" ] \
  || { echo "the installer left no program in $program" >&2; exit 1; }
ls "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/ZORM42 Configurator/"*.lnk >/dev/null
(unset WINEPATH WINEQT_QPA_PLATFORM WINEQT_QPA_FONTDIR; "$wine" "$program/zorm42.exe" --adapter simulator --lang en info) \
  | grep -q "^serial  *[0-9]" || { echo "the installed zorm42 did not run" >&2; exit 1; }
(unset WINEPATH; "$wine" "$program/Uninstall.exe" /S; wineserver -w)
if [ -e "$program" ] || grep -qi "ZORM42 Configurator" "$WINEPREFIX/system.reg"; then
  echo "the uninstaller left $program or its registry entries behind" >&2
  exit 1
fi
echo "Windows packages: $zip $setup"
echo "times: build $((built - start)) s, tests $((tested - built)) s, packages $((SECONDS - tested)) s"
