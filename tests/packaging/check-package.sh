#!/usr/bin/env bash
# The package check: builds the Debian package with scripts/package, checks its contents and
# control data, runs lintian (errors fail), then installs it with dpkg, runs the installed
# station's --version, removes it (the edited conffile stays), and purges it. Whatever happens,
# a package this check installed is purged again before it ends.
#
# Installing needs root; on a machine where korvex is already installed, or without root, the
# install part is skipped (exit code 77, which CTest reports as skipped).
set -euo pipefail
cd "$(dirname "$0")/../.."

fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$(bash scripts/package | tail -n 1)
[ -f "$deb" ] || fail "scripts/package made no package ($deb)"
echo "package: $deb"

version=$(dpkg-deb -f "$deb" Version)
case "$(basename "$deb")" in
  "korvex_${version}_amd64.deb") ;;
  *) fail "file name $(basename "$deb") does not match version $version" ;;
esac

contents=$(dpkg-deb -c "$deb" | awk '{print $1 " " $NF}')
for entry in \
  "-rwxr-xr-x ./usr/bin/korvex" \
  "-rw-r--r-- ./usr/share/applications/korvex.desktop" \
  "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/korvex.svg" \
  "-rw-r--r-- ./usr/share/xsessions/korvex-kiosk.desktop" \
  "-rwxr-xr-x ./usr/libexec/korvex/kiosk-session" \
  "-rw-r--r-- ./etc/korvex/station.ini" \
  "-rw-r--r-- ./usr/share/doc/korvex/examples/sudoers.example" \
  "-rw-r--r-- ./usr/share/doc/korvex/copyright" \
  "-rw-r--r-- ./usr/share/doc/korvex/korvex-scale-card.pdf" \
  "-rw-r--r-- ./usr/share/doc/korvex/korvex-scale-card.svg" \
  "-rw-r--r-- ./usr/share/man/man1/korvex.1.gz"; do
  grep -qxF -- "$entry" <<<"$contents" || fail "package lacks $entry"
done
# Debian's udev already gives the video group the cameras; the package adds no rule of its own,
# no sudoers rule and nothing that runs as root (no setuid file, no service).
if grep -E '^-..s|^-.....s| \./etc/sudoers|\.service$| \./(usr/)?lib/udev/' <<<"$contents"; then
  fail "package holds a setuid file, a sudoers rule, a service or a udev rule"
fi
grep -q 'Exec=/usr/libexec/korvex/kiosk-session$' <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/xsessions/korvex-kiosk.desktop) \
  || fail "kiosk session entry does not run /usr/libexec/korvex/kiosk-session"

control=$(mktemp -d)
installed_here=
cleanup() {
  if [ -n "$installed_here" ]; then
    dpkg --purge korvex >/dev/null 2>&1 || true
  fi
  rm -rf "$control"
}
trap cleanup EXIT

dpkg-deb -e "$deb" "$control"
[ "$(cat "$control/conffiles")" = "/etc/korvex/station.ini" ] || fail "conffiles: $(cat "$control/conffiles")"
for script in preinst postinst prerm postrm; do
  [ ! -e "$control/$script" ] || fail "package has a $script script"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for dependency in libqt5widgets5 libqt5multimedia5 libopencv-core libopencv-calib3d libavformat libswscale libv4l-0 libturbojpeg0 libc6 \
  libqt5multimedia5-plugins gstreamer1.0-plugins-good gstreamer1.0-libav matchbox-window-manager; do
  grep -qE "(^|, )${dependency}[0-9a-z.]*( |,|$)" <<<"$depends" || fail "Depends lacks $dependency"
done
if grep -qE -- '-dev( |,|$)|(^|, )(cmake|ccache|build-essential|qttools5|lintian)' <<<"$depends"; then
  fail "Depends names build-time packages"
fi

lintian --fail-on error --display-info --tag-display-limit 0 "$deb" | tee "$control/lintian.txt" \
  || fail "lintian found errors"

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: not root, the package is not installed"
  exit 77
fi
if dpkg-query -W -f='${Status}' korvex 2>/dev/null | grep -q 'installed$'; then
  echo "SKIP: korvex is installed on this machine; the check leaves it alone"
  exit 77
fi
[ ! -e /etc/korvex/station.ini ] || fail "/etc/korvex/station.ini exists before installing"

installed_here=1
dpkg -i "$deb"
[ "$(/usr/bin/korvex --version)" = "korvex $version" ] || fail "installed korvex --version: $(/usr/bin/korvex --version)"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/korvex --help | grep -q KORVEX_STATION_INI \
  || fail "installed korvex --help"
# An owner's edit of the settings survives removal (and so an upgrade); purge removes it.
echo "default_pin=4821" >>/etc/korvex/station.ini
dpkg -r korvex
[ ! -e /usr/bin/korvex ] || fail "/usr/bin/korvex left after dpkg -r"
grep -q 4821 /etc/korvex/station.ini || fail "edited /etc/korvex/station.ini lost by dpkg -r"
dpkg --purge korvex
installed_here=
[ ! -e /etc/korvex ] || fail "/etc/korvex left after dpkg --purge"
echo "package check passed"
