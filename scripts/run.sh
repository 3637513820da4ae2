#!/usr/bin/env bash
# Installs what is missing, builds Quendral and starts it. Arguments go to the
# program (a document to open, for example).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENDRAL_WITH_QT=ON >/dev/null
cmake --build "$root/build" --target quendral
exec "$root/build/bin/quendral" "$@"
