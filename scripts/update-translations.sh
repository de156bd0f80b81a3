#!/usr/bin/env bash
# Refreshes i18n/*.ts from the sources (new texts in, vanished ones out), then
# fills what the catalogues need: Polish keeps its source texts, English takes
# them from scripts/translations_en.py. Run it after adding or changing texts.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
[ -x "$LUPDATE" ] || LUPDATE=/usr/lib/qt6/bin/lupdate
"$LUPDATE" -no-obsolete -locations none -source-language pl -target-language pl -I src src/gui src/app -ts i18n/slmed_pl.ts
"$LUPDATE" -no-obsolete -locations none -source-language pl -target-language en -I src src/gui src/app -ts i18n/slmed_en.ts
python3 scripts/fill_translations.py i18n/slmed_pl.ts i18n/slmed_en.ts
