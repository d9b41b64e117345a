#!/usr/bin/env bash
# Installs the built program to a temporary prefix and checks it as a desktop would see it: the
# menu entry and the AppStream file validate, the installed program starts against a fresh home,
# finds its shipped data and stands its window; then makes the Debian package and lists it.
# Run after tools/build.sh (CI runs it after the tests).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build"
bash "$here/tools/setup.sh" desktop-file-utils appstream lintian file
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/pelorin-html.desktop"
metainfo="$prefix/share/metainfo/example.zavsoftware.PelorinHTML.metainfo.xml"
for f in "$prefix/bin/pelorinmain" "$entry" "$metainfo" \
         "$prefix/share/icons/hicolor/scalable/apps/pelorin-html.svg" \
         "$prefix/share/pelorin/help/index.html"; do
  [ -e "$f" ] || fail "not installed: ${f#"$prefix"/}"
done
desktop-file-validate "$entry"
appstreamcli validate --no-net "$metainfo"
grep -qxF "Exec=\"$prefix/bin/pelorinmain\" %f" "$entry" || fail "the menu entry does not start the installed program"

# Starts the installed program against a fresh home; waits until its window stands (the relay
# socket is made once the main window is shown) and its start has ended (the last step records
# the "Edit with" entry in the settings), then ends it as a log-out does.
run_installed() {
  local home="$1" datadirs="$2"
  mkdir -p "$home/runtime"
  chmod 700 "$home/runtime"
  (
    cd "$home"
    exec env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" \
      XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
      XDG_RUNTIME_DIR="$home/runtime" XDG_DATA_DIRS="$datadirs" \
      QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 \
      QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --disable-background-networking --disable-component-update" \
      "$prefix/bin/pelorinmain"
  ) >"$home/out.log" 2>&1 &
  local pid=$!
  local settings="$home/.config/pelorin/HKEY_CURRENT_USER.json"
  for _ in $(seq 1 600); do
    [ -S "$home/runtime/pelorin-html.relay" ] && grep -q '"Stored"' "$settings" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || { cat "$home/out.log" >&2; fail "the installed program ended at start"; }
    sleep 0.2
  done
  grep -q '"Stored"' "$settings" 2>/dev/null || { cat "$home/out.log" >&2; fail "the installed program did not finish its start within 120 s"; }
  kill -TERM "$pid"
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "the installed program did not end on SIGTERM"; }
  wait "$pid" || true
  local folder="$home/.local/share/ZAV Software Dev./Pelorin HTML"
  for f in help/index.html Wordslst_US.dct Templates; do
    [ -e "$folder/$f" ] || fail "the installed program did not find its shipped data ($f)"
  done
  grep -q 'mdiPRGMAIN\\\\Window' "$settings" || fail "the installed program kept no placement of its window"
}

# Installed where the menus read it: the user gets no second entry.
run_installed "$work/home-menus" "$prefix/share:/usr/share"
[ -e "$work/home-menus/.local/share/applications/pelorin-html.desktop" ] &&
  fail "a user entry was written beside the installed one"
# Installed to a prefix the menus do not read: the program writes the user's own entry.
run_installed "$work/home-elsewhere" "/usr/share"
user_entry="$work/home-elsewhere/.local/share/applications/pelorin-html.desktop"
[ -e "$user_entry" ] || fail "no user entry where the menus do not read the installed one"
desktop-file-validate "$user_entry"
diff <(grep -E '^(Name|Exec|MimeType)=' "$entry") <(grep -E '^(Name|Exec|MimeType)=' "$user_entry") ||
  fail "the user's entry and the installed one differ in name, command or types"

(cd "$build" && rm -f pelorin-html_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/pelorin-html_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends
dpkg-deb --fsys-tarfile "$deb" | tar -t >"$work/files"
grep -v -e '^\./usr/' -e '^\./$' "$work/files" &&
  fail "files outside /usr in the package"
echo "files: $(grep -vc '/$' "$work/files")"
grep -E '/(bin|applications|apps|metainfo)/.' "$work/files"
lintian --fail-on error "$deb"
echo "package check passed"
