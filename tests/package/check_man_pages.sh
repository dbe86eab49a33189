#!/usr/bin/env bash
# Renders a program's man page as man shows it and checks it against the
# program's --help: every option that --help lists has an entry under OPTIONS,
# and (for vez470) every command under COMMANDS. groff may report no problem.
#   check_man_pages.sh <program> <page.1.gz>
set -euo pipefail
program=$1
page=$2
name=$(basename "$program")
shown=$(basename "$page" .gz)

if ! command -v man >/dev/null 2>&1; then
    echo "skipped: man (man-db) is not installed"
    exit 0
fi
# Wide, so that no option is broken at a line's end; groff's own hyphens as "-".
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=250 man --warnings -l "$page" 2>"$page.warnings" |
    sed 's/\xe2\x80\x90/-/g; s/\xe2\x88\x92/-/g')
if [ -s "$page.warnings" ]; then
    echo "$shown: man reports problems:" >&2
    cat "$page.warnings" >&2
    exit 1
fi
help=$(env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=en "$program" --help)

# The lines of a section of the rendered page: from its heading to the next.
section() { awk -v want="$1" '/^[A-Z][A-Z ]*$/ { inside = ($0 == want); next } inside' <<<"$rendered"; }

missing=0
# An option's entry: the option at the start of an indented line, maybe after
# its short form ("-h, --help").
options=$(sed -nE 's/^ {2,4}(-[A-Za-z], )?(--[a-z][a-z0-9-]*).*/\2/p' <<<"$help" | sort -u)
[ -n "$options" ] || { echo "$name --help lists no option: is this its help?" >&2; exit 1; }
listed=$(section OPTIONS)
for option in $options; do
    if ! grep -qE "^ +(-[A-Za-z], )?$option( |$)" <<<"$listed"; then
        echo "$shown lacks an entry for $option under OPTIONS, which $name --help lists" >&2
        missing=$((missing + 1))
    fi
done
# The commands, where the help has them: the first word of each entry.
commands=$(awk '/^Commands:/ { inside = 1; next } /^$/ { inside = 0 } inside' <<<"$help" |
    sed -nE 's/^  ([a-z][a-z-]*)( .*)?$/\1/p')
described=$(section COMMANDS)
for command in $commands; do
    if ! grep -qE "^ +$command( |$)" <<<"$described"; then
        echo "$shown lacks an entry for the command $command under COMMANDS, which $name --help lists" >&2
        missing=$((missing + 1))
    fi
done
[ "$missing" -eq 0 ] || exit 1
echo "$shown: $(wc -w <<<"$options") options$([ -n "$commands" ] && echo " and $(wc -w <<<"$commands") commands") of --help, each with its entry"
