#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Velmora
# need, where they are missing. Safe to run again: it installs nothing when
# everything is there.
set -euo pipefail

packages=(
  build-essential cmake g++
  qt6-base-dev                 # the window
  qt6-translations-l10n        # ... and Qt's own dialogs in German (qtbase_de.qm)
  python3-pyphen hyphen-de hyphen-en-us  # the info page's soft hyphens, checked against the patterns
  libpng-dev                   # PNG export and the embedded diagram backgrounds
  libfast-float-dev            # reading numbers exactly, alike in both builds
  libxxhash-dev                # digests of both builds' bytes, compared by the tests
  libxrl-dev                   # xraylib: the absorbers' edges and lines, generated into lab/element_table.cpp
  libgtest-dev googletest libbenchmark-dev
  fonts-liberation2            # the window's face for every caption, and the pictures' above 1x
  libstb-dev                   # stb_truetype: the pictures' letters set at the screen's density, alike in both builds
  xvfb xauth xclip xdotool openbox  # window tests on a real X server, clipboard
  x11-apps                     # xwd: the screen of a test's own X server, read whole
  clang libclang-rt-14-dev     # libFuzzer for the export tool's command line
  clang-format-14              # the sources' layout, checked by a test
  help2man                     # velmora-export's man page from its --help
  dpkg-dev lintian desktop-file-utils appstream  # the Debian package and its checks
  emscripten nodejs            # the WebAssembly build and its check against the native one
  python3-fonttools            # the page's fonts and the core's cut down to the letters they use
  terser                       # the page's scripts made small in its one file
  python3-pil                  # the browser tests decode the native diagram's PNG
  chromium chromium-driver python3-selenium  # the page's tests in a real browser
  zbar-tools                   # reads the QR codes back in their tests: the page's, the worksheet's
  libqrencode-dev              # the printed papers' QR codes on the desktop and from the export tool
  poppler-utils                # the printed report read back (pdftotext) and its pages drawn (pdftoppm) by its tests
  firefox-esr                  # the page's tests in Firefox (driven by npm's puppeteer-core)
  webkit2gtk-driver            # ... and in WebKit: WebKitWebDriver with WebKitGTK's MiniBrowser
  locales                      # the locales WebKit's tests compile for it (localedef)
  gettext                      # scripts/update-po.sh: xgettext and msgmerge for the texts' catalogue
  python3-pyatspi at-spi2-core  # the window read through the accessibility bus, as a screen reader does
  "$@"                         # a caller's own, e.g. scripts/screenshot.sh's
)

# The npm packages of package.json, pinned by package-lock.json: what the page
# bundles (the QR encoder, the unpacker) and what its tests drive browsers and check with.
install_npm_packages() {
  # A copy of the lock file beside what it installed says it is current.
  if ! cmp -s package-lock.json node_modules/.velmora-installed-lock 2>/dev/null; then
    npm ci --no-audit --no-fund --ignore-scripts --loglevel=error
    cp package-lock.json node_modules/.velmora-installed-lock
  fi
}

cd "$(dirname "$0")/.."

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  install_npm_packages
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
install_npm_packages
