#!/usr/bin/env bash
# Makes the screenshots shown by the README and named by the AppStream metainfo: builds the
# program, draws its windows under Xvfb into packaging/screenshots/, and squeezes the PNG files.
# Run it again after a change to a window that the pictures show.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
out="$YAV_ROOT/packaging/screenshots"
cmake --build "$YAV_BUILD" --target yav_screenshots -j"$(nproc)"
xvfb-run -a -s "-screen 0 1280x1024x24" "$YAV_BUILD/bin/yav_screenshots" "$out"
ls -l "$out"/*.png
