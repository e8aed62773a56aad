#!/usr/bin/env bash
# Lays the levels' pictures side by side, so that a level can be judged against its neighbours.
# Each scene's walkthrough is played once (at 540x960 unless --size says otherwise) with a
# screenshot after every gesture; from those it writes four sheets into OUT, each with the
# level's number under its picture:
#   start.png     the walkthrough's thumbnail picture (what the player first sees)
#   middle.png    the shot after the walkthrough's middle gesture
#   finished.png  the walkthrough's hint picture (the solved scene)
#   end.png       a second and a half after the last gesture (the outro, or the win)
# The shots themselves stay in OUT/shots/SCENE/. Sheets are for looking at: never commit them.
#
# usage: tools/contact-sheet.sh [--build DIR] [--size WxH] [--columns N] OUT [SCENE...]
#        (no SCENE: every level and special level that has a walkthrough)
set -euo pipefail

build=build
size=540x960
columns=12
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --columns) columns=$2; shift 2 ;;
    -*) echo "contact-sheet: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || { sed -n '12,13p' "$0" | sed 's/^# //' >&2; exit 2; }
out=$1
shift
command -v montage >/dev/null || { echo "contact-sheet: needs ImageMagick's montage (tools/setup.sh installs it)" >&2; exit 1; }
root=$(cd "$(dirname "$0")/.." && pwd)
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# The scene name for a level folder and back: level012 is Level12, special2 is SPCLV2.
folder_of() {
  case "$1" in
    Level*) printf 'game/levels/level%03d' "${1#Level}" ;;
    SPCLV*) printf 'game/levels/special%s' "${1#SPCLV}" ;;
  esac
}
scenes=("$@")
if [ ${#scenes[@]} -eq 0 ]; then
  for d in "$root"/game/levels/level[0-9]*/ "$root"/game/levels/special[0-9]*/; do
    [ -f "$d/walkthrough.yaml" ] || continue
    n=$(basename "$d")
    case "$n" in
      level*) scenes+=("Level$((10#${n#level}))") ;;
      special*) scenes+=("SPCLV${n#special}") ;;
    esac
  done
fi

font=/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
[ -f "$font" ] || font=DejaVu-Sans
mkdir -p "$out/shots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=() middle=() finished=() end=()
for scene in "${scenes[@]}"; do
  walk="$root/$(folder_of "$scene")/walkthrough.yaml"
  [ -f "$walk" ] || { echo "contact-sheet: $scene has no walkthrough" >&2; continue; }
  # The walkthrough with a shot after each gesture (a top-level item that is not a picture, a
  # shot or a wait) and one at the end.
  awk '
    function flush() { if (gesture) printf "- shot: step%02d\n", ++n; gesture = 0 }
    /^- / { flush(); gesture = ($0 !~ /^- (picture|shot|wait):/) }
    { print }
    END { flush(); print "- wait: 1.5"; print "- shot: end"; printf "# gestures %d\n", n }
  ' "$walk" >"$work/$scene.yaml"
  gestures=$(sed -n 's/^# gestures //p' "$work/$scene.yaml")
  dir="$out/shots/$scene"
  rm -rf "$dir"
  if ! (cd "$root" && "$root/$build/playtest" script "$work/$scene.yaml" "$scene" --size "$size" --shots "$dir") \
    >"$work/$scene.log" 2>&1; then
    echo "contact-sheet: $scene did not play through:" >&2
    grep -E "^$scene " "$work/$scene.log" >&2 || tail -3 "$work/$scene.log" >&2
  fi
  label=${scene#Level}
  label=${label/SPCLV/S}
  pick() { ls "$dir"/*-"$1".png 2>/dev/null | head -1 || true; }
  mid=$(printf 'step%02d' $(((gestures + 1) / 2)))
  for kind in start middle finished end; do
    case $kind in
      start) f=$(pick thumbnail) ;;
      middle) f=$(pick "$mid") ;;
      finished) f=$(pick hint) ;;
      end) f=$(pick end) ;;
    esac
    [ -n "$f" ] || f="xc:grey80"
    eval "$kind+=(-label \"\$label\" \"\$f\")"
  done
  echo "$scene"
done

for kind in start middle finished end; do
  eval "pictures=(\"\${$kind[@]}\")"
  montage "${pictures[@]}" -font "$font" -pointsize 22 -geometry 180x320+6+6 -tile "${columns}x" \
    -background '#f4ece0' "$out/$kind.png"
  echo "wrote $out/$kind.png"
done
