#!/bin/bash
# Makes title.jpg and background.jpg beside this script.
#
# The title picture is drawn at a tenth of its size and scaled up: its content is smooth, so
# nothing is lost, and the word is then drawn at full size so its edges stay sharp. At full size
# ImageMagick keeps the picture in a disk cache (about 600 MB under TMPDIR) and takes a minute
# or two. Both files are baseline JPEGs with three components, as the program expects.
set -euo pipefail

CONVERT=/usr/bin/convert
FONT=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
WORD='Тестирование'

cd "$(dirname "$0")"

if [[ ! -f "$FONT" ]]; then
  echo "missing $FONT (apt-get install fonts-liberation)" >&2
  exit 1
fi

# Title screen, 10050x7260. Deep to light blue, a soft glow behind the word, a few faint
# circles and two gentle waves; the lowest sixth, where the buttons stand, stays plain.
"$CONVERT" -size 1005x726 gradient:'#0b2668-#a6d2f4' \
  \( -size 1200x900 radial-gradient:'rgba(255,255,255,0.22)-rgba(255,255,255,0)' \
     -gravity center -crop 1005x726+0+0 +repage -roll +0-80 \) -compose over -composite \
  \( -size 1005x726 xc:none \
     -fill 'rgba(255,255,255,0.09)' -draw 'circle 905,95 905,345' \
     -fill 'rgba(255,255,255,0.07)' -draw 'circle 70,170 70,330' \
     -fill 'rgba(255,255,255,0.08)' -draw 'circle 250,50 250,110' \
     -fill 'rgba(255,255,255,0.06)' -draw 'circle 330,395 330,437' \
     -blur 0x4 \) -composite \
  \( -size 1005x726 xc:none \
     -fill 'rgba(255,255,255,0.07)' \
     -draw 'path "M 0,470 C 220,420 420,540 640,495 C 800,462 920,455 1005,480 L 1005,726 L 0,726 Z"' \
     -fill 'rgba(255,255,255,0.06)' \
     -draw 'path "M 0,555 C 260,520 480,600 720,560 C 860,537 950,540 1005,552 L 1005,726 L 0,726 Z"' \
     -blur 0x3 \) -composite \
  \( -size 1005x726 xc:none -font "$FONT" -pointsize 90 -gravity center \
     -fill 'rgba(4,18,58,0.55)' -annotate +4-96 "$WORD" -blur 0x5 \) -composite \
  -filter Mitchell -resize '10050x7260!' \
  -font "$FONT" -pointsize 900 -gravity center -fill white -annotate +0-1020 "$WORD" \
  -colorspace sRGB -type TrueColor -strip -interlace none -sampling-factor 2x2 -quality 70 \
  title.jpg

# Background of the other screens, 692x540: light and low in contrast, so that coloured bold
# text and white text boxes read well on any part of it.
"$CONVERT" -size 692x540 gradient:'#e6f0f9-#c8ddef' \
  \( -size 540x692 gradient:'rgba(214,238,228,0.55)-rgba(214,238,228,0)' -rotate 90 \) \
  -compose over -composite \
  \( -size 900x700 radial-gradient:'rgba(255,255,255,0.40)-rgba(255,255,255,0)' \
     -gravity center -crop 692x540+0+0 +repage -roll -120-90 \) -compose over -composite \
  \( -size 692x540 xc:none \
     -fill 'rgba(255,255,255,0.35)' -draw 'circle 610,70 610,230' \
     -fill 'rgba(255,255,255,0.30)' -draw 'circle 60,420 60,540' \
     -fill 'rgba(190,215,232,0.25)' -draw 'circle 560,470 560,560' \
     -blur 0x4 \) -composite \
  \( -size 692x540 xc:none \
     -fill 'rgba(255,255,255,0.30)' \
     -draw 'path "M 0,380 C 160,340 300,430 460,395 C 560,373 640,370 692,385 L 692,540 L 0,540 Z"' \
     -fill 'rgba(200,225,238,0.25)' \
     -draw 'path "M 0,455 C 180,425 330,490 500,462 C 590,447 650,450 692,458 L 692,540 L 0,540 Z"' \
     -blur 0x3 \) -composite \
  -colorspace sRGB -type TrueColor -strip -interlace none -sampling-factor 2x2 -quality 80 \
  background.jpg
