#!/usr/bin/env bash
# Builds the Debian package and the portable archive from ./build (or
# $BUILD_DIR) into <build>/packages and checks them: lintian (no errors),
# the desktop entry and the AppStream metainfo, the language modules under
# both names, and the command-line program run from the unpacked package.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
[ -f "$build/CMakeCache.txt" ] || "$root/scripts/build.sh"
cmake --build "$build" -j"$(nproc)" >/dev/null

out="$build/packages"
rm -rf "$out"
(cd "$build" && cpack -G "DEB;TGZ" -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
deb="$(ls "$out"/zorm42-configurator_*.deb)"
tgz="$(ls "$out"/zorm42-configurator-*.tar.gz)"
echo "package: $deb"
echo "archive: $tgz"

# Warnings are shown, errors fail the run.
lintian --fail-on error --tag-display-limit 0 "$deb" 2> >(grep -v "root privileges" >&2)

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$deb" "$scratch/deb"
desktop-file-validate "$scratch"/deb/usr/share/applications/*.desktop
appstreamcli validate --no-net "$scratch"/deb/usr/share/metainfo/*.metainfo.xml

mkdir "$scratch/tgz"
tar -xzf "$tgz" -C "$scratch/tgz"
archive_lib="$(echo "$scratch"/tgz/*/lib/zorm42)"
for folder in "$build" "$scratch/deb/usr/lib/zorm42" "$archive_lib"; do
    for ext in ENG EN DEU DE; do
        if [ ! -f "$folder/zorm42-configurator.$ext" ]; then
            echo "language module zorm42-configurator.$ext missing in $folder" >&2
            exit 1
        fi
    done
done

# The command-line program, started through its command link in the
# unpacked package: it finds its language modules beside its real path.
"$scratch/deb/usr/bin/zorm42" info --adapter simulator
echo "package checks passed"
