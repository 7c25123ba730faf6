# bash completion for zahlino-cli

_zahlino_cli() {
    local cur prev words cword
    if declare -F _init_completion >/dev/null 2>&1; then
        _init_completion || return
    else
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD-1]}
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    fi

    local befehle="step trace solve check rate explain grade batch generate save"
    local befehl="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            step | trace | solve | check | rate | explain | grade | batch | generate | save)
                befehl=${words[i]}
                break
                ;;
        esac
    done

    if [[ -z $befehl ]]; then
        COMPREPLY=($(compgen -W "$befehle --help --version" -- "$cur"))
        return
    fi

    # The values of options.
    case $prev in
        -n | -j | --count | --seed)
            return
            ;;
        --grade)
            # generate's band of ratings is typed; batch's --grade is a flag.
            [[ $befehl == generate ]] && return
            ;;
        --level)
            COMPREPLY=($(compgen -W "leicht mittel schwer sehr-schwer extrem" -- "$cur"))
            return
            ;;
        --symmetry)
            COMPREPLY=($(compgen -W "none rotate180 mirror" -- "$cur"))
            return
            ;;
        --format)
            COMPREPLY=($(compgen -W "text json" -- "$cur"))
            return
            ;;
    esac

    local optionen=""
    case $befehl in
        step) optionen="--hint -n --help" ;;
        trace) optionen="--help" ;;
        check | rate | explain | grade) optionen="--format --help" ;;
        solve) optionen="--pretty --format --help" ;;
        batch) optionen="--check --rate --grade -j --format --help" ;;
        generate) optionen="--level --grade --count --seed --symmetry -j --help" ;;
        save) optionen="--help" ;;
    esac

    if [[ $cur == -* || $befehl == generate ]]; then
        COMPREPLY=($(compgen -W "$optionen" -- "$cur"))
        return
    fi
    # A puzzle or a collection is a file (or an 81-character string, which is typed).
    if declare -F _filedir >/dev/null 2>&1; then
        _filedir
    else
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}
complete -F _zahlino_cli zahlino-cli
