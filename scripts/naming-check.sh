#!/usr/bin/env bash
# Checks the naming rule of .clang-tidy on C++ files.
#
#   scripts/naming-check.sh [-p BUILD_DIR] [-b BASE_COMMIT] [FILE...]
#
# By default it checks the files the rule applies to: those changed by the commits made on top of the one
# recorded in .ci/naming-base (its descendants, merges aside), and those changed or added but not yet
# committed. A branch started before that commit, merged later, brings its files in only once a later
# commit changes them again; a file nobody has changed since keeps its older names until someone does.
# FILEs replace that list.
#
# BUILD_DIR holds the compile database (default build/test, which `make test` configures); when that build
# is batched, an unbatched copy is configured in BUILD_DIR/naming-database for its database. Each file is
# linted as its own main file, headers too (clang-tidy borrows the command of a neighbouring source), so a
# file answers only for its own names. Files under a fixtures/ folder are test data and stay out. Fails when
# any name breaks the rule.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$root/build/test"
base=""
while getopts "p:b:" option; do
  case "$option" in
    p) build_dir="$OPTARG" ;;
    b) base="$OPTARG" ;;
    *) echo "usage: $0 [-p BUILD_DIR] [-b BASE_COMMIT] [FILE...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

tidy="$(command -v clang-tidy-14 || command -v clang-tidy || true)"
if [ -z "$tidy" ]; then
  echo "naming-check: clang-tidy is not installed (scripts/install-deps.sh installs it)" >&2
  exit 2
fi
if [ ! -f "$build_dir/compile_commands.json" ]; then
  echo "naming-check: no compile database in $build_dir (configure the test build first: make build-test)" >&2
  exit 2
fi

files=()
if [ $# -gt 0 ]; then
  files=("$@")
else
  cd "$root"
  [ -n "$base" ] || base="$(tr -d '[:space:]' < .ci/naming-base)"
  if ! git cat-file -e "$base^{commit}" 2>/dev/null; then
    echo "naming-check: the base commit $base is not in this clone (a shallow clone? git fetch --unshallow)" >&2
    exit 2
  fi
  while IFS= read -r file; do
    case "$file" in
      */fixtures/*) ;;
      src/* | server/* | app/* | tests/* | bench/*) [ -f "$file" ] && files+=("$root/$file") ;;
    esac
  done < <({ git log --ancestry-path --no-merges --format= --name-only "$base..HEAD" -- '*.h' '*.cpp'
             git diff --name-only HEAD -- '*.h' '*.cpp'
             git ls-files --others --exclude-standard -- '*.h' '*.cpp'; } | sort -u)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "naming-check: no C++ file changed since ${base:-the base commit}"
  exit 0
fi

# A batched build's database lists its batch files, which clang-tidy cannot match to the files checked: an
# unbatched copy of the test build is configured (not built) in a folder of its own, and its database used.
if grep -q '/Unity/unity_' "$build_dir/compile_commands.json"; then
  sources_db="$build_dir/naming-database"
  cmake -S "$root" -B "$sources_db" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSALON_TESTS=ON -DSALON_UNITY=OFF \
    -DSALON_PCH=OFF > "$sources_db.log" 2>&1 || {
    cat "$sources_db.log" >&2
    echo "naming-check: configuring the unbatched compile database in $sources_db failed" >&2
    exit 2
  }
  build_dir="$sources_db"
fi

# Clang cannot read GCC's precompiled headers: the copy of the database drops them, and the entries that
# build them (the headers they stand for are included by the sources anyway).
database="$(mktemp -d)"
trap 'rm -rf "$database"' EXIT
python3 - "$build_dir/compile_commands.json" "$database/compile_commands.json" <<'EOF'
import json, re, sys
entries = [e for e in json.load(open(sys.argv[1])) if not e["file"].endswith("cmake_pch.hxx.cxx")]
for entry in entries:
    entry["command"] = re.sub(r" -Winvalid-pch| -include \S*cmake_pch\.hxx", "", entry["command"])
json.dump(entries, open(sys.argv[2], "w"), indent=1)
EOF

# xargs answers 123 when a run found compiler errors, which the check reports below; 124 and above when
# clang-tidy crashed or could not start, so that some files went unchecked.
status=0
printf '%s\0' "${files[@]}" \
  | xargs -0 -n 4 -P "${JOBS:-4}" "$tidy" -p "$database" --quiet > "$database/report.txt" \
      2> "$database/stderr.txt" || status=$?
cat "$database/report.txt"
if [ "$status" -ne 0 ] && [ "$status" -ne 123 ]; then
  cat "$database/stderr.txt" >&2
  echo "naming-check: clang-tidy failed (status $status); the files were not all checked" >&2
  exit 2
fi

# The check fails on names only: clang 14 rejects a little C++20 that GCC accepts (lambdas capturing
# structured bindings), and still checks the names of everything it parsed.
errors="$(grep -c ': error: ' "$database/report.txt" || true)"
[ "$errors" -eq 0 ] || echo "naming-check: clang reported $errors compiler errors above; the names around them are still checked"
offending="$(grep -c '\[readability-identifier-naming\]' "$database/report.txt" || true)"
if [ "$offending" -gt 0 ]; then
  echo "naming-check: $offending names break the naming rule of .clang-tidy in ${#files[@]} files checked"
  exit 1
fi
echo "naming-check: ${#files[@]} files follow the naming rule"
