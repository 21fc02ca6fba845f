#!/usr/bin/env bash
# Each manual page formats without a single warning and has a NAME line that
# the manual's index (lexgrog, as mandb uses it) can read.
#   check_manual_pages.sh PAGE...
set -uo pipefail
status=0
for page in "$@"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    if [[ -n "$warnings" ]]; then
        echo "FAIL - $page formats with warnings:"
        echo "$warnings"
        status=1
    elif ! lexgrog "$page" >/dev/null; then
        echo "FAIL - $page has no NAME line lexgrog can read"
        status=1
    else
        echo "ok   - $page: $(lexgrog "$page" | cut -d'"' -f2)"
    fi
done
exit $status
