#!/usr/bin/env bash
# The engine never includes the game, and no modules include each other in a cycle.
set -euo pipefail
cd "$1"
if grep -rn '#include "CodeBase/' Engine; then
    exit 1
fi
grep -roE '#include "(Engine|CodeBase)/[A-Za-z]+' Engine CodeBase |
    sed -E 's|^([^/]+/[^/]+)/.*"(.*)$|\1 \2|' | sort -u | tsort >/dev/null
