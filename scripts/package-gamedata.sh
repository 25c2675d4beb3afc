#!/usr/bin/env bash
# Writes the packaged snapshot of each game-data document: assets/gamedata/NAME.json is copied, byte for
# byte, to assets/data_bundles/NAME-MD5.json (MD5 of the text, lower-case hex), replacing older snapshots.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$root/assets/data_bundles"
for document in "$root"/assets/gamedata/*.json; do
  name="$(basename "$document" .json)"
  md5="$(md5sum "$document" | cut -d' ' -f1)"
  rm -f "$root/assets/data_bundles/$name"-*.json
  cp "$document" "$root/assets/data_bundles/$name-$md5.json"
  echo "$name-$md5"
done
