#!/bin/sh
# Installs what is missing of the named groups of packages.txt:  install_packages.sh game test
set -eu
list="$(dirname "$0")/../packages.txt"

needed=$(for group in "$@"; do sed -n "s/^$group  *//p" "$list"; done | xargs)

if ! command -v apt-get >/dev/null; then
  echo "There is no apt here, so nothing is installed for you. You need your system's"
  echo "equivalents of these Debian packages: $needed"
  exit 0
fi

missing=
for package in $needed; do
  dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
    grep -qx installed || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing:$missing"
as_root=
[ "$(id -u)" -eq 0 ] || as_root=sudo
$as_root apt-get update || echo "Not every package source answered; trying with those that did."
# shellcheck disable=SC2086  # One argument for each package.
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends $missing
