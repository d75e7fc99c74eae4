#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Draws every picture of the program folder: button icons, backgrounds, borders, footers, logos,
# traffic lights and the report cover. All artwork is flat shapes in the colours of the program's
# palette, drawn here with ImageMagick 6; no picture comes from anywhere else.
#
# Usage: tools/make_pictures.sh [output folder]   (default: the repository's programfolder)
# Each picture is drawn at four times its size and scaled down, which smooths the edges. GIF pictures
# that sit on a known page colour are blended into that colour at their edges and have it transparent
# around them; the high-contrast forms use only pure black and white.
#
# The pictogram functions are called through variables, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../programfolder}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

command -v convert >/dev/null || { echo "make_pictures.sh: ImageMagick's convert is missing" >&2; exit 1; }

FONT_BOLD=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
FONT_TEXT=/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
for f in "$FONT_BOLD" "$FONT_TEXT"; do
    [[ -r $f ]] || { echo "make_pictures.sh: font $f is missing" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

S=4 # supersampling factor

# Palette colours (normal set) and a few neutral colours of our own.
MAIN='#0083D7'     # frames and bars
V1_HEAD='#2ABBED'  # economic: header, answer area, page
V1_ANS='#95DDF6'
V1_PAGE='#BFEBFA'
V2_HEAD='#BDBC48'  # environmental
V2_ANS='#DEDDA3'
V2_PAGE='#E5E7AF'
V3_HEAD='#FE860C'  # social
V3_ANS='#FFC286'
V3_PAGE='#FFCF98'
SKY='#80C1EB'
PALE='#B2DAF3'     # page of the information pages, the item windows and the reports
WHITE='#FFFFFF'
BLACK='#000000'
FACE='#F0F0F0'     # button face behind the icons
INK='#3C4650'      # housing of the traffic lights, text of the placeholder logos
MUTED='#9AA3AB'

mkdir -p "$out/ICONES" "$out/IMATGES" "$out/LOGOS" "$out/grafic_i_1" "$out/docs"

# ---------------------------------------------------------------------------------------------
# Drawing helpers. Shapes are MVG text; pictograms are drawn in a 100 x 100 box and placed with
# `place`, which moves and scales them. ImageMagick 6 may close an open stroked path with a straight
# line, so every open line below runs out and back along itself before it closes.

# place X Y SIZE MVG...: the pictogram drawn into the square at X,Y with the given side.
place() {
    local x=$1 y=$2 size=$3
    shift 3
    printf 'push graphic-context\ntranslate %s,%s\nscale %s,%s\n%s\npop graphic-context\n' \
        "$x" "$y" "$(awk "BEGIN{print $size/100}")" "$(awk "BEGIN{print $size/100}")" "$*"
}

# rotated ANGLE CX CY MVG...: the shapes turned about a point.
rotated() {
    local a=$1 cx=$2 cy=$3
    shift 3
    printf 'push graphic-context\ntranslate %s,%s\nrotate %s\ntranslate %s,%s\n%s\npop graphic-context\n' \
        "$cx" "$cy" "$a" "-$cx" "-$cy" "$*"
}

# render W H BACKGROUND MVGFILE PNG: draws the shapes at S times the size, then scales down.
render() {
    local w=$1 h=$2 bg=$3 mvg=$4 png=$5
    convert -size "$((w * S))x$((h * S))" "xc:$bg" -draw "scale $S,$S
$(cat "$mvg")" -scale "${w}x${h}!" "$png"
}

# save_jpg PNG OUT: an opaque JPEG, full colour resolution, no metadata.
save_jpg() {
    convert "$1" -alpha off -strip -sampling-factor 1x1 -quality 92 "$2"
}

# save_gif PNG OUT [MATTE]: with a matte colour, every pixel of exactly that colour becomes transparent.
save_gif() {
    if [[ $# -ge 3 ]]; then
        convert "$1" -alpha off -strip -transparent "$3" "$2"
    else
        convert "$1" -alpha off -strip "$2"
    fi
}

# save_bw PNG OUT: pure black and white, no grey at the edges.
save_bw() {
    convert "$1" -alpha off -strip -colorspace Gray -threshold 50% -type Bilevel "$2"
}

# ---------------------------------------------------------------------------------------------
# Pictograms, each filled with colour $1; $2 is the colour of the cut-outs (the colour beneath).

pict_question() {
    printf 'fill none\nstroke %s\nstroke-width 13\nstroke-linecap round\nstroke-linejoin round\n' "$1"
    printf "path 'M 31,36 C 31,12 69,12 69,35 C 69,50 50,50 50,63 C 50,50 69,50 69,35 C 69,12 31,12 31,36 Z'\n"
    printf 'stroke none\nfill %s\ncircle 50,84 50,92\n' "$1"
}

pict_back() {
    printf 'fill %s\nstroke %s\nstroke-width 6\nstroke-linejoin round\n' "$1" "$1"
    printf 'polygon 16,50 47,20 47,38 84,38 84,62 47,62 47,80\n'
}

pict_exit() {
    printf 'fill none\nstroke %s\nstroke-width 9\nstroke-linecap round\nstroke-linejoin round\n' "$1"
    printf "path 'M 56,30 L 56,14 L 18,14 L 18,86 L 56,86 L 56,70 L 56,86 L 18,86 L 18,14 L 56,14 Z'\n"
    printf 'line 38,50 74,50\n'
    printf 'stroke %s\nstroke-width 5\nfill %s\npolygon 90,50 72,35 72,65\n' "$1" "$1"
}

pict_cross() {
    printf 'stroke %s\nstroke-width 15\nstroke-linecap round\nline 26,26 74,74\nline 74,26 26,74\n' "$1"
}

pict_floppy() {
    printf 'fill %s\nstroke %s\nstroke-width 4\nstroke-linejoin round\n' "$1" "$1"
    printf 'polygon 16,16 70,16 84,30 84,84 16,84\n'
    printf 'stroke none\nfill %s\n' "$2"
    printf 'roundrectangle 30,16 64,40 2,2\nroundrectangle 28,54 72,84 3,3\n'
    printf 'fill %s\nrectangle 53,21 59,35\n' "$1"
    printf 'stroke %s\nstroke-width 4\nline 36,64 64,64\nline 36,74 64,74\n' "$1"
}

pict_clip() {
    rotated 35 50 50 "$(printf 'fill none\nstroke %s\nstroke-width 7\nstroke-linecap round\nstroke-linejoin round\n' "$1")
path 'M 61,34 L 61,73 C 61,89 38,89 38,73 L 38,23 C 38,11 55,11 55,23 L 55,66 C 55,72 45,72 45,66 L 45,34 L 45,66 C 45,72 55,72 55,66 L 55,23 C 55,11 38,11 38,23 L 38,73 C 38,89 61,89 61,73 Z'"
}

pict_bin() {
    printf 'fill %s\nstroke none\n' "$1"
    printf 'roundrectangle 20,21 80,30 2,2\nroundrectangle 40,12 60,24 3,3\n'
    printf 'polygon 26,35 74,35 68,88 32,88\n'
    printf 'fill %s\nroundrectangle 45,16 55,21 1,1\n' "$2"
    printf 'stroke %s\nstroke-width 5\nstroke-linecap round\nline 40,45 42,78\nline 50,45 50,78\nline 60,45 58,78\n' "$2"
}

pict_pencil() {
    rotated -45 50 50 "$(printf 'fill %s\nstroke none\n' "$1")
rectangle 24,41 70,59
polygon 73,41 90,50 73,59
roundrectangle 8,41 21,59 3,3"
}

pict_gauge() {
    printf 'fill none\nstroke %s\nstroke-width 10\nstroke-linecap round\n' "$1"
    printf "path 'M 14,70 A 36,36 0 0 1 86,70 A 36,36 0 0 0 14,70 Z'\n"
    printf 'stroke-width 5\nline 50,44 50,50\nline 30,52 34,56\nline 70,52 66,56\n'
    printf 'stroke-width 7\nline 50,70 68,46\n'
    printf 'stroke none\nfill %s\ncircle 50,70 50,79\n' "$1"
}

pict_note() {
    printf 'fill %s\nstroke none\npolygon 22,12 64,12 80,28 80,88 22,88\n' "$1"
    printf 'fill %s\npolygon 64,12 64,28 80,28\n' "$2"
    printf 'stroke %s\nstroke-width 5\nstroke-linecap round\nline 32,42 70,42\nline 32,56 70,56\nline 32,70 56,70\n' "$2"
}

pict_eye() {
    printf 'fill %s\nstroke none\n' "$1"
    printf "path 'M 8,50 Q 50,10 92,50 Q 50,90 8,50 Z'\n"
    printf 'fill %s\ncircle 50,50 50,68\n' "$2"
    printf 'fill %s\ncircle 50,50 50,58\n' "$1"
}

# Vector pictograms: bar chart (economic), leaf (environmental), people (social).
pict_bars() {
    printf 'fill %s\nstroke none\n' "$1"
    printf 'roundrectangle 16,56 32,84 2,2\nroundrectangle 42,38 58,84 2,2\nroundrectangle 68,18 84,84 2,2\n'
    printf 'stroke %s\nstroke-width 5\nstroke-linecap round\nline 10,90 90,90\n' "$1"
}

pict_leaf() {
    printf 'fill %s\nstroke none\n' "$1"
    printf "path 'M 18,84 C 14,40 44,14 86,14 C 88,56 64,86 18,84 Z'\n"
    printf "fill none\nstroke %s\nstroke-width 5\nstroke-linecap round\nstroke-linejoin round\npath 'M 14,90 C 36,66 54,48 72,30 C 54,48 36,66 14,90 Z'\n" "$2"
}

pict_people() {
    printf 'fill %s\nstroke none\n' "$1"
    printf 'circle 23,40 23,50\ncircle 77,40 77,50\n'
    printf "path 'M 4,82 C 4,58 42,58 42,82 Z'\npath 'M 58,82 C 58,58 96,58 96,82 Z'\n"
    printf 'stroke %s\nstroke-width 5\n' "$2"
    printf 'circle 50,30 50,44\n'
    printf "path 'M 24,88 C 24,52 76,52 76,88 Z'\n"
}

# The product mark: three overlapping circles in the vector colours, one for each vector.
# mark_circles OUTLINE_COLOUR
mark_circles() {
    local outline=$1
    printf 'stroke none\n'
    printf 'fill %s\ncircle 50,33 50,60\n' "$V1_HEAD"
    printf 'fill %s\ncircle 34,61 34,88\n' "$V2_HEAD"
    printf 'fill %s\ncircle 66,61 66,88\n' "$V3_HEAD"
    printf 'fill none\nstroke %s\nstroke-width 3\n' "$outline"
    printf 'circle 50,33 50,60\ncircle 34,61 34,88\ncircle 66,61 66,88\n'
}

# ---------------------------------------------------------------------------------------------
# ICONES

# Round button icons: a white pictogram on a disc of the main blue.
icon() {
    local name=$1 fn=$2 m="$work/$1.mvg"
    {
        printf 'fill %s\nstroke none\ncircle 27,27 27,2\n' "$MAIN"
        place 12 12 30 "$($fn "$WHITE" "$MAIN")"
    } >"$m"
    render 54 54 "$FACE" "$m" "$work/$1.png"
    save_gif "$work/$1.png" "$out/ICONES/$name" "$FACE"
}

icon ico_ajuda.gif pict_question
icon ico_tornar.gif pict_back
icon ico_sortir.gif pict_exit
icon ico_cancelar.gif pict_cross
icon ico_grabar_sortir.gif pict_floppy
icon ico_adjuntar.gif pict_clip
icon ico_borrar.gif pict_bin
icon ico_escriure.gif pict_pencil
icon ico_idicadors.gif pict_gauge
icon ico_notes.gif pict_note
icon ico_visualitza.gif pict_eye

# Section button background: a soft light-blue fade under a dark caption; it stretches to any width.
convert -size 107x27 "gradient:$WHITE-$PALE" "$work/ico_boto.png"
save_jpg "$work/ico_boto.png" "$out/ICONES/ico_boto.JPG"

# Vector button icons: the vector's pictogram on a square that fades from the vector's page colour
# to its answer colour. The buttons show the icon at their left and the caption beside it.
vector_button() {
    local name=$1 page=$2 ans=$3 head=$4 fn=$5 m="$work/$1.mvg"
    {
        printf 'scale %s,%s\n' "$S" "$S"
        printf 'fill none\nstroke %s\nstroke-width 2\nroundrectangle 1,1 63,63 8,8\n' "$head"
        place 8 8 48 "$($fn "$head" "$page")"
    } >"$m"
    convert -size $((64 * S))x$((64 * S)) "gradient:$page-$ans" -draw "$(cat "$m")" -scale 64x64! "$work/$1.png"
    save_jpg "$work/$1.png" "$out/ICONES/$name"
}

vector_button ico_econocmic.JPG "$V1_PAGE" "$V1_ANS" "$V1_HEAD" pict_bars
vector_button ico_ambiental.JPG "$V2_PAGE" "$V2_ANS" "$V2_HEAD" pict_leaf
vector_button ico_social.JPG "$V3_PAGE" "$V3_ANS" "$V3_HEAD" pict_people

# Window icon: the product mark on a rounded blue square, at 256, 48, 32 and 16 pixels.
{
    printf 'fill %s\nstroke none\nroundrectangle 4,4 252,252 48,48\n' "$MAIN"
    place 28 28 200 "$(mark_circles "$WHITE")"
} >"$work/ico.mvg"
render 256 256 none "$work/ico.mvg" "$work/ico256.png"
{
    printf 'fill %s\nstroke none\nroundrectangle 0,0 16,16 3,3\n' "$MAIN"
    place 0 0 16 "$(mark_circles "$WHITE")"
} >"$work/ico16.mvg"
render 16 16 none "$work/ico16.mvg" "$work/ico16.png"
for s in 48 32; do
    convert "$work/ico256.png" -filter Lanczos -resize "${s}x${s}" "$work/ico$s.png"
done
convert "$work/ico256.png" "$work/ico48.png" "$work/ico32.png" "$work/ico16.png" -strip -depth 8 \
    -define png:exclude-chunks=date,time "$out/ICONES/ico256.ico"

# ---------------------------------------------------------------------------------------------
# IMATGES

# Background band of the main window: a ribbon of soft waves across white.
{
    printf 'fill %s\nstroke none\n' "$V1_PAGE"
    printf "path 'M 0,96 C 213,56 427,136 640,96 S 1067,56 1280,96 L 1280,196 C 1067,236 853,156 640,196 S 213,236 0,196 Z'\n"
    printf 'fill %s\n' "$V1_ANS"
    printf "path 'M 0,150 C 213,118 427,182 640,150 S 1067,118 1280,150 L 1280,186 C 1067,218 853,154 640,186 S 213,218 0,186 Z'\n"
    printf 'fill none\nstroke %s\nstroke-width 3\n' "$V1_HEAD"
    printf "path 'M 0,124 C 213,94 427,154 640,124 C 853,94 1067,94 1280,124 C 1067,94 853,94 640,124 C 427,154 213,94 0,124 Z'\n"
    printf 'stroke %s\nstroke-width 2\n' "$SKY"
    printf "path 'M 0,72 C 213,42 427,102 640,72 C 853,42 1067,42 1280,72 C 1067,42 853,42 640,72 C 427,102 213,42 0,72 Z'\n"
} >"$work/pfons.mvg"
render 1280 248 "$WHITE" "$work/pfons.mvg" "$work/pfons.png"
save_gif "$work/pfons.png" "$out/IMATGES/pfons.gif"

# Decorative corner tile: the product mark on the main blue.
tile_mvg() {
    printf 'fill %s\nstroke none\nroundrectangle 2,2 98,98 18,18\n' "$MAIN"
    place 12 12 76 "$(mark_circles "$WHITE")"
}
tile_mvg >"$work/tile.mvg"
render 100 100 "$PALE" "$work/tile.mvg" "$work/tile.png"
save_gif "$work/tile.png" "$out/IMATGES/VEK-fonsBlauVEK.gif" "$PALE"
save_jpg "$work/tile.png" "$out/IMATGES/VEK-fonsBlauVEK.jpg"

# Box behind the information pages' section button: blue with a white outline; the high-contrast
# form in pure black and white (the edges lie so that the JPEG keeps exactly two values).
boto() { # boto FILL OUT
    convert -size 188x42 "xc:$1" -fill none -stroke "$WHITE" -strokewidth 4 +antialias \
        -draw 'rectangle 1,1 186,40' "$2"
}
boto "$MAIN" "$work/boto.png"
save_jpg "$work/boto.png" "$out/IMATGES/boto.jpg"
boto "$BLACK" "$work/boto_bn.png"
convert "$work/boto_bn.png" -strip -colorspace Gray -quality 100 "$out/IMATGES/boto_bn.jpg"

# Border strip under the documents: a thin line with beads in the four colours. The pattern repeats
# every 256 pixels, so a second copy placed 1024 pixels to the right continues it without a seam.
senefa_mvg() {
    local line=$1 c0=$2 c1=$3 c2=$4 c3=$5 x k colours
    colours=("$c0" "$c1" "$c2" "$c3")
    printf 'stroke %s\nstroke-width 2\nline 0,37 1280,37\nstroke none\n' "$line"
    for ((x = 32, k = 0; x < 1280; x += 64, k++)); do
        printf 'fill %s\n' "${colours[$((k % 4))]}"
        if ((k % 2 == 0)); then
            printf 'circle %s,37 %s,46\n' "$x" "$x"
        else
            printf 'polygon %s,27 %s,37 %s,47 %s,37\n' "$x" "$((x + 10))" "$x" "$((x - 10))"
        fi
        printf 'fill %s\ncircle %s,37 %s,40\n' "$line" "$((x + 32))" "$((x + 32))"
    done
}
senefa_mvg "$SKY" "$MAIN" "$V1_HEAD" "$V2_HEAD" "$V3_HEAD" >"$work/senefa.mvg"
render 1280 75 "$PALE" "$work/senefa.mvg" "$work/senefa.png"
save_gif "$work/senefa.png" "$out/IMATGES/senefa.gif" "$PALE"
senefa_mvg "$WHITE" "$WHITE" "$WHITE" "$WHITE" "$WHITE" >"$work/senefa_bn.mvg"
render 1280 75 "$BLACK" "$work/senefa_bn.mvg" "$work/senefa_bn.png"
save_bw "$work/senefa_bn.png" "$out/IMATGES/senefa-bn.gif"

# Footer pictures, one per vector: the vector's pictogram in white on a disc of its header colour.
footer() {
    local name=$1 head=$2 page=$3 fn=$4 m="$work/$1.mvg"
    {
        printf 'fill %s\nstroke none\ncircle 50,50 50,4\n' "$head"
        place 22 20 56 "$($fn "$WHITE" "$head")"
    } >"$m"
    render 100 100 "$page" "$m" "$work/$1.png"
    save_gif "$work/$1.png" "$out/IMATGES/$name" "$page"
}
footer peu_b.gif "$V1_HEAD" "$V1_PAGE" pict_bars
footer peu_v.gif "$V2_HEAD" "$V2_PAGE" pict_leaf
footer peu_t.gif "$V3_HEAD" "$V3_PAGE" pict_people

# ---------------------------------------------------------------------------------------------
# LOGOS

# Product logo: the mark above the product word.
{
    place 53 8 150 "$(mark_circles "$WHITE")"
    printf "font '%s'\nfont-size 44\nfill %s\ntext-anchor middle\ntext 128,222 'VEKDalu'\n" "$FONT_BOLD" "$MAIN"
} >"$work/logotip.mvg"
render 256 248 "$WHITE" "$work/logotip.mvg" "$work/logotip.png"
save_gif "$work/logotip.png" "$out/LOGOS/LogotipVEK.gif"

# Vector logos (the frame keeps them hidden): the vector's pictogram on its header colour. The
# colour words in the file names are only names.
vector_logo() {
    local name=$1 head=$2 fn=$3 m="$work/$1.mvg"
    {
        printf 'fill %s\nstroke none\nroundrectangle 2,2 74,74 14,14\n' "$head"
        place 14 14 48 "$($fn "$WHITE" "$head")"
    } >"$m"
    render 76 76 "$WHITE" "$m" "$work/$1.png"
    save_jpg "$work/$1.png" "$out/LOGOS/$name"
}
vector_logo logo_vek_taronja.jpg "$V1_HEAD" pict_bars
vector_logo logo_vek_verd.jpg "$V2_HEAD" pict_leaf
vector_logo logo_vek_vermell.jpg "$V3_HEAD" pict_people

# The two funding logos of the main window and the frame: abstract marks on white.
{
    printf 'fill %s\nstroke none\n' "$MAIN"
    printf 'roundrectangle 6,17 13,25 1,1\nroundrectangle 16,11 23,25 1,1\nroundrectangle 26,5 33,25 1,1\n'
    printf 'fill %s\nroundrectangle 38,9 63,13 2,2\nfill %s\nroundrectangle 38,17 56,21 2,2\n' "$V1_HEAD" "$SKY"
    printf 'stroke %s\nstroke-width 1.5\nline 4,27.5 65,27.5\n' "$MAIN"
} >"$work/programa.mvg"
render 69 31 "$WHITE" "$work/programa.mvg" "$work/programa.png"
save_gif "$work/programa.png" "$out/LOGOS/logo_programa.gif"
{
    printf 'fill %s\nstroke none\npolygon 34.5,6 60,20 9,20\n' "$MAIN"
    printf 'rectangle 11,23 58,26\n'
    printf 'rectangle 14,28 20,46\nrectangle 25,28 31,46\nrectangle 38,28 44,46\nrectangle 49,28 55,46\n'
    printf 'rectangle 9,48 60,52\nrectangle 6,54 63,57\n'
    printf 'fill %s\ncircle 34.5,15 34.5,18\n' "$WHITE"
} >"$work/entitat.mvg"
render 69 62 "$WHITE" "$work/entitat.mvg" "$work/entitat.png"
save_gif "$work/entitat.png" "$out/LOGOS/logo_entitat.gif"

# Thirteen placeholder logos for the about and brand windows, one neutral set: each is its slot's
# size, white with a faint frame, and shows the same badge at the same size in its centre (a grey
# ring with the partner's number), so no logo looks larger or louder than another. The badge carries
# no words, so that the same logos serve every edition. It is sized for the lowest slot (24
# pixels) and stays that size in the others.
LOGO_MARK='#5F6870'  # the ring and the number: 5.7:1 on white
LOGO_FRAME='#D5DADF'
about_logo() {
    local n=$1 w=$2 h=$3 name m bx by
    name=$(printf 'logo_ab_%02d.gif' "$n")
    m="$work/$name.mvg"
    # The badge is a ring of 20 x 20 pixels.
    bx=$(awk "BEGIN{print ($w-20)/2}")
    by=$(awk "BEGIN{print ($h-20)/2}")
    {
        printf 'stroke %s\nstroke-width 1\nfill none\nrectangle 0.5,0.5 %s,%s\n' "$LOGO_FRAME" \
            "$(awk "BEGIN{print $w-0.5}")" "$(awk "BEGIN{print $h-0.5}")"
        printf 'push graphic-context\ntranslate %s,%s\n' "$bx" "$by"
        printf 'stroke %s\nstroke-width 2\nfill none\ncircle 10,10 10,1\n' "$LOGO_MARK"
        printf "stroke none\nfill %s\nfont '%s'\nfont-size 10\ntext-anchor middle\ntext 10,13.6 '%s'\n" \
            "$LOGO_MARK" "$FONT_BOLD" "$n"
        printf 'pop graphic-context\n'
    } >"$m"
    render "$w" "$h" "$WHITE" "$m" "$work/$name.png"
    save_gif "$work/$name.png" "$out/LOGOS/$name"
}
# Slot sizes in pixels, from the logo panel's layout (LogoPanel.cpp).
about_logo 1 143 36
about_logo 2 150 100
about_logo 3 150 100
about_logo 4 295 72
about_logo 5 183 24
about_logo 6 150 100
about_logo 7 150 100
about_logo 8 150 100
about_logo 9 150 100
about_logo 10 164 70
about_logo 11 150 100
about_logo 12 150 100
about_logo 13 295 68

# ---------------------------------------------------------------------------------------------
# grafic_i_1

RED='#D93A2B'
AMBER='#F4AA1C'
GREEN='#3AA655'
RED_OFF='#5E2A25'
AMBER_OFF='#5E4C24'
GREEN_OFF='#254A2F'

# lamps STATE CX Y0 STEP R: the three lamps of a housing, with the lit one (red, amber, green or
# none) bright and ringed.
lamps() {
    local state=$1 cx=$2 y0=$3 step=$4 r=$5 i colour lit y
    local on=("$RED" "$AMBER" "$GREEN") off=("$RED_OFF" "$AMBER_OFF" "$GREEN_OFF") names=(vermell ambar verd)
    for i in 0 1 2; do
        y=$(awk "BEGIN{print $y0+$i*$step}")
        lit=0
        [[ $state == "${names[$i]}" ]] && lit=1
        if ((lit)); then colour=${on[$i]}; else colour=${off[$i]}; fi
        printf 'stroke none\nfill %s\ncircle %s,%s %s,%s\n' "$colour" "$cx" "$y" "$cx" "$(awk "BEGIN{print $y-$r}")"
        if ((lit)); then
            printf 'fill none\nstroke %s\nstroke-width %s\ncircle %s,%s %s,%s\n' "$WHITE" "$(awk "BEGIN{print $r/8}")" \
                "$cx" "$y" "$cx" "$(awk "BEGIN{print $y-$r*0.8}")"
        fi
    done
}

# Traffic lights of the summary slots and the indicator detail: a housing on a white card.
traffic() {
    local name=$1 state=$2 m="$work/$1.mvg"
    {
        printf 'fill %s\nstroke none\nroundrectangle 120,8 210,244 22,22\n' "$INK"
        lamps "$state" 165 48 78 30
    } >"$m"
    render 330 252 "$WHITE" "$m" "$work/$1.png"
    save_jpg "$work/$1.png" "$out/grafic_i_1/$name"
}
traffic sema_verm.jpg vermell
traffic sema_amba.jpg ambar
traffic sema_verd.jpg verd

# Not-applicable slot: a grey circle crossed by a bar.
{
    printf 'fill none\nstroke %s\nstroke-width 12\ncircle 106,81 106,29\n' "$MUTED"
    printf 'stroke-linecap round\nline 70,117 142,45\n'
} >"$work/noaplica.mvg"
render 212 162 "$WHITE" "$work/noaplica.mvg" "$work/noaplica.png"
save_jpg "$work/noaplica.png" "$out/grafic_i_1/noaplica.jpg"

# Value-dialog lamps: a small housing on the header colour of the vector, the dialog's background.
for vec in ca:"$V1_HEAD" ve:"$V2_HEAD" v:"$V3_HEAD"; do
    suffix=${vec%%:*}
    head=${vec#*:}
    for state in apagat vermell ambar verd; do
        m="$work/lamp_${state}_$suffix.mvg"
        {
            printf 'fill %s\nstroke none\nroundrectangle 8,4 51,123 10,10\n' "$INK"
            lamps "$state" 29.5 27 36.5 14
        } >"$m"
        render 59 127 "$head" "$m" "$work/lamp_${state}_$suffix.png"
        save_jpg "$work/lamp_${state}_$suffix.png" "$out/grafic_i_1/semafor${state}_$suffix.jpg"
    done
done

# ---------------------------------------------------------------------------------------------
# docs: the report cover

{
    place 200 90 200 "$(mark_circles "$WHITE")"
    printf "font '%s'\nfont-size 64\nfill %s\ntext-anchor middle\ntext 300,370 'VEKDalu'\n" "$FONT_BOLD" "$MAIN"
    printf 'stroke %s\nstroke-width 3\nline 150,400 450,400\nstroke none\n' "$V1_HEAD"
    i=0
    for v in "$V1_HEAD:$V1_PAGE:pict_bars" "$V2_HEAD:$V2_PAGE:pict_leaf" "$V3_HEAD:$V3_PAGE:pict_people"; do
        IFS=: read -r head page fn <<<"$v"
        x=$((105 + i * 140))
        printf 'fill %s\nroundrectangle %s,450 %s,560 18,18\n' "$page" "$x" "$((x + 110))"
        place $((x + 20)) 470 70 "$($fn "$head" "$page")"
        i=$((i + 1))
    done
    printf 'fill %s\nstroke none\n' "$V1_PAGE"
    printf "path 'M 0,660 C 100,630 200,690 300,660 S 500,630 600,660 L 600,800 L 0,800 Z'\n"
    printf 'fill %s\n' "$V1_ANS"
    printf "path 'M 0,712 C 100,688 200,736 300,712 S 500,688 600,712 L 600,800 L 0,800 Z'\n"
    printf 'fill %s\n' "$MAIN"
    printf "path 'M 0,760 C 100,742 200,778 300,760 S 500,742 600,760 L 600,800 L 0,800 Z'\n"
} >"$work/portada.mvg"
render 600 800 "$WHITE" "$work/portada.mvg" "$work/portada.png"
convert "$work/portada.png" -alpha off -strip -sampling-factor 1x1 -quality 90 -units PixelsPerInch -density 96 \
    "$out/docs/portada.jpg"

# ---------------------------------------------------------------------------------------------
# Every file must be the format its extension names.
status=0
while IFS= read -r -d '' f; do
    ext=${f##*.}
    case ${ext,,} in
    gif) want=GIF ;;
    jpg) want=JPEG ;;
    ico) want=ICO ;;
    *) continue ;;
    esac
    if [[ $want == ICO ]]; then
        # An icon file starts with the bytes 00 00 01 00; its images may be stored as PNG.
        got=$(head -c 4 "$f" | od -An -tx1 | tr -d ' \n')
        [[ $got == 00000100 ]] && got=ICO
    else
        got=$(identify -format '%m\n' "$f" | head -n 1)
    fi
    if [[ $got != "$want" ]]; then
        echo "make_pictures.sh: $f is $got, not $want" >&2
        status=1
    fi
done < <(find "$out/ICONES" "$out/IMATGES" "$out/LOGOS" "$out/grafic_i_1" "$out/docs/portada.jpg" -type f -print0)
exit "$status"
