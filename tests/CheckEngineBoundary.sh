#!/bin/sh
# Fails when a game script's object file was compiled with a header of a library that is the
# engine's own (physics, navigation, network), directly or through an engine header. The compiler's
# own dependency record (ninja -t deps) lists every header each object read.
#   CheckEngineBoundary.sh <ninja> <build folder> <object folder of the game> <library header folder>...
ninja=$1 build=$2 objects=$3
shift 3
"$ninja" -C "$build" -t deps | awk -v objects="$objects" -v folders="$*" '
  BEGIN { n = split(folders, folder, " ") }
  /^[^ ]/ { object = $1; game = index(object, objects) == 1; next }
  game {
    for (i = 1; i <= n; i++)
      if (index($1, folder[i]) == 1) { print object " reads " $1; bad = 1 }
  }
  END { exit bad }'
