#!/usr/bin/env bash
# Runs the bash completion of ondrel-names-cli on typed command lines and
# compares what it offers.
#
# usage: completion_test.sh COMPLETION_FILE CLI_FOLDER
set -uo pipefail
source "$1"
PATH=$2:$PATH

failures=0
# expect "WORDS TYPED" "OFFERED..."
expect() {
    local -a COMP_WORDS
    read -ra COMP_WORDS <<<"$1"
    [[ $1 == *' ' ]] && COMP_WORDS+=('')
    local COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _ondrel_names_cli ondrel-names-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local offered
    offered=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' ')
    if [ "$offered" != "$2" ]; then
        echo "FAIL: '$1' offers '$offered', expected '$2'"
        failures=$((failures + 1))
    fi
}

expect "ondrel-names-cli --s" "--seed --stats --stress --syllables"
expect "ondrel-names-cli --man --cr" "--crlf"
expect "ondrel-names-cli --v" "--verbose --version"
expect "ondrel-names-cli -c " ""
expect "ondrel-names-cli --count 5 --syllables " ""
expect "ondrel-names-cli names" ""
expect "ondrel-names-cli --fo" "--format"
expect "ondrel-names-cli --m" "--man --max-letters --min-letters"
expect "ondrel-names-cli --begins-with " ""
expect "ondrel-names-cli --max-letters " ""
expect "ondrel-names-cli --format " "json text tsv"
expect "ondrel-names-cli -c 5 --format t" "text tsv"
# --format=VALUE as bash splits it at "=", and as one word where "=" breaks none.
expect "ondrel-names-cli --format =" "json text tsv"
expect "ondrel-names-cli --format = j" "json"
expect "ondrel-names-cli -c = " ""
expect "ondrel-names-cli --format=t" "--format=text --format=tsv"
exit $((failures > 0))
