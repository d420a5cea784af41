#!/usr/bin/env bash
# Screenshots of the Windows build under Wine on a virtual X display (Xvfb),
# the way a user sees it: the program unpacked from the zip that
# scripts/windows-gui.sh made, on Qt's "windows" platform, connected to the
# simulated sensor, once in German and once in English. The pictures land in
# <windows build>/screenshots/wine_<language>.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${WINDOWS_GUI_BUILD_DIR:-$root/build-windows-gui}"
out="$build/screenshots"
zip="$(ls "$build"/zorm42-configurator-*-windows-x86_64.zip | head -n1)"
app="$build/screens-app"
rm -rf "$app" && mkdir -p "$app" "$out"
unzip -q "$zip" -d "$app"
app="$(ls -d "$app"/zorm42-configurator-*)"
printf '[Configurator]\r\nAdapter=Simulator\r\nExchange=Fast\r\nMode=FirmwareDownload\r\n' >"$app/zorm42-configurator.ini"

export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH QT_QPA_PLATFORM QT_QPA_FONTDIR
wine="$(command -v wine64 || command -v /usr/lib/wine/wine64 || command -v wine)"
display=":${ZORM42_XVFB_DISPLAY:-87}"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

shoot() {  # language (de|en), locale
  local lang=$1
  LANG=$2 LC_ALL=$2 "$wine" "$app/zorm42-configurator.exe" &
  local pid=$!
  local win
  win="$(timeout 120 xdotool search --sync --onlyvisible --name '^ZORM42 Configurator$' | head -n1)"
  sleep 3
  # The connect button (top right of the window), then time for the
  # simulated sensor's answers and a few live readings.
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove --window "$win" $((WIDTH - 90)) 100 click 1
  sleep 8
  eval "$(xdotool getwindowgeometry --shell "$win")"
  rm -f "$out/wine_$lang.png"
  scrot --autoselect "$X,$Y,$WIDTH,$HEIGHT" "$out/wine_$lang.png"
  xdotool windowclose "$win" 2>/dev/null || true
  sleep 2
  kill "$pid" 2>/dev/null || true
  wineserver -w
  echo "$out/wine_$lang.png"
}
shoot de de_DE.UTF-8
shoot en en_US.UTF-8
