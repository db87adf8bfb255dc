// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_completion.h"

#include "cli/cli_vocabulary.h"
#include "protocol/quick_presets.h"

namespace pttkeys::cli {

namespace {

QString spellings(const QCommandLineOption& option) {
    QStringList words;
    for (const QString& name : option.names())
        words << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    return words.join(u' ');
}

// QCommandLineParser knows no optional values: --demo stands alone or takes
// its kind after '=', while every other option with a value takes the next
// word.
bool valueFollowsEquals(const QCommandLineOption& option) {
    return option.names().contains(QStringLiteral("demo"));
}

// What to offer for the value of an option, by the value's name in the
// option table: a file for files and device paths, a shell, else nothing
// (numbers).
QString valueCompletion(const QCommandLineOption& option) {
    const QString kind = option.valueName();
    if (kind == QLatin1String("file") || kind == QLatin1String("path"))
        return QStringLiteral("_pttkeys_cli_files");
    if (kind == QLatin1String("shell"))
        return QStringLiteral("_pttkeys_cli_words '%1'").arg(completionShells().join(u' '));
    return QStringLiteral(":");
}

QString bashScript() {
    QStringList options;
    QStringList valueCases;
    for (const QCommandLineOption& option : cliOptionList()) {
        options << spellings(option);
        if (!option.valueName().isEmpty() && !valueFollowsEquals(option))
            valueCases << QStringLiteral("        %1) %2; return ;;\n")
                              .arg(spellings(option).replace(u' ', u'|'), valueCompletion(option));
    }
    QStringList presets;
    for (std::size_t n = 1; n <= protocol::quickPresets().size(); ++n)
        presets << QString::number(n);

    QString script = QStringLiteral(
        R"(# bash completion for pttkeys-cli, written by `pttkeys-cli --completion bash`
# from the program's own tables of commands, options and settings.

_pttkeys_cli_words() {
    mapfile -t COMPREPLY < <(compgen -W "$1" -- "$cur")
}

# Files (profiles to apply, dump's output, device paths); only names that
# match $1 when given, and folders to walk into.
_pttkeys_cli_files() {
    compopt -o filenames 2>/dev/null
    if [[ -n ${1-} ]]; then
        mapfile -t COMPREPLY < <(compgen -f -X "!$1" -- "$cur"; compgen -d -- "$cur")
    else
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}

_pttkeys_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    COMPREPLY=()

    # Bash splits --demo=KIND at the '='.
    if [[ $cur == = && $prev == --demo ]]; then
        cur=
        _pttkeys_cli_words '@DEMO@'
        return
    fi
    if [[ $prev == = && ${COMP_WORDS[COMP_CWORD-2]} == --demo ]]; then
        _pttkeys_cli_words '@DEMO@'
        return
    fi
    case $prev in
@VALUES@    esac
    if [[ $cur == -* ]]; then
        _pttkeys_cli_words '@OPTIONS@'
        return
    fi

    # The command and its arguments so far: the words that are neither an
    # option nor an option's value.
    local i word command= arguments=()
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
            @VALUE_OPTIONS@) [[ ${COMP_WORDS[i + 1]-} == = ]] && ((i++)); ((i++)) ;;
            =) ((i++)) ;;
            -*) ;;
            *) if [[ -z $command ]]; then command=$word; else arguments+=("$word"); fi ;;
        esac
    done

    case $command,${#arguments[@]} in
        ,0) _pttkeys_cli_words '@COMMANDS@' ;;
        get,0) _pttkeys_cli_words '@READABLE@' ;;
        set,0) _pttkeys_cli_words '@SETTINGS@' ;;
        set,1) [[ ${arguments[0]} == status-color ]] && _pttkeys_cli_words '@LIGHTS@' ;;
        preset,0) _pttkeys_cli_words '@PRESETS@' ;;
        apply,0) _pttkeys_cli_files '*.json' ;;
        legacy,0) _pttkeys_cli_words 'get set' ;;
    esac
}

complete -F _pttkeys_cli pttkeys-cli
)");
    QStringList valueOptions;
    for (const QCommandLineOption& option : cliOptionList())
        if (!option.valueName().isEmpty() && !valueFollowsEquals(option))
            valueOptions << spellings(option).replace(u' ', u'|');
    script.replace(QStringLiteral("@DEMO@"), cliDemoKinds().join(u' '))
        .replace(QStringLiteral("@VALUES@"), valueCases.join(QString()))
        .replace(QStringLiteral("@OPTIONS@"), options.join(u' '))
        .replace(QStringLiteral("@VALUE_OPTIONS@"), valueOptions.join(u'|'))
        .replace(QStringLiteral("@COMMANDS@"), cliCommands().join(u' '))
        .replace(QStringLiteral("@READABLE@"), cliReadableSettingNames().join(u' '))
        .replace(QStringLiteral("@SETTINGS@"), cliSettingNames().join(u' '))
        .replace(QStringLiteral("@LIGHTS@"), cliStatusLights().join(u' '))
        .replace(QStringLiteral("@PRESETS@"), presets.join(u' '));
    return script;
}

} // namespace

const QStringList& completionShells() {
    static const QStringList shells{QStringLiteral("bash")};
    return shells;
}

QString completionScript(const QString& shell) {
    if (shell == QLatin1String("bash"))
        return bashScript();
    return {};
}

} // namespace pttkeys::cli
