// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_completion.h"

#include "cli/cli_choices.h"
#include "cli/cli_vocabulary.h"
#include "controller/choice_labels.h"

namespace pttkeys::cli {

namespace {

// Writes the bash completion script by filling the @NAME@ marks of a template with words from the
// program's tables. The option table supplies the spellings, each value name or option name picks
// the shell call that completes its value, and numbered choices become a call of a helper defined
// in the script itself. When bash runs the finished script, it first completes the value of the
// option before the cursor, then option names, and last counts the words typed so far to see what
// the command takes next.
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
    // The demo option has a value name like the others, so bashScript() must test this as well.
    // Otherwise the script would take the word after a bare --demo, often the command, for its
    // value.
    return option.names().contains(QStringLiteral("demo"));
}

// Numbered choices for _pttkeys_cli_choices: "N  name" a line. The name may
// not hold a quote, which would end the shell word it stands in.
QString choiceLines(const std::vector<CliChoice>& choices) {
    // The two spaces after the number are the separator: the script keeps what stands before the
    // first pair of them. The line breaks stay inside one quoted shell word, which the helper
    // reads line by line.
    QStringList lines;
    for (const CliChoice& choice : choices)
        lines << QStringLiteral("%1  %2").arg(choice.value).arg(choice.name).remove(u'\'');
    return QStringLiteral("_pttkeys_cli_choices '%1'").arg(lines.join(u'\n'));
}

// The buttons: a multi-button device counts them "Key 0" up; an older one
// names its four tabs by product.
std::vector<CliChoice> buttonChoices() {
    std::vector<CliChoice> choices;
    // One index reads both tables, so they must have the same length. Equal labels are written
    // once, differing ones are joined, as in "Key 2, or A/B".
    for (std::size_t i = 0; i < kMicrophoneButtonLabels.size(); ++i) {
        const QString microphone = QLatin1String(kMicrophoneButtonLabels[i]);
        const QString desktop = QLatin1String(kDesktopButtonLabels[i]);
        const QString older = microphone == desktop ? microphone : microphone + u'/' + desktop;
        choices.push_back({static_cast<int>(i), QStringLiteral("Key %1, or %2").arg(i).arg(older)});
    }
    return choices;
}

// What to offer for the value of an option, by the value's name in the
// option table: a file for files and device paths, a shell, the buttons,
// else nothing.
QString valueCompletion(const QCommandLineOption& option) {
    const QString kind = option.valueName();
    if (kind == QLatin1String("file") || kind == QLatin1String("path"))
        return QStringLiteral("_pttkeys_cli_files");
    if (kind == QLatin1String("shell"))
        return QStringLiteral("_pttkeys_cli_words '%1'").arg(completionShells().join(u' '));
    // Matched by the option's name, since its value name is only "N".
    if (option.names().contains(QStringLiteral("button")))
        return choiceLines(buttonChoices());
    // The shell's command that does nothing. It leaves the list of matches empty and keeps the
    // case branch valid, where an empty string would leave a bare semicolon and break the script.
    return QStringLiteral(":");
}

QString bashScript() {
    QStringList options;
    QStringList valueCases;
    for (const QCommandLineOption& option : cliOptionList()) {
        options << spellings(option);
        // Makes one case branch per option. For the output option the spellings "-o --output"
        // become the pattern "-o|--output", followed by the call that lists files.
        if (!option.valueName().isEmpty() && !valueFollowsEquals(option))
            valueCases << QStringLiteral("        %1) %2; return ;;\n")
                              .arg(spellings(option).replace(u' ', u'|'), valueCompletion(option));
    }

    // The raw string ends at the first closing parenthesis followed directly by a double quote, so
    // the script text must not contain that pair. @VALUES@ shares its line with "esac" because
    // each branch put there ends in a line break.
    QString script = QStringLiteral(
        R"(# bash completion for pttkeys-cli, written by `pttkeys-cli --completion bash`
# from the program's own tables of commands, options and settings.

_pttkeys_cli_words() {
    mapfile -t COMPREPLY < <(compgen -W "$1" -- "$cur")
}

# Numbered choices, "N  name" a line: several matches are listed with their
# names, a single one puts in its number alone.
_pttkeys_cli_choices() {
    local line
    COMPREPLY=()
    while IFS= read -r line; do
        [[ ${line%%  *} == "$cur"* ]] && COMPREPLY+=("$line")
    done <<<"$1"
    if ((${#COMPREPLY[@]} == 1)); then
        COMPREPLY=("${COMPREPLY[0]%%  *}")
    fi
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
        set,1)
            case ${arguments[0]} in
                status-color) _pttkeys_cli_words '@LIGHTS@' ;;
                mode) @MODES@ ;;
                rgb-mode) @EFFECTS@ ;;
            esac ;;
        preset,0) @PRESETS@ ;;
        apply,0) _pttkeys_cli_files '*.json' ;;
        legacy,0) _pttkeys_cli_words 'get set' ;;
    esac
}

complete -F _pttkeys_cli pttkeys-cli
)");
    // The same options as above, joined into one pattern, let the script skip their values when it
    // counts words. "--button 2 get" and "--button=2 get" both leave "get" as the command, as bash
    // passes the '=' as a word of its own.
    QStringList valueOptions;
    for (const QCommandLineOption& option : cliOptionList())
        if (!option.valueName().isEmpty() && !valueFollowsEquals(option))
            valueOptions << spellings(option).replace(u' ', u'|');
    // Marks are matched with both @ signs, so @OPTIONS@ does not hit the end of @VALUE_OPTIONS@.
    // Each step also scans the text put in by earlier ones, so no table word may contain a mark.
    script.replace(QStringLiteral("@DEMO@"), cliDemoKinds().join(u' '))
        .replace(QStringLiteral("@VALUES@"), valueCases.join(QString()))
        .replace(QStringLiteral("@OPTIONS@"), options.join(u' '))
        .replace(QStringLiteral("@VALUE_OPTIONS@"), valueOptions.join(u'|'))
        .replace(QStringLiteral("@COMMANDS@"), cliCommands().join(u' '))
        .replace(QStringLiteral("@READABLE@"), cliReadableSettingNames().join(u' '))
        .replace(QStringLiteral("@SETTINGS@"), cliSettingNames().join(u' '))
        .replace(QStringLiteral("@LIGHTS@"), cliStatusLights().join(u' '))
        .replace(QStringLiteral("@MODES@"), choiceLines(cliWorkModes()))
        .replace(QStringLiteral("@EFFECTS@"), choiceLines(cliLightingEffects()))
        .replace(QStringLiteral("@PRESETS@"), choiceLines(cliPresets()));
    return script;
}

} // namespace

const QStringList& completionShells() {
    // A shell added here also needs a branch in completionScript(), or the usage error would
    // recommend a shell that it has just refused.
    static const QStringList shells{QStringLiteral("bash")};
    return shells;
}

QString completionScript(const QString& shell) {
    if (shell == QLatin1String("bash"))
        return bashScript();
    // parseCliArguments() takes the empty text as "shell not known". The comparison is
    // case-sensitive, so "Bash" ends here too.
    return {};
}

} // namespace pttkeys::cli
