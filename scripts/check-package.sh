#!/usr/bin/env bash
# Builds the Debian package and tries it without installing it: unpacked into a scratch
# root, the CLI runs with a fresh HOME (which fills the per-user program directory from
# the package's data), and the menu entry and AppStream data are validated.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${SLMED_PKG_BUILD_DIR:-$ROOT/build-pkg}"

log="$(mktemp)"
if ! bash "$ROOT/scripts/package.sh" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "package: the package build failed" >&2
    exit 1
fi
rm -f "$log"
deb="$(ls "$BUILD"/slmed_*.deb)"
scratch="$(mktemp -d)"
trap 'chmod -R u+w "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6' || { echo "package: no Qt dependency in Depends" >&2; exit 1; }

usr="$scratch/root/usr"
for f in bin/slmed bin/slmed-cli share/slmed/Data/games.ini share/man/man1/slmed.1.gz \
    share/man/man1/slmed-cli.1.gz share/bash-completion/completions/slmed-cli share/mime/packages/slmed.xml \
    share/icons/hicolor/scalable/apps/io.github.slmed.Slmed.svg share/icons/hicolor/48x48/apps/io.github.slmed.Slmed.png; do
    [ -e "$usr/$f" ] || { echo "package: $f is missing" >&2; exit 1; }
done

home="$scratch/home"
mkdir -p "$home"
cli() { env -u XDG_DATA_HOME HOME="$home" "$usr/bin/slmed-cli" "$@"; }
cli games | grep -q .
[ -f "$home/.local/share/slmed/Data/games.ini" ] || { echo "package: per-user program directory not filled" >&2; exit 1; }
cli check --game 0 "$home/.local/share/slmed/Data/Projects/sl1_module.ini"

# A read-only program directory is reported with its name and exit 1, not a crash.
if [ "$(id -u)" -ne 0 ]; then
    chmod a-w "$home/.local/share/slmed"
    set +e
    msg="$(cli games 2>&1 >/dev/null)"
    rc=$?
    set -e
    chmod u+w "$home/.local/share/slmed"
    [ $rc -eq 1 ] && [[ $msg == *"$home/.local/share/slmed"* ]] || { echo "package: read-only: $rc $msg" >&2; exit 1; }
fi

desktop-file-validate "$usr/share/applications/io.github.slmed.Slmed.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/io.github.slmed.Slmed.metainfo.xml"
bash -n "$usr/share/bash-completion/completions/slmed-cli"
echo "package check passed: $(basename "$deb")"
