# bash completion for slmed-cli
_slmed_cli() {
    local cur prev words cword
    _init_completion || return

    case $prev in
        --program-dir | --out)
            _filedir -d
            return
            ;;
        --file)
            _filedir ini
            return
            ;;
        --game)
            local games
            games=$("${words[0]}" games 2>/dev/null | cut -f1)
            COMPREPLY=($(compgen -W "$games" -- "$cur"))
            return
            ;;
        --mode)
            COMPREPLY=($(compgen -W "0 1 2 3" -- "$cur"))
            return
            ;;
        --type)
            COMPREPLY=($(compgen -W "0 1 2 3 4" -- "$cur"))
            return
            ;;
        --system | --mission | --slot | --name | --seed | --player | --wingman | --navpoints | \
            --waves | --extra-wingmen | --enemy1 | --enemy2 | --enemy3 | --friendly | --enemy-ship)
            return
            ;;
    esac

    # The command is the first word that is neither an option nor an option's value.
    local i cmd="" sub=""
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --asteroids | --mines | --with-info | --json | --force | --regex | --case | --word) ;;
            --*) ((i++)) ;;
            *)
                if [[ -z $cmd ]]; then
                    cmd=${words[i]}
                elif [[ -z $sub && $cmd =~ ^(text|route|ship)$ ]]; then
                    sub=${words[i]}
                fi
                ;;
        esac
    done

    if [[ -z $cmd ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--program-dir --help --version" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "games new resave export text check routes route ship generate find replace diff dump" -- "$cur"))
        fi
        return
    fi

    local opts=""
    case $cmd in
        games) opts="" ;;
        new | resave) opts="--game --force" ;;
        export) opts="--game --out" ;;
        check) opts="--game --json" ;;
        routes) opts="--game --json --limit" ;;
        find) opts="--game --regex --case --word --json" ;;
        replace) opts="--game --regex --case --word --force" ;;
        diff) opts="--game --json" ;;
        dump) opts="--game" ;;
        text)
            [[ -z $sub ]] && { COMPREPLY=($(compgen -W "export" -- "$cur")); return; }
            opts="--game --out"
            ;;
        route)
            case $sub in
                "") COMPREPLY=($(compgen -W "save load" -- "$cur")); return ;;
                save) opts="--game --system --mission --name --with-info --file" ;;
                load) opts="--game --system --mission --name --mode --file --force" ;;
            esac
            ;;
        ship)
            case $sub in
                "") COMPREPLY=($(compgen -W "save apply" -- "$cur")); return ;;
                save) opts="--game --system --mission --slot --name --seed --file" ;;
                apply) opts="--game --system --mission --slot --name --file --force" ;;
            esac
            ;;
        generate)
            opts="--game --system --mission --type --player --wingman --navpoints --waves --asteroids
                  --mines --extra-wingmen --enemy1 --enemy2 --enemy3 --friendly --enemy-ship --seed --force"
            ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$opts --program-dir" -- "$cur"))
    elif [[ $cmd != games ]]; then
        _filedir ini
    fi
} && complete -F _slmed_cli slmed-cli
