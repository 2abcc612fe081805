#!/usr/bin/env bash
# The files the command line writes for the sample, the test fixtures and the fuzz seeds,
# in all three languages, compared byte for byte with the ones kept in files/, and the exit
# status and messages of every command with commands.log. A converted file is kept whole;
# every other file is kept as its differences from the file the command started from.
#
#   recorded_files.sh CLI SOURCE_DIR           compares; exit status 1 on any difference
#   recorded_files.sh CLI SOURCE_DIR --record  rewrites files/ and commands.log
set -u
cli=$1
source_dir=$2
record=${3:-}
kept=$source_dir/tests/recorded/files
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/files"
log=$work/commands.log

inputs=(
  "sample=$source_dir/samples/sample.p46"
  "edge=$source_dir/fuzz/seeds/codeplug_file/edge-values.p46"
  "settings=$source_dir/fuzz/seeds/codeplug_file/settings-only.p46"
  "utf8=$source_dir/fuzz/seeds/codeplug_file/utf8-mark-lf.p46"
)
csvs=(
  "list=$source_dir/tests/csv/sample.csv"
  "cross=$source_dir/fuzz/seeds/csv/cross_and_quotes.csv"
  "badrows=$source_dir/fuzz/seeds/csv/bom_lf_bad_rows.csv"
)
languages=(chinese english taiwan)

# keep_difference OUT REFERENCE: replaces OUT by its differences from REFERENCE.
keep_difference() {
  local out=$work/files/$1
  [[ -f $out ]] || return
  diff -a -u --label "$2" --label "$1" "$3" "$out" >"$out.diff"
  rm "$out"
}

# run NAME ARGS...: runs the command line in the work folder, logs how it ended.
run() {
  local name=$1
  shift
  (cd "$work/files" && "$cli" "$@" >"$work/out" 2>&1)
  local status=$?
  {
    echo "== $name: $*"
    echo "status $status"
    cat "$work/out"
  } | sed "s|$work/files/||g; s|$source_dir/||g" >>"$log"
}

for input in "${inputs[@]}"; do
  in=${input%%=*}
  path=${input#*=}
  for lang in "${languages[@]}"; do
    base=$in-$lang
    run "convert $base" convert "$path" "convert-$base.p46" --lang "$lang"
    [[ -f "$work/files/convert-$base.p46" ]] || continue
    # The commands below save in the language the converted file's words are in.
    cp "$work/files/convert-$base.p46" "$work/files/set-new-$base.p46"
    run "set new channel $base" set "set-new-$base.p46" 12 rx=435.125 rxtone=88.5 \
      txtone=D023I power=low bandwidth=narrow scan=off voice=scrambler alias=rpt1
    cp "$work/files/convert-$base.p46" "$work/files/set-old-$base.p46"
    run "set old channel $base" set "set-old-$base.p46" 4 rx=145.5 tx= power=high \
      pttid=on busylock=on tailelim=off vox=on dtmf=on txtone=off
    run "clear $base" clear "convert-$base.p46" 5 -o "clear-$base.p46"
    if [[ $in == sample || $in == edge ]]; then
      for csv in "${csvs[@]}"; do
        name=${csv%%=*}
        run "import $name $base" import "${csv#*=}" "convert-$base.p46" -o "import-$name-$base.p46"
        run "import renumbered $name $base" import "${csv#*=}" "convert-$base.p46" \
          -o "import-renumbered-$name-$base.p46" --renumber
      done
    fi
  done
  run "clear all $in" clear "$path" all -o "clear-all-$in.p46"
  run "set in english $in" set "$path" 6 rx=438.1 -o "set-english-$in.p46" --lang english
  keep_difference "clear-all-$in.p46" "convert-$in-chinese.p46" "$work/files/convert-$in-chinese.p46"
  keep_difference "set-english-$in.p46" "convert-$in-english.p46" "$work/files/convert-$in-english.p46"
done

for file in "$work"/files/*.p46; do
  name=$(basename "$file")
  [[ $name == convert-* ]] && continue
  reference=convert-$(sed -E 's/^(set-new|set-old|clear|import-renumbered-[a-z]+|import-[a-z]+)-//' <<<"$name")
  keep_difference "$name" "$reference" "$work/files/$reference"
done

cp "$log" "$work/files/commands.log"
if [[ $record == --record ]]; then
  rm -rf "$kept"
  cp -r "$work/files" "$kept"
  echo "recorded $(ls "$kept" | wc -l) files in $kept"
  exit 0
fi
if diff -r "$kept" "$work/files" >"$work/diff"; then
  echo "all $(ls "$kept" | wc -l) recorded files reproduced"
  exit 0
fi
cat "$work/diff" | head -100
exit 1
