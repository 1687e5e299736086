#!/usr/bin/env bash
# Checks that the source's includes point down the layers only.
#
# The layers, top to bottom (folders on one line are peers: beside each
# other on one layer, they include none of each other):
#
#   game                  the program's entry (main.cpp)
#   game/script           scripted runs: steps, captures, state values
#   game/shell            the application: services, engine, lifecycle, keys
#   game/hub              the hub (Main): page changes, menu, camera, travel bar
#   game/pages            the page registry, which knows every page
#   game/pages/title game/pages/travel game/pages/option game/pages/hair game/pages/haircolor game/pages/makeup game/pages/nail
#                         the pages
#   game/pages/guide game/pages/look
#                         what the pages share: the guide overlay, the character's look
#   game/services         platform services: analytics, cross-promotion, rate prompt, sharing
#   game/core             the page base (Face), shared state, stored game, sounds, music
#   game/data             the built-in data
#   game/layout           the placement tables the game and the art generator share
#   engine/app            the engine object, the window, SDL touches
#   engine/input engine/particles engine/text
#                         touches into touch events, particle systems, text fields
#   engine/display        the display tree, buttons, clips, touch events, captures
#   engine/render         GPU drawing: painter, textures, render textures, blend modes
#   engine/audio          sound
#   engine/runtime        platform services: lifecycle, keys, files, timers, tweens
#   engine/time           clocks and frame rate
#   engine/bitmap         pictures in memory, PNG files
#   engine/geom           points, rectangles, matrices
#   engine/core           log, file bytes
#
# A file under engine/ or game/ may include its own folder and the folders of
# the layers below its own; a folder not in the list is an error, so that a
# new folder is given its place. Files under tools/ (build-time programs, no
# GL) may include engine/core, engine/geom, engine/bitmap and game/layout
# only. Tests and benchmarks may include anything and are not checked.
# Fails with one line per include that breaks this; exits 0 otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=$(sed -n '/^# The layers, top to bottom/,/^# A file under/p' "$0" | sed -n 's/^#   \(engine\|game\)/\1/p' |
  sed 's/  .*//')
tool_may_include="engine/core engine/geom engine/bitmap game/layout"

find engine game tools -name '*.h' -o -name '*.cpp' | sort | xargs grep -Hn '^#include "' |
  awk -v layers="$layers" -v tools="$tool_may_include" '
    function folder(path) { sub(/\/[^\/]*$/, "", path); return path }
    BEGIN {
      n = split(layers, rows, "\n")
      for (i = 1; i <= n; ++i) { m = split(rows[i], names, " "); for (j = 1; j <= m; ++j) rank[names[j]] = i }
      m = split(tools, names, " "); for (j = 1; j <= m; ++j) toolOk[names[j]] = 1
      bad = 0
    }
    {
      split($0, part, ":"); file = part[1]; line = part[2]
      match($0, /#include "[^"]*"/); inc = substr($0, RSTART + 10, RLENGTH - 11)
      if (inc !~ /^(engine|game)\//) next
      from = folder(file); to = folder(inc)
      if (from ~ /^tools(\/|$)/) {
        if (!(to in toolOk)) { print file ":" line ": a tool includes " inc " (" to "), which is not one of: " tools; bad = 1 }
        next
      }
      if (!(from in rank)) { print file ":" line ": folder " from " has no place in the layers (scripts/check-layers.sh)"; bad = 1; next }
      if (!(to in rank)) { print file ":" line ": " inc " is in folder " to ", which has no place in the layers"; bad = 1; next }
      if (from == to || rank[to] > rank[from]) next
      where = rank[to] == rank[from] ? "beside it on the same layer" : "on a layer above it"
      print file ":" line ": " from " includes " to " (" inc "), " where; bad = 1
    }
    END { exit bad }'
