#!/usr/bin/env bash
# Regenerates the spoken names that Pomarelle plays when the pointer rests on
# a fruit button or a palette part: the English set in this folder, and one
# set per language in a folder named after the language.
#
# Needs these Debian 12 packages (this script installs nothing):
#   English:            festival festvox-us-slt-hts sox
#   it:                 festival festvox-italp16k sox
#   de fr es pt_BR nl:  espeak-ng sox
# (festival pulls in its lexicons; coreutils and awk are assumed.)
#
# Usage: resources/sounds/make-sounds.sh [--language CODE] [output-dir]
# CODE is one of de fr es it pt_BR nl; without it the English set is made.
# Output defaults to the folder this script lives in (English) or its
# subfolder CODE.  The run is deterministic: same packages in, byte-identical
# files out.
#
# Pipeline for each name:
#   1. the language's voice, slowed down: festival's HTS voice
#      cmu_us_slt_arctic_hts at speech rate x0.80 (English), festival's
#      Italian diphone voice lp with its durations stretched (Italian),
#      espeak-ng's female variant at a slow rate and a raised pitch (the
#      others, for which Debian has no festival voice)
#   2. sox: high-pass at 70 Hz, speed x1.06 (one semitone up and a touch
#      of formant lift, so net tempo ~0.85 of the default and a brighter,
#      younger timbre), resample to 44.1 kHz, +2 dB treble shelf, peak
#      normalise, trim leading/trailing silence, pad 30 ms of air at each end
#   3. one common RMS target for all clips, chosen as loud as possible while
#      the clip with the largest crest factor still peaks at -1 dBFS; no
#      other language goes above the English set's level, so that switching
#      languages does not change the loudness
#   4. final conversion: 8-bit unsigned PCM (SndPear: 16-bit signed), mono,
#      44100 Hz, canonical 44-byte RIFF header; TPDF dither only where the
#      signal needs it, so the padded air stays digital silence
#   5. self-check of format, header, loudness and quiet ends
set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "$0")" && pwd)
language=en
if [ "${1:-}" = --language ]; then
    language=${2:?--language needs a code}
    shift 2
fi
case $language in
en) default_out=$here ;;
de | fr | es | it | pt_BR | nl) default_out=$here/$language ;;
*)
    echo "unknown language '$language': de fr es it pt_BR nl, or none for English" >&2
    exit 1
    ;;
esac
out=${1:-$default_out}
mkdir -p "$out"

case $language in
en) tools=(text2wave) voice_dir=/usr/share/festival/voices/us/cmu_us_slt_arctic_hts
    voice_pkg=festvox-us-slt-hts ;;
it) tools=(text2wave) voice_dir=/usr/share/festival/voices/italian/lp_diphone
    voice_pkg=festvox-italp16k ;;
*) tools=(espeak-ng) voice_dir=/usr/lib/x86_64-linux-gnu/espeak-ng-data voice_pkg=espeak-ng ;;
esac
for tool in "${tools[@]}" sox soxi awk od; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "missing '$tool': see the packages at the top of this script" >&2
        exit 1
    fi
done
if [ ! -d "$voice_dir" ]; then
    echo "missing voice: apt-get install $voice_pkg" >&2
    exit 1
fi

