#!/usr/bin/env bash
# Adds a deb-src entry for each of the machine's own Debian entries (same URIs, suites and
# components), so `apt-get source` finds the dependencies' source packages. Nothing is written
# when an entry of ours is already there; the host names come from the machine, not from us.
set -eu
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
target=/etc/apt/sources.list.d/quillora-deb-src.sources
[ -f "$target" ] || [ -f "${target%.sources}.list" ] && exit 0

# Keeps the suites that are the release itself or one of its own (updates, security).
ours() { [ "$1" = "$codename" ] || [[ "$1" == "$codename"-* ]]; }

from_deb822() {  # each stanza with Types: deb and one of our suites, copied as deb-src
  cat "$@" 2>/dev/null | awk -v RS= -v codename="$codename" '{
    n = split($0, lines, "\n"); binary = 0; keep = 0; out = ""
    for (i = 1; i <= n; i++) {
      line = lines[i]
      if (line ~ /^#/) continue
      if (line ~ /^Types:/) { binary = (" " substr(line, 7) " ") ~ / deb /; line = "Types: deb-src" }
      if (line ~ /^Suites:/) {
        m = split(substr(line, 8), suites, " "); line = "Suites:"
        for (j = 1; j <= m; j++)
          if (suites[j] == codename || index(suites[j], codename "-") == 1) { line = line " " suites[j]; keep = 1 }
      }
      out = out line "\n"
    }
    if (binary && keep) printf "%s\n", out
  }'
}

from_one_line() {  # "deb [options] URI suite components..." lines of our suites
  grep -h '^deb ' "$@" 2>/dev/null | while read -r _ rest; do
    options=""
    if [[ "$rest" == \[* ]]; then options="${rest%%]*}]"; rest="${rest#*] }"; fi
    read -r uri suite components <<<"$rest"
    ours "$suite" && echo "deb-src $options $uri $suite $components"
  done
}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
stanzas=$(from_deb822 /etc/apt/sources.list.d/*.sources)
lines=$(from_one_line /etc/apt/sources.list /etc/apt/sources.list.d/*.list)
if [ -n "$stanzas" ]; then
  printf '%s\n' "$stanzas" | $sudo tee "$target" >/dev/null
elif [ -n "$lines" ]; then
  target=${target%.sources}.list
  printf '%s\n' "$lines" | $sudo tee "$target" >/dev/null
else
  echo "No Debian entry for $codename found in the apt sources: cannot add deb-src." >&2
  exit 1
fi
echo "Added $target" >&2
$sudo apt-get update -qq
