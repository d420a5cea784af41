#!/usr/bin/env bash
# Installs what is missing, builds, points the program at the simulated
# sensor (with the firmware page shown) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
exe="$build/zorm42-configurator"
ini="$exe.ini"
firmware="$root/scripts/sample/zorm42_demo.hex"

# Sets Adapter and Mode in [Configurator] (key names in any letter case),
# adds FWFile only when there is none, and keeps every other line.
[ -f "$ini" ] || : > "$ini"
tmp="$(mktemp "$ini.XXXXXX")"
awk -v fw="$firmware" '
function finish() {
    if (!seenAdapter) print "Adapter=Simulator"
    if (!seenMode) print "Mode=FirmwareDownload"
    if (!seenFw && fw != "") print "FWFile=" fw
}
function release() { for (; blanks > 0; blanks--) print "" }
/^[ \t\r]*$/ { blanks++; next }
/^[ \t]*\[/ {
    if (inSection) finish()
    release()
    name = $0
    gsub(/^[ \t]*\[|\][ \t\r]*$/, "", name)
    inSection = (tolower(name) == "configurator")
    if (inSection) { found = 1; seenAdapter = seenMode = seenFw = 0 }
    print
    next
}
{ release() }
inSection && index($0, "=") > 0 {
    key = substr($0, 1, index($0, "=") - 1)
    gsub(/^[ \t]+|[ \t]+$/, "", key)
    key = tolower(key)
    if (key == "adapter") { print "Adapter=Simulator"; seenAdapter = 1; next }
    if (key == "mode") { print "Mode=FirmwareDownload"; seenMode = 1; next }
    if (key == "fwfile") seenFw = 1
}
{ print }
END {
    if (inSection) finish()
    release()
    if (!found) { print "[Configurator]"; seenAdapter = seenMode = seenFw = 0; finish() }
}' "$ini" > "$tmp"
mv "$tmp" "$ini"

exec "$exe"