# resource name | text spoken
case $language in
en) names=(
    "SndLemon|Lemon"
    "SndCherry|Cherry"
    "SndApple|Apple"
    "SndPumpkin|Pumpkin"
    "SndPeach|Peach"
    "SndPineapple|Pineapple"
    "SndTomato|Tomato"
    "SndOrange|Orange"
    "SndWatermelon|Watermelon"
    "SndPear|Pear"
    "SndBowtie|Bow tie"
    "SndEar|Ear"
    "SndEye|Eye"
    "SndEyebrow|Eyebrow"
    "SndHat|Hat"
    "SndMustache|Mustache"
    "SndPocket|A pocket with a handkerchief"
    "SndWalkingstick|Walking stick"
    "SndWatch|Watch"
    "SndNose|Nose"
    "SndMouth|Mouth"
) ;;
de) names=(
    "SndLemon|Zitrone"
    "SndCherry|Kirsche"
    "SndApple|Apfel"
    "SndPumpkin|Kürbis"
    "SndPeach|Pfirsich"
    "SndPineapple|Ananas"
    "SndTomato|Tomate"
    "SndOrange|Orange"
    "SndWatermelon|Wassermelone"
    "SndPear|Birne"
    "SndBowtie|Fliege"
    "SndEar|Ohr"
    "SndEye|Auge"
    "SndEyebrow|Augenbraue"
    "SndHat|Hut"
    "SndMustache|Schnurrbart"
    "SndPocket|Eine Tasche mit Taschentuch"
    "SndWalkingstick|Spazierstock"
    "SndWatch|Uhr"
    "SndNose|Nase"
    "SndMouth|Mund"
) ;;
fr) names=(
    "SndLemon|Citron"
    "SndCherry|Cerise"
    "SndApple|Pomme"
    "SndPumpkin|Citrouille"
    "SndPeach|Pêche"
    "SndPineapple|Ananas"
    "SndTomato|Tomate"
    "SndOrange|Orange"
    "SndWatermelon|Pastèque"
    "SndPear|Poire"
    "SndBowtie|Nœud papillon"
    "SndEar|Oreille"
    "SndEye|Œil"
    "SndEyebrow|Sourcil"
    "SndHat|Chapeau"
    "SndMustache|Moustache"
    "SndPocket|Une poche avec un mouchoir"
    "SndWalkingstick|Canne"
    "SndWatch|Montre"
    "SndNose|Nez"
    "SndMouth|Bouche"
) ;;
es) names=(
    "SndLemon|Limón"
    "SndCherry|Cereza"
    "SndApple|Manzana"
    "SndPumpkin|Calabaza"
    "SndPeach|Melocotón"
    "SndPineapple|Piña"
    "SndTomato|Tomate"
    "SndOrange|Naranja"
    "SndWatermelon|Sandía"
    "SndPear|Pera"
    "SndBowtie|Pajarita"
    "SndEar|Oreja"
    "SndEye|Ojo"
    "SndEyebrow|Ceja"
    "SndHat|Sombrero"
    "SndMustache|Bigote"
    "SndPocket|Un bolsillo con un pañuelo"
    "SndWalkingstick|Bastón"
    "SndWatch|Reloj"
    "SndNose|Nariz"
    "SndMouth|Boca"
) ;;
it) names=(
    "SndLemon|Limone"
    "SndCherry|Ciliegia"
    "SndApple|Mela"
    "SndPumpkin|Zucca"
    "SndPeach|Pesca"
    "SndPineapple|Ananas"
    "SndTomato|Pomodoro"
    "SndOrange|Arancia"
    "SndWatermelon|Anguria"
    "SndPear|Pera"
    "SndBowtie|Farfallino"
    "SndEar|Orecchio"
    "SndEye|Occhio"
    "SndEyebrow|Sopracciglio"
    "SndHat|Cappello"
    "SndMustache|Baffi"
    "SndPocket|Un taschino con il fazzoletto"
    "SndWalkingstick|Bastone"
    "SndWatch|Orologio"
    "SndNose|Naso"
    "SndMouth|Bocca"
) ;;
pt_BR) names=(
    "SndLemon|Limão"
    "SndCherry|Cereja"
    "SndApple|Maçã"
    "SndPumpkin|Abóbora"
    "SndPeach|Pêssego"
    "SndPineapple|Abacaxi"
    "SndTomato|Tomate"
    "SndOrange|Laranja"
    "SndWatermelon|Melancia"
    "SndPear|Pera"
    "SndBowtie|Gravata-borboleta"
    "SndEar|Orelha"
    "SndEye|Olho"
    "SndEyebrow|Sobrancelha"
    "SndHat|Chapéu"
    "SndMustache|Bigode"
    "SndPocket|Um bolso com um lenço"
    "SndWalkingstick|Bengala"
    "SndWatch|Relógio"
    "SndNose|Nariz"
    "SndMouth|Boca"
) ;;
nl) names=(
    "SndLemon|Citroen"
    "SndCherry|Kers"
    "SndApple|Appel"
    "SndPumpkin|Pompoen"
    "SndPeach|Perzik"
    "SndPineapple|Ananas"
    "SndTomato|Tomaat"
    "SndOrange|Sinaasappel"
    "SndWatermelon|Watermeloen"
    "SndPear|Peer"
    "SndBowtie|Strikje"
    "SndEar|Oor"
    "SndEye|Oog"
    "SndEyebrow|Wenkbrauw"
    "SndHat|Hoed"
    "SndMustache|Snor"
    "SndPocket|Een zakje met een zakdoek"
    "SndWalkingstick|Wandelstok"
    "SndWatch|Horloge"
    "SndNose|Neus"
    "SndMouth|Mond"
) ;;
esac

