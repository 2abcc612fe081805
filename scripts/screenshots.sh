#!/usr/bin/env bash
# Pictures of the window for the documentation: every page in the three languages and the
# three skins, and in each language the Edit menu, the warning of a Read whose port's device
# is missing, the print preview, the user guide, the about box, the device chooser, the
# programming dialog and the dialog that sets many channels at once, with the sample
# codeplug open, rendered on a virtual X display into docs/screenshots/ at the normal scale,
# and at 150 % and 200 % (QT_SCALE_FACTOR) into docs/screenshots/scale-150/ and
# docs/screenshots/scale-200/. The print previews and the many-channel dialogs in English
# and Chinese go into help/ as well, for the user guides. Builds the window first if needed.
# Not a test: look at the pictures.
#   BUILD_DIR  the build folder to use (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}

if [ ! -x "$build/bin/hm3300d" ]; then
  scripts/install-deps.sh
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target hm3300d -j"$(nproc)"

# One pass: the scale factor, the folder, and a screen large enough for the scaled window.
render() {
  local scale=$1 folder=$2 screen=$3
  mkdir -p "$folder"
  QT_SCALE_FACTOR=$scale \
  HM3300_SCREENSHOT_DIR="$PWD/$folder" \
  HM3300_SCREENSHOT_CODEPLUG="$PWD/samples/sample.p46" \
    xvfb-run -a -s "-screen 0 ${screen}x24" "$build/bin/hm3300d" --port /dev/hm3300d-no-cable
  echo "screenshots: $(ls "$folder"/*.png | wc -l) pictures at ${scale}x in $folder/"
}

render 1 docs/screenshots 1280x1024
render 1.5 docs/screenshots/scale-150 1920x1400
render 2 docs/screenshots/scale-200 2560x1800
cp docs/screenshots/print-preview-english.png help/print-preview.png
cp docs/screenshots/print-preview-chinese.png help/print-preview.zh.png
cp docs/screenshots/channel-changes-english.png help/channel-changes.png
cp docs/screenshots/channel-changes-chinese.png help/channel-changes.zh.png
