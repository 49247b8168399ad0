#!/usr/bin/env bash
# Remakes the RTF fixtures from the documents written here, with LibreOffice
# (not needed to build or test; run by hand when a source document changes).
set -euo pipefail
cd "$(dirname "$0")"
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
for source in formatted.fodt letter.html; do
  libreoffice -env:UserInstallation="file://$profile" --headless --convert-to rtf:"Rich Text Format" "$source" >/dev/null
done