# Voice tuning.
HTS_RATE=0.80      # hts_engine speech speed factor (<1 is slower)
SPEED=1.06         # sox speed: raises pitch and shortens by this factor
TREBLE_DB=2        # high shelf at 3.5 kHz for a little extra clarity
PEAK_DB=-1         # ceiling for the loudest sample of any clip
RMS_MAX_DB=-16     # never drive the common RMS above this
TRIM_DB=-50        # silence threshold after peak normalising to -1 dBFS
AIR=0.030          # seconds of air kept at each end
RMS_SET_DB=-19.5   # the English set's level: no other language is louder
ESPEAK_VARIANT=f2  # espeak-ng's female variant, the closest to the English voice
ESPEAK_RATE=120    # words per minute (espeak-ng's default is 175)
ESPEAK_PITCH=62    # 0-99, default 50: a little higher, as the English set is
IT_STRETCH=1.6     # festival's duration stretch for the Italian voice (>1 is slower)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if [ "$language" = en ]; then
    cat >"$tmp/voice.scm" <<EOF
(voice_cmu_us_slt_arctic_hts)
(set! hts_engine_params
      (append hts_engine_params (list '("-r" $HTS_RATE))))
;; "bow" as in the knot, not the bend
(lex.add.entry '("bow" nil (((b ow) 1))))
EOF
else
    cat >"$tmp/voice.scm" <<EOF
(voice_lp_diphone)
(Parameter.set 'Duration_Stretch $IT_STRETCH)
EOF
fi

# The Italian voice comes near full scale: room for the high-pass to overshoot.
headroom=()
[ "$language" = it ] && headroom=(gain -6)

speak() { # text file, wave file: says the text in the language's voice
    case $language in
    en | it) text2wave -eval "$tmp/voice.scm" -o "$2" "$1" >/dev/null ;;
    *)
        local voice
        case $language in
        fr) voice=fr-fr ;;
        pt_BR) voice=pt-br ;;
        *) voice=$language ;;
        esac
        espeak-ng -v "$voice+$ESPEAK_VARIANT" -s "$ESPEAK_RATE" -p "$ESPEAK_PITCH" \
            -w "$2" -f "$1"
        ;;
    esac
}

stat_db() { # file field -> value of a 'sox stats' line, e.g. "RMS lev dB"
    sox "$1" -n stats 2>&1 | awk -v f="$2" 'index($0, f) == 1 { print $NF; exit }'
}

