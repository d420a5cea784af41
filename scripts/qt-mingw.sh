#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (MinGW-w64) from Debian's own qt6-base source
# package, the same release as the host Qt, and installs it into a cache
# folder outside the checkout:
#   ${ZORM42_QT_MINGW:-~/.cache/zorm42/qt6-mingw-<version>}
# (`qt-mingw.sh --print-prefix` names that folder and does nothing else).
# Nothing happens when that folder already holds a finished build. Only what
# the program needs is built: Core, Gui, Widgets, Network and Test, the
# "windows" and "offscreen" platform plugins, the Windows style, the image
# format and TLS plugins, with Qt's bundled zlib, pcre2,
# freetype, harfbuzz, libpng and libjpeg. The host tools (moc, rcc, uic and the
# translation tools) come from Debian's host Qt.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
version="$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/+.*//')"
prefix="${ZORM42_QT_MINGW:-$HOME/.cache/zorm42/qt6-mingw-$version}"
stamp="$prefix/.zorm42-complete"
if [ "${1:-}" = --print-prefix ]; then
  echo "$prefix"
  exit 0
fi
work="${ZORM42_QT_MINGW_WORK:-$HOME/.cache/zorm42/qt6-mingw-work}"
mkdir -p "$work"
# One build at a time: a second run waits for the first and then finds
# its result.
exec 9>"$work/.lock"
flock 9
if [ -f "$stamp" ]; then
  echo "Qt $version for MinGW: $prefix"
  exit 0
fi

SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
need=()
for p in g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools ninja-build cmake dpkg-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done

# Source packages come from the same suites as the binary ones.
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  $SUDO tee /etc/apt/sources.list.d/zorm42-deb-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  $SUDO apt-get update
elif [ ${#need[@]} -gt 0 ]; then
  $SUDO apt-get update
fi
if [ ${#need[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${need[@]}"
fi

src="$(find "$work" -maxdepth 1 -type d -name "qt6-base-$version*" | head -n1)"
if [ -z "$src" ]; then
  (cd "$work" && apt-get source --download-only "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" \
     && dpkg-source --no-check -x qt6-base_*.dsc)
  src="$(find "$work" -maxdepth 1 -type d -name "qt6-base-$version*" | head -n1)"
fi

# Qt 6.4.2's Windows platform plugin asks the dynamic OpenGL loader
# whether it runs on software OpenGL also when OpenGL is left out, and
# then does not compile; that question only arises with OpenGL.
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
  "$src/src/plugins/platforms/windows/qwindowswindow.cpp"

# The compiler cache of the project's builds serves this build too.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

build="$work/build"
rm -rf "$build" "$prefix"
# Debian's source lacks the wintab headers, so no tablet events.
cmake -S "$src" -B "$build" -G Ninja "${launcher[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DQT_BUILD_BENCHMARKS=OFF -DQT_BUILD_MANUAL_TESTS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_xml=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=ON \
  -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF -DFEATURE_openssl=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON -DFEATURE_png=ON -DFEATURE_jpeg=ON \
  -DFEATURE_sql_sqlite=OFF -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF

# Everything of the default build but the plugins the program never loads
# (the Direct2D and minimal platforms, TUIO touch input, the
# certificate-only TLS backend): some 90 of 1250 steps. Their install steps
# go with them.
skip_re='^src/plugins/(platforms/direct2d|platforms/minimal|generic|tls/certonly)/all$'
targets=()
collect() {
  local t
  while read -r t; do
    if [[ "$t" == */all ]]; then
      if [[ "$t" =~ $skip_re ]]; then
        : >"$build/${t%/all}/cmake_install.cmake"
      else
        collect "$t"
      fi
    else
      targets+=("$t")
    fi
  done < <(ninja -C "$build" -t query "$1" \
             | awk '/^  input:/ {f = 1; next} /^  outputs:/ {f = 0} f {sub(/^ +/, ""); sub(/^\|\|? /, ""); print}')
}
collect all
start=$SECONDS
ninja -C "$build" -j"$(nproc)" "${targets[@]}"
cmake --install "$build"
touch "$stamp"
rm -rf "$build"
echo "Qt built in $((SECONDS - start)) s"
echo "Qt $version for MinGW: $prefix"
