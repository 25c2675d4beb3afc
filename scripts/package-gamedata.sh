#!/usr/bin/env bash
# Writes, from each game-data document assets/gamedata/NAME.json, byte for byte:
# - the client's packaged snapshot assets/data_bundles/NAME-MD5.json (MD5 of the text, lower-case hex),
#   replacing older snapshots;
# - the copy the local game server publishes, assets/local_server/gamedata/NAME.json,
# so that the document the server announces is the one the client already holds.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$root/assets/data_bundles" "$root/assets/local_server/gamedata"
rm -f "$root"/assets/data_bundles/*.json "$root"/assets/local_server/gamedata/*.json
for document in "$root"/assets/gamedata/*.json; do
  name="$(basename "$document" .json)"
  md5="$(md5sum "$document" | cut -d' ' -f1)"
  cp "$document" "$root/assets/data_bundles/$name-$md5.json"
  cp "$document" "$root/assets/local_server/gamedata/$name.json"
  echo "$name-$md5"
done