# 1 + 2: synthesise and shape into 32-bit float intermediates
for entry in "${names[@]}"; do
    name=${entry%%|*}
    text=${entry#*|}
    printf '%s\n' "$text" >"$tmp/$name.txt"
    speak "$tmp/$name.txt" "$tmp/$name.raw.wav"
    sox -R "$tmp/$name.raw.wav" -e floating-point -b 32 "$tmp/$name.f.wav" \
        "${headroom[@]}" highpass 70 gain -6 speed "$SPEED" rate -v 44100 \
        treble "$TREBLE_DB" 3500 norm -1 \
        silence 1 0.005 "${TRIM_DB}d" reverse \
        silence 1 0.005 "${TRIM_DB}d" reverse \
        pad "$AIR" "$AIR"
done

# 3: common RMS target
crest_max=$(
    for entry in "${names[@]}"; do
        f="$tmp/${entry%%|*}.f.wav"
        echo "$(stat_db "$f" 'Pk lev dB') $(stat_db "$f" 'RMS lev dB')"
    done | awk '{ c = $1 - $2; if (NR == 1 || c > m) m = c } END { printf "%.2f", m }'
)
rms_max=$RMS_MAX_DB
[ "$language" = en ] || rms_max=$RMS_SET_DB
target=$(awk -v p="$PEAK_DB" -v c="$crest_max" -v m="$rms_max" \
    'BEGIN { t = p - c; if (t > m) t = m; printf "%.2f", t }')
echo "largest crest factor ${crest_max} dB -> common RMS target ${target} dBFS"

# 4: level and convert
for entry in "${names[@]}"; do
    name=${entry%%|*}
    f="$tmp/$name.f.wav"
    g=$(awk -v t="$target" -v r="$(stat_db "$f" 'RMS lev dB')" 'BEGIN { printf "%.3f", t - r }')
    if [ "$name" = SndPear ]; then enc=(-e signed-integer -b 16); else enc=(-e unsigned-integer -b 8); fi
    # an even sample count keeps 8-bit data chunks free of a RIFF pad byte
    extra=$(( $(soxi -s "$f") % 2 ))
    sox -R "$f" -t wavpcm "${enc[@]}" -c 1 -r 44100 "$out/$name.wav" \
        gain "$g" pad 0 "${extra}s" dither -a
done

# 5: checks
le32() { od -An -t u4 -j "$2" -N 4 "$1" | tr -d ' '; }
le16() { od -An -t u2 -j "$2" -N 2 "$1" | tr -d ' '; }
tag() { od -An -c -j "$2" -N 4 "$1" | tr -d ' '; }
fail=0
printf '%-16s %5s %4s %4s %8s %8s %8s %9s %9s\n' \
    file rate ch bits dur_s rms_dB pk_dB head_dB tail_dB
for entry in "${names[@]}"; do
    name=${entry%%|*}
    f="$out/$name.wav"
    want_bits=8
    [ "$name" = SndPear ] && want_bits=16
    rate=$(soxi -r "$f"); ch=$(soxi -c "$f"); bits=$(soxi -b "$f"); dur=$(soxi -D "$f")
    size=$(stat -c %s "$f")
    rms=$(stat_db "$f" 'RMS lev dB'); pk=$(stat_db "$f" 'Pk lev dB')
    head=$(sox "$f" -n trim 0 0.02 stats 2>&1 | awk '/^Pk lev dB/ { print $NF }')
    tail=$(sox "$f" -n reverse trim 0 0.02 stats 2>&1 | awk '/^Pk lev dB/ { print $NF }')
    printf '%-16s %5s %4s %4s %8.3f %8s %8s %9s %9s\n' \
        "$name" "$rate" "$ch" "$bits" "$dur" "$rms" "$pk" "$head" "$tail"
    problems=()
    [ "$rate" = 44100 ] || problems+=("rate $rate")
    [ "$ch" = 1 ] || problems+=("channels $ch")
    [ "$bits" = "$want_bits" ] || problems+=("bits $bits")
    [ "$(tag "$f" 0)$(tag "$f" 8)$(tag "$f" 12)" = "RIFFWAVEfmt" ] || problems+=("not RIFF/WAVE/fmt")
    [ "$(le32 "$f" 16)" = 16 ] || problems+=("fmt chunk not 16 bytes")
    [ "$(le16 "$f" 20)" = 1 ] || problems+=("not PCM")
    [ "$(tag "$f" 36)" = data ] || problems+=("data chunk not at byte 36")
    [ "$(le32 "$f" 40)" = $((size - 44)) ] || problems+=("data size mismatch")
    [ "$(le32 "$f" 4)" = $((size - 8)) ] || problems+=("RIFF size mismatch")
    awk -v p="$pk" 'BEGIN { exit !(p < -0.5) }' || problems+=("peak $pk dBFS")
    for e in "$head" "$tail"; do
        [ "$e" = -inf ] || awk -v e="$e" 'BEGIN { exit !(e < -30) }' || problems+=("loud edge $e dBFS")
    done
    if [ ${#problems[@]} -gt 0 ]; then
        echo "  FAIL $name: ${problems[*]}" >&2
        fail=1
    fi
done
exit $fail
